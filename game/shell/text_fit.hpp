#pragma once

// Every text of every shipped language measured in the field that shows it,
// in the font and size it is drawn with: each one wider than its field, or
// with more lines than the field holds, is named with its language, its key
// and the field, as is each character the font cannot draw. The art check
// runs it (`hrx --check-art`).

#include <string>
#include <vector>

#include "engine/movie.hpp"

namespace hrx {
class TextMeter;
}

namespace hrx::game {

class Game;

// Nothing when the platform measures no texts.
std::vector<std::string> texts_that_overflow(const Game& g, const Movie& movie, TextMeter& meter);

}  // namespace hrx::game
