/*
 * Describes scene 7 as data: start_state() sets the stage and binds the taps, rules() decides what
 * a tap or an item does, and frame_scripts() runs effects when an animation reaches a frame.
 * scene_07_unit() gathers them with three close-ups. Control goes round in a loop: a rule plays an
 * animation, a later frame stops it and hands over an item or changes another object, and the
 * label it rests on is what the next rule asks for. The order of play therefore lives mostly in
 * the labels of the hero, guard, thief, gate and door.
 */
#include "game/scenes/tower/scene07.hpp"

#include "game/interaction/verbs.hpp"
#include "game/scenes/tower/scene07_clock.hpp"
#include "game/scenes/tower/scene07_notice.hpp"
#include "game/scenes/tower/scene07_puzzle.hpp"

namespace hrx::game {

namespace {

const char* const kHero = "s7_hero_anim";
const char* const kGuard = "s7_red_guard_anim";
const char* const kThief = "s7_thief_anim";
const char* const kGate = "s7_iron_bar_door";
const char* const kSwitch = "s7_switch1";
const char* const kDoor = "s7_door";
const char* const kChime = "s7_dingdong";
// A bare frame number, since .labels names nothing past "exclaim" at 16; it has to move along if
// the guard's timeline is renumbered.
constexpr int kAlarmAtTea = 17;  // the guard's "exclaim" where he sits at his tea

// The hero's resting label doubles as the scene's progress: action5 after the window, action9
// after the crate, action12 after the mirror, end at the top of the ladder.
Condition hero_at(const char* label) { return at(kHero, label); }
Condition guard_at(const char* label) { return at(kGuard, label); }

// The guard sees the hero where he is: at his post, or turning from his tea.
Effects guard_sees(const char* cause) {
    // The tea branch serves the glass used on the thief, when the guard has already gone; taps
    // reach this with him at no_action and so take "exclaim".
    return {first_of({{guard_at("action2"), {to(kGuard, kAlarmAtTea)}}}, {to(kGuard, "exclaim")}),
            lose_after(enemy_lose_delay_ms, cause)};
}

// The thief and the ladder carry this handler too, yet it unbinds just the guard's copy: once he
// has moved to "exclaim" the no_action test fails, so the other two do nothing.
Handler s7_enemy_clicked(const char* cause) {
    Effects seen = guard_sees(cause);
    seen.push_back(unbind("s7_enemy_clicked", kGuard));
    return handler("s7_enemy_clicked", {first_of({{guard_at("no_action"), seen}})});
}

// Unbinds before the wait, so that a second tap on the door cannot ask for the win twice.
Handler s7_complete() { return handler("s7_complete", {unbind(), win_after(200)}); }

// The wall clock's hands show the time the close-up was left at.
Effects wall_clock_follows_close_up() {
    // Copies frame numbers, so the hands here and in the close-up must count their places alike.
    // start_state() uses it too: the close-up sets its hands only once, and after a retry the wall
    // has to match where they were left.
    return {to("s7_clock.s7_clock_hands.hour_hand", frame_of("s7_clock_cu.hour_hand")),
            to("s7_clock.s7_clock_hands.minute_hand", frame_of("s7_clock_cu.minute_hand"))};
}

// The hands are set whatever the time, but the chime needs clock_time at "correct". It plays from
// 2 because frame 1 is its stop; frame 69 then sends the guard to his tea.
Effects clock_closed() {
    Effects e = wall_clock_follows_close_up();
    e.push_back(first_of({{field_is("clock_time", "correct"), {plays_from(kChime, 2)}}}));
    return e;
}

// initialise_scene_07, step by step.
Effects start_state() {
    // Runs on a retry as well, so what the rules and frames change on stage is put back here;
    // clock_time is left as it was.
    Effects e = {
        empty_inventory(),       show(kHero),         to(kHero, "no_action"), to("s7_hero_anim.hero", "stand"),
        to(kGuard, "no_action"), to(kDoor, "locked"), to("s7_crate1", 2),
    };
    // Only s7_crate1, the one with a pick-up, starts on frame 2.
    for (int i = 2; i <= 7; ++i) e.push_back(to("s7_crate" + std::to_string(i), 1));
    Effects rest = {
        to(kThief, "no_action"),
        to(kGate, "open"),
        to(kSwitch, "open"),
        to("s7_window", 1),
        to("s7_ladder", 2),
        to("s7_mirror", "normal"),
        to("s7_clock.s7_clock_hands", 1),
        // A chime still ringing from before the retry would send the new guard to his tea.
        to(kChime, 1),
        hit_zone("ha_s7_switch1", kSwitch),
        hit_zone("ha_s7_ladder", "s7_ladder"),
        // Played out of turn, the thief and the ladder would take their handlers in another order.
        unbind(use_inventory_item, kThief),
        unbind("s7_enemy_clicked", kThief),
        unbind(activate_interactive_item, "s7_ladder"),
        unbind("s7_enemy_clicked", "s7_ladder"),

        bind(pickup_item, "s7_window"),
        bind(pickup_item, "s7_crate1"),
        bind(use_inventory_item, "s7_mirror"),
        bind(use_inventory_item, kThief),
        bind(activate_interactive_item, kSwitch),
        bind(open_puzzle, "s7_notice"),
        bind(open_puzzle, "s7_clock"),
        bind(activate_interactive_item, "s7_ladder"),
        bind(open_puzzle, kDoor),
        bind(s7_enemy_clicked("s7_guard_saw_you"), kGuard),
        bind(s7_enemy_clicked("s7_seen_at_thief"), kThief),
        bind(s7_enemy_clicked("s7_seen_on_ladder"), "s7_ladder"),
        bind(hint_tap(), kHero),
    };
    e.insert(e.end(), rest.begin(), rest.end());
    for (const Effect& f : wall_clock_follows_close_up()) e.push_back(f);
    return e;
}

// The frames that stop a walk must agree with .labels in scene_07_unit(). Played from action1 (2),
// the hero walks from 12 and stops at 25, which is action5, where the bar is handed over and the
// window changes. The thief clears the way before he is done: his frame 43 sets the door to
// "puzzle", so the ladder works while he plays on to 90.
std::vector<FrameRow> frame_scripts() {
    const char* const hero = "S7_HERO_ANIM";
    const char* const guard = "S7_RED_GUARD_ANIM";
    const char* const thief = "S7_THIEF_ANIM";
    return {
        {hero, 1, {stop(), to(own("hero"), "stand")}},
        {hero, 2, {to(own("hero"), "stand")}},
        {hero, 12, {plays_from(own("hero"), "walk")}},
        {hero, 25, {stop(), to(own("hero"), "stand"), pick_up_panel("s7ironbar"), to("s7_window", 2)}},
        {hero, 37, {stop(), pick_up_panel("s7lockpick")}},
        {hero, 50, {stop(), pick_up_panel("s7glass"), to("s7_mirror", "broken")}},
        {hero, 51, {plays_from(own("hero"), "climb")}},
        {hero, 63, {stop(), to(own("hero"), "stand")}},
        {"S7_DINGDONG", 1, {stop()}},
        {"S7_DINGDONG", 2, {play_sound("S7_CHIME")}},
        {"S7_DINGDONG", 69, {stop(), plays_from(kGuard, "action1")}},
        {guard, 1, {to(own("s7_red_guard"), "stand")}},
        {guard, 2, {plays_from(own("s7_red_guard"), "walk")}},
        {guard, 15, {stop(), to(own("s7_red_guard"), "tea")}},
        {thief, 1, {to(own("s7_thief"), "tied")}},
        {thief, 2, {to(own("s7_thief"), "stand")}},
        {thief, 3, {to(own("s7_thief"), "jump")}},
        {thief, 10, {to(own("s7_thief"), "stand")}},
        {thief, 11, {plays_from(own("s7_thief"), "pick_lock")}},
        {thief, 43, {to(kDoor, "puzzle")}},
        {thief, 44, {to(own("s7_thief"), "jump")}},
        {thief, 53, {to(own("s7_thief"), "stand")}},
        {thief, 54, {plays_from(own("s7_thief"), "walk")}},
        {thief, 90, {stop(), to(own("s7_thief"), "stand")}},
    };
}

RuleTable rules() {
    // Holds once the guard has reached frame 15; while he walks there, neither this nor no_action
    // is true, and the switch and the window do nothing.
    const Condition guard_at_tea = guard_at("action2");
    const Condition by_the_thief = hero_at("action12");
    // Branches that need an item stand before the plain ones they overlap, which leaves the
    // thief's dialogue for a wrong item or place. The glass moves him to action1, and only there
    // does the lock pick work. not_at(kGate, "closed") also holds while the gate is moving, so
    // using the glass before it has come to rest loses the scene.
    return {
        // activate
        {kSwitch,
         activate_interactive_item,
         {{at(kSwitch, "open") && guard_at_tea,
           {plays_from(kGate, "close_action"), play_sound("IRON_GATE"), to(kSwitch, "closed")}},
          {at(kSwitch, "closed") && guard_at_tea,
           {plays_from(kGate, "open_action"), play_sound("IRON_GATE"), to(kSwitch, "open")}},
          {guard_at("no_action"), {dialogue("guard_on_duty")}}}},
        {"s7_ladder",
         activate_interactive_item,
         by_the_thief && at(kDoor, "puzzle"),
         {plays_from(kHero, "action13"), unbind()},
         // Until the thief has picked its lock, the ladder says why it waits.
         {first_of({{by_the_thief && at(kDoor, "locked"), {dialogue("door_is_closed")}}})}},
        // pick up
        {"s7_window", pickup_item, hero_at("no_action") && guard_at_tea, {plays_from(kHero, "action1"), unbind()}},
        {"s7_crate1", pickup_item, hero_at("action5"), {plays_from(kHero, "action6"), unbind()}},
        // use
        {"s7_mirror",
         use_inventory_item,
         item("s7ironbar") && hero_at("action9"),
         {remove_item("s7ironbar"), plays_from(kHero, "action10"), unbind()},
         {dialogue("s7_huge_mirror")}},
        {kThief,
         use_inventory_item,
         {{item("s7glass") && by_the_thief && at(kThief, "no_action"),
           {remove_item("s7glass"), to(kThief, "action1"),
            first_of({{not_at(kGate, "closed"), guard_sees("s7_glass_broke_gate_open")}})}},
          {item("s7lockpick") && by_the_thief && at(kThief, "action1"),
           {remove_item("s7lockpick"), plays_from(kThief, "action2"), unbind()}},
          {at(kThief, "no_action"), {dialogue("s7_untie_thief")}},
          {at(kThief, "action1"), {dialogue("s7_need_lockpick")}}}},
        // the close-ups
        {"s7_clock", open_puzzle, guard_at("no_action"), {open_puzzle_clip("s7_clock_cu")}},
        {"s7_notice", open_puzzle, always(), {open_puzzle_clip("s7_notice_cu")}},
        {kDoor, open_puzzle, at(kDoor, "puzzle") && hero_at("end"), {open_puzzle_clip("s7_puzzle")}},
    };
}

}  // namespace

// Solving the dial lock moves the door from "puzzle" to "open", which ends the rule that opens the
// lock, and only then binds s7_complete, so the next tap on the door wins.
SceneUnit scene_07_unit() {
    return {
        .id = "scene_07",
        .objects = {{kHero, "S7_HERO_ANIM"},    {kGuard, "S7_RED_GUARD_ANIM"},
                    {kDoor, "S7_DOOR"},         {"s7_crate1", "CRATE"},
                    {"s7_crate2", "CRATE"},     {"s7_crate3", "CRATE"},
                    {"s7_crate4", "CRATE"},     {"s7_crate5", "CRATE"},
                    {"s7_crate6", "CRATE"},     {"s7_crate7", "CRATE"},
                    {kThief, "S7_THIEF_ANIM"},  {kGate, "IRON_BAR_DOOR_UP_AND_DOWN"},
                    {kSwitch, "S3_SWITCH"},     {"s7_window", "S5_BROKEN_IRONBAR"},
                    {"s7_ladder", "LADDER"},    {"s7_mirror", "S7_MIRROR"},
                    {"s7_clock", "S7_CLOCK"},   {"s7_notice", "S7_NOTICE"},
                    {kChime, "S7_DINGDONG"},    {"ha_s7_switch1", "HP_ZONE"},
                    {"ha_s7_ladder", "HP_ZONE"}},
        .children = {{"S7_HERO_ANIM", "hero", "HERO"},
                     {"S7_RED_GUARD_ANIM", "s7_red_guard", "RED_GUARD"},
                     {"S7_THIEF_ANIM", "s7_thief", "THIEF"},
                     {"S7_CLOCK", "s7_clock_hands", "S7_CLOCK_HANDS"},
                     {"S7_CLOCK_HANDS", "hour_hand", "HOUR_HAND"},
                     {"S7_CLOCK_HANDS", "minute_hand", "MINUTE_HAND"}},
        .labels = {{"S7_HERO_ANIM", "no_action", 1},
                   {"S7_HERO_ANIM", "action1", 2},
                   {"S7_HERO_ANIM", "action5", 25},
                   {"S7_HERO_ANIM", "action6", 26},
                   {"S7_HERO_ANIM", "action9", 37},
                   {"S7_HERO_ANIM", "action10", 38},
                   {"S7_HERO_ANIM", "action12", 50},
                   {"S7_HERO_ANIM", "action13", 51},
                   {"S7_HERO_ANIM", "end", 63},
                   {"S7_RED_GUARD_ANIM", "no_action", 1},
                   {"S7_RED_GUARD_ANIM", "action1", 2},
                   {"S7_RED_GUARD_ANIM", "action2", 15},
                   {"S7_RED_GUARD_ANIM", "exclaim", 16},
                   {"S7_THIEF_ANIM", "no_action", 1},
                   {"S7_THIEF_ANIM", "action1", 2},
                   {"S7_THIEF_ANIM", "action2", 3},
                   // The gate rests on its sections and moves on the others.
                   {"IRON_BAR_DOOR_UP_AND_DOWN", "open"},
                   {"IRON_BAR_DOOR_UP_AND_DOWN", "closed"},
                   {"IRON_BAR_DOOR_UP_AND_DOWN", "open_action"},
                   {"IRON_BAR_DOOR_UP_AND_DOWN", "close_action"}},
        .state = {{"clock_time", "", StateField::Reset::never}},
        .sounds = {"S7_CHIME", "IRON_GATE", "WOOD_DOOR"},
        .texts = {.lose_causes = {"s7_guard_saw_you", "s7_seen_at_thief", "s7_seen_on_ladder",
                                  "s7_glass_broke_gate_open"},
                  .dialogue = {"guard_on_duty", "s7_huge_mirror", "s7_untie_thief", "s7_need_lockpick",
                               "door_is_closed"},
                  .items = {"s7ironbar", "s7lockpick", "s7glass"},
                  .objective_lines = 3,
                  .hint_lines = 2},
        .puzzles = {s7_clock_cu_unit(clock_closed()), s7_notice_cu_unit(),
                    s7_puzzle_unit({to(kDoor, "open"), play_sound("WOOD_DOOR"), bind(s7_complete(), kDoor)})},
        .rules = rules(),
        .frames = frame_scripts(),
        .initialise = start_state(),
    };
}

}  // namespace hrx::game
