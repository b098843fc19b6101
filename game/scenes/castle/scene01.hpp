#pragma once

// Scene 1, outside the castle: the hero sends the donkey off so that the
// woodcutter follows it, takes the axe and the bucket, cuts a branch, puts
// the fire out, smears his face with soot from its charcoal and rings the
// bell; the guard lowers the drawbridge for a stranger only.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

SceneUnit scene_01_unit();

}  // namespace hrx::game
