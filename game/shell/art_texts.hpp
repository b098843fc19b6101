#pragma once

// The words the art draws in its text fields: captions, puzzle titles, card
// names. The art holds them in English; another language's table gives them
// under "CLASS.field", and the game's code hands them to every text field the
// art builds, and again to the fields already built when the language changes.

#include <map>
#include <string>
#include <vector>

#include "engine/movie.hpp"
#include "game/shell/text_tables.hpp"

namespace hrx::game {

class Game;

struct ArtWords {
    std::string text;  // the art's own text
    TextStyle style;   // of the field that shows it
};

// Every text field of the movie whose first text holds a letter, by
// "CLASS.field" (numbers and signs are left as drawn).
std::map<std::string, ArtWords> art_words(const Movie& movie);

// A language's art_texts table against the art: every word of the art
// given, every entry of a class the art has naming one of its text fields
// with words; one line per fault, naming the file.
std::vector<std::string> check_art_texts(const Movie& movie, const std::string& file, const TextTable& given);

// The current language's text for a field of the art, nullptr for the art's own.
const std::string* art_text(const Game& g, const std::string& cls, const std::string& field);
// The art's text fields already built, in the shared clips and on the
// stage, given the current language's words.
void retitle_art(Game& g);

}  // namespace hrx::game
