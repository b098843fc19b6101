#pragma once

// The game's settings file (assets/settings.json), one file for every setting.

#include <optional>
#include <string>
#include <vector>

#include "engine/asset_files.hpp"

namespace hrx::game {

struct GameSettings {
    // The maker's page in the app store, opened by the main menu's more button.
    std::optional<std::string> store_page_url;
};

// Reads the settings the game shell uses; each bad or missing one adds a
// fault naming the setting and the file, and stays unset.
GameSettings read_game_settings(const std::string& file, std::vector<std::string>& faults,
                                const AssetFiles& files = local_files());

}  // namespace hrx::game
