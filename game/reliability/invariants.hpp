#pragma once

// What must hold of the game after any input a player can give, for the
// monkey to check after every event.

#include <string>
#include <vector>

namespace hrx::game {

class Game;

// The ids of the scenes this game plays, in the order of their frames.
std::vector<std::string> played_scene_ids(const Game& g);

// "" when the game holds together; else what is wrong: a shared panel or
// screen on the display twice, or a timer running that no field of the game
// owns.
std::string broken_invariant(const Game& g);

}  // namespace hrx::game
