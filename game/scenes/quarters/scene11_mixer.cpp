#include "game/scenes/quarters/scene11_mixer.hpp"

#include <array>
#include <set>
#include <string>

#include "game/interaction/values.hpp"
#include "game/interaction/verbs.hpp"

namespace hrx::game {

namespace {

const char* const kLamp = "s11_lamp";
const char* const kHero = "s11_hero_anim";
const char* const kPotion = "s11_potion";
const char* const kBlinker = "s11_blinker";
const char* const kReset = "s11_reset_btn";
const char* const kRecord = "s11_container_array";
const char* const kTableField = "s11_colour_table";

Ref container(int n) { return "s11_liq" + std::to_string(n); }
Ref bowl(int n) { return "s11_mix" + std::to_string(n); }

// What each flask pours.
struct Flask {
    const char* item;
    const char* colour;
};
const std::array<Flask, 4> kFlasks = {{
    {"s11redflask", "red"},
    {"s11blueflask", "blue"},
    {"s11yellowflask", "yellow"},
    {"s11whiteflask", "white"},
}};

// A container's frames: "empty" first, then the colours in the order of the
// table's rows and columns.
const std::array<const char*, 4> kColours = {"red", "blue", "yellow", "white"};

// The bowl's colour for its pair, the first container by row, the second by column.
const std::vector<std::string> kColourTable = {
    // red      blue       yellow    white
    "red",    "purple",  "orange", "pink",     // red
    "purple", "blue",    "green",  "skyblue",  // blue
    "orange", "green",   "yellow", "yellow",   // yellow
    "pink",   "skyblue", "yellow", "white",    // white
};

struct Recipe {
    std::array<const char*, 3> bowls;
    const char* potion;
};
const std::array<Recipe, 3> kRecipes = {{
    {{"blue", "red", "yellow"}, "green"},
    {{"green", "purple", "orange"}, "orange"},
    {{"pink", "skyblue", "green"}, "purple"},
}};

// The place of a container's colour in the table's rows and columns, from 0.
Value colour_place(const Ref& clip) { return frame_of(clip) - 2; }

// s11_display_potion: each recipe tested on its own.
Effects display_potion() {
    Effects e;
    for (const Recipe& r : kRecipes)
        e.push_back(first_of({{all_at({{bowl(1), r.bowls[0]}, {bowl(2), r.bowls[1]}, {bowl(3), r.bowls[2]}}),
                               {to(kPotion, r.potion), plays_from(kBlinker, "blink"), bind(pickup_item, kPotion)}}}));
    return e;
}

// s11_display_mix: a pair with both containers filled gives its bowl the
// table's colour; then the recipes.
Effects display_mix() {
    Effects e;
    for (int b = 1; b <= 3; ++b) {
        const Ref first = container(2 * b - 1), second = container(2 * b);
        Value colour = entry(kTableField, 4 * colour_place(first) + colour_place(second) + 1);
        e.push_back(first_of({{not_at(first, "empty") && not_at(second, "empty"), {to(bowl(b), colour)}}}));
    }
    for (const Effect& p : display_potion()) e.push_back(p);
    return e;
}

Effect pour_selected_flask() {
    std::vector<Branch> pours;
    for (const Flask& f : kFlasks) pours.push_back({item(f.item), {to(self(), f.colour)}});
    return first_of(pours);
}

Effect record_containers() {
    std::vector<Value> labels;
    for (int n = 1; n <= 6; ++n) labels.push_back(label_of(container(n)));
    return set_list(kRecord, labels);
}

Handler add_flask() {
    Effects fill = {unbind(), pour_selected_flask(), record_containers()};
    for (const Effect& m : display_mix()) fill.push_back(m);
    return handler("add_flask", {first_of({{at(kLamp, "on"), {first_of({{at(kHero, "no_action"), fill}})}},
                                           {at(kLamp, "off"), {dialogue("s11_not_mixing_yet")}}})});
}

// The mixer at its start, all but the reset button's binding (which the
// button's own handler finds in place).
Effects mixer_cleared() {
    Effects e;
    for (int n = 1; n <= 6; ++n) e.push_back(to(container(n), "empty"));
    for (int b = 1; b <= 3; ++b) e.push_back(to(bowl(b), "empty"));
    Effects rest = {to(kPotion, "none"), to(kBlinker, "normal"), to(kReset, "no_action"), set_list(kRecord, {})};
    e.insert(e.end(), rest.begin(), rest.end());
    for (int n = 1; n <= 6; ++n) e.push_back(bind(add_flask(), container(n)));
    return e;
}

// Set up first, then pressed: the set-up sends the button to "no_action".
Handler reset_mixer() {
    Effects e = mixer_cleared();
    e.push_back(plays_from(kReset, "action1"));
    return handler("reset_mixer", e);
}

}  // namespace

Effects s11_set_potion_mixer() {
    Effects e = mixer_cleared();
    e.push_back(bind(reset_mixer(), kReset));
    return e;
}

std::vector<Object> s11_mixer_objects() {
    std::vector<Object> out;
    for (int n = 1; n <= 6; ++n) out.push_back({container(n).path, "S11_LIQUID"});
    for (int b = 1; b <= 3; ++b) out.push_back({bowl(b).path, "S11_MIX"});
    out.insert(out.end(), {{kPotion, "S11_POTION"}, {kBlinker, "S11_BLINKER"}, {kReset, "S11_RESET_BTN"}});
    return out;
}

std::vector<Label> s11_mixer_labels() {
    std::vector<Label> out = {{"S11_LIQUID", "empty", 1}};
    for (std::size_t i = 0; i < kColours.size(); ++i)
        out.push_back({"S11_LIQUID", kColours[i], static_cast<int>(i) + 2});
    // Every colour the table can give a bowl.
    for (const std::string& colour : std::set<std::string>(kColourTable.begin(), kColourTable.end()))
        out.push_back({"S11_MIX", colour});
    return out;
}

std::vector<StateField> s11_mixer_state() {
    return {{kRecord, std::vector<std::string>{}, StateField::Reset::enter},
            {kTableField, kColourTable, StateField::Reset::enter}};
}

}  // namespace hrx::game
