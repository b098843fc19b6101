#pragma once

// The wall closet's pointer lock of scene 6 (s6_puzzle, S6_PUZZLE): three
// pointers over dials of ten marks, each turned one mark on by the button of
// its colour. With yellow on 5, red on 4 and blue on 3 the lock turns to its
// solved frame, whose OK button opens the closet.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

// `solved`: the scene's consequences of opening the lock.
PuzzleUnit s6_puzzle_unit(Effects solved);

}  // namespace hrx::game
