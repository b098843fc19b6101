// The inventory, pick-up and dialogue panels and the inventory icon.
#include <gtest/gtest.h>

#include <functional>

#include "game/interaction/panels.hpp"
#include "game/shell/screens.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

struct InScene : ::testing::Test {
    GameFixture s{{.stand_in_scenes = true}};
    void SetUp() override {
        s.script("until GameTimeline label main_screen within 1000\ngoto gui_stuff\ntap scene_connection_screen\n");
        s.rt().take_sound_log();
    }
    std::string shown_item() { return s.game().inventory_panel->clip("inventory_items")->current_label(); }
    std::string icon() { return s.script("get inv_icon_btn.inv_icon\n")[0]["label"]; }
    // The arrows as drawn, left then right: "+" leads to an item, "-" is faded.
    std::string arrows() {
        std::string out;
        for (const char* side : {"left", "right"})
            out += s.get(std::string("inventory_panel.inventory_") + side + "_btn")["alpha"] == 1.0 ? "+" : "-";
        return out;
    }
};

// The item is in the inventory while its panel is still up, before any tap. Taking the sound log
// also empties it, so the second look holds the closing sound alone.
TEST_F(InScene, PickUpAppendsAtOnceWithTheTadaSound) {
    show_pick_up_panel(s.game(), "axe");
    EXPECT_EQ(s.game().inventory_items_array, (std::vector<std::string>{"axe"}));
    EXPECT_EQ(s.rt().take_sound_log(), (std::vector<std::string>{"TADA"}));
    EXPECT_EQ(s.script("get pick_up_panel.pickup_list\n")[0]["label"], "axe");
    s.script("tap pick_up_panel.close_btn\n");
    EXPECT_FALSE(s.shown(s.game().pick_up_panel));
    EXPECT_EQ(s.rt().take_sound_log(), (std::vector<std::string>{"SELECT"}));
}

TEST_F(InScene, PagingStopsAtBothEnds) {
    for (const char* item : {"key1", "meat", "branch"}) show_pick_up_panel(s.game(), item);
    s.script("tap pick_up_panel.close_btn\ntap inv_icon_btn\n");
    EXPECT_EQ(shown_item(), "branch") << "opens on the last found";
    EXPECT_EQ(arrows(), "+-");
    EXPECT_EQ(s.game().inventory_panel->text("item_info")->text(), s.game().inventory_item_info.get("branch"));
    std::vector<std::string> seen;
    // From branch, the last of three, two taps left reach key1 and the third stays there; two taps
    // right return to branch and the third stays again. A faded arrow can still be tapped, but it
    // leads nowhere.
    for (const char* side : {"left", "left", "left", "right", "right", "right"}) {
        s.script(std::string("tap inventory_panel.inventory_") + side + "_btn\n");
        seen.push_back(shown_item() + " " + arrows());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"meat ++", "key1 -+", "key1 -+", "meat ++", "branch +-", "branch +-"}));
}

// With nothing held, "empty" stands in as an item: it has its own information text, the left arrow
// leaves it in place, and using it loads "empty" with hints still possible.
TEST_F(InScene, AnEmptyInventoryShowsEmptyAndSelectsEmpty) {
    s.script("tap inv_icon_btn\n");
    EXPECT_EQ(shown_item(), "empty");
    EXPECT_EQ(s.game().inventory_panel->text("item_info")->text(), s.game().inventory_item_info.get("empty"));
    EXPECT_EQ(s.game().inventory_item_count, 0);
    EXPECT_EQ(arrows(), "--");
    s.script("tap inventory_panel.inventory_left_btn\ntap inventory_panel.use_btn\n");
    EXPECT_EQ(s.game().item_loaded, "empty");
    EXPECT_EQ(s.game().hint_possible, "yes");
}

