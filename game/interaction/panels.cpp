/*
 * Runs the inventory, pick-up and dialogue panels, whose clips create_panels makes and the other
 * functions reuse; it must run first, since they dereference the pointers untested. Despite its
 * name, inventory_item_count is the 1-based place of the item on show in inventory_items_array.
 * Opening the inventory sets it to the last item, the arrows move it, and the OK button turns the
 * picture's frame label into item_loaded, which show_inv_icon then displays.
 */
#include "game/interaction/panels.hpp"

#include <algorithm>

#include "engine/movie_code.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

namespace {

// Reports a missing child as a fault and still returns null, so callers test the result.
Clip* part(Clip& panel, const char* name) {
    Clip* c = panel.clip(name);
    if (!c) panel.runtime().report_fault("clip " + panel.name() + " has no child \"" + name + "\"");
    return c;
}

void bind(Clip& panel, const char* child, const char* handler, void (*fn)(Game&), Game& g) {
    // The handler name is the key for removal, so unbind must be given the same one.
    if (Clip* c = part(panel, child)) c->bind_tap(handler, [&g, fn](DisplayObject&) { fn(g); });
}

void unbind(Clip& panel, const char* child, const char* handler) {
    // Looks the child up directly, not through part(), so a missing one is not reported again on
    // closing.
    if (Clip* c = panel.clip(child)) c->unbind_tap(handler);
}

int item_count(const Game& g) { return static_cast<int>(g.inventory_items_array.size()); }

// An arrow with no item beyond it is drawn faded; it still takes its tap.
constexpr double kDeadArrowAlpha = 0.35;

void fade_dead_arrows(Game& g) {
    // With three items, place 1 fades the left arrow and place 3 the right one; with no items the
    // place is 0 and both are faded.
    int at = g.inventory_item_count.value_or(0);
    if (Clip* left = g.inventory_panel->clip("inventory_left_btn")) left->set_alpha(at > 1 ? 1 : kDeadArrowAlpha);
    if (Clip* right = g.inventory_panel->clip("inventory_right_btn"))
        right->set_alpha(at < item_count(g) ? 1 : kDeadArrowAlpha);
}

// Shows the item at inventory_item_count in the panel's picture and text.
void show_current_item(Game& g) {
    // Needs a place from 1 to the item count, which callers ensure; place 3 reads index 2.
    const std::string& item = g.inventory_items_array[static_cast<std::size_t>(*g.inventory_item_count - 1)];
    if (Clip* pictures = part(*g.inventory_panel, "inventory_items")) pictures->goto_and_stop(item);
    g.set_text(*g.inventory_panel, "item_info", g.inventory_item_info.get(item));
    fade_dead_arrows(g);
}

// Checked before scrolling because remove_inventory_item shortens the array without moving the
// place: place 3 with two items left is refused, and the tap only makes its sound.
bool count_within_items(const Game& g) {
    return !g.inventory_items_array.empty() && g.inventory_item_count && *g.inventory_item_count >= 1 &&
           *g.inventory_item_count <= item_count(g);
}

}  // namespace

void declare_panels(MovieCode& code, Game& g) {
    code.need_child("INVENTORY_PANEL", "inventory_items", "INVENTORY_ITEMS");
    code.need_text("INVENTORY_PANEL", "item_info");
    code.need_text("INVENTORY_PANEL", "inventory_title");
    code.need_child("INVENTORY_PANEL", "inventory_left_btn", "ARROW_BTN");
    code.need_child("INVENTORY_PANEL", "inventory_right_btn", "ARROW_BTN");
    code.need_child("INVENTORY_PANEL", "use_btn", "TEXT_BTN");
    code.need_child("INVENTORY_PANEL", "inventory_close_btn", "CLOSE_BTN");
    code.need_child("PICKUP_PANEL", "pickup_list", "PICKUP_LIST");
    code.need_child("PICKUP_PANEL", "close_btn", "CLOSE_BTN");
    code.need_text("PICKUP_PANEL", "pickup_title");
    code.need_text("DIALOGUE_PANEL", "dialogue");
    code.need_child("DIALOGUE_PANEL", "close_btn", "CLOSE_BTN");
    for (const std::string& id : text_needs(g.scenes).items) {
        // Item ids double as frame labels, and goto_and_stop is later called with them.
        code.need_label("INVENTORY_ITEMS", id);
        code.need_label("INV_ICON", id);
        // "empty" stands for having no item, so it can never be picked up and needs no picture
        // there.
        if (id != "empty") code.need_label("PICKUP_LIST", id);
    }
}

void create_panels(Game& g) {
    g.inventory_panel = g.create_clip("INVENTORY_PANEL", "inventory_panel");
    g.pick_up_panel = g.create_clip("PICKUP_PANEL", "pick_up_panel");
    g.dialogue_panel = g.create_clip("DIALOGUE_PANEL", "dialogue_panel");
}

