#include "game/shell/art_texts.hpp"

#include "game/shell/game.hpp"

namespace hrx::game {

namespace {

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
