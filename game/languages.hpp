#pragma once

// The languages the game ships and the player's choice among them, shared
// by the game's shell and the free edition's launcher. Only a language of
// the shipped list ever names a text file: a stored value or a locale is
// compared against it, never turned into a path.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/movie.hpp"
#include "engine/movie_code.hpp"
#include "engine/runtime.hpp"

namespace hrx::game {

// The player's settings, kept apart from the saved game's store.
inline constexpr const char* kSettingsStore = "HRX_settings";
inline constexpr const char* kLanguageKey = "language";
inline constexpr const char* kEnglish = "en";

// The languages the game has a text table for, English first.
const std::vector<std::string>& shipped_languages();
// The text table of a shipped language.
std::string text_file(const std::string& assets_dir, const std::string& language);
// The first preferred language the game ships, else English.
std::string system_choice(const std::vector<std::string>& preferred);
// The language after `language` in the shipped list, round to the first.
std::string next_language(const std::string& language);

struct LanguageChoice {
    std::string language;
    // Set when the store held a value that is no shipped language: the
    // fault to tell, which the device's language then stands in for.
    std::optional<std::string> fault;
};
// The stored choice, else the device's.
LanguageChoice chosen_language(Runtime& rt);

// The words the art draws: every text field of the movie whose first text
// holds a letter, by "CLASS.field" (numbers and signs are left as drawn).
struct ArtWords {
    std::string text;  // the art's own text
    TextStyle style;   // of the field that shows it
};
std::map<std::string, ArtWords> art_words(const Movie& movie);

// The art's text fields under `root` given their words again, after a
// change of language: `given`'s for each field of `words`, else the art's own.
void retitle_fields(DisplayObject& root, const std::map<std::string, ArtWords>& words, const MovieCode::ArtText& given);

// A language's art_texts against the art: every word of the art given,
// every entry of a class the art has naming one of its text fields with
// words; one line per fault, naming the file.
std::vector<std::string> check_art_texts(const Movie& movie, const std::string& file,
                                         const std::map<std::string, std::string>& given);

// The words a language gives the art ("CLASS.field" to text): its table
// art_texts; nullopt where the file cannot be read or is no JSON object
// (the game's own check tells what is wrong with it).
std::optional<std::map<std::string, std::string>> read_art_texts(const std::string& file, const AssetFiles& files);

}  // namespace hrx::game
