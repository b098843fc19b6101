#pragma once

// Scene 13, the wizard's hall: the hero uses the spell cards on the wizard
// and fights him card against spell until one of them has no lives left.
// The wizard beaten, the hero and the princess walk out and the game goes
// on to its credits; the hero beaten, the battle starts again.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

SceneUnit scene_13_unit();

}  // namespace hrx::game
