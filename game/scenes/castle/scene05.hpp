#pragma once

// Scene 5, inside the dungeon: the hero climbs out of his cell by the rope,
// prods the bat so that it knocks a stone onto the guard below, shuts the
// gate on the second guard and burns the rope behind him, breaks the pot for
// the cupboard key, takes the bow and the key ring, climbs to the cells,
// opens the archer's nine-lock door, cheers the archer up with the bow, and
// leaves with him through the loose floor stone, by the noose rope.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

SceneUnit scene_05_unit();

}  // namespace hrx::game
