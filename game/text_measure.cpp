/*
 * Compares measured texts with the fields that show them and words each misfit as a line for a
 * report. fit_faults judges one text from what the meter returns; art_words_that_overflow walks
 * the movie's art words and passes each one, or its translation, through fit_faults.
 */
#include "game/text_measure.hpp"

#include <cstdio>

#include "game/languages.hpp"

namespace hrx::game {

namespace {

std::string code_point(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

// Cuts off the fraction, so a word of 120.7 in a field of 120.2 is reported as 120 px in 120 px.
std::string px(double v) { return std::to_string(static_cast<int>(v)); }

}  // namespace

std::vector<std::string> fit_faults(TextMeter& meter, const std::string& where, const std::string& text,
                                    const std::string& field, const TextStyle& style) {
    std::optional<TextExtent> e = meter.measure(style, text);
    // Without an extent there is nothing to compare, so this fault stands alone.
    if (!e) return {where + ": cannot be measured: the font cannot be read"};
    std::vector<std::string> faults;
    for (char32_t c : e->missing) faults.push_back(where + ": the font has no glyph for " + code_point(c));
    // Only the widest single word counts here; too many words show up as extra height below.
    if (e->widest_word > style.width)
        faults.push_back(where + " is wider than " + field + ": a word of " + px(e->widest_word) +
                         " px in a field of " + px(style.width));
    if (e->height > style.height)
        faults.push_back(where + " has more lines than " + field + " holds: " + std::to_string(e->lines) +
                         " lines, it holds " + std::to_string(e->lines_held));
    return faults;
}

std::vector<std::string> art_words_that_overflow(TextMeter& meter, const Movie& movie, const std::string& language,
                                                 const std::string& file,
                                                 const std::map<std::string, std::string>* given) {
    std::vector<std::string> faults;
    for (const auto& [key, words] : art_words(movie)) {
        const std::string* text = &words.text;
        // The key's part before the first dot is the class name, which leads to the art file to
        // blame.
        std::string where =
            movie.find_class(key.substr(0, key.find('.')))->file + ": (" + language + ") \"" + key + "\"";
        if (given) {
            auto found = given->find(key);
            if (found == given->end()) continue;
            text = &found->second;
            where = file + ": (" + language + ") art_texts \"" + key + "\"";
        }
        for (auto& f : fit_faults(meter, where, *text, key, words.style)) faults.push_back(std::move(f));
    }
    return faults;
}

}  // namespace hrx::game
