/*
 * Runs the card battle mostly from the wizard's own clip, whose frame scripts draw a spell, show
 * it, take lives and jump back to the next cast. Closing the instructions sets the lives, makes
 * the cards live and starts the first cast by timer. A card tap takes all cards off again and
 * sends the wizard to "hit" or "haha", and the script on that frame lowers a counter. The drawn
 * spell's number links the wizard's symbol with the card that beats it. At zero lives the clip
 * stops, and the battle is either restarted through the instructions or ends in the walk to the
 * credits.
 */
#include "game/scenes/quarters/scene13.hpp"

#include <functional>

#include "game/interaction/verbs.hpp"

namespace hrx::game {

namespace {

const char* const kHero = "s13_hero_anim";
const char* const kWizard = "s13_wizard";
const char* const kPrincess = "s13_princess_anim";
const char* const kHeroLife = "s13_hero_life";
const char* const kWizardLife = "s13_wizard_life";
const char* const kStartTimer = "battle_start_timer";
// Cards are bound and unbound under this name, so the two must agree.
const char* const kUseCard = "s13_use_spell_card";

const std::vector<std::string> kCards = {"s13_fire_card",  "s13_water_card",  "s13_wood_card",
                                         "s13_sword_card", "s13_shield_card", "s13_hammer_card"};

// Spell k (random_spell) shows as entry k of the labels and is beaten by
// entry k of the cards: water on fire, wood on water, fire on wood, the
// shield on the sword, the hammer on the shield, the sword on the hammer.
const char* const kSpellLabels = "s13_spell_labels";
// Draw 4, for example, shows "sword" and is beaten by "s13_shield_card". Both lists stay in the
// same order and six long, matching the 6 that draw_spell picks with.
const char* const kCounterCards = "s13_counter_cards";
const std::vector<std::string> kSpellLabelList = {"fire", "water", "wood", "sword", "shield", "hammer"};
const std::vector<std::string> kCounterCardList = {"s13_water_card",  "s13_wood_card",   "s13_fire_card",
                                                   "s13_shield_card", "s13_hammer_card", "s13_sword_card"};

// Calls on() for each card in turn and joins the results into one flat list of effects.
Effects each_card(const std::function<Effects(const std::string&)>& on) {
    Effects out;
    for (const std::string& card : kCards)
        for (Effect& e : on(card)) out.push_back(std::move(e));
    return out;
}

// Before the first draw of the game no spell is cast and no card is right.
Condition countering_card() {
    // The field starts at 0, which stands for no entry, so a card tapped before the first draw
    // counts as a wrong one.
    return number("random_spell") > 0 && name_of(self()) == entry(kCounterCards, number("random_spell"));
}

Effects s13_remove_card_listeners() {
    return each_card([](const std::string& card) -> Effects { return {alpha(card, 0.6), unbind(kUseCard, card)}; });
}

Handler s13_use_spell_card() {
    // All six cards go dead before the answer is judged, so one cast takes one card; draw_spell
    // makes them live again.
    Effects e = s13_remove_card_listeners();
    e.push_back(first_of({{countering_card(), {plays_from(kWizard, "hit")}}}, {plays_from(kWizard, "haha")}));
    return handler(kUseCard, std::move(e));
}

Effects s13_add_card_listeners() {
    return each_card([](const std::string& card) -> Effects {
        return {alpha(card, 1), bind(s13_use_spell_card(), Ref(card))};
    });
}

Effects s13_wizard_casts_spell() { return {plays_from(kWizard, "cast_spell")}; }

Effects s13_initialise_battle() {
    // The same 8 and 10 go to the meters below, whose frame number is the count of lives left.
    Effects e = {set_number("hero_life_counter", 8), set_number("wizard_life_counter", 10)};
    for (Effect& f : each_card([](const std::string& card) -> Effects { return {show(card)}; })) e.push_back(f);
    for (const Effect& f : {show(kHeroLife), to(kHeroLife, 8), show(kWizardLife), to(kWizardLife, 10)}) e.push_back(f);
    return e;
}

// Runs as the instructions roll up, after "s13_battle_how_to" and after
// "hero_defeated" alike: the cards live at once, the first cast 1500 ms on.
Effects battle_start() {
    Effects e = s13_add_card_listeners();
    for (Effect& f : s13_initialise_battle()) e.push_back(f);
    e.push_back(after(kStartTimer, 1500, s13_wizard_casts_spell()));
    return e;
}

// The cards go dead with the battle, so that none tapped under the
// instructions can set the wizard casting or take a life past the last. The
// battle lost and won sound as the other scenes' lose and win panels do.
Effects s13_hero_defeated() {
    Effects e = s13_remove_card_listeners();
    e.push_back(play_sound("LOSE_STING"));
    e.push_back(instructions("hero_defeated"));
    return e;
}

Effects s13_wizard_defeated() {
    // Hiding is enough here: the card tap that led to the hit has already unbound them all.
    Effects e = each_card([](const std::string& card) -> Effects { return {hide(card)}; });
    for (const Effect& f : {hide(kHeroLife), hide(kWizardLife), plays_from(kWizard, "defeat"), play_sound("WIN_CHIME")})
        e.push_back(f);
    return e;
}

// A life taken: the meter shows what is left, or the fight is over.
Effects lose_life(const char* counter, const char* meter, Effects beaten) {
    // The stop goes in front so that the clip does not run on to the frame that casts again;
    // "defeat" can still start it afterwards.
    beaten.insert(beaten.begin(), stop());
    // The wizard's first hit takes 10 to 9 and sends his meter to frame 9. From 1 the count falls
    // to 0, the test fails and the beaten effects run instead, without moving the meter.
    return {add_number(counter, -1), first_of({{number(counter) > 0, {to(meter, number(counter))}}}, beaten)};
}

Effects draw_spell() {
    // The draw comes before the binding, so a tap is judged against the new spell and not the last
    // one.
    Effects e = {pick("random_spell", 6)};
    for (Effect& f : s13_add_card_listeners()) e.push_back(f);
    return e;
}

// A cast runs from frame 2 to 59, where a player who has tapped no card is sent to "haha" and
// loses a life. That jump also keeps the cast from running into "hit" at 60, as the jump at 74
// keeps a hit from running into "haha" at 75. Frame 125 is reached through "defeat" and sets hero
// and princess walking; the princess's frame 55, not the hero's 45, opens the credits.
std::vector<FrameRow> frame_scripts() {
    const char* const wizard = "WIZARD";
    return {
        {wizard, 1, {stop()}},
        {wizard, 2, draw_spell()},
        {wizard, 10, {to(own("s13_wizard_spell"), entry(kSpellLabels, number("random_spell")))}},
        {wizard, 59, {plays_from(self(), "haha")}},
        {wizard, 60, lose_life("wizard_life_counter", kWizardLife, s13_wizard_defeated())},
        {wizard, 74, {plays_from(self(), "cast_spell")}},
        {wizard, 75, lose_life("hero_life_counter", kHeroLife, s13_hero_defeated())},
        {wizard, 90, {plays_from(self(), "cast_spell")}},
        {wizard, 125, {stop(), plays_from(kHero, "action1"), plays_from(kPrincess, "action1")}},
        {"S13_HERO_ANIM", 1, {stop(), to(own("hero"), "stand")}},
        {"S13_HERO_ANIM", 2, {plays_from(own("hero"), "walk")}},
        {"S13_HERO_ANIM", 45, {stop(), to(own("hero"), "stand")}},
        {"S13_PRINCESS_ANIM", 1, {stop(), to(own("princess"), "stand")}},
        {"S13_PRINCESS_ANIM", 2, {plays_from(own("princess"), "walk")}},
        {"S13_PRINCESS_ANIM", 55, {stop(), to(own("princess"), "stand"), to("", "credits")}},
    };
}

// initialise_scene_13, step by step.
Effects start_state() {
    // The inventory is emptied before the spell cards go in, so a retry holds exactly them. Cards
    // and meters stay hidden until s13_initialise_battle shows them.
    Effects e = {empty_inventory(),
                 set_inventory({"s12spellcards"}),
                 show(kHero),
                 to("s13_hero_anim.hero", "stand"),
                 to(kHero, "no_action"),
                 to(kWizard, "no_action"),
                 to(kPrincess, "no_action")};
    for (Effect& f : each_card([](const std::string& card) -> Effects { return {hide(card)}; })) e.push_back(f);
    for (const Effect& f :
         {hide(kHeroLife), hide(kWizardLife), bind(use_inventory_item, kWizard), bind(hint_tap(), kHero)})
        e.push_back(f);
    return e;
}

// The wizard's binding comes off with the first use, so the instructions open once this way;
// closing them runs battle_start. Anything else used on him only brings the dialogue line.
RuleTable rules() {
    return {
        {kWizard,
         use_inventory_item,
         item("s12spellcards") && at(kHero, "no_action"),
         {remove_item("s12spellcards"), unbind(), instructions("s13_battle_how_to")},
         {dialogue("s13_need_to_attack")}},
    };
}

std::vector<Object> objects() {
    return {{kHero, "S13_HERO_ANIM"},
            {kWizard, "WIZARD"},
            {kPrincess, "S13_PRINCESS_ANIM"},
            {kHeroLife, "S13_HERO_LIFE"},
            {kWizardLife, "S13_WIZARD_LIFE"},
            {"s13_fire_card", "S13_FIRE_CARD"},
            {"s13_water_card", "S13_WATER_CARD"},
            {"s13_wood_card", "S13_WOOD_CARD"},
            {"s13_sword_card", "S13_SWORD_CARD"},
            {"s13_shield_card", "S13_SHIELD_CARD"},
            {"s13_hammer_card", "S13_HAMMER_CARD"}};
}

}  // namespace

// The label frames have to match the rows in frame_scripts: "cast_spell" 2 is where the spell is
// drawn, "hit" 60 and "haha" 75 are where lives are taken. If one moves without the other, a jump
// lands past its script.
SceneUnit scene_13_unit() {
    return {
        .id = "scene_13",
        .objects = objects(),
        .children = {{"S13_HERO_ANIM", "hero", "HERO"},
                     {"S13_PRINCESS_ANIM", "princess", "PRINCESS"},
                     {"WIZARD", "s13_wizard_spell", "S13_WIZARD_SPELL"}},
        .labels = {{"S13_HERO_ANIM", "no_action", 1},
                   {"S13_HERO_ANIM", "action1", 2},
                   {"S13_PRINCESS_ANIM", "no_action", 1},
                   {"S13_PRINCESS_ANIM", "action1", 2},
                   {"WIZARD", "no_action", 1},
                   {"WIZARD", "cast_spell", 2},
                   {"WIZARD", "hit", 60},
                   {"WIZARD", "haha", 75},
                   {"WIZARD", "defeat"},
                   {"HERO", "walk"},
                   {"PRINCESS", "walk"}},
        .state = {{"hero_life_counter", 8},
                  {"wizard_life_counter", 10},
                  {"random_spell", 0, StateField::Reset::game_start},
                  {kSpellLabels, kSpellLabelList},
                  {kCounterCards, kCounterCardList}},
        .timers = {kStartTimer},
        .sounds = {"LOSE_STING", "WIN_CHIME"},
        .texts = {.dialogue = {"s13_need_to_attack"},
                  .instructions = {{"s13_battle_how_to", 1}, {"hero_defeated", 3}},
                  .items = {"s12spellcards"},
                  .objective_lines = 1,
                  .hint_lines = 2},
        .rules = rules(),
        .frames = frame_scripts(),
        .initialise = start_state(),
        .instructions_closed = battle_start(),
    };
}

}  // namespace hrx::game
