#pragma once

// The three tap verbs every scene uses, the hero's hint tap, and binding
// handlers to objects of the display.

#include <string>

#include "game/interaction/rules.hpp"

namespace hrx::game {

inline constexpr Verb pickup_item{"pickup_item"};
inline constexpr Verb use_inventory_item{"use_inventory_item", true};
inline constexpr Verb activate_interactive_item{"activate_interactive_item"};

// On a tap: plays the select sound, applies the first branch of the rule the
// verb holds for the tapped object whose condition holds (or its otherwise),
// then, for a verb that ends the selection, sets item_loaded to "empty" and
// shows it on the inventory icon, whatever the rule did. A tap that applied
// nothing on an object with no other handler shows the hero's "?".
void run_verb(Game& g, const Verb& verb, DisplayObject& tapped);

// The tap handler that runs `verb`, named after it.
Handler handler_of(const Verb& verb);

// show_hint_screen on the hero clip (it opens only while hint_possible is "yes").
Handler hint_tap();

void bind_tap(Game& g, DisplayObject& obj, const Handler& h);
void bind_tick(Game& g, DisplayObject& obj, const Handler& h);

}  // namespace hrx::game
