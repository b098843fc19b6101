#pragma once

// The five screens around every scene: start, hint, instructions, lose, win.

#include <string>

namespace hrx {
class MovieCode;
class DisplayObject;
}  // namespace hrx

namespace hrx::game {

class Game;

void declare_screens(MovieCode& code, Game& g);
// Frame 1: makes the screens (lose and win panels at the stage centre).
void create_lose_and_win_panels(Game& g);
void create_scene_screens(Game& g);

void show_start_scene_screen(Game& g);
void close_start_scene_screen(Game& g);
void show_hint_screen(Game& g);
// The hint screen whatever hint_possible says (the Back key's way to the menu).
void open_hint_screen(Game& g);
void close_hint_screen(Game& g, DisplayObject& zone);
void show_instructions_screen(Game& g, const std::string& key);
void close_instructions_screen(Game& g);
// `cause`: the key of the lose panel's line saying why (lose_cause_array);
// "" shows none. A loss already pending keeps its own.
void show_lose_screen(Game& g, double delay_ms, const std::string& cause = "");
void restart_scene(Game& g);
void show_win_screen(Game& g, double delay_ms);
void next_scene(Game& g);
// Leaving the scenes for the main menu: panels still waiting for their delay
// are dropped, and whatever the scene had shown over itself is taken away.
void drop_scene_overlays(Game& g);
// What a scene started ends when the timeline leaves its frame, however it
// leaves: its timers stop, and its panels, close-ups and pending panels go.
void leave_scene(Game& g);

}  // namespace hrx::game
