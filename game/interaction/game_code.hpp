#pragma once

// The game movie's code ("HRX_Android", root class "GameTimeline") put
// together from the shell, the interaction layer and the scene units the
// program hands over.

#include <memory>
#include <vector>

#include "engine/inspect.hpp"
#include "engine/runtime.hpp"
#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

class Game;

// The game's code for a Game the caller owns; the Game must outlive every
// runtime it is registered with.
std::shared_ptr<MovieCode> make_game_code(Game& g, const std::vector<SceneUnit>& units);

// A new Game in `holder` (replacing the one there), its code registered with
// `rt`; returns what the driver reads of it.
Inspector& register_game(Runtime& rt, std::unique_ptr<Game>& holder, const std::vector<SceneUnit>& units);

}  // namespace hrx::game
