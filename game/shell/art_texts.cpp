#include "game/shell/art_texts.hpp"

#include <cctype>

#include "game/shell/game.hpp"

namespace hrx::game {

namespace {

// A letter of any script: every byte of a multi-byte UTF-8 character counts.
bool has_letter(const std::string& text) {
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

std::string one_line(std::string text) {
    for (std::size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, "\\n");
    return text;
}

std::string key_of(const std::string& cls, const std::string& field) { return cls + "." + field; }

void retitle(const Game& g, const std::map<std::string, ArtWords>& words, DisplayObject& o) {
    if (o.kind() == ObjectKind::Text) {
        const Clip* owner = o.parent();
        if (!owner) return;
        auto found = words.find(key_of(owner->class_name(), o.name()));
        if (found == words.end()) return;
        const std::string* given = art_text(g, owner->class_name(), o.name());
        static_cast<TextField&>(o).set_text(given ? *given : found->second.text);
        return;
    }
    if (o.kind() != ObjectKind::Clip) return;
    for (auto& child : static_cast<Clip&>(o).children()) retitle(g, words, *child);
}

}  // namespace

std::map<std::string, ArtWords> art_words(const Movie& movie) {
    std::map<std::string, ArtWords> words;
    for (const auto& [name, cls] : movie.classes)
        for (const Layer& layer : cls.layers)
            for (const Keyframe& key : layer.keys) {
                const Placement& p = key.placement;
                if (p.kind == Placement::Kind::Text && has_letter(p.text))
                    words.emplace(key_of(name, p.name), ArtWords{p.text, p.style});
            }
    return words;
}

std::vector<std::string> check_art_texts(const Movie& movie, const std::string& file, const TextTable& given) {
    std::vector<std::string> faults;
    const auto words = art_words(movie);
    for (const auto& [key, w] : words)
        if (!given.has(key))
            faults.push_back(file + ": art_texts \"" + key + "\" is missing (the art says \"" + one_line(w.text) +
                             "\")");
    // A class the movie lacks may be in another movie, or left out of a test's.
    for (const std::string& key : given.keys())
        if (!words.count(key) && movie.classes.count(key.substr(0, key.find('.'))))
            faults.push_back(file + ": art_texts \"" + key + "\" names no text field of the art with words");
    return faults;
}

const std::string* art_text(const Game& g, const std::string& cls, const std::string& field) {
    const std::string key = key_of(cls, field);
    return g.texts.art_texts.has(key) ? &g.texts.art_texts.get(key) : nullptr;
}

void retitle_art(Game& g) {
    const MovieInstance* movie = g.rt.movie(kMovie);
    if (!movie) return;
    const auto words = art_words(movie->movie());
    retitle(g, words, g.rt.stage());
    for (const auto& clip : {g.inventory_panel, g.pick_up_panel, g.dialogue_panel, g.lose_panel, g.win_panel,
                             g.scene_connection_screen, g.hint_screen, g.last_message, g.instructions_screen})
        if (clip) retitle(g, words, *clip);
    for (auto& [field, clip] : g.puzzles)
        if (clip) retitle(g, words, *clip);
}

}  // namespace hrx::game
