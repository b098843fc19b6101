#pragma once

// The solve of a clip that takes itself away (PuzzleKind::closes_itself):
// its close button loses close_puzzle, the clip leaves the display and the
// scene's consequences of the solve (`HostedClip::solved`) apply. The clip
// keeps its frame and its pieces as they were.
//
//   first_of({{all_at({...the right bricks...}), {close_itself()}}}),

#include "game/interaction/rules.hpp"

namespace hrx::game {

// The clip is the hosted clip holding self.
Effect close_itself();

}  // namespace hrx::game
