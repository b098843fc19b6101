#pragma once

// Scene 3, the dark room: the hero lights a torch from the wall torch,
// climbs to the gallery and cuts the ladder down behind him, opens the crate
// for a lever and drops it to lure the guard from his post, lights the dark
// room, mends its broken switch to open the gate before the second key,
// takes the square key from under the store room's crates and opens the
// exit door's colour lock.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

SceneUnit scene_03_unit();

}  // namespace hrx::game
