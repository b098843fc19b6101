#pragma once

// A text measured in the field that shows it, in the font and size it is
// drawn with, shared by the game's and the launcher's art checks: a word
// wider than the field, more lines than it holds, and each character the
// font cannot draw are named with the text and the field.

#include <map>
#include <string>
#include <vector>

#include "engine/movie.hpp"
#include "engine/platform.hpp"

namespace hrx::game {

// One line a fault; `where` names the text ("fr.json: (fr) ui \"retry\""),
// `field` the field ("LOSE_PANEL.retry_btn.label").
std::vector<std::string> fit_faults(TextMeter& meter, const std::string& where, const std::string& text,
                                    const std::string& field, const TextStyle& style);

// Every word of the movie's art measured in its own field: the art's
// English where `given` is null, else the words `given` holds (a word it
// lacks is told by check_art_texts).
std::vector<std::string> art_words_that_overflow(TextMeter& meter, const Movie& movie, const std::string& language,
                                                 const std::string& file,
                                                 const std::map<std::string, std::string>* given);

}  // namespace hrx::game
