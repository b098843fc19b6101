#pragma once

// Scene 8, the maze: one frame draws every room from three tables. The
// pictures hung over a door show the way on, and their number which switch
// to open there; the exit door opens once every room's switches are set.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

SceneUnit scene_08_unit();

}  // namespace hrx::game
