#pragma once

// The exit's lock: three discs of eight symbols, turned an eighth a tap,
// open with the right three at their windows. `solved` is what the solved
// lock's OK button does in the room.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

inline constexpr const char* s12_exit_door_puzzle = "s12_exit_door_puzzle";

PuzzleUnit s12_exit_door_puzzle_unit(Effects solved);

}  // namespace hrx::game
