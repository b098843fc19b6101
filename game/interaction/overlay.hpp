#pragma once

// Overlays: a clip made once at start-up and kept in a field of GameTimeline
// that plays over everything and takes itself away at its last frame (the
// maze's travel from room to room). A scene unit declares it
//
//   .overlays = {{.field = "maze_travel", .cls = "MAZE_TRAVEL", .leaves_at = 22}},
//
// and plays it with play_overlay("maze_travel"). Frame 1 stops the clip, so
// it waits there when made; `leaves_at` must be the class's last frame. It is
// no panel to close: while it is shown, Back is swallowed.

#include <string>

#include "game/interaction/rules.hpp"

namespace hrx {
class MovieCode;
}

namespace hrx::game {

class Game;

struct OverlayClip {
    std::string field;  // the field of GameTimeline holding the clip
    std::string cls;
    int leaves_at = 0;  // its last frame, where it leaves the display
};

// Registers the overlay: made at frame 1, its frame scripts, and the check
// that it leaves at its class's last frame.
void declare_overlay(MovieCode& code, Game& g, const OverlayClip& overlay, const std::string& who);

// The overlay added on top of the display (brought there if shown) and
// played from its frame 2.
Effect play_overlay(std::string field);

}  // namespace hrx::game
