#pragma once

// The win paths of every scene that has one (tests/scenes/sceneNN/win_path.txt)
// as driver scripts, screenshots left out. Scene 1's starts a new game at the
// main menu; each scene that follows the one before plays on from its win
// panel; a scene after a gap (the one before it not built yet) starts a run
// of its own from a save that names it, through its from_save.txt.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hrx::test {

struct WinPathRun {
    std::string saved_scene;  // "scene_05"; empty: a new game
    std::string script;
};

inline std::string script_without_screenshots(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line.compare(first, 10, "screenshot") != 0) out << line << '\n';
    }
    return out.str();
}

inline std::vector<WinPathRun> win_path_runs(const std::filesystem::path& scenes_dir) {
    std::vector<std::pair<int, std::filesystem::path>> scenes;
    for (auto& dir : std::filesystem::directory_iterator(scenes_dir)) {
        std::string name = dir.path().filename().string();
        if (name.rfind("scene", 0) == 0 && std::filesystem::exists(dir.path() / "win_path.txt"))
            scenes.emplace_back(std::atoi(name.c_str() + 5), dir.path());
    }
    std::sort(scenes.begin(), scenes.end());
    std::vector<WinPathRun> runs;
    int last = 0;
    for (auto& [n, dir] : scenes) {
        std::string path = script_without_screenshots(dir / "win_path.txt");
        if (n == 1) {
            runs.push_back({"", path});
        } else if (!runs.empty() && n == last + 1) {
            runs.back().script += "tap win_panel.next_scene_btn\n" + path;
        } else {
            std::string id = std::string("scene_") + (n < 10 ? "0" : "") + std::to_string(n);
            runs.push_back({id, script_without_screenshots(dir / "from_save.txt") + path});
        }
        last = n;
    }
    return runs;
}

}  // namespace hrx::test
