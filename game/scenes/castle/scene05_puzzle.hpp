#pragma once

// The nine-lock door of the archer's cell (s5_puzzle, S5_PUZZLE): the key
// ring offers its nine keys one at a time, and each opens only the lock of
// its own shape; a wrong tap shuts every lock again and starts from key 1.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

PuzzleUnit scene05_puzzle_unit();

}  // namespace hrx::game
