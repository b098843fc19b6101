// The text file: faults, never a crash, and every fault can be sent as JSON.

#include <cstdint>
#include <nlohmann/json.hpp>

#include "fuzz/fuzz_file.hpp"
#include "game/shell/text_tables.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto file = hrx::fuzz::work_dir("texts") / "en.json";
    static const hrx::game::TextNeeds needs = hrx::game::text_needs({});
    hrx::fuzz::write_bytes(file, data, size);
    std::vector<std::string> faults;
    hrx::game::read_game_texts(file.string(), needs, faults);
    for (auto& f : faults) (void)nlohmann::json(f).dump();
    return 0;
}
