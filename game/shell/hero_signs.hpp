#pragma once

// Small signs over the hero's head, so that a player knows a tap was heard:
// a bubble asking "?" for a moment when a tap reached an object that
// answered nothing, and an hourglass while the hero clip plays (he walks,
// climbs, acts), when taps on the scene find him busy and wait for nobody.

namespace hrx {
class MovieCode;
}

namespace hrx::game {

class Game;

void declare_hero_signs(MovieCode& code);
// Frame 1: makes both signs and watches the hero of the scene frame shown.
void set_up_hero_signs(Game& g);
// The "?" over the hero; nothing while he is busy or a panel or close-up is up.
void hero_wonders(Game& g);
// After a clip was told to play: the hourglass while the hero plays.
void hero_may_be_busy(Game& g);
bool hero_busy(const Game& g);

}  // namespace hrx::game
