#pragma once

// The player's language: the game starts in the first language the device
// prefers that it has a text table for, else in English; the main menu's
// language button steps through the tables it ships, and the choice is kept
// in the settings store beside the sound. Only a language of the shipped list
// ever names a text file: a stored value or a locale is compared against it,
// never turned into a path.

#include <string>
#include <vector>

#include "game/languages.hpp"
#include "game/shell/text_tables.hpp"

namespace hrx::game {

class Game;

// Start-up: the stored choice, else the device's; a stored value that is no
// shipped language is reported and the device's is taken.
void choose_language(Game& g);
// Reads the texts of the current language over the English ones: a key the
// language's table lacks, or a damaged table, is reported naming its file,
// and the English text is shown. The art's fields already built take the
// language's words.
void load_texts(Game& g);
// The language button: the next table, kept for the next launch.
void switch_language(Game& g);

// A table's texts over the texts of `base`, key by key.
void overlay_texts(GameTexts& base, const GameTexts& over);

}  // namespace hrx::game
