#pragma once

// Scene 12, the princess's tower room on four levels: the hero takes the
// cutters from the crate stack, mends painting 1 for the green gem, drops
// the hanging lamp on the guard with the cutters and takes his key, mends
// painting 2 for the red gem, powers and tunes both ray guns, aims the nine
// mirrors so that both rays bring the cage down, opens the crate for the
// spell cards and leaves through the exit after its symbol lock.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

SceneUnit scene_12_unit();

}  // namespace hrx::game
