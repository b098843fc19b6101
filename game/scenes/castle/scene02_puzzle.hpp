#pragma once

// The wall cabinet's colour lock of scene 2 (scene02_puzzle, SCENE02_PUZZLE):
// eight buttons, each cycling grey, yellow, red, blue, that open the cabinet
// when they show the colours of the courtyard's flowers.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

// `solved`: the scene's consequences of opening the lock.
PuzzleUnit scene02_puzzle_unit(Effects solved);

}  // namespace hrx::game
