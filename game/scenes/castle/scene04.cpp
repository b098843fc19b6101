/*
 * Describes the dungeon entrance as data that scene_04_unit() gathers: objects, labels, tap rules,
 * frame scripts, start state and the lever panel. Progress is held mainly in the hero clip's
 * label: a rule tests where he stands and plays him on from another label, and the frame script at
 * the end of that stretch stops him where the next rules apply. The lift, the block and the thrown
 * crates keep their own state in the same way. No rule brings the hero back once he has passed the
 * second guard, so the work at the start has to be finished first.
 */
#include "game/scenes/castle/scene04.hpp"

#include "game/interaction/verbs.hpp"
#include "game/scenes/castle/scene04_puzzle.hpp"

namespace hrx::game {

namespace {

const char* const kHero = "s4_hero_anim";
const char* const kLift = "s4_lift_anim";
const char* const kLiftGuard = "s4_lift_anim.s4_guard";
const char* const kBlock = "s4_looseblock_anim";
const char* const kBlades = "s4_blades_anim";
const char* const kCrate = "s4_crate";
const char* const kBladeTimer = "s4_blade_timer";
// The order of this array is the order of throwing: throw_rule(n) waits for entry n - 1 to reach
// its end.
const char* const kThrows[] = {"s4_crate1_throw_anim", "s4_crate2_throw_anim", "s4_crate3_throw_anim"};

// Where the crate stands at the start: x is what its rules test; y is the
// hall's floor in the art.
constexpr double kCrateX = 190, kCratePushedBy = 100, kCrateY = 604;

// Pairs a tap zone with the object it stands for. start_state() links the pairs and
// scene_04_unit() declares the zones from this table, but the object itself has to be listed there
// by hand.
const char* const kZones[][2] = {{"ha_s4_rope", "s4_rope"},       {"ha_s4_bellrope", "s4_bellrope"},
                                 {"ha_s4_key", "s4_key"},         {"ha_s4_switch1", "s4_switch1"},
                                 {"ha_s4_switch2", "s4_switch2"}, {"ha_s4_bell", "s4_bell"},
                                 {"ha_s4_spear", "s4_spear"}};

// no_action is frame 1, and action4 is frame 32, where the hero stops after tying the rope. Once
// action5 has taken him on, neither label comes back within the same try.
Condition hero_at_start() { return at(kHero, "no_action") || at(kHero, "action4"); }

// action13 starts at frame 86, and the script of frame 105 stops the hero and calls the win. The
// unbind keeps a second tap from starting the walk again.
Handler s4_complete() { return handler("s4_complete", {plays_from(kHero, "action13"), unbind()}); }

// One guard's alarm takes the other guard's handler away: one lose panel.
Handler s4_enemy_clicked_lift_guard() {
    // Both guards' handlers share one name, so the last unbind has to give the target as well.
    return handler("s4_enemy_clicked",
                   {to(kLiftGuard, "exclaim"), lose_after(enemy_lose_delay_ms, "s4_lift_guard_saw_you"),
                    unbind("s4_enemy_clicked", "ha_s4_guard2")});
}

// The second guard sees the hero while the block is in place; knocked out
// under it, he is passed.
Handler s4_enemy_clicked_second_guard() {
    // The block's clip decides. At no_action the tap loses; at end, frame 9, it sends the hero
    // from frame 33 to 65. While the block falls, neither case holds: the tap does nothing and the
    // handler stays bound for a later one.
    return handler("s4_enemy_clicked",
                   {first_of({{at(kBlock, "no_action"),
                               {to(kBlock, "exclaim"), lose_after(enemy_lose_delay_ms, "s4_wall_guard_saw_you"),
                                unbind("s4_enemy_clicked", kLiftGuard)}},
                              {at(kBlock, "end") && hero_at_start(), {unbind(), plays_from(kHero, "action5")}}})});
}

Effect show_blades_anim() { return plays_from(kBlades, 1); }

// initialise_scene_04, step by step; the mends of a retry where they belong.
Effects start_state() {
    // A retry runs this on a scene already played, where clips may stand at other labels and
    // things may be hidden or moved. A prop that a new rule changes therefore needs its reset here
    // too.
    Effects e = {
        empty_inventory(),
        to("s4_hero_anim.hero", "stand"),
        to(kHero, "no_action"),
        to(kLiftGuard, "stand"),
        to("s4_lift_anim.s4_lift", 1),
        to(kLift, "no_action"),
        to("s4_door1", "locked"),
        to("s4_irongate1", "closed"),
        to("s4_switch1", "closed"),
        to("s4_switch2", "closed"),
        show("s4_key"),
        to(kCrate, 2),
        move_to(kCrate, kCrateX, kCrateY),
        // Only the push shows the rope; till then its end shows under the crate.
        hide("s4_rope"),
        show("s4_rope_end"),
        not_tappable("s4_rope_end"),
    };
    for (const char* t : kThrows) {
        e.push_back(to(t, "no_action"));
        e.push_back(to(std::string(t) + ".s4_throwcrate", 1));
    }
    // The things hidden here appear in the course of play: frame 9 of the block shows the spear,
    // hero frame 16 the tied bell rope, and the rule of s4_switch2 the jammed spear.
    Effects rest = {
        hide("s4_spear"),
        hide("s4_spear_jammed"),
        not_tappable("s4_spear_jammed"),
        to(kBlock, "no_action"),
        to("s4_bell", "normal"),
        hide("s4_bellrope"),
        to("s4_bellrope", 1),
        to(kBlades, "no_action"),
        // Blades started before a lose would go on sweeping the retried scene.
        stop_timer(kBladeTimer),
    };
    e.insert(e.end(), rest.begin(), rest.end());
    for (auto& [zone, obj] : kZones) e.push_back(hit_zone(zone, obj));
    // The crate starts with pickup_item alone. That rule binds the push in its place, so the first
    // tap takes the tools and the next moves the crate from x 190 to 290 and uncovers the rope.
    Effects zones_and_bindings = {
        alpha("ha_s4_guard2", 0),
        closed_exit("ha_s4_exit"),
        // The push a pick-up left bound would move the crate before the
        // rebound pick-up looks for it at x 190.
        unbind(activate_interactive_item, kCrate),
        bind(pickup_item, "s4_key"),
        bind(pickup_item, "s4_rope"),
        bind(pickup_item, kCrate),
        bind(pickup_item, "s4_spear"),
        bind(use_inventory_item, kBlock),
        bind(use_inventory_item, "s4_bell"),
        bind(use_inventory_item, "s4_door1"),
        bind(use_inventory_item, "s4_switch2"),
        bind(activate_interactive_item, "s4_switch1"),
        bind(activate_interactive_item, "s4_bellrope"),
    };
    e.insert(e.end(), zones_and_bindings.begin(), zones_and_bindings.end());
    for (const char* t : kThrows) e.push_back(bind(activate_interactive_item, t));
    Effects last = {
        bind(open_puzzle, "s4_puzzle_levers"),
        bind(s4_enemy_clicked_lift_guard(), kLiftGuard),
        bind(s4_enemy_clicked_second_guard(), "ha_s4_guard2"),
        bind(hint_tap(), kHero),
    };
    e.insert(e.end(), last.begin(), last.end());
    return e;
}

// Rows are keyed by clip class and frame, and own() names a child of the clip whose frame is
// reached. A stretch that should rest at its last frame needs a stop() there, or the clip runs on
// into the next stretch.
std::vector<FrameRow> frame_scripts() {
    const char* const hero = "SCENE04_HERO_ANIM";
    const char* const lift = "S4_LIFT_ANIM";
    // The hero's stretches are 2 to 16 to the bell, 17 to 32 back, 33 to 65 past the guard, 66 to
    // 75 to the blades, 76 to 85 past them and 86 to 105 out. The lift's clip makes two tests
    // after the bell. At 25, a hero at action2 has rung by hand and is seen. At 30, a closed
    // s4_switch1 stops the guard, while an open one sends him through 31 to 55, where the game is
    // lost. action5 later runs the lift from 56 to 80.
    return {
        {hero, 1, {to(own("hero"), "stand")}},
        {hero, 2, {plays_from(own("hero"), "walk")}},
        // By the bell: rung by hand the hero stays there as the lift comes;
        // the rope tied, he walks back.
        {hero,
         16,
         {first_of({{field_is("bell_status", "rung"),
                     {stop(), to(own("hero"), "stand"), plays_from("s4_bell", 2), play_sound("BELL"),
                      plays_from(kLift, "action1"), plays_from("s4_lift_anim.s4_lift", 2), to("s4_switch1", "open")}}},
                   {show("s4_bellrope")})}},
        {hero, 17, {plays_from(own("hero"), "walk")}},
        {hero, 32, {stop(), to(own("hero"), "stand")}},
        {hero, 33, {plays_from(own("hero"), "walk")}},
        {hero, 46, {to(own("hero"), "stand")}},
        {hero, 65, {stop(), to(own("hero"), "stand")}},
        {hero, 66, {to(own("hero"), "stand")}},
        {hero, 70, {plays_from(own("hero"), "walk")}},
        // s4_blades_start: the blades sweep now and every 12 s until the lever panel is solved.
        {hero,
         75,
         {stop(), to(own("hero"), "stand"), every(kBladeTimer, 12000, {show_blades_anim()}), show_blades_anim()}},
        {hero, 76, {plays_from(own("hero"), "walk")}},
        {hero, 85, {stop(), to(own("hero"), "stand")}},
        {hero, 86, {plays_from(own("hero"), "walk")}},
        {hero, 105, {stop(), to(own("hero"), "stand"), win_after(1500)}},
        {lift, 2, {plays_from(own("s4_lift"), 2)}},
        {lift,
         25,
         {to(own("s4_lift"), 1),
          first_of({{at(kHero, "action2"),
                     {stop(), to(own("s4_guard"), "exclaim"), lose_after(1500, "s4_lift_came_up")}}})}},
        // A shut gate keeps him back; through an open one he finds the hero.
        {lift,
         30,
         {first_of({{at("s4_switch1", "closed"), {stop(), to(own("s4_guard"), "question")}}},
                   {plays_from(self(), "action3")})}},
        {lift, 31, {plays_from(own("s4_guard"), "walk")}},
        {lift, 55, {stop(), to(own("s4_guard"), "exclaim"), lose_after(1500, "s4_gate_left_open")}},
        {lift, 56, {plays_from(own("s4_lift"), 2)}},
        {lift, 80, {stop(), to(own("s4_lift"), 1)}},
        {"S4_LOOSE_BLOCK", 1, {stop()}},
        {"S4_LOOSE_BLOCK", 9, {stop(), show("s4_spear")}},
    };
}

// The crates are thrown in turn, each once the one before has landed; in the
// sight of the lift's guard, not at all.
Rule throw_rule(int n) {
    const char* crate = kThrows[n];
    // The first crate has none before it, so index n - 1 must not be read for n = 0; for n = 2 the
    // third crate waits for the second.
    Condition after_the_one_before = n == 0 ? always() : at(kThrows[n - 1], "end");
    // The guard's sight is tested before the order, so while the lift is still at no_action even a
    // throw out of turn loses. After that, a crate tapped too early does nothing. The test of the
    // crate's own no_action keeps it from being thrown twice.
    return {crate,
            activate_interactive_item,
            {{at(kHero, "action12") && at(crate, "no_action"),
              {first_of({{at(kLift, "no_action"), {to(kLiftGuard, "exclaim"), lose_after(1500, "s4_seen_throwing")}},
                         {after_the_one_before, {plays_from(crate, "action1")}}})}},
             {at(kHero, "action11"), {dialogue("s4_danger_from_blades")}}}};
}

// A row holds an object, a verb and either one condition with its effects or a list of cases; a
// last set of effects serves when none applies. Order counts where cases overlap: ringing the bell
// by hand also fits with the rope in hand, so the tying case has to stand above it.
RuleTable rules() {
    // The conditions chain the steps. Tying the rope needs s4_switch1 open, but the lift's guard
    // must later find it closed, and the switch answers only while hero_at_start() holds; so it is
    // closed again before the hero passes the second guard. From action12 the bell rope has to be
    // pulled before a crate can be thrown unseen, and all three crates must be at end before the
    // spear works on s4_switch2, the one step that opens the exit.
    return {
        {"s4_switch1",
         activate_interactive_item,
         {{hero_at_start() && at("s4_switch1", "closed"),
           {to("s4_switch1", "open"), plays_from("s4_irongate1", "open_action"), play_sound("IRON_GATE")}},
          {hero_at_start() && at("s4_switch1", "open"),
           {to("s4_switch1", "closed"), plays_from("s4_irongate1", "close_action"), play_sound("IRON_GATE")}}}},
        {kCrate,
         activate_interactive_item,
         at(kHero, "no_action") && x_is(kCrate, kCrateX),
         {move_by(kCrate, kCratePushedBy), unbind(), show("s4_rope"), hide("s4_rope_end")}},
        {"s4_bellrope",
         activate_interactive_item,
         {{at(kHero, "action12") && shown("s4_bellrope"),
           {plays_from("s4_bellrope", 2), unbind(), plays_from("s4_bell", 2), play_sound("BELL"),
            to("s4_switch2", "open"), plays_from(kLift, "action1")}},
          {at(kHero, "action11"), {dialogue("s4_danger_from_blades")}}}},
        throw_rule(0),
        throw_rule(1),
        throw_rule(2),
        {kCrate,
         pickup_item,
         at(kHero, "no_action") && x_is(kCrate, kCrateX),
         {pick_up_panel("s4hammerchisel"), unbind(), bind(activate_interactive_item, kCrate)}},
        {"s4_rope",
         pickup_item,
         shown("s4_rope") && at(kHero, "no_action"),
         {pick_up_panel("s4rope"), hide("s4_rope"), unbind()}},
        {"s4_spear",
         pickup_item,
         shown("s4_spear") && (at(kHero, "action7") || at(kHero, "action10") || at(kHero, "action12")),
         {pick_up_panel("s4spear"), hide("s4_spear"), unbind()}},
        {"s4_key",
         pickup_item,
         shown("s4_key") && at(kHero, "action7"),
         {pick_up_panel("s4key1"), hide("s4_key"), unbind()}},
        {"s4_bell",
         use_inventory_item,
         {// Goes to tie the rope to the bell.
          {item("s4rope") && at("s4_switch1", "open") && at(kHero, "no_action"),
           {remove_item("s4rope"), plays_from(kHero, "action1"), unbind()}},
          // Goes to ring it by hand.
          {at(kHero, "no_action") && at("s4_switch1", "open"),
           {plays_from(kHero, "action1"), set_field("bell_status", "rung")}},
          {at(kHero, "no_action") && at("s4_switch1", "closed"), {dialogue("door_is_closed")}}}},
        {kBlock,
         use_inventory_item,
         {{item("s4hammerchisel") && hero_at_start(),
           {remove_item("s4hammerchisel"), plays_from(kBlock, "action1"), unbind()}},
          {item("empty"), {dialogue("s4_stone_is_loose")}}}},
        {"s4_door1",
         use_inventory_item,
         item("s4key1") && at(kHero, "action7"),
         {remove_item("s4key1"), to("s4_door1", "open"), play_sound("WOOD_DOOR"), plays_from(kHero, "action8"),
          unbind()},
         {dialogue("door_is_closed")}},
        {"s4_switch2",
         use_inventory_item,
         item("s4spear") && at(kHero, "action12") && at(kThrows[2], "end") && at(kThrows[1], "end") &&
             at(kThrows[0], "end"),
         {remove_item("s4spear"), to("s4_switch2", "closed"), show("s4_spear_jammed"), plays_from(kLift, "action5"),
          unbind(), open_exit("ha_s4_exit", s4_complete())},
         {dialogue("out_of_reach")}},
        {"s4_puzzle_levers", open_puzzle, at(kHero, "action10"), {open_puzzle_clip("s4_puzzle")}},
    };
}

// The lever panel's solved button: the blades stop for good and the hero
// walks past them.
Effects s4_blades_stopped() {
    // Both resets are needed: the timer alone would let a sweep in progress finish, and the blades
    // alone would start again within 12 s. action11 then brings the hero to frame 85, action12,
    // where the bell rope and the crates answer.
    return {stop_timer(kBladeTimer), to(kBlades, "no_action"), plays_from(kHero, "action11")};
}

}  // namespace

SceneUnit scene_04_unit() {
    // The 19 objects listed here, three thrown crates and seven zones make 29. ha_s4_guard2 and
    // ha_s4_exit stand in this list because they have no partner in kZones.
    std::vector<Object> objects = {
        {kHero, "SCENE04_HERO_ANIM"},
        {kLift, "S4_LIFT_ANIM"},
        {"s4_irongate1", "IRON_BAR_DOOR_UP_AND_DOWN"},
        {"s4_switch1", "S3_SWITCH"},
        {"s4_bell", "BELL"},
        {"s4_bellrope", "S4_BELL_ROPE"},
        {kCrate, "CRATE"},
        {"s4_rope", "ROPE"},
        {kBlock, "S4_LOOSE_BLOCK"},
        {"s4_spear", "S4_SPEAR"},
        {"s4_spear_jammed", "S4_SPEAR"},
        {"s4_rope_end", "S4_ROPE_END"},
        {"s4_key", "S4_KEY1"},
        {"s4_door1", "S03_DOOR1"},
        {kBlades, "S4_BLADES_ANIM"},
        {"s4_puzzle_levers", "S4_PUZZLE_LEVERS"},
        {"s4_switch2", "S3_SWITCH"},
        {"ha_s4_guard2", "HP_ZONE"},
        {"ha_s4_exit", "HP_ZONE"},
    };
    for (const char* t : kThrows) objects.push_back({t, "S4_CRATE_THROW_ANIM"});
    for (auto& [zone, obj] : kZones) objects.push_back({zone, "HP_ZONE"});
    // The labels tie names to the frames of frame_scripts(), as action10 to the stop at 75, so a
    // stop and its label have to move together. bell_status starts at not_rung and only the
    // hand-ringing rule changes it; since ringing and tying both play action1, it is what tells
    // them apart at hero frame 16.
    return {
        .id = "scene_04",
        .objects = objects,
        .children = {{"SCENE04_HERO_ANIM", "hero", "HERO"},
                     {"S4_LIFT_ANIM", "s4_lift", "LIFT"},
                     {"S4_LIFT_ANIM", "s4_guard", "GUARD_SCENE_04"},
                     {"S4_CRATE_THROW_ANIM", "s4_throwcrate", "CRATE"}},
        .labels = {{"SCENE04_HERO_ANIM", "no_action", 1}, {"SCENE04_HERO_ANIM", "action1", 2},
                   {"SCENE04_HERO_ANIM", "action2", 16},  {"SCENE04_HERO_ANIM", "action4", 32},
                   {"SCENE04_HERO_ANIM", "action5", 33},  {"SCENE04_HERO_ANIM", "action7", 65},
                   {"SCENE04_HERO_ANIM", "action8", 66},  {"SCENE04_HERO_ANIM", "action10", 75},
                   {"SCENE04_HERO_ANIM", "action11", 76}, {"SCENE04_HERO_ANIM", "action12", 85},
                   {"SCENE04_HERO_ANIM", "action13", 86}, {"S4_LIFT_ANIM", "no_action", 1},
                   {"S4_LIFT_ANIM", "action1", 2},        {"S4_LIFT_ANIM", "action3", 31},
                   {"S4_LIFT_ANIM", "action5", 56},       {"S4_LOOSE_BLOCK", "no_action", 1},
                   {"S4_LOOSE_BLOCK", "action1", 2},      {"S4_LOOSE_BLOCK", "end", 9},
                   {"S4_BLADES_ANIM", "no_action", 1},    {"S4_CRATE_THROW_ANIM", "no_action", 1},
                   {"S4_CRATE_THROW_ANIM", "action1", 2}},
        .state = {{"bell_status", "not_rung"}},
        .timers = {kBladeTimer},
        .sounds = {"BELL", "IRON_GATE", "WOOD_DOOR"},
        .texts = {.lose_causes = {"s4_lift_guard_saw_you", "s4_wall_guard_saw_you", "s4_lift_came_up",
                                  "s4_gate_left_open", "s4_seen_throwing"},
                  .messages = {"s4_wrong_order", "s4_blades_remain", "s4_blade_remains"},
                  .dialogue = {"door_is_closed", "s4_stone_is_loose", "s4_danger_from_blades", "out_of_reach"},
                  .instructions = {"s4_blade_puzzle"},
                  .items = {"s4hammerchisel", "s4rope", "s4key1", "s4spear"},
                  .objective_lines = 2,
                  .hint_lines = 2},
        .puzzles = {s4_puzzle_unit(s4_blades_stopped())},
        .rules = rules(),
        .frames = frame_scripts(),
        .initialise = start_state(),
    };
}

}  // namespace hrx::game
