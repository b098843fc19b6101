#pragma once

// The puzzle and close-up clips that are built, in the order frame 1 creates
// them. A puzzle unit adds one line to all_puzzles() in puzzle_list.cpp.

#include <functional>
#include <string>
#include <vector>

namespace hrx {
class MovieCode;
}

namespace hrx::game {

class Game;

struct PuzzleUnit {
    std::string field;  // the field of GameTimeline holding the clip, e.g. "s3_puzzle"
    std::string cls;    // its clip class, e.g. "S3_PUZZLE"
    // Registers the class's frame scripts and art needs.
    std::function<void(MovieCode&, Game&)> declare;
};

const std::vector<PuzzleUnit>& all_puzzles();

}  // namespace hrx::game
