#pragma once

// The tower room's two paintings, one kind set by its table of differences:
// 25 shuffled pieces swapped two at a time until the picture is whole; the
// solved painting's hatch slides aside and shows its gem.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

inline constexpr const char* s12_painting1_puzzle = "s12_painting1_puzzle";
inline constexpr const char* s12_painting2_puzzle = "s12_painting2_puzzle";

PuzzleUnit s12_painting1_puzzle_unit();
PuzzleUnit s12_painting2_puzzle_unit();

}  // namespace hrx::game
