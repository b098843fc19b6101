/*
 * Measures the game's texts, in each shipped language, against the art's text fields and returns a
 * fault for each that does not fit. kShown ties table keys to fields, field_style finds a field's
 * style in the movie, and Fitter gathers the faults of all languages in one list. Intro captions
 * and the words built into the art are not in kShown and are handled at the end of fit_language.
 * The texts are overlaid on English as in load_texts, so a fallback is measured too.
 */
#include "game/shell/text_fit.hpp"

#include <optional>

#include "engine/platform.hpp"
#include "game/shell/art_texts.hpp"
#include "game/shell/flow.hpp"
#include "game/shell/game.hpp"
#include "game/shell/language.hpp"
#include "game/text_measure.hpp"

namespace hrx::game {

namespace {

// Where the shell shows a table's texts: a text field reached from a class
// of the art through named children, as the code sets it.
struct Shown {
    const char* table;
    const char* key;  // a key, "s4_*" for the keys it begins, "" for every key
    const char* cls;
    // Names joined by dots: the ones before the last are child clips, the last is the text field.
    const char* path;
};

// A key has one row for each field that shows it, so tap_to_continue is measured on two screens. A
// text shown in a new place needs a row here, and its table name has to be one of kTextTables,
// because fit_language uses the table it looks up without a null check.
const Shown kShown[] = {
    {"dialogue_array", "", "DIALOGUE_PANEL", "dialogue"},
    {"inventory_item_info", "", "INVENTORY_PANEL", "item_info"},
    {"scene_title_array", "", "SCENE_CONNECTION_SCREEN", "start_scene_title"},
    {"scene_title_array", "", "HINT_SCREEN", "hint_title"},
    {"scene_objectives_array", "", "SCENE_CONNECTION_SCREEN", "start_scene_message"},
    {"hints_array", "", "HINT_SCREEN", "hint_message"},
    {"instructions_array", "", "INSTRUCTIONS_SCREEN", "instructions"},
    {"lose_cause_array", "", "LOSE_PANEL", "lose_cause"},
    {"message_array", "s4_*", "S4_PUZZLE", "s4_puzzle_order_message"},
    {"message_array", "s5_*", "S5_PUZZLE", "s5_puzzle_message"},
    {"ui", "game_title", kRootClass, "game_title"},
    {"ui", "new_game", kRootClass, "new_game_btn.label"},
    {"ui", "load_game", kRootClass, "load_game_btn.label"},
    {"ui", "how_to_play", kRootClass, "htp_btn.label"},
    {"ui", "how_to_play", kRootClass, "how_to_play_title"},
    {"ui", "more_games", kRootClass, "more_btn.label"},
    {"ui", "language_name", kRootClass, "language_btn.label"},
    {"ui", "how_to_play_text", kRootClass, "how_to_play_text"},
    {"ui", "save_unreadable", kRootClass, "save_note"},
    {"ui", "ending_missing", kRootClass, "ending_status"},
    {"ui", "back_to_menu", kRootClass, "ending_back_btn.label"},
    {"ui", "tap_to_continue", "SCENE_CONNECTION_SCREEN", "tap_to_continue"},
    {"ui", "tap_to_continue", "INSTRUCTIONS_SCREEN", "tap_to_continue"},
    {"ui", "save_failed", "SCENE_CONNECTION_SCREEN", "save_note"},
    {"ui", "hint_main_menu", "HINT_SCREEN", "main_menu_label"},
    {"ui", "hint_back_to_game", "HINT_SCREEN", "back_to_game_label"},
    {"ui", "lose_title", "LOSE_PANEL", "lose_title"},
    {"ui", "retry", "LOSE_PANEL", "retry_btn.label"},
    {"ui", "win_title", "WIN_PANEL", "win_title"},
    {"ui", "next_scene", "WIN_PANEL", "next_scene_btn.label"},
    {"ui", "last_message_1", "LAST_MESSAGE", "message"},
    {"ui", "last_message_2", "LAST_MESSAGE", "message"},
    {"ui", "last_message_3", "LAST_MESSAGE", "message"},
    {"ui", "inventory_title", "INVENTORY_PANEL", "inventory_title"},
    {"ui", "ok", "INVENTORY_PANEL", "use_btn.label"},
    {"ui", "pickup_title", "PICKUP_PANEL", "pickup_title"},
    {"ui", "no_browser", "LINK_PANEL", "link_note"},
};

// For \"s4_*\" the star is cut off, and rfind with position 0 looks for \"s4_\" at the very start
// only: \"s4_done\" matches, \"s5_done\" and \"my_s4_done\" do not.
bool shows(const std::string& pattern, const std::string& key) {
    if (pattern.empty()) return true;
    if (pattern.back() == '*') return key.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
    return key == pattern;
}

const TextTable* table_named(const GameTexts& t, const std::string& name) {
    for (const auto& [n, table] : kTextTables)
        if (name == n) return &(t.*table);
    return nullptr;
}

// The style of the text field at `path` ("retry_btn.label") under `cls`.
std::optional<TextStyle> field_style(const Movie& movie, const std::string& cls, const std::string& path) {
    const ClipClass* c = movie.find_class(cls);
    const std::size_t dot = path.find('.');
    const std::string name = path.substr(0, dot);
    // An unknown class leaves c null and the loop does not run, so the result is empty.
    for (std::size_t i = 0; c && i < c->layers.size(); ++i)
        for (const Keyframe& key : c->layers[i].keys) {
            // The first keyframe with a fitting placement decides; a different style on a later
            // keyframe is not looked at. For \"retry_btn.label\" under LOSE_PANEL the instance
            // retry_btn leads to its own class, where the search goes on for \"label\" as a text.
            const Placement& p = key.placement;
            if (p.name != name) continue;
            if (dot == std::string::npos && p.kind == Placement::Kind::Text) return p.style;
            if (dot != std::string::npos && p.kind == Placement::Kind::Instance)
                return field_style(movie, p.ref, path.substr(dot + 1));
        }
    return std::nullopt;
}

// One Fitter serves all languages, so faults grows from one fit_language call to the next. The
// movie and the meter are held by reference and have to outlive it.
struct Fitter {
    const Movie& movie;
    TextMeter& meter;
    std::vector<std::string> faults;