void show_pick_up_panel(Game& g, const std::string& item, const Clip* asked_from) {
    // The item is owned at once, even before its panel is shown. Nothing looks for duplicates, so
    // picking up the same id twice gives two entries.
    g.inventory_items_array.push_back(item);
    // `item` is captured by copy, so the callback does not depend on the caller's string still
    // existing.
    g.show_when_free({g.pick_up_panel.get(), asked_from}, [&g, item] {
        g.play_tada();
        g.show_on_top(g.pick_up_panel);
        g.set_text(*g.pick_up_panel, "pickup_title", g.ui("pickup_title"));
        if (Clip* pictures = part(*g.pick_up_panel, "pickup_list")) pictures->goto_and_stop(item);
        bind(*g.pick_up_panel, "close_btn", "close_pickup_panel", close_pickup_panel, g);
    });
}

void close_pickup_panel(Game& g) {
    g.play_select();
    g.remove_from_display(*g.pick_up_panel);
}

void open_inventory(Game& g) {
    g.play_select();
    show_inventory_stuff(g);
}

void show_inventory_stuff(Game& g) {
    Clip& panel = *g.inventory_panel;
    g.show_on_top(g.inventory_panel);
    bind(panel, "inventory_close_btn", "close_inventory_panel", close_inventory_panel, g);
    bind(panel, "inventory_left_btn", "scroll_inventory_left", scroll_inventory_left, g);
    bind(panel, "inventory_right_btn", "scroll_inventory_right", scroll_inventory_right, g);
    bind(panel, "use_btn", "select_inventory_item", select_inventory_item, g);
    g.set_text(panel, "inventory_title", g.ui("inventory_title"));
    if (Clip* use = panel.clip("use_btn")) g.set_text(*use, "label", g.ui("ok"));
    // Opens on the newest item: with three items the place is 3. An empty inventory gives 0, which
    // count_within_items refuses, so the arrows then change nothing.
    g.inventory_item_count = item_count(g);
    if (item_count(g) > 0) {
        show_current_item(g);
    } else {
        if (Clip* pictures = part(panel, "inventory_items")) pictures->goto_and_stop("empty");
        g.set_text(panel, "item_info", g.inventory_item_info.get("empty"));
        fade_dead_arrows(g);
    }
}

// Undoes the four binds of show_inventory_stuff; a button added there needs its unbind here under
// the same name.
void remove_inventory_stuff(Game& g) {
    Clip& panel = *g.inventory_panel;
    unbind(panel, "inventory_close_btn", "close_inventory_panel");
    unbind(panel, "inventory_left_btn", "scroll_inventory_left");
    unbind(panel, "inventory_right_btn", "scroll_inventory_right");
    unbind(panel, "use_btn", "select_inventory_item");
    g.remove_from_display(panel);
}

void scroll_inventory_left(Game& g) {
    g.play_select();
    if (!count_within_items(g)) return;
    // Stops at the first item without wrapping round; the same item is then simply shown again.
    if (*g.inventory_item_count > 1) --*g.inventory_item_count;
    show_current_item(g);
}

void scroll_inventory_right(Game& g) {
    g.play_select();
    if (!count_within_items(g)) return;
    // Stops at the last item, as the left arrow does at the first.
    if (*g.inventory_item_count < item_count(g)) ++*g.inventory_item_count;
    show_current_item(g);
}

void select_inventory_item(Game& g) {
    g.play_select();
    Clip* pictures = g.inventory_panel->clip("inventory_items");
    // Reads the choice from the picture's current label, not from the array, so an empty inventory
    // yields "empty". A missing picture or label gives the same.
    g.item_loaded = pictures && !pictures->current_label().empty() ? pictures->current_label() : "empty";
    remove_inventory_stuff(g);
    show_inv_icon(g);
    // These two ids turn hint_possible to "no"; any other choice, "empty" included, sets it to
    // "yes".
    bool used_on_hero = g.item_loaded == "s11purplepotion" || g.item_loaded == "charcoal";
    g.hint_possible = used_on_hero ? "no" : "yes";
}

void close_inventory_panel(Game& g) {
    g.play_select();
    remove_inventory_stuff(g);
    // Closing without a choice also drops an item loaded earlier, and the icon is refreshed to
    // match.
    g.item_loaded = "empty";
    show_inv_icon(g);
}

void show_dialogue_panel(Game& g, const std::string& key, const Clip* asked_from) {
    g.show_when_free({g.dialogue_panel.get(), asked_from}, [&g, key] {
        g.show_on_top(g.dialogue_panel);
        g.play_dialogue();
        // The line is looked up inside the callback, so it is read when the panel appears, not
        // when it was asked for.
        g.set_text(*g.dialogue_panel, "dialogue", g.text(g.dialogue_array, "dialogue_array", key));
        bind(*g.dialogue_panel, "close_btn", "close_dialogue_panel", close_dialogue_panel, g);
    });
}

void close_dialogue_panel(Game& g) {
    g.play_select();
    g.remove_from_display(*g.dialogue_panel);
}

// Erases the first match only, so a second entry of the same id stays; an item not held is
// ignored.
void remove_inventory_item(Game& g, const std::string& item) {
    auto& items = g.inventory_items_array;
    auto it = std::find(items.begin(), items.end(), item);
    if (it != items.end()) items.erase(it);
}

void show_inv_icon(Game& g) {
    Clip* button = g.clip("inv_icon_btn");
    // Does nothing where the button is absent; item_loaded itself is already set by then.
    if (!button) return;
    if (Clip* icon = button->clip("inv_icon")) icon->goto_and_stop(g.item_loaded);
}

}  // namespace hrx::game
