#pragma once

// The notice's close-up of scene 9 (s9_notice_cu, S9_NOTICE_CU): a picture
// with its close button, giving the crane's ten moves.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

PuzzleUnit s9_notice_cu_unit();

}  // namespace hrx::game
