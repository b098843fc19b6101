#pragma once

// Registers the game movie's code ("HRX_Android", root class "GameTimeline")
// with a runtime, before the movie starts.

#include <memory>

#include "engine/inspect.hpp"
#include "engine/runtime.hpp"

namespace hrx::game {

// Builds the game for this runtime and returns what the driver reads of it.
// The game lives as long as the program or until the next call.
Inspector& register_game(Runtime& rt);

class Game;
// The game's code for a Game the caller owns (tests keep one per runtime).
std::shared_ptr<MovieCode> make_game_code(Game& g);

}  // namespace hrx::game
