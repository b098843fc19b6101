#pragma once

// The colour chart's close-up of scene 10 (s10_chart_cu, S10_CHART_CU): a
// picture with its close button, giving each colour of the telescope's
// control panel its number.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

PuzzleUnit s10_chart_cu_unit();

}  // namespace hrx::game
