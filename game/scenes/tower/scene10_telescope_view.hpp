#pragma once

// The view through scene 10's telescope (s10_telescope_cu, S10_TELESCOPE_CU):
// a knob on a vertical track picks one of four rows of the sky, a knob on a
// horizontal track one of four columns, and the view shows that part of the
// sky ("v" row column). Nothing to solve: the sky tells where the planet
// discs belong. The knobs stay where the player left them, across openings
// and entries of the scene.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

PuzzleUnit s10_telescope_cu_unit();

}  // namespace hrx::game
