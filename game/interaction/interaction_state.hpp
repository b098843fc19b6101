#pragma once

// What the interaction layer keeps for one game: the rules of each scene and
// the hosted puzzle and close-up clips. One per Game, so two games in one
// process share nothing.

#include <map>
#include <string>

#include "game/interaction/puzzle_host.hpp"
#include "game/interaction/rules.hpp"

namespace hrx::game {

struct InteractionState {
    std::map<std::string, RuleTable> rule_book;  // by scene id
    std::map<std::string, HostedClip> hosted;    // by GameTimeline field
};

// The game's interaction state, made with the game's code.
InteractionState& interaction(Game& g);
const InteractionState& interaction(const Game& g);

}  // namespace hrx::game
