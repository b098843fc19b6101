#pragma once

// The telescope's control panel of scene 10 (s10_telescope_control_puzzle,
// S10_TELESCOPE_CONTROL_PUZZLE): twelve digit counters in six colour pairs,
// each tap turning one on; when every pair shows its number from the chart
// the panel turns to its solved frame, whose OK button turns the telescope.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

// `solved`: the scene's consequences of setting the combination.
PuzzleUnit s10_telescope_control_puzzle_unit(Effects solved);

}  // namespace hrx::game
