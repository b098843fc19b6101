#pragma once

// The win paths of every scene that has one (tests/scenes/*/win_path.txt),
// in folder order, joined into one driver script from the main menu: each
// scene's win panel leads on to the next. Screenshots are left out.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hrx::test {

inline std::string joined_win_paths(const std::filesystem::path& scenes_dir) {
    std::vector<std::filesystem::path> scripts;
    for (auto& dir : std::filesystem::directory_iterator(scenes_dir))
        if (std::filesystem::exists(dir.path() / "win_path.txt")) scripts.push_back(dir.path() / "win_path.txt");
    std::sort(scripts.begin(), scripts.end());
    std::ostringstream out;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        if (i > 0) out << "tap win_panel.next_scene_btn\n";
        std::ifstream in(scripts[i]);
        for (std::string line; std::getline(in, line);) {
            auto first = line.find_first_not_of(" \t");
            if (first == std::string::npos || line.compare(first, 10, "screenshot") != 0) out << line << '\n';
        }
    }
    return out.str();
}

}  // namespace hrx::test
