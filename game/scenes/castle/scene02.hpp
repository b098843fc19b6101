#pragma once

// Scene 2, the castle courtyard: the hero finds a key in the flower pot,
// opens the crate for hammer and nails, mends the ladder, opens the wall
// cabinet's colour lock for the second key, climbs to the ledge, takes the
// meat from the crate up there and feeds the dog; the guard steps under the
// ledge, the crate drops on him and the hero leaves by the archway.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

SceneUnit scene_02_unit();

}  // namespace hrx::game
