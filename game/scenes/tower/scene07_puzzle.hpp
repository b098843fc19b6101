#pragma once

// The exit door's combination lock of scene 7 (s7_puzzle, S7_PUZZLE): six
// dials of ten numbers, each tap turning one on; at the door's code the lock
// turns to its solved frame, whose OK button opens the door.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

// `solved`: the scene's consequences of opening the lock.
PuzzleUnit s7_puzzle_unit(Effects solved);

}  // namespace hrx::game
