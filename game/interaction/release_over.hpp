#pragma once

// A release handler on a clip that hears a release of the pointer anywhere
// over it: on any of its parts, on its backdrop, after a drag that began on
// one of its pieces or a plain tap. Its effects act with the clip as self;
// the pointer's place is what conditions such as pointer_over()
// (drop_targets.hpp) and the held pieces' own places tell.
//
//   release_over(self(), handler("stop_s10_disc_Drag", {let_go(own("s10_p1")), ...})),

#include <string>

#include "game/interaction/rules.hpp"

namespace hrx::game {

// Binding one name twice counts once; a second, different handler under a
// bound name is a fault and the first is kept.
Effect release_over(Ref clip, Handler h);
Effect no_release_over(std::string handler_name, Ref clip);

}  // namespace hrx::game
