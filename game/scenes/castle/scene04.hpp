#pragma once

// Scene 4, the dungeon entrance: the hero ties the rope from the crate to
// the bell, shuts the gate, knocks the loose block onto the second guard,
// takes key and spear, opens the door to the blades and stops them at the
// lever panel, rings the bell from beyond them so that the lift brings its
// guard down to the shut gate, throws the crates aside, jams the lift switch
// with the spear and leaves while the lift goes back up without its guard.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

SceneUnit scene_04_unit();

}  // namespace hrx::game
