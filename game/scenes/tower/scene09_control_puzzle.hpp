#pragma once

// The crane's control panel of scene 9 (s9_control_puzzle, S9_CONTROL_PUZZLE):
// four arrow buttons enter ten moves on a display, the lever tries them, and
// the crane's code turns the panel to its solved frame, whose OK button
// starts the crane. The count of moves and a code once found right last the
// whole run; the close button stays bound when solved.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

// `solved`: what the OK button of the solved panel does in the scene.
PuzzleUnit s9_control_puzzle_unit(Effects solved);

}  // namespace hrx::game
