#pragma once

// Scene 2, the castle courtyard: the hero finds a key in the flower pot,
// opens the crate for hammer and nails, mends the ladder, opens the wall
// cabinet's colour lock for the second key, climbs to the ledge, takes the
// meat from the crate up there and feeds the dog; the guard steps under the
// ledge, the crate drops on him and the hero leaves by the archway.

#include "game/interaction/rules.hpp"
#include "game/scenes/scene_list.hpp"

namespace hrx::game {

SceneUnit scene_02_unit();

void declare_scene_02(MovieCode& code, Game& g);
void initialise_scene_02(Game& g);

RuleTable scene_02_rules();
Handler scene_02_complete();

}  // namespace hrx::game
