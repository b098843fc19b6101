#pragma once

// The notice's close-up of scene 7 (s7_notice_cu, S7_NOTICE_CU): a picture
// with its close button, telling the guard's tea time.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

PuzzleUnit s7_notice_cu_unit();

}  // namespace hrx::game
