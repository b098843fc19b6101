#pragma once

// The exit door's lock of scene 3 (s3_puzzle, S3_PUZZLE): nine buttons, each
// cycling grey, red, green, and three bolts, each opening when the buttons
// show its pattern. With all three open the lock turns to its solved frame.

#include <string>

namespace hrx {
class Clip;
class MovieCode;
}  // namespace hrx

namespace hrx::game {

class Game;

void declare_s3_puzzle(MovieCode& code, Game& g);

// The colour after `colour` on a button ("green" goes back to "grey").
std::string next_colour_s3p(const std::string& colour);

}  // namespace hrx::game
