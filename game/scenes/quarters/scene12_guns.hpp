#pragma once

// The two ray guns' close-ups, one kind set by its table of differences:
// tiles turned at random until their colours meet in the middle, then a
// switch that fires the gun's ray while the mirrors are aimed.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

inline constexpr const char* s12_green_gun_cu = "s12_gg_cu";
inline constexpr const char* s12_red_gun_cu = "s12_rg_cu";

PuzzleUnit s12_gg_cu_unit();
PuzzleUnit s12_rg_cu_unit();

}  // namespace hrx::game
