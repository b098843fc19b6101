#pragma once

// The scenes that are built, one entry each. A scene unit adds one line to
// all_scenes() in scene_list.cpp; a scene frame without a unit shows only its
// start screen.
//
// Entering a scene frame from another frame: scene_name is set, the
// inventory icon is brought above the scene's art, the start screen is shown
// (which saves), then before_initialise, initialise, after_initialise run.
// A retry runs initialise alone. The scene's art is a part file
// (assets/HRX_Android/parts/<scene>.json, listed in library.json's
// "include") that "extend"s GameTimeline with layers keyed at its frame.

#include <functional>
#include <string>
#include <vector>

namespace hrx {
class MovieCode;
}

namespace hrx::game {

class Game;

struct SceneUnit {
    std::string id;  // "scene_01" to "scene_13", the label of its frame
    // Registers the frame scripts of the scene's clip classes and what the
    // code needs of their art (labels, children, texts).
    std::function<void(MovieCode&, Game&)> declare;
    // initialise_scene_NN: puts the scene into its start state and binds its handlers.
    std::function<void(Game&)> initialise;
    // Extras of the scene frame, run only on entering it (not on retry).
    std::function<void(Game&)> before_initialise;
    std::function<void(Game&)> after_initialise;
    // Runs after the instructions screen starts rolling up, in this scene.
    std::function<void(Game&)> instructions_closed;
};

const std::vector<SceneUnit>& all_scenes();
const SceneUnit* find_scene(const std::string& id);

}  // namespace hrx::game