// Using an item loads it without taking it out of the inventory, and for charcoal it turns hints
// off. Opening the bag again and closing it without using anything costs the player the selection.
TEST_F(InScene, SelectingShowsTheIconAndClosingClearsTheSelection) {
    show_pick_up_panel(s.game(), "charcoal");
    s.script("tap pick_up_panel.close_btn\ntap inv_icon_btn\ntap inventory_panel.use_btn\n");
    EXPECT_EQ(s.game().item_loaded, "charcoal");
    EXPECT_EQ(icon(), "charcoal");
    EXPECT_EQ(s.game().hint_possible, "no");
    EXPECT_EQ(s.game().inventory_items_array, (std::vector<std::string>{"charcoal"})) << "stays in the inventory";
    EXPECT_FALSE(s.shown(s.game().inventory_panel));
    // The use button loses its tap handler when the panel closes, so it cannot select anything
    // while the bag is shut.
    EXPECT_TRUE(s.game().inventory_panel->clip("use_btn")->taps().empty());
    s.script("tap inv_icon_btn\ntap inventory_panel.inventory_close_btn\n");
    EXPECT_EQ(s.game().item_loaded, "empty");
    EXPECT_EQ(icon(), "empty");
}

TEST_F(InScene, HintsArePossibleAgainForAnyOtherSelection) {
    for (const char* item : {"s11purplepotion", "axe"}) show_pick_up_panel(s.game(), item);
    // The bag opens on axe, the last found, so one tap left reaches the potion.
    s.script(
        "tap pick_up_panel.close_btn\ntap inv_icon_btn\ntap inventory_panel.inventory_left_btn\n"
        "tap inventory_panel.use_btn\n");
    EXPECT_EQ(s.game().hint_possible, "no");
    // No paging this time: the bag opens on the last found item again, not on the potion selected
    // before, so use takes axe and hints come back.
    s.script("tap inv_icon_btn\ntap inventory_panel.use_btn\n");
    EXPECT_EQ(s.game().item_loaded, "axe");
    EXPECT_EQ(s.game().hint_possible, "yes");
}

// Of key1, axe, key1 the first goes and the later equal one stays. Removing an item that is not
// held changes nothing.
TEST_F(InScene, RemovingTakesTheFirstEqualEntryOnly) {
    // Pushed straight into the array, so no pick-up panel comes up and no sound plays.
    for (const char* item : {"key1", "axe", "key1"}) s.game().inventory_items_array.push_back(item);
    remove_inventory_item(s.game(), "key1");
    EXPECT_EQ(s.game().inventory_items_array, (std::vector<std::string>{"axe", "key1"}));
    remove_inventory_item(s.game(), "meat");
    EXPECT_EQ(s.game().inventory_items_array, (std::vector<std::string>{"axe", "key1"}));
}

// A message over a message does not wait: the new text takes the panel over at once with its own
// sound, and the first does not come back after the tap.
TEST_F(InScene, ASecondMessageReplacesTheFirstAndOneTapCloses) {
    show_dialogue_panel(s.game(), "key_not_used");
    show_dialogue_panel(s.game(), "door_is_closed");
    EXPECT_EQ(s.game().dialogue_panel->text("dialogue")->text(), s.game().dialogue_array.get("door_is_closed"));
    EXPECT_EQ(s.rt().take_sound_log(), (std::vector<std::string>{"HIGHLIGHT", "HIGHLIGHT"}));
    s.script("tap dialogue_panel.close_btn\n");
    EXPECT_FALSE(s.shown(s.game().dialogue_panel));
}

