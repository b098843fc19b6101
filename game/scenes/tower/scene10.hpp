#pragma once

// Scene 10, the astronomy room: the hero sets a crate off so that the guard
// leaves his post, traps a rat with the cheese and scares the guard away
// with it, sets the telescope's combination from the colour chart, which
// turns the telescope and frees a small key, opens the window niche with it
// and places the planet discs there as the sky shows them for the door key,
// and pushes the right bricks of the wall behind the exit door.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

SceneUnit scene_10_unit();

}  // namespace hrx::game
