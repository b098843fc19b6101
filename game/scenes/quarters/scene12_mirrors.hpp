#pragma once

// The tower room's nine mirrors: each turns a quarter on a tap from its own
// level, and they count as aimed when each shows its one right frame. With
// both guns switched on while they are aimed, the cage falls.

#include <string>
#include <vector>

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

// The mirrors and their classes, for the scene's objects.
std::vector<Object> s12_mirror_objects();
// Draws the mirrors' start frames, shows them and binds their turning.
Effects s12_rotate_mirrors_randomly();
// The cage falls 3000 ms later; both rays go out as it starts to fall.
Effect s12_check_cage_fall();

inline constexpr const char* s12_cage_fall_timer = "s12_cage_fall";
inline constexpr const char* s12_mirror_array = "s12_mirror_array";
inline constexpr const char* s12_mirror_position = "s12_mirror_position";

}  // namespace hrx::game
