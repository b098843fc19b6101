#include "game/launcher/free_edition.hpp"

#include <map>
#include <memory>

#include "engine/movie_code.hpp"
#include "game/languages.hpp"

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
        std::string& known = names[*value];
        known = known.empty() ? name : known + " or " + name;
    }
    return names;
}

// The launcher's own words in the player's language, chosen once as it
// starts (the game's shell tells a damaged setting); every other shipped
// language is checked for them when the launcher loads.
void give_art_words(MovieCode& code, Runtime& rt) {
    const std::string language = game::chosen_language(rt).language;
    const AssetFiles& files = rt.platform().asset_files();
    if (language != game::kEnglish) {
        auto words = std::make_shared<const std::map<std::string, std::string>>(
            game::read_art_texts(game::text_file(rt.assets_dir(), language), files)
                .value_or(std::map<std::string, std::string>{}));
        code.art_text([words](const std::string& cls, const std::string& field) -> const std::string* {
            auto it = words->find(cls + "." + field);
            return it == words->end() ? nullptr : &it->second;
        });
    }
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
}

}  // namespace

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
