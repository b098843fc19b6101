#pragma once

// The lever panel of scene 4 (s4_puzzle, S4_PUZZLE): twelve levers that stop
// the blades when pulled in the order the blades sweep; a lever pulled out of
// turn puts every lever back up.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

// `solved`: what its solved button does in the scene.
PuzzleUnit s4_puzzle_unit(Effects solved);

}  // namespace hrx::game
