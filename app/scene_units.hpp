#pragma once

// The scenes the game plays, in the order of their frames.

#include <vector>

#include "game/interaction/scene_unit.hpp"

namespace hrx {

const std::vector<game::SceneUnit>& scene_units();

}  // namespace hrx
