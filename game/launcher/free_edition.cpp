#include "game/launcher/free_edition.hpp"

namespace hrx {

FreeEdition::FreeEdition(Runtime& rt, LauncherSettings settings)
    : ads_(rt, launcher_movie_name, settings.placeholder_ads), launcher_(std::move(settings), ads_) {}

void FreeEdition::register_launcher_code(Runtime& rt) {
    auto code = make_launcher_code(launcher_);
    declare_placeholder_art(*code);
    rt.register_code(code);
}

std::optional<nlohmann::json> FreeEdition::field(const std::string& name) const {
    static const std::string game_prefix = "GameTimeline.";
    if (name == "placeholder_ads") return nlohmann::json(ads_.record());
    if (name.rfind(game_prefix, 0) == 0) return game_ ? game_->field(name.substr(game_prefix.size())) : std::nullopt;
    return launcher_.field(name);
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
