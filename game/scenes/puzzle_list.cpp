#include "game/scenes/puzzle_list.hpp"

namespace hrx::game {

const std::vector<PuzzleUnit>& all_puzzles() {
    static const std::vector<PuzzleUnit> puzzles = {};
    return puzzles;
}

}  // namespace hrx::game
