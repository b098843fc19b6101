#pragma once

// The potion mixer on the laboratory's floor (scene 11): six containers in
// three pairs, each pair pouring into a bowl; the three bowls together make
// a potion by one of three recipes. A container is filled by a tap with a
// flask selected, only while the lamp burns and the hero stands on the floor
// of the main room; the colour table and the recipes are data.

#include <vector>

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

// s11_set_potion_mixer: everything empty, the reset button and the
// containers bound, the record of the containers emptied.
Effects s11_set_potion_mixer();

// What the mixer brings to its scene's unit.
std::vector<Object> s11_mixer_objects();
std::vector<Label> s11_mixer_labels();
std::vector<StateField> s11_mixer_state();

}  // namespace hrx::game
