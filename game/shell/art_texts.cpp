/*
 * Finds replacement words for the art's text fields and hands them out again on request, with
 * art_text as the lookup that retitle_art passes along for each field.
 */
#include "game/shell/art_texts.hpp"

#include "game/shell/game.hpp"

namespace hrx::game {

const std::string* art_text(const Game& g, const std::string& cls, const std::string& field) {
    const std::string key = cls + "." + field;
    return g.texts.art_texts.has(key) ? &g.texts.art_texts.get(key) : nullptr;
}

void retitle_art(Game& g) {
    const MovieInstance* movie = g.rt.movie(kMovie);
    if (!movie) return;
    const auto words = art_words(movie->movie());
    const MovieCode::ArtText given = [&g](const std::string& cls, const std::string& field) {
        return art_text(g, cls, field);
    };
    retitle_fields(g.rt.stage(), words, given);
    // These clips are held by the game and may be off the stage, where the first pass would miss
    // them. Null ones are skipped.
    for (const auto& clip : {g.inventory_panel, g.pick_up_panel, g.dialogue_panel, g.lose_panel, g.win_panel,
                             g.scene_connection_screen, g.hint_screen, g.last_message, g.instructions_screen})
        if (clip) retitle_fields(*clip, words, given);
    for (auto& [field, clip] : g.puzzles)
        if (clip) retitle_fields(*clip, words, given);
}

}  // namespace hrx::game
