/*
 * Describes the scene of the two guards, the cell and the archer as data that scene_05_unit()
 * gathers: objects, labels, tap rules, frame scripts, start state and the nine-lock door. A rule
 * tests the labels of the clips and starts one of them, and a frame script stops it at the label
 * the next rules wait for. Clips also set each other off, as the bat does the stone, and the stone
 * both the hero and the second guard. The hero only moves forward through his labels, so the order
 * of the player's actions decides what can still be done.
 */
#include "game/scenes/castle/scene05.hpp"

#include "game/interaction/verbs.hpp"
#include "game/scenes/castle/scene05_puzzle.hpp"

namespace hrx::game {

namespace {

const char* const kHero = "s5_hero_anim";
const char* const kGuard2 = "s5_guard2_anim";
// The second guard is two clips: kGuard2 is the timeline that moves him and whose labels the rules
// test, and this child is the figure that changes pose and takes the taps.
const char* const kGuard2Pose = "s5_guard2_anim.s5_guard";
const char* const kGuard1Body = "s5_guard1.s5_guard1_body";
const char* const kGuard1Keys = "s5_guard1.s5_guard1_keys";
const char* const kArcher = "s5_archer_anim";
const char* const kDoorStatus = "jaildoor_status";

// start_state() links each zone to its object and objects() declares the zones from the same rows,
// so a new row serves both.
const char* const kZones[][2] = {
    {"ha_s5_rope", "s5_rope_anim"},  {"ha_s5_noose", "s5_noose"},      {"ha_s5_key2", "s5_key2"},
    {"ha_s5_switch1", "s5_switch1"}, {"ha_s5_torch1", "s5_torch1"},    {"ha_s5_bat", "s5_bat_anim"},
    {"ha_s5_pot", "s5_pot"},         {"ha_s5_stone", "s5_stone_anim"}, {"ha_s5_cupboard", "s5_cupboard"}};

Condition hero_at(const char* label) { return at(kHero, label); }
// action4 is frame 48, where the hero stops after his way down; action6 is frame 69, where he
// stops after opening the cupboard.
Condition hero_among_guards() { return hero_at("action4") || hero_at("action6"); }
// The hero reaches end when he has walked into the cell, the archer only after he has been given
// the bow. Rules that need the archer's help test both; giving him the bow tests the hero alone.
Condition hero_with_archer() { return hero_at("end") && at(kArcher, "end"); }

// The reference may be a whole guard clip, as the ladder's rule passes, or a pose child; whichever
// it is needs an exclaim label.
Effects alarm(Ref guard, const char* cause) {
    return {to(std::move(guard), "exclaim"), lose_after(enemy_lose_delay_ms, cause)};
}

// The second guard still at his post hears the hero fumbling about.
Effects heard_by_the_second_guard() {
    // Serves as the fallback of two pick-ups, the key and the cupboard. It has a single case and
    // no alternative, so it does nothing once the guard has left no_action.
    return {first_of({{at(kGuard2, "no_action"), alarm(kGuard2Pose, "s5_heard_by_guard")}})};
}

// A guard tapped sees the hero; the first guard only while he is not knocked out.
Handler s5_enemy_clicked_on_second_guard() {
    // self() is the clip the handler is bound to, here the pose child. The unbind keeps a second
    // tap from starting a second loss.
    Effects e = alarm(self(), "s5_guard_saw_you");
    e.push_back(unbind());
    return handler("s5_enemy_clicked", e);
}

Handler s5_enemy_clicked_on_first_guard() {
    Effects e = alarm(self(), "s5_guard_saw_you");
    e.push_back(unbind());
    // The unbind lies inside the case, so a tap on the knocked-out guard leaves the handler in
    // place. It works again once hero frame 109 has put him back to stand.
    return handler("s5_enemy_clicked", {first_of({{not_at(self(), "dead"), e}})});
}

Effects start_state() {
    // The switch and the gate have to start with the same label, because the switch's rule tests
    // only the switch and then moves the gate to match. The bow and the exit start out of use:
    // opening the cupboard shows the bow, and taking the noose makes the exit tappable.
    Effects e = {
        empty_inventory(),
        show(kHero),
        to("s5_hero_anim.hero", "stand"),
        to(kHero, "no_action"),
        to("s5_guard1", "stand"),
        to(kGuard1Body, "stand"),
        show(kGuard1Keys),
        to(kGuard2Pose, "stand"),
        to(kGuard2, "no_action"),
        to("s5_jail_door", "locked"),
        to("s5_irongate1", "open"),
        to("s5_switch1", "open"),
        show("s5_key2"),
        to("s5_crate", 1),
        to("s5_torch1", "lit"),
        to("s5_bat_anim.s5_bat", "hang"),
        to("s5_bat_anim", "no_action"),
        to("s5_ladder", 2),
        to("s5_pot", "not_broken"),
        to("s5_ironbar", 1),
        to("s5_rope_anim", "no_action"),
        to("s5_cupboard", "closed"),
        show("s5_stone_anim"),
        to("s5_stone_anim", "no_action"),
        show(kArcher),
        to(kArcher, "no_action"),
        to("s5_archer_anim.s5_archer", "sad"),
        hide("s5_bowarrow"),
        not_tappable("s5_bowarrow"),
        to("s5_loose_stone", "closed"),
        alpha("s5_exit", 0),
        not_tappable("s5_exit"),
        to("s5_noose", "noose"),
    };
    for (auto& [zone, obj] : kZones) e.push_back(hit_zone(zone, obj));
    // Some objects take two verbs, each with its own binding here and its own row in rules(): the
    // cupboard is unlocked with use_inventory_item and emptied with pickup_item, and the jail door
    // first takes the ring and can later be reopened with open_puzzle.
    Effects bindings = {
        bind(pickup_item, "s5_key2"),
        bind(pickup_item, "s5_cupboard"),
        bind(pickup_item, "s5_ironbar"),
        bind(pickup_item, "s5_stone_anim"),
        bind(pickup_item, "s5_torch1"),
        bind(pickup_item, "s5_noose"),
        bind(pickup_item, "s5_guard1"),
        bind(use_inventory_item, "s5_bat_anim"),
        bind(use_inventory_item, "s5_crate"),
        bind(use_inventory_item, "s5_jail_door"),
        bind(use_inventory_item, "s5_cupboard"),
        bind(use_inventory_item, kArcher),
        bind(use_inventory_item, "s5_rope_anim"),
        bind(use_inventory_item, "s5_pot"),
        bind(use_inventory_item, "s5_exit"),
        bind(activate_interactive_item, "s5_switch1"),
        bind(activate_interactive_item, "s5_rope_anim"),
        bind(activate_interactive_item, "s5_ladder"),
        bind(open_puzzle, "s5_jail_door"),
        bind(s5_enemy_clicked_on_second_guard(), kGuard2Pose),
        bind(s5_enemy_clicked_on_first_guard(), "s5_guard1"),
        bind(hint_tap(), kHero),
    };
    e.insert(e.end(), bindings.begin(), bindings.end());
    return e;
}

// The nine-lock door opened: the cell door opens and the hero walks in.
Effects cell_door_opened() {
    // action10 takes the hero from frame 110 to 118, his end label, which the rules of the archer,
    // the crate, the noose and the exit wait for.
    return {to("s5_jail_door", "open"), play_sound("IRON_GATE"), plays_from(kHero, "action10")};
}

// The ring stays in the half-open lock, so the door can take it up again.
Effects cell_door_left() { return {to("s5_jail_door", "closed")}; }

// The hero's stretches are 2 to 20 along the rope, 21 to 48 down, 49 to 69 on from the cupboard,
// 70 to 109 up the ladder and 110 to 118 into the cell. Frame 93 lies within the climb: it goes on
// only if the second guard is not at end, that is, has not come through the gate.
std::vector<FrameRow> frame_scripts() {
    // Scripts are keyed by class and rules by object name, so these two differ from kHero and
    // kGuard2.
    const char* const hero = "SCENE05_HERO_ANIM";
    const char* const guard = "S5_GUARD2_ANIM";
    // The blow runs through three clips: bat frame 9 starts the stone, stone frame 11 lays the
    // first guard out, and stone frame 20 sends off the hero from 21 and the second guard from 2.
    // The hero then has 27 frames to go to the switch and the guard 106 to the gate. If the gate
    // is still moving at guard frame 108, no case applies and nothing stops him, so he runs on
    // into 109. The stop at 120 keeps him out of the climb at 121, which only the cupboard's rule
    // starts.
    return {
        {hero, 1, {to(own("hero"), "stand")}},
        {hero, 2, {to(own("hero"), "hang")}},
        {hero, 20, {stop(), to(own("hero"), "stand")}},
        {hero, 21, {to(own("hero"), "stand")}},
        {hero, 48, {stop(), to(own("hero"), "stand")}},
        {hero, 49, {plays_from(own("hero"), "walk")}},
        {hero, 69, {stop(), to(own("hero"), "stand")}},
        {hero, 70, {plays_from(own("hero"), "walk")}},
        // The second guard who walked through the gate sees the hero on the ladder.
        {hero,
         93,
         {first_of({{at(kGuard2, "end"),
                     {stop(), to(kGuard2Pose, "exclaim"), lose_after(enemy_lose_delay_ms, "s5_guard_through_gate")}}},
                   {plays_from(own("hero"), "climb")})}},
        // The first guard comes to below, groggy.
        {hero, 109, {stop(), to(own("hero"), "stand"), to("s5_guard1", "stand"), plays_from(kGuard1Body, "coming_to")}},
        {hero, 110, {plays_from(own("hero"), "walk")}},
        {hero, 118, {stop(), to(own("hero"), "stand")}},
        {"S5_BAT_ANIM", 2, {plays_from(own("s5_bat"), "fly")}},
        {"S5_BAT_ANIM", 9, {plays_from("s5_stone_anim", "action1")}},
        {"S5_BAT_ANIM", 20, {stop()}},
        {"S5_STONE_ANIM", 11, {to("s5_guard1", "dead")}},
        // The first guard's body takes the pose of his label.
        {"S5_GUARD1", 1, {to(own("s5_guard1_body"), "stand")}},
        {"S5_GUARD1", 3, {to(own("s5_guard1_body"), "dead")}},
        {"S5_STONE_ANIM", 20, {stop(), plays_from(kHero, "action3"), plays_from(kGuard2, "action1")}},
        {guard, 2, {plays_from(own("s5_guard"), "walk")}},
        {guard, 20, {to(own("s5_guard"), "stand")}},
        {guard, 21, {to(own("s5_guard"), "climb")}},
        // At the gate: shut, he is trapped; up, he goes through; still moving, he slips through.
        {guard,
         108,
         {first_of({{at("s5_irongate1", "closed"), {stop(), to(own("s5_guard"), "question")}},
                    {at("s5_irongate1", "open"), {plays_from(self(), "action5")}}})}},
        {guard, 109, {plays_from(own("s5_guard"), "walk")}},
        {guard, 115, {to(own("s5_guard"), "stand")}},
        {guard, 120, {stop()}},
        {guard, 121, {to(own("s5_guard"), "climb")}},
        {guard, 135, {stop(), to(own("s5_guard"), "exclaim"), lose_after(enemy_lose_delay_ms, "s5_guard_climbed_up")}},
        {"S5_ARCHER_ANIM", 2, {to(own("s5_archer"), "stand")}},
        {"S5_ARCHER_ANIM", 8, {stop()}},
        {"S5_LOOSE_STONE", 1, {stop()}},
        {"S5_LOOSE_STONE", 2, {stop()}},
        {"S5_LOOSE_STONE", 15, {stop(), win_after(500)}},
    };
}

// Declared ahead because way_out_ready() binds it and rules() uses that, while the body stands
// below the table.
Handler s5_complete();

// The way out is ready once the noose hangs in it and the loose stone is up.
Effects way_out_ready() { return {unbind(), bind(s5_complete(), "s5_exit")}; }

// Several steps work only at action4, and opening the cupboard leaves that label for good. Before
// it, the player has to take the ring from the first guard, close the gate and burn the rope: an
// open gate lets the second guard through, which loses at hero frame 93, and a rope still there
// lets the trapped guard climb to frame 135. The torch comes earlier still, at action2, because
// the bar used on the bat moves the hero on.
RuleTable rules() {
    // Order counts where cases overlap: above the cupboard's key case, the plain action4 case
    // would answer key_not_used to the right key. The exit takes rope and tools in either order,
    // since each case sets its own label and then tests the other. With the rope first,
    // s5_loose_stone is still closed and nothing more happens; the tools then open it, find
    // no_noose and make the way out ready. The torch's row has no unbind; its label, no longer
    // lit, keeps it from being taken twice.
    return {
        {"s5_switch1",
         activate_interactive_item,
         {{hero_at("action4") && at("s5_switch1", "closed"),
           {to("s5_switch1", "open"), plays_from("s5_irongate1", "open_action"), play_sound("IRON_GATE")}},
          {hero_at("action4") && at("s5_switch1", "open"),
           {to("s5_switch1", "closed"), plays_from("s5_irongate1", "close_action"), play_sound("IRON_GATE")}}}},
        {"s5_rope_anim",
         activate_interactive_item,
         hero_at("no_action") && at_frame("s5_ironbar", 2),
         {unbind(), plays_from(kHero, "action1")},
         {dialogue("s3_not_ready_to_climb")}},
        // The ladder stays bound after the climb: up at the cells, a tap on it draws the first guard.
        {"s5_ladder",
         activate_interactive_item,
         {{hero_at("action6"), {plays_from(kHero, "action7")}},
          {hero_at("action4"), {dialogue("s3_not_ready_to_climb")}},
          {hero_at("no_action") || hero_at("action9") || hero_at("end"), alarm("s5_guard1", "s5_ladder_creaked")}}},
        {"s5_key2",
         pickup_item,
         hero_among_guards(),  //
         {pick_up_panel("s5key2"), hide("s5_key2"), unbind()},
         heard_by_the_second_guard()},
        {"s5_cupboard",
         pickup_item,
         hero_among_guards() && shown("s5_bowarrow"),
         {pick_up_panel("s5bowarrow"), hide("s5_bowarrow"), unbind()},
         heard_by_the_second_guard()},
        {"s5_ironbar",
         pickup_item,
         hero_at("no_action") && at_frame("s5_ironbar", 1),
         {pick_up_panel("s5ironbar"), to("s5_ironbar", 2), unbind()}},
        {"s5_stone_anim",
         pickup_item,
         hero_among_guards() && at("s5_stone_anim", "end"),
         {pick_up_panel("s5stone"), hide("s5_stone_anim"), unbind()}},
        {"s5_torch1",
         pickup_item,
         hero_at("action2") && at("s5_torch1", "lit"),
         {pick_up_panel("s5littorch"), to("s5_torch1", "removed")}},
        {"s5_noose",
         pickup_item,
         hero_with_archer(),
         {pick_up_panel("s5rope"), to("s5_noose", "empty"), tappable("s5_exit"), unbind()}},
        {"s5_guard1",
         pickup_item,
         hero_at("action4") && at("s5_guard1", "dead"),
         {pick_up_panel("s5keyring"), hide(kGuard1Keys), unbind()}},
        {"s5_crate",
         use_inventory_item,
         {{item("s5key2") && hero_with_archer(),
           {remove_item("s5key2"), to("s5_crate", 2), pick_up_panel("s5hammerchisel"), unbind()}},
          {hero_with_archer(), {dialogue("key_not_used")}}},
         {dialogue("crate_high")}},
        {"s5_cupboard",
         use_inventory_item,
         {{item("s5key1") && hero_at("action4"),
           {remove_item("s5key1"), to("s5_cupboard", "open"), play_sound("WOOD_DOOR"), show("s5_bowarrow"),
            plays_from(kHero, "action5"),
            // The trapped guard hears the cupboard and climbs the rope, if it is still there.
            first_of({{at("s5_rope_anim", "no_action") && at(kGuard2, "action4"), {plays_from(kGuard2, "action7")}}}),
            unbind()}},
          // Beside it, it is only locked.
          {hero_at("action4"), {dialogue("key_not_used")}},
          {not_at(kGuard2, "no_action"), {dialogue("out_of_reach")}}}},
        {"s5_pot",
         use_inventory_item,
         item("s5stone") && hero_at("action4"),
         {remove_item("s5stone"), to("s5_pot", "broken"), pick_up_panel("s5key1"), unbind()}},
        {"s5_jail_door",
         use_inventory_item,
         {{item("s5keyring") && hero_at("action9"),
           {remove_item("s5keyring"), open_clip("s5_puzzle"), set_field(kDoorStatus, "key_in"), unbind()}},
          {!hero_at("action9") && !hero_at("end"), {dialogue("out_of_reach")}}}},
        {"s5_bat_anim",
         use_inventory_item,
         {{item("s5ironbar") && hero_at("action2"),
           {remove_item("s5ironbar"), plays_from("s5_bat_anim", "action1"), unbind()}},
          // The bar in hand, but the bat out of its reach.
          {item("s5ironbar"), {dialogue("out_of_reach")}}},
         {dialogue("not_with_hands")}},
        {kArcher,
         use_inventory_item,
         {{item("s5bowarrow") && at(kArcher, "no_action") && hero_at("end"),
           {remove_item("s5bowarrow"), plays_from(kArcher, "action1"), unbind()}},
          {at(kArcher, "no_action") && hero_at("end"), {dialogue("who_is_this_archer")}}}},
        {"s5_rope_anim",
         use_inventory_item,
         {{item("s5littorch") && hero_at("action4"),
           {remove_item("s5littorch"), plays_from("s5_rope_anim", "action1"), unbind()}},
          {!hero_at("no_action"), {dialogue("s5_guard_up_there")}}}},
        {"s5_exit",
         use_inventory_item,
         {{item("s5rope") && hero_with_archer(),
           {remove_item("s5rope"), to("s5_noose", "no_noose"),
            first_of({{at("s5_loose_stone", "open"), way_out_ready()}})}},
          {item("s5hammerchisel") && hero_with_archer(),
           {remove_item("s5hammerchisel"), to("s5_loose_stone", "open"),
            first_of({{at("s5_noose", "no_noose"), way_out_ready()}})}},
          {item("empty") && hero_with_archer(), {dialogue("s5_walls_not_thick")}}}},
        // Reopening a lock closed half open: the ring is still in it ("closed").
        {"s5_jail_door",
         open_puzzle,
         field_is(kDoorStatus, "key_in") && at("s5_jail_door", "closed"),
         {open_puzzle_clip("s5_puzzle")}},
    };
}

Handler s5_complete() {
    // Both labels are tested once more before the scene ends. From exit, frame 3, the loose
    // stone's clip runs to frame 15, whose script stops it and calls the win.
    return handler("s5_complete",
                   {first_of({{at("s5_noose", "no_noose") && at("s5_loose_stone", "open"),
                               {hide(kHero), hide(kArcher), plays_from("s5_loose_stone", "exit"), unbind()}}})});
}

std::vector<Object> objects() {
    // These 21 objects and the nine zones added below make 30. The exit has no zone: it takes its
    // taps itself, and start_state() draws it with alpha 0.
    std::vector<Object> out = {{kHero, "SCENE05_HERO_ANIM"},
                               {"s5_ironbar", "S5_BROKEN_IRONBAR"},
                               {"s5_rope_anim", "S5_ROPE_ANIM"},
                               {"s5_torch1", "TORCH"},
                               {"s5_bat_anim", "S5_BAT_ANIM"},
                               {"s5_stone_anim", "S5_STONE_ANIM"},
                               {"s5_guard1", "S5_GUARD1"},
                               {kGuard2, "S5_GUARD2_ANIM"},
                               {"s5_switch1", "S3_SWITCH"},
                               {"s5_irongate1", "IRON_BAR_DOOR_UP_AND_DOWN"},
                               {"s5_pot", "S5_POT"},
                               {"s5_cupboard", "S5_CUPBOARD"},
                               {"s5_bowarrow", "S5_BOWARROW"},
                               {"s5_key2", "S5_KEY2"},
                               {"s5_ladder", "LADDER"},
                               {"s5_jail_door", "S5_JAIL_DOOR"},
                               {kArcher, "S5_ARCHER_ANIM"},
                               {"s5_crate", "CRATE"},
                               {"s5_noose", "S5_NOOSE"},
                               {"s5_loose_stone", "S5_LOOSE_STONE"},
                               {"s5_exit", "S5_EXIT"}};
    for (auto& [zone, obj] : kZones) out.push_back({zone, "HP_ZONE"});
    return out;
}

}  // namespace

SceneUnit scene_05_unit() {
    // Some labels rest on what their frame does. The second guard's action4 is the frame of the
    // gate test, 108, so a trapped guard stands at the label the cupboard's rule looks for. The
    // loose stone stops at closed and open, but exit has no stop and plays on. jaildoor_status
    // holds key_in from the start, so it is the door's own label, locked until the lock has been
    // left half open, that holds back the open_puzzle rule.
    return {
        .id = "scene_05",
        .objects = objects(),
        .children = {{"SCENE05_HERO_ANIM", "hero", "HERO"},
                     {"S5_BAT_ANIM", "s5_bat", "S5_BAT"},
                     {"S5_GUARD1", "s5_guard1_body", "S5_GUARD1_BODY"},
                     {"S5_GUARD1", "s5_guard1_keys", "S5_GUARD1_KEYS"},
                     {"S5_GUARD2_ANIM", "s5_guard", "GUARD_SCENE_05"},
                     {"S5_ARCHER_ANIM", "s5_archer", "S5_ARCHER"}},
        .labels = {{"SCENE05_HERO_ANIM", "no_action", 1},
                   {"SCENE05_HERO_ANIM", "action1", 2},
                   {"SCENE05_HERO_ANIM", "action2", 20},
                   {"SCENE05_HERO_ANIM", "action3", 21},
                   {"SCENE05_HERO_ANIM", "action4", 48},
                   {"SCENE05_HERO_ANIM", "action5", 49},
                   {"SCENE05_HERO_ANIM", "action6", 69},
                   {"SCENE05_HERO_ANIM", "action7", 70},
                   {"SCENE05_HERO_ANIM", "action9", 109},
                   {"SCENE05_HERO_ANIM", "action10", 110},
                   {"SCENE05_HERO_ANIM", "end", 118},
                   {"S5_GUARD2_ANIM", "no_action", 1},
                   {"S5_GUARD2_ANIM", "action1", 2},
                   {"S5_GUARD2_ANIM", "action4", 108},
                   {"S5_GUARD2_ANIM", "action5", 109},
                   {"S5_GUARD2_ANIM", "end", 120},
                   {"S5_GUARD2_ANIM", "action7", 121},
                   {"S5_ARCHER_ANIM", "no_action", 1},
                   {"S5_ARCHER_ANIM", "action1", 2},
                   {"S5_ARCHER_ANIM", "end", 8},
                   {"S5_STONE_ANIM", "no_action", 1},
                   {"S5_STONE_ANIM", "action1", 2},
                   {"S5_STONE_ANIM", "end", 20},
                   {"S5_LOOSE_STONE", "closed", 1},
                   {"S5_LOOSE_STONE", "open", 2},
                   {"S5_LOOSE_STONE", "exit", 3},
                   {"S5_BAT_ANIM", "no_action", 1},
                   {"S5_BAT_ANIM", "action1", 2},
                   {"S5_ROPE_ANIM", "no_action", 1},
                   {"S5_ROPE_ANIM", "action1", 2},
                   // The gate rests on its sections and moves on the others.
                   {"IRON_BAR_DOOR_UP_AND_DOWN", "open"},
                   {"IRON_BAR_DOOR_UP_AND_DOWN", "closed"},
                   {"IRON_BAR_DOOR_UP_AND_DOWN", "open_action"},
                   {"IRON_BAR_DOOR_UP_AND_DOWN", "close_action"}},
        .state = {{kDoorStatus, "key_in"}},
        .sounds = {"IRON_GATE", "WOOD_DOOR"},
        .texts = {.lose_causes = {"s5_heard_by_guard", "s5_guard_saw_you", "s5_guard_through_gate",
                                  "s5_guard_climbed_up", "s5_ladder_creaked"},
                  .messages = {"s5_select_the_lock", "s5_wrong_pick", "s5_locks_remain", "s5_lock_remains"},
                  .dialogue = {"s3_not_ready_to_climb", "not_with_hands", "s5_guard_up_there", "out_of_reach",
                               "who_is_this_archer", "key_not_used", "crate_high", "s5_walls_not_thick"},
                  .instructions = {"s5_9lock_puzzle"},
                  .items = {"s5ironbar", "s5littorch", "s5stone", "s5key1", "s5key2", "s5keyring", "s5bowarrow",
                            "s5hammerchisel", "s5rope"},
                  .objective_lines = 3,
                  .hint_lines = 2},
        .puzzles = {scene05_puzzle_unit(cell_door_opened(), cell_door_left())},
        .rules = rules(),
        .frames = frame_scripts(),
        .initialise = start_state(),
    };
}

}  // namespace hrx::game
