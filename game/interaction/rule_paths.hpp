#pragma once

// A rule names its object by the object's path: child names from
// GameTimeline ("s10_ladder"), or, inside a puzzle or close-up, from the
// GameTimeline field that holds the clip ("s10_discs_puzzle.s10_key"). A
// tapped object finds its rule by its path, so a rule on a part of a
// close-up is told from a namesake elsewhere on the display.
//
//   Rule{"s10_discs_puzzle.s10_key", pickup_item, shown(self()), {pick_up_panel("s10key"), hide(self()), unbind()}},

#include <string>

#include "game/interaction/rules.hpp"

namespace hrx::game {

// The path a rule names obj by; its bare name when it is off the display.
std::string rule_path(const Game& g, const DisplayObject& obj);

// The rule `verb` holds in `scene` for the tapped object, found by its path.
const Rule* rule_for(const Game& g, const std::string& scene, const Verb& verb, const DisplayObject& tapped);

}  // namespace hrx::game
