#pragma once

// The circuit board of scene 11's cabinet (s11_circuit_puzzle,
// S11_CIRCUIT_PUZZLE): 25 wire tiles turned at random, each tap a quarter
// turn on; when every tile lies right the circuit is complete and the
// puzzle's OK button closes it.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

// `solved`: the scene's consequences of completing the circuit.
PuzzleUnit s11_circuit_puzzle_unit(Effects solved);

}  // namespace hrx::game
