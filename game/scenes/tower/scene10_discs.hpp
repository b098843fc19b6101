#pragma once

// The planet discs in scene 10's window niche (s10_discs_puzzle,
// S10_DISCS_PUZZLE): six discs dragged into a four-by-four grid of slots.
// The disc pressed last is the active one; a release anywhere over the niche
// drops it onto the slot under the pointer (a plain tap on a slot moves it
// there too) and records it as that slot's disc. When the record holds the
// six bodies where the sky shows them, the puzzle records its solve in
// disc_puzzle_status and turns into a secret cabinet whose doors open on the
// door key.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

PuzzleUnit s10_discs_puzzle_unit();

// For the scene's on_enter: a new entry of the scene finds the cabinet
// built afresh, its key in place again (a retry keeps it as it was).
Effects s10_discs_on_scene_entry();

}  // namespace hrx::game
