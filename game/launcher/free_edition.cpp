/*
 * Joins the launcher, its placeholder ad services and the game's inspector into one object, and
 * keeps the launcher's art in the player's language. Registration builds the FreeEdition,
 * registers the launcher's code with its words and checks, then registers the game and keeps its
 * inspector. The words live in one shared map that the art's lookup reads, so a change of language
 * refills that map and then rewrites the fields already made.
 */
#include "game/launcher/free_edition.hpp"

#include <map>
#include <memory>

#include "engine/movie_code.hpp"
#include "game/languages.hpp"
#include "game/text_measure.hpp"

namespace hrx {

namespace {

const std::string game_prefix = "GameTimeline.";

// Each identifier's setting, by its value; two settings of one value share it.
PlaceholderAdServices::SettingNames setting_names(const LauncherSettings& s) {
    const std::pair<const std::string*, const char*> settings[] = {{&s.banner_ad_unit_id, "banner_ad_unit_id"},
                                                                   {&s.popup_app_id, "popup_app_id"},
                                                                   {&s.fullscreen_zone, "fullscreen_zone"},
                                                                   {&s.banner_zone, "banner_zone"},
                                                                   {&s.alert_zone, "alert_zone"}};
    PlaceholderAdServices::SettingNames names;
    for (const auto& [value, name] : settings) {
        // names[*value] makes an empty entry for a value seen first. If fullscreen_zone and
        // banner_zone held the same id, its name would become "fullscreen_zone or banner_zone".
        std::string& known = names[*value];
        known = known.empty() ? name : known + " or " + name;
    }
    return names;
}

// Every other shipped language is checked for the launcher's words when the
// launcher loads, and the art check measures them in their fields in every
// language.
void check_art_words(MovieCode& code, Runtime& rt) {
    const AssetFiles& files = rt.platform().asset_files();
    // Both checks keep references to the runtime and its asset files, which must still exist when
    // the checks run.
    code.add_check([&rt, &files](const Movie& movie) {
        std::vector<std::string> faults;
        for (const std::string& other : game::shipped_languages()) {
            if (other == game::kEnglish) continue;
            const std::string file = game::text_file(rt.assets_dir(), other);
            if (auto given = game::read_art_texts(file, files))
                for (auto& f : game::check_art_texts(movie, file, *given)) faults.push_back(f);
        }
        return faults;
    });
    code.add_art_check([&rt, &files](const Movie& movie) {
        std::vector<std::string> faults;
        TextMeter* meter = rt.platform().text_meter();
        if (!meter) return faults;
        for (const std::string& each : game::shipped_languages()) {
            const std::string file = game::text_file(rt.assets_dir(), each);
            std::optional<std::map<std::string, std::string>> given;
            // English leaves `given` empty, so the art's own words are measured; a language whose
            // table cannot be read is passed over.
            if (each != game::kEnglish && !(given = game::read_art_texts(file, files))) continue;
            for (auto& f : game::art_words_that_overflow(*meter, movie, each, file, given ? &*given : nullptr))
                faults.push_back(std::move(f));
        }
        return faults;
    });
}

// A field's word in `words`, nullptr for the art's own.
MovieCode::ArtText looking_in(std::shared_ptr<const std::map<std::string, std::string>> words) {
    // The lambda shares ownership of the map and reads it at each call, so it sees words put in
    // later. A returned pointer lasts only until the map is refilled.
    return [words = std::move(words)](const std::string& cls, const std::string& field) -> const std::string* {
        auto it = words->find(cls + "." + field);
        return it == words->end() ? nullptr : &it->second;
    };
}

std::map<std::string, std::string> words_of(Runtime& rt, const std::string& language) {
    if (language == game::kEnglish) return {};
    return game::read_art_texts(game::text_file(rt.assets_dir(), language), rt.platform().asset_files())
        .value_or(std::map<std::string, std::string>{});
}

}  // namespace

// The player's language as the launcher starts (the game's shell tells a
// damaged setting), then each language the main menu's button switches to,
// at once: the button writes it to the settings store, which tells us.
void FreeEdition::give_art_words(MovieCode& code, Runtime& rt) {
    *words_ = words_of(rt, game::chosen_language(rt).language);
    code.art_text(looking_in(words_));
    std::weak_ptr<bool> alive = alive_;
    rt.open_store(game::kSettingsStore).watch(game::kLanguageKey, [this, alive, &rt](const std::string&) {
        // `this` may be gone by now, so the weak pointer is tested before any member is touched.
        // The language is read through chosen_language, so a stored value that is not shipped
        // falls back to the device's.
        if (alive.lock()) follow_language(rt, game::chosen_language(rt).language);
    });
    check_art_words(code, rt);
}

void FreeEdition::follow_language(Runtime& rt, const std::string& language) {
    *words_ = words_of(rt, language);
    const MovieInstance* movie = rt.movie(launcher_movie_name);
    // Without a launcher movie there are no fields to rewrite; the map already holds the new words
    // for fields made later.
    if (!movie) return;
    const auto words = game::art_words(movie->movie());
    const MovieCode::ArtText given = looking_in(words_);
    game::retitle_fields(rt.stage(), words, given);
    // A closed note is off the stage but kept for reuse, so the walk from the stage would miss it.
    if (launcher_.link_note) game::retitle_fields(*launcher_.link_note, words, given);
    for (Clip* view : ads_.views()) game::retitle_fields(*view, words, given);
}

// ads_ is declared before launcher_, so it reads the settings before they are moved from, and it
// exists when the launcher is given it. Swapping the two members would break both.
FreeEdition::FreeEdition(Runtime& rt, LauncherSettings settings)
    : ads_(rt, launcher_movie_name, settings.placeholder_ads, setting_names(settings)),
      launcher_(std::move(settings), ads_) {}

void FreeEdition::register_launcher_code(Runtime& rt) {
    auto code = make_launcher_code(launcher_);
    declare_placeholder_art(*code);
    give_art_words(*code, rt);
    rt.register_code(code);
}

std::optional<nlohmann::json> FreeEdition::field(const std::string& name) const {
    if (name == "placeholder_ads") return nlohmann::json(ads_.record());
    // "GameTimeline.score" is asked of the game as "score"; with no game inspector set, the answer
    // is nullopt.
    if (name.rfind(game_prefix, 0) == 0) return game_ ? game_->field(name.substr(game_prefix.size())) : std::nullopt;
    return launcher_.field(name);
}

DisplayObject* FreeEdition::field_object(const std::string& name) const {
    if (name.rfind(game_prefix, 0) == 0) return game_ ? game_->field_object(name.substr(game_prefix.size())) : nullptr;
    return launcher_.field_object(name);
}

RegisterCode free_edition_registration(LauncherSettings settings, RegisterCode register_game,
                                       std::unique_ptr<FreeEdition>& holder) {
    return
        [settings = std::move(settings), register_game = std::move(register_game), &holder](Runtime& rt) -> Inspector& {
            // The settings are copied, so the function can be called again, which replaces the
            // edition in `holder`. `holder` is held by reference and must outlive the function;
            // the game's inspector is kept by address and must live as long as it is asked.
            holder = std::make_unique<FreeEdition>(rt, settings);
            holder->register_launcher_code(rt);
            holder->set_game_inspector(&register_game(rt));
            return *holder;
        };
}

std::filesystem::path settings_file(const std::string& assets_dir) {
    return std::filesystem::path(assets_dir) / "settings.json";
}

}  // namespace hrx
