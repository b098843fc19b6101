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
    if (name == "placeholder_ads") return nlohmann::json(ads_.record());
    return launcher_.field(name);
}

std::filesystem::path settings_file(const std::string& assets_dir) {
    return std::filesystem::path(assets_dir) / "settings.json";
}

}  // namespace hrx
