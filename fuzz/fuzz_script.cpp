// The driver's script reader: every line split into words, and the script
// run against the test movie. Commands that run the clock are left out: how
// far a script may run the game is the driver's to bound, not a fault.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>

#include "automation/driver.hpp"
#include "automation/headless_host.hpp"
#include "automation/script_words.hpp"
#include "tests/testbed/testbed.hpp"

namespace {

bool runs_the_clock(const std::vector<std::string>& words) {
    static const char* clock[] = {"advance", "advance_frames", "advance_to", "until", "drag"};
    for (const char* c : clock)
        if (!words.empty() && words[0] == c) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string script;
    for (std::string line; std::getline(in, line);) {
        try {
            if (runs_the_clock(hrx::split_script_line(line))) continue;
        } catch (const hrx::ScriptError&) {}
        (void)nlohmann::json(hrx::escape_invalid_utf8(line)).dump();
        script += line + "\n";
    }
    hrx::HeadlessPlatform platform;
    hrx::HeadlessHost host(platform);
    hrx::TestbedState state;
    std::unique_ptr<hrx::Runtime> rt;
    auto start = [&](std::uint64_t seed) {
        rt = std::make_unique<hrx::Runtime>(platform, HRX_TEST_DATA, seed);
        rt->register_code(hrx::make_testbed_code(state));
        auto root = rt->start_movie("test_movie");
        return hrx::DrivenGame{rt.get(), root, &state};
    };
    std::ostringstream out, err;
    hrx::Driver driver(host, start, 1, out, err, {.keep_going = true});
    std::istringstream lines(script);
    driver.run(lines, "fuzz");
    return 0;
}
