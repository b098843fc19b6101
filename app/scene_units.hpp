#pragma once

// The scenes the game plays, in the order of their frames.

#include <vector>

#include "game/interaction/scene_unit.hpp"

namespace hrx {

const std::vector<game::SceneUnit>& scene_units();

// Starts making the units on a thread of their own, so that a start-up
// that first waits on the display system finds them made; scene_units()
// then waits for that thread.
void start_making_scene_units();

}  // namespace hrx
