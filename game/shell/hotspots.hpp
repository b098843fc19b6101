#pragma once

// Showing the player what can be tapped: while the reveal control is held
// (the reveal button in the corner opposite the bag, a reveal key, two
// fingers), every object a tap would reach gets a soft marker where the tap
// would land. It reveals nothing a tap could not reach: under a panel or
// close-up only that overlay's own controls are marked; the bag, the mute
// button and the reveal button never are. The player turns it off and on
// from the main menu; the choice is kept beside the sound setting.

#include <memory>
#include <vector>

#include "engine/inspect.hpp"

namespace hrx::game {

class Game;

inline constexpr const char* kHotspotsKey = "hotspots";

// Frame 1: makes the reveal button and the marker layer, reads the setting,
// binds the reveal key.
void set_up_hotspots(Game& g);
// The player's choice as the settings store keeps it ("on" when unset); a
// value neither "on" nor "off" is reported and taken for "on".
void restore_hotspots_setting(Game& g);
// The reveal button is up on the scene frames while the setting is on.
void show_reveal_button(Game& g);
void hide_reveal_button(Game& g);
// The main menu's toggle, bound and showing the setting.
void bind_hotspots_toggle(Game& g);

void reveal_hotspots(Game& g);
void conceal_hotspots(Game& g);
// The objects a tap would reach now, with their tap points, in display order.
std::vector<Mark> reachable_hotspots(Game& g);
// The marks shown now (none while the control is not held).
std::vector<Mark> shown_hotspots(const Game& g);

}  // namespace hrx::game
