#pragma once

// The free edition put together: the launcher with its settings and our
// placeholder ad services, and what the driver reaches of it: the launcher's
// fields, "placeholder_ads" (the record of what the networks did), the
// game's own fields as "GameTimeline.NAME", and the ad networks' statuses.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "game/launcher/launcher_timeline.hpp"
#include "game/launcher/placeholder_ads.hpp"

namespace hrx {

class FreeEdition : public Inspector {
  public:
    FreeEdition(Runtime& rt, LauncherSettings settings);

    // Registers the launcher movie's code with the runtime. The game movie's
    // code is registered by the caller, exactly as the paid edition does.
    void register_launcher_code(Runtime& rt);

    LauncherTimeline& launcher() { return launcher_; }
    PlaceholderAdServices& ads() { return ads_; }
    const PlaceholderAdServices& ads() const { return ads_; }

    void set_game_inspector(const Inspector* game) { game_ = game; }

    std::optional<nlohmann::json> field(const std::string& name) const override;
    DisplayObject* field_object(const std::string& name) const override;
    nlohmann::json inventory() const override { return game_ ? game_->inventory() : nullptr; }
    bool ad_status(const std::string& network, const std::string& code) override {
        return ads_.report_status(network, code);
    }

  private:
    // The launcher's words ("CLASS.field" to text) in the player's language:
    // none in English, where the art's own show.
    using Words = std::map<std::string, std::string>;
    void give_art_words(MovieCode& code, Runtime& rt);
    // The words of `language`, given to the launcher's fields already made.
    void follow_language(Runtime& rt, const std::string& language);

    PlaceholderAdServices ads_;
    LauncherTimeline launcher_;
    const Inspector* game_ = nullptr;
    std::shared_ptr<Words> words_ = std::make_shared<Words>();
    // The settings store's watcher may outlive us in the runtime; it checks this first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// How a program registers a movie's code with a runtime and learns what the
// driver may read of it.
using RegisterCode = std::function<Inspector&(Runtime&)>;

// The free edition's registration: a new FreeEdition in `holder` with these
// settings, its launcher's code, then the game's code by `register_game`,
// exactly as the paid edition registers it.
RegisterCode free_edition_registration(LauncherSettings settings, RegisterCode register_game,
                                       std::unique_ptr<FreeEdition>& holder);

// The settings file in an assets folder.
std::filesystem::path settings_file(const std::string& assets_dir);

}  // namespace hrx
