#pragma once

// The wall cabinet's colour lock of scene 2 (scene02_puzzle, SCENE02_PUZZLE):
// eight buttons, each cycling grey, yellow, red, blue, that open the cabinet
// when they show the colours of the courtyard's flowers.

#include <string>

namespace hrx {
class Clip;
class MovieCode;
}  // namespace hrx

namespace hrx::game {

class Game;

void declare_scene02_puzzle(MovieCode& code, Game& g);

// The colour after `colour` on a button ("blue" goes back to "grey").
std::string next_color(const std::string& colour);
// Whether all eight buttons of the lock show the accepted pattern.
bool shows_code_s2p(const Clip& lock);

}  // namespace hrx::game