    // `where` names the text ("fr.json: ui \"retry\""), `path` the field under `cls`.
    void fit(const std::string& where, const std::string& text, const std::string& cls, const std::string& path) {
        const std::string field = cls + "." + path;
        std::optional<TextStyle> style = field_style(movie, cls, path);
        // Reported rather than skipped: a renamed field would otherwise leave its texts unmeasured
        // without a word.
        if (!style) {
            faults.push_back(where + ": no text field " + field + " in the art to measure it in");
            return;
        }
        for (auto& f : fit_faults(meter, where, text, field, *style)) faults.push_back(std::move(f));
    }

    void fit_language(const std::string& language, const std::string& file, const GameTexts& texts) {
        const std::string in = file + ": (" + language + ") ";
        for (const Shown& s : kShown) {
            const TextTable* table = table_named(texts, s.table);
            for (const std::string& key : table->keys())
                if (shows(s.key, key)) fit(in + s.table + " \"" + key + "\"", table->get(key), s.cls, s.path);
        }
        const auto captions = intro_caption_classes();
        for (std::size_t page = 0; page < captions.size(); ++page) {
            const std::string key = "intro" + std::to_string(page + 1);
            const auto lines = split_lines(texts.ui.get(key));
            for (std::size_t i = 0; i < lines.size(); ++i)
                fit(in + "ui \"" + key + "\" line " + std::to_string(i + 1), lines[i], captions[page],
                    "line" + std::to_string(i + 1));
        }
        // The art's words are copied into a plain map for the call. English passes null instead,
        // so its map goes unused.
        std::map<std::string, std::string> given;
        for (const std::string& key : texts.art_texts.keys()) given[key] = texts.art_texts.get(key);
        for (auto& f : art_words_that_overflow(meter, movie, language, file, language == kEnglish ? nullptr : &given))
            faults.push_back(std::move(f));
    }
};

}  // namespace

std::vector<std::string> texts_that_overflow(const Game& g, const Movie& movie, TextMeter& meter) {
    Fitter fitter{movie, meter, {}};
    const TextNeeds needs = text_needs(g.scenes);
    std::vector<std::string> unread;  // the loader's own check names them
    const std::string english = text_file(g.rt.assets_dir(), kEnglish);
    for (const std::string& language : shipped_languages()) {
        // English is read afresh for each language because overlay_texts writes into it; a shared
        // copy would carry one language's words into the next. A key the language lacks is
        // measured in English but reported under that language's file.
        GameTexts texts = read_game_texts(english, needs, unread);
        const std::string file = text_file(g.rt.assets_dir(), language);
        if (language != kEnglish) overlay_texts(texts, read_game_texts(file, needs, unread));
        fitter.fit_language(language, file, texts);
    }
    return fitter.faults;
}

}  // namespace hrx::game
