#pragma once

// Scene 11, the wizard's laboratory: the hero lights the blue lamp to read
// the book of potions and brews three potions in the mixer. The green one
// turns a bone into bait that puts the watchdog to sleep, the orange one
// opens the back room's cabinet with its circuit board, and the purple one,
// drunk in the back room once the circuit opens the exit, carries him up
// and out.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

SceneUnit scene_11_unit();

}  // namespace hrx::game
