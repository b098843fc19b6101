/*
 * Wires one Game to its movie code: creates the interaction state and hooks, then lets the scene
 * units, flow, screens, ending and panels declare themselves on a single MovieCode. The text
 * checks and the art text lookup are attached as callbacks that hold the Game by reference, so
 * they read its state when they run, not when they are attached. register_game makes the Game
 * first, because the code built next refers to it.
 */
#include "game/interaction/game_code.hpp"

#include "engine/movie.hpp"
#include "engine/movie_code.hpp"
#include "game/interaction/interaction_state.hpp"
#include "game/interaction/panels.hpp"
#include "game/shell/art_texts.hpp"
#include "game/shell/ending.hpp"
#include "game/shell/flow.hpp"
#include "game/shell/game.hpp"
#include "game/shell/language.hpp"
#include "game/shell/screens.hpp"
#include "game/shell/text_fit.hpp"

namespace hrx::game {

// Dereferences without a test, so make_game_code must have run for this Game before the first
// call.
InteractionState& interaction(Game& g) { return *g.interaction_state; }
const InteractionState& interaction(const Game& g) { return *g.interaction_state; }

namespace {

// The text table of every shipped language holds every key the scenes need,
// and, but for English, the art's words.
std::vector<std::string> check_texts(Game& g, const Movie& movie) {
    std::vector<std::string> faults;
    for (const std::string& language : shipped_languages()) {
        const std::string file = text_file(g.rt.assets_dir(), language);
        GameTexts texts = read_game_texts(file, text_needs(g.scenes), faults);
        if (language != kEnglish) {
            std::map<std::string, std::string> given;
            for (const std::string& key : texts.art_texts.keys()) given[key] = texts.art_texts.get(key);
            for (auto& f : check_art_texts(movie, file, given)) faults.push_back(std::move(f));
        }
        // Moved only here, after `given` was copied out of texts.art_texts; the table is kept even
        // when faults were found in it.
        g.texts_read_at_load[language] = std::move(texts);
    }
    return faults;
}

}  // namespace

std::shared_ptr<MovieCode> make_game_code(Game& g, const std::vector<SceneUnit>& units) {
    // Set before the Game is handed to the declare calls, since interaction() needs it; a second
    // call for the same Game starts from empty state.
    g.interaction_state = std::make_shared<InteractionState>();
    g.interaction_hooks = {create_panels, show_inv_icon, open_inventory};
    auto code = std::make_shared<MovieCode>(kMovie);
    declare_units(*code, g, units);
    declare_flow(*code, g);
    declare_screens(*code, g);
    declare_ending(*code, g);
    declare_panels(*code, g);
    code->add_check([&g](const Movie& movie) { return check_texts(g, movie); });
    code->add_art_check([&g](const Movie& movie) {
        TextMeter* meter = g.rt.platform().text_meter();
        // With no text meter nothing can be measured, so the check reports no faults.
        return meter ? texts_that_overflow(g, movie, *meter) : std::vector<std::string>{};
    });
    code->art_text([&g](const std::string& cls, const std::string& field) { return art_text(g, cls, field); });
    return code;
}

Inspector& register_game(Runtime& rt, std::unique_ptr<Game>& holder, const std::vector<SceneUnit>& units) {
    holder = std::make_unique<Game>(rt);
    rt.register_code(make_game_code(*holder, units));
    return *holder;
}

}  // namespace hrx::game
