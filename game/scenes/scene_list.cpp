/*
 * Holds the built scenes in one static table and looks them up by id.
 */
#include "game/scenes/scene_list.hpp"

#include "game/scenes/castle/scene01.hpp"
#include "game/scenes/castle/scene02.hpp"

namespace hrx::game {

const std::vector<SceneUnit>& all_scenes() {
    static const std::vector<SceneUnit> scenes = {
        scene_01_unit(),
        scene_02_unit(),
    };
    return scenes;
}

// Compares ids exactly; null means no scene has that id.
const SceneUnit* find_scene(const std::string& id) {
    for (const SceneUnit& s : all_scenes())
        if (s.id == id) return &s;
    return nullptr;
}

}  // namespace hrx::game
