/*
 * Settles which language the player sees and puts its words into the text fields of the art. The
 * choice comes from the settings store, or else from the device's preferred languages, and either
 * way ends in an entry of the shipped list. For the art, art_words collects the fields that hold
 * words, by class and field name; check_art_texts compares a language's table with that
 * collection, and retitle_fields writes the words into live objects.
 */
#include "game/languages.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/file_read.hpp"

namespace hrx::game {

const std::vector<std::string>& shipped_languages() {
    static const std::vector<std::string> languages = {kEnglish, "fr"};
    return languages;
}

std::string text_file(const std::string& assets_dir, const std::string& language) {
    return assets_dir + "/text/" + language + ".json";
}

namespace {

// A letter of any script: every byte of a multi-byte UTF-8 character counts.
bool has_letter(const std::string& text) {
    // The unsigned char matters: std::isalpha is undefined for most negative values, and bytes
    // from 0x80 up are negative where char is signed. "12:30" holds no letter; "é" does, by its
    // first byte.
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

std::string one_line(std::string text) {
    // The replacement is a backslash and an n, with no line break in it, so searching from the
    // start again comes to an end.
    for (std::size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, "\\n");
    return text;
}

bool is_shipped(const std::string& language) {
    const auto& all = shipped_languages();
    return std::find(all.begin(), all.end(), language) != all.end();
}

}  // namespace

std::string system_choice(const std::vector<std::string>& preferred) {
    for (const std::string& language : preferred)
        if (is_shipped(language)) return language;
    return kEnglish;
}

std::string next_language(const std::string& language) {
    const auto& all = shipped_languages();
    auto at = std::find(all.begin(), all.end(), language);
    // end() is tested before ++at steps on. With en and fr shipped, "en" gives "fr", "fr" runs off
    // the end and gives "en", and an unknown language gives "en" too.
    if (at == all.end() || ++at == all.end()) return all.front();
    return *at;
}

LanguageChoice chosen_language(Runtime& rt) {
    LanguageChoice choice{system_choice(rt.platform().preferred_languages()), std::nullopt};
    auto stored = rt.open_store(kSettingsStore).get(kLanguageKey);
    // An absent value is no fault, so the device's language is used without a word.
    if (!stored) return choice;
    if (is_shipped(*stored)) {
        choice.language = *stored;
        return choice;
    }
    // Told by its size, not quoted: the value may be long or unprintable.
    choice.fault = std::string("the store ") + kSettingsStore + " holds a value of " + std::to_string(stored->size()) +
                   " bytes under \"" + kLanguageKey + "\", not a language the game ships; the system's language (" +
                   choice.language + ") is used";
    return choice;
}

std::map<std::string, ArtWords> art_words(const Movie& movie) {
    std::map<std::string, ArtWords> words;
    for (const auto& [name, cls] : movie.classes)
        for (const Layer& layer : cls.layers)
            for (const Keyframe& key : layer.keys) {
                const Placement& p = key.placement;
                // emplace keeps an entry already there, so a field placed by several keyframes
                // counts with its first text that has a letter: "12" and then "Go" gives "Go".
                if (p.kind == Placement::Kind::Text && has_letter(p.text))
                    words.emplace(name + "." + p.name, ArtWords{p.text, p.style});
            }
    return words;
}

void retitle_fields(DisplayObject& root, const std::map<std::string, ArtWords>& words,
                    const MovieCode::ArtText& given) {
    if (root.kind() == ObjectKind::Text) {
        const Clip* owner = root.parent();
        if (!owner) return;
        auto found = words.find(owner->class_name() + "." + root.name());
        if (found == words.end()) return;
        const std::string* text = given(owner->class_name(), root.name());
        // With no word given, the art's own text is written back; this is what undoes an earlier
        // language on a change to English.
        static_cast<TextField&>(root).set_text(text ? *text : found->second.text);
        return;
    }
    if (root.kind() != ObjectKind::Clip) return;
    for (auto& child : static_cast<Clip&>(root).children()) retitle_fields(*child, words, given);
}

std::vector<std::string> check_art_texts(const Movie& movie, const std::string& file,
                                         const std::map<std::string, std::string>& given) {
    std::vector<std::string> faults;
    const auto words = art_words(movie);
    for (const auto& [key, w] : words)
        if (!given.count(key))
            faults.push_back(file + ": art_texts \"" + key + "\" is missing (the art says \"" + one_line(w.text) +
                             "\")");
    // A class the movie lacks may be in another movie, or left out of a test's.
    for (const auto& [key, text] : given)
        if (!words.count(key) && movie.classes.count(key.substr(0, key.find('.'))))
            faults.push_back(file + ": art_texts \"" + key + "\" names no text field of the art with words");
    return faults;
}

std::optional<std::map<std::string, std::string>> read_art_texts(const std::string& file, const AssetFiles& files) {
    std::string text, why;
    if (files.read(file, text, why) != FileRead::Ok) return std::nullopt;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    std::map<std::string, std::string> words;
    // An empty map, unlike nullopt, makes check_art_texts report each word of the art as missing.
    if (!doc.contains("art_texts") || !doc["art_texts"].is_object()) return words;
    for (auto& [key, value] : doc["art_texts"].items())
        if (value.is_string()) words[key] = value.get<std::string>();
    return words;
}

}  // namespace hrx::game
