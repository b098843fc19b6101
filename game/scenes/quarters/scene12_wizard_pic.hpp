#pragma once

// The wizard's picture behind the cage, seen close: his banner carries the
// exit lock's three symbols.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

inline constexpr const char* s12_wizard_pic_cu = "s12_wizard_pic_cu";

PuzzleUnit s12_wizard_pic_cu_unit();

}  // namespace hrx::game
