#pragma once

// The inventory panel, the pick-up panel, the dialogue panel and the
// inventory icon.

#include <string>

namespace hrx {
class Clip;
class MovieCode;
}  // namespace hrx

namespace hrx::game {

class Game;

void declare_panels(MovieCode& code, Game& g);
// Frame 1: makes the three panels.
void create_panels(Game& g);

// The item enters the inventory at once; the panel waits while another
// panel or a close-up other than `asked_from` is up (Game::show_when_free).
void show_pick_up_panel(Game& g, const std::string& item, const Clip* asked_from = nullptr);
void close_pickup_panel(Game& g);
void open_inventory(Game& g);
void show_inventory_stuff(Game& g);
void remove_inventory_stuff(Game& g);
void scroll_inventory_left(Game& g);
void scroll_inventory_right(Game& g);
void select_inventory_item(Game& g);
void close_inventory_panel(Game& g);
// Waits as the pick-up panel does; over itself it replaces the message.
void show_dialogue_panel(Game& g, const std::string& key, const Clip* asked_from = nullptr);
void close_dialogue_panel(Game& g);
// Removes the first entry equal to `item`; nothing when there is none.
void remove_inventory_item(Game& g, const std::string& item);
// Shows the inventory icon (inv_icon of inv_icon_btn) at item_loaded.
void show_inv_icon(Game& g);

}  // namespace hrx::game