// Two panels never stack: the second waits until the first is closed, and
// comes up then, with its sound; a found item is held at once all the same.
TEST_F(InScene, APanelAskedForOverAnotherWaitsUntilItCloses) {
    struct Case {
        const char* what;
        std::function<void(Game&)> first;
        std::function<void(Game&)> second;
        // Pointers to members let a row name its panels without a game at hand; the loop applies
        // them to the running one.
        std::shared_ptr<Clip> Game::*first_panel;
        std::shared_ptr<Clip> Game::*second_panel;
        const char* close_first;
        const char* sound;
    } cases[] = {
        {"a message over a found item", [](Game& g) { show_pick_up_panel(g, "axe"); },
         [](Game& g) { show_dialogue_panel(g, "key_not_used"); }, &Game::pick_up_panel, &Game::dialogue_panel,
         "tap pick_up_panel.close_btn\n", "HIGHLIGHT"},
        {"a found item over a message", [](Game& g) { show_dialogue_panel(g, "key_not_used"); },
         [](Game& g) { show_pick_up_panel(g, "axe"); }, &Game::dialogue_panel, &Game::pick_up_panel,
         "tap dialogue_panel.close_btn\n", "TADA"},
        {"a found item over the open bag", [](Game& g) { open_inventory(g); },
         [](Game& g) { show_pick_up_panel(g, "axe"); }, &Game::inventory_panel, &Game::pick_up_panel,
         "tap inventory_panel.inventory_close_btn\n", "TADA"},
    };
    for (const Case& c : cases) {
        Game& g = s.game();
        // Every row starts with no panel up, none waiting and an empty inventory, so what one row
        // leaves cannot satisfy the next.
        drop_scene_overlays(g);
        g.inventory_items_array.clear();
        c.first(g);
        // Throws away the first panel's own sound, so that the check for silence below concerns
        // the second panel alone.
        s.rt().take_sound_log();
        c.second(g);
        EXPECT_TRUE(s.shown(g.*c.first_panel)) << c.what;
        EXPECT_FALSE(s.shown(g.*c.second_panel)) << c.what << ": waits";
        EXPECT_TRUE(s.rt().take_sound_log().empty()) << c.what << ": silent while it waits";
        s.script(c.close_first);
        EXPECT_FALSE(s.shown(g.*c.first_panel)) << c.what;
        EXPECT_TRUE(s.shown(g.*c.second_panel)) << c.what << ": up once the first closed";
        // The close tap sounds first and the waiting panel's own sound follows, both within the
        // same tap.
        EXPECT_EQ(s.rt().take_sound_log(), (std::vector<std::string>{"SELECT", c.sound})) << c.what;
        if (c.second_panel == &Game::pick_up_panel) {
            EXPECT_EQ(g.inventory_items_array, (std::vector<std::string>{"axe"})) << c.what;
        }
    }
}

TEST_F(InScene, WaitingPanelsComeInTheirOrderAndLeavingTheSceneDropsThem) {
    Game& g = s.game();
    show_dialogue_panel(g, "key_not_used");
    show_pick_up_panel(g, "axe");
    show_dialogue_panel(g, "door_is_closed");  // over itself: replaced at once
    EXPECT_EQ(g.dialogue_panel->text("dialogue")->text(), g.dialogue_array.get("door_is_closed"));
    // Now axe and meat wait, in that order, behind the message. Closing the message brings up axe,
    // and closing axe brings up meat.
    show_pick_up_panel(g, "meat");
    EXPECT_EQ(g.inventory_items_array, (std::vector<std::string>{"axe", "meat"})) << "held before they are shown";
    s.script("tap dialogue_panel.close_btn\n");
    EXPECT_EQ(s.script("get pick_up_panel.pickup_list\n")[0]["label"], "axe");
    s.script("tap pick_up_panel.close_btn\n");
    EXPECT_EQ(s.script("get pick_up_panel.pickup_list\n")[0]["label"], "meat");

    // The message has to wait behind the meat panel, which gives the drop below both a shown panel
    // and a waiting one to clear.
    show_dialogue_panel(g, "key_not_used");
    EXPECT_FALSE(s.shown(g.dialogue_panel));
    drop_scene_overlays(g);
    EXPECT_FALSE(s.shown(g.pick_up_panel));
    EXPECT_FALSE(s.shown(g.dialogue_panel)) << "a retry or leaving the scene drops what waits";
    EXPECT_TRUE(g.waiting_panels.empty());
}

TEST_F(InScene, InspectorReadsTheInventoryAndFields) {
    show_pick_up_panel(s.game(), "axe");
    s.game().status["a_status"] = "available";
    // The inspector is to find the timer still pending, so it is set for 12000 and its callback
    // does nothing.
    s.game().start_scene_timer("stand_in_timer", 12000, [] {});
    // One answer comes back for each line, in order. The same field command reads a status text, a
    // running timer and a plain number of the game, and gives null for a name that was never set.
    auto a = s.script("inventory\nfield a_status\nfield stand_in_status\nfield stand_in_timer\nfield newvol\n");
    EXPECT_EQ(a[0]["items"], nlohmann::json::array({"axe"}));
    // Picking an item up does not select it.
    EXPECT_EQ(a[0]["selected"], "empty");
    EXPECT_EQ(a[1]["value"], "available");
    EXPECT_TRUE(a[2]["value"].is_null()) << "never set";
    EXPECT_EQ(a[3]["value"], nlohmann::json({{"timer", true}}));
    EXPECT_EQ(a[4]["value"], 100);
}

}  // namespace
}  // namespace hrx::game::test
