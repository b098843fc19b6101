#pragma once

// Scene 9, the machine room: the hero restacks the crates to climb to the
// candle and the key up high, opens the cupboard for the machine's gears,
// takes the wand, fires the furnace with coal and the candle, starts the
// machine, steers its crane with the notice's code so that it lifts the
// apprentice out of the pit, and gives him the wand; his magic shows the
// switch of the exit door.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

SceneUnit scene_09_unit();

}  // namespace hrx::game
