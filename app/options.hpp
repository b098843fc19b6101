#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hrx {

struct AppOptions {
    bool help = false;
    bool headless = false;
    std::optional<std::string> script;  // a file, or "-" for standard input
    bool keep_going = false;            // a failed command does not end the script
    std::uint64_t seed = 1;
    std::string store_dir;
    std::string arch;
    std::string assets_dir;
    bool check_art = false;
    std::string check_dir;  // empty: the program's own movie
    std::string record_path;
    bool fullscreen = false;
    bool texture = false;         // a renderer's texture even where the window has a surface
    long long monkey_events = 0;  // 0: no monkey
    std::string monkey_scene;     // "": the main menu and every scene
};

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws UsageError on an unknown option or a missing or bad value.
AppOptions parse_options(const std::vector<std::string>& args);

std::string usage_text(const std::string& program);

// "ARM" on ARM builds, else "x86_64".
std::string build_arch_name();

}  // namespace hrx
