#pragma once

// The free edition put together: the launcher with its settings and our
// placeholder ad services, and what the driver reads of it (the launcher's
// fields, and "placeholder_ads": the record of what the networks did).

#include <filesystem>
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

    std::optional<nlohmann::json> field(const std::string& name) const override;

  private:
    PlaceholderAdServices ads_;
    LauncherTimeline launcher_;
};

// The settings file in an assets folder.
std::filesystem::path settings_file(const std::string& assets_dir);

}  // namespace hrx
