#pragma once

// The brick wall behind scene 10's exit door (s10_main_door_puzzle,
// S10_MAIN_DOOR_PUZZLE): seven bricks, each pushed in or pulled back by a
// tap. After a tap that leaves exactly bricks 1, 2 and 5 pushed, the wall
// takes itself off the display and its solve applies in the scene. The
// bricks keep their places across openings and across entries of the scene.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

// `solved`: what the wall's solve does in the scene (the door opens).
PuzzleUnit s10_main_door_puzzle_unit(Effects solved);

}  // namespace hrx::game
