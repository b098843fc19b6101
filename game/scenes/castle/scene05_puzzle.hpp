#pragma once

// The nine-lock door of the archer's cell (s5_puzzle, S5_PUZZLE): the key
// ring offers its nine keys one at a time, and each opens only the lock of
// its own shape; a wrong tap shuts every lock again and starts from key 1.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

// `solved`: the scene's consequences of opening the door; `closed`: of
// leaving it unopened.
PuzzleUnit scene05_puzzle_unit(Effects solved, Effects closed);

}  // namespace hrx::game
