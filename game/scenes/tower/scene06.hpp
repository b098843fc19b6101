#pragma once

// Scene 6, outside the tower: the worm buys the bird's key, the crab under
// the stone wakes the horse, which runs off with its guard; the guard's
// dagger cuts a vine, the archer shoots it up as a rope, the key opens the
// wall closet's pointer lock, its switch rings the bell that calls the window
// guard down, and the hero climbs in while the window is empty.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

SceneUnit scene_06_unit();

}  // namespace hrx::game
