/*
 * Keeps the table of built puzzle clips, made once on the first call and handed out by reference.
 */
#include "game/scenes/puzzle_list.hpp"

#include "game/scenes/castle/scene02_puzzle.hpp"

namespace hrx::game {

const std::vector<PuzzleUnit>& all_puzzles() {
    static const std::vector<PuzzleUnit> puzzles = {
        {"scene02_puzzle", "SCENE02_PUZZLE", declare_scene02_puzzle},
    };
    return puzzles;
}

}  // namespace hrx::game
