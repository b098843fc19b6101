#pragma once

// Scene 7, inside the tower: the hero sets the wall clock to the guard's tea
// time so that its chime sends him off, takes the window's loose bar, the
// lock pick from the crate and a shard of the mirror he breaks, shuts the
// iron-bar gate before he frees the thief, who picks the exit door's lock,
// then climbs to the door and cracks its six-dial combination lock.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

SceneUnit scene_07_unit();

}  // namespace hrx::game
