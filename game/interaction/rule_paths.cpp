/*
 * Builds an object's dotted path by climbing to GameTimeline, then looks up the rule a verb holds
 * under that path.
 */
#include "game/interaction/rule_paths.hpp"

#include "engine/clip.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

std::string rule_path(const Game& g, const DisplayObject& obj) {
    std::string path = obj.name();
    // Parent names go in front at each step; reaching the top without meeting GameTimeline
    // discards the path and leaves the bare name.
    for (const DisplayObject* at = &obj; at->parent(); at = at->parent()) {
        if (at->parent() == g.timeline.get()) return path;
        path = at->parent()->name() + "." + path;
    }
    return obj.name();
}

const Rule* rule_for(const Game& g, const std::string& scene, const Verb& verb, const DisplayObject& tapped) {
    return find_rule(g, scene, verb.name, rule_path(g, tapped));
}

}  // namespace hrx::game
