#pragma once

// The words the art draws in its text fields: captions, puzzle titles, card
// names. The art holds them in English; another language's table gives them
// under "CLASS.field", and the game's code hands them to every text field the
// art builds, and again to the fields already built when the language changes.

#include <map>
#include <string>
#include <vector>

#include "game/languages.hpp"

namespace hrx::game {

class Game;

// The current language's text for a field of the art, nullptr for the art's own.
const std::string* art_text(const Game& g, const std::string& cls, const std::string& field);
// The art's text fields already built, in the shared clips and on the
// stage, given the current language's words.
void retitle_art(Game& g);

}  // namespace hrx::game
