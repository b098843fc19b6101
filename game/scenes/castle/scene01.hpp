#pragma once

// Scene 1, outside the castle: the hero sends the donkey off so that the
// woodcutter follows it, takes the axe and the bucket, cuts a branch, puts
// the fire out, blackens his face with its charcoal and rings the bell; the
// guard lowers the drawbridge for a stranger only.

#include "game/interaction/rules.hpp"
#include "game/scenes/scene_list.hpp"

namespace hrx::game {

SceneUnit scene_01_unit();

void declare_scene_01(MovieCode& code, Game& g);
void initialise_scene_01(Game& g);

RuleTable scene_01_rules();
Handler bell_anim();
Handler guard_drawbridge_anim();
Handler scene_01_complete();

}  // namespace hrx::game
