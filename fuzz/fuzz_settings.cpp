// The settings file, as the game and the launcher read it: faults, never a
// crash, and every fault can be sent as JSON.

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "fuzz/fuzz_file.hpp"
#include "game/launcher/launcher_settings.hpp"
#include "game/shell/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto file = hrx::fuzz::work_dir("settings") / "settings.json";
    hrx::fuzz::write_bytes(file, data, size);
    std::vector<std::string> faults;
    hrx::game::read_game_settings(file.string(), faults);
    try {
        hrx::read_launcher_settings(file);
    } catch (const hrx::SettingsError& e) {
        for (auto& f : e.faults()) faults.push_back(f);
    }
    for (auto& f : faults) (void)nlohmann::json(f).dump();
    return 0;
}
