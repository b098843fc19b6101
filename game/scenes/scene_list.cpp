#include "game/scenes/scene_list.hpp"

namespace hrx::game {

const std::vector<SceneUnit>& all_scenes() {
    static const std::vector<SceneUnit> scenes = {};
    return scenes;
}

const SceneUnit* find_scene(const std::string& id) {
    for (const SceneUnit& s : all_scenes())
        if (s.id == id) return &s;
    return nullptr;
}

}  // namespace hrx::game
