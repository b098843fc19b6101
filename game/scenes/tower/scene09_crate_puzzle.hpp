#pragma once

// The crate stacking puzzle of scene 9 (s9_crate_puzzle, S9_CRATE_PUZZLE):
// four crates of four sizes on three platforms, moved one at a time by a tap
// on the platform to take from and one on the platform to put on, never a
// crate onto a smaller one; all four on the right platform solve it.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

// `solved`: what the OK button of the solved puzzle does in the scene.
PuzzleUnit s9_crate_puzzle_unit(Effects solved);

}  // namespace hrx::game
