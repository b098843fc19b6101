#pragma once

// The exit door's lock of scene 3 (s3_puzzle, S3_PUZZLE): nine buttons, each
// cycling grey, red, green, and three bolts, each opening when the buttons
// show its pattern. With all three open the lock turns to its solved frame,
// whose OK button opens the door.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

// `solved`: the scene's consequences of opening the lock.
PuzzleUnit s3_puzzle_unit(Effects solved);

}  // namespace hrx::game
