#pragma once

// The Back key (Escape on desktop), as players of phones expect it: it
// closes the topmost panel, close-up or screen as its own close button
// would; in a scene with nothing open it opens the hint screen, on the main
// menu it leaves the game, elsewhere it returns to the main menu.

namespace hrx {
class Clip;
}

namespace hrx::game {

class Game;

// Binds the handler; called once at start-up.
void bind_back_key(Game& g);
void back_pressed(Game& g);

// The shell overlay shown on top of the timeline (a panel, a close-up, a
// screen), nullptr when none is up.
Clip* topmost_overlay(Game& g);

}  // namespace hrx::game
