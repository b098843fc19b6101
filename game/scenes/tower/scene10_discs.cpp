#include "game/scenes/tower/scene10_discs.hpp"

#include <array>
#include <cctype>

#include "game/interaction/drop_targets.hpp"
#include "game/interaction/hold_drag.hpp"
#include "game/interaction/release_over.hpp"
#include "game/interaction/scale_step.hpp"
#include "game/interaction/verbs.hpp"

namespace hrx::game {

namespace {

constexpr const char* kField = "s10_discs_puzzle";
constexpr const char* kClass = "S10_DISCS_PUZZLE";
constexpr const char* kActive = "s10_active_disc";
// For each slot 1 to 16, the name of the disc last dropped on it, "" for none.
constexpr const char* kRecord = "s10_final_discs";
constexpr const char* kStopDrag = "stop_s10_disc_Drag";
constexpr int kSlots = 16;

struct Disc {
    const char* name;
    double start_x, start_y;
    int slot;  // where the sky shows its body
};

const std::array<Disc, 6> kDiscs = {{
    {"s10_p1", 600, 150, 12},
    {"s10_p2", 700, 150, 2},
    {"s10_p3", 600, 250, 7},
    {"s10_p4", 700, 250, 6},
    {"s10_p5", 600, 350, 13},
    {"s10_p6", 700, 350, 15},
}};

// Slot n (from 1, row by row) is s10_r<row><column>.
std::string slot(int n) { return "s10_r" + std::to_string((n - 1) / 4 + 1) + std::to_string((n - 1) % 4 + 1); }

Effects check_success_s10p() {
    Condition solved = always();
    for (const Disc& d : kDiscs) solved = solved && entry(kRecord, d.slot) == d.name;
    return {first_of({{solved, {set_field("disc_puzzle_status", "solved"), to(part(""), 2)}}})};
}

std::vector<DropTarget> slots() {
    std::vector<DropTarget> out;
    for (int n = 1; n <= kSlots; ++n)
        out.push_back({part(slot(n)), {set_entry(kRecord, n, name_of(selected(kActive)))}});
    return out;
}

// Every release over the niche: the discs let go, the active one dropped
// onto the slot under the pointer, then the test.
Handler stop_s10_disc_drag() {
    Effects e;
    for (const Disc& d : kDiscs) e.push_back(let_go(part(d.name)));
    e.push_back(first_of({{!nothing_selected(kActive), {drop_on(selected(kActive), slots(), stays())}}}));
    for (const Effect& c : check_success_s10p()) e.push_back(c);
    return handler(kStopDrag, e);
}

std::vector<std::string> empty_record() { return std::vector<std::string>(kSlots, ""); }

// The start, from the set-up and from the reset button alike.
Effects initialise_s10_discs();

Handler s10_reset_discs() { return handler("s10_reset_discs", initialise_s10_discs()); }

Effects initialise_s10_discs() {
    Effects e;
    for (const Disc& d : kDiscs) {
        e.push_back(move_to(part(d.name), d.start_x, d.start_y));
        e.push_back(hold_drag(part(d.name), {}, {select(kActive)}));
    }
    e.push_back(release_over(part(""), stop_s10_disc_drag()));
    e.push_back(deselect(kActive));
    e.push_back(set_list(kRecord, std::vector<Value>(kSlots, "")));
    return e;
}

Effects set_up_s10_discs() {
    Effects e = {stop()};
    for (const Effect& i : initialise_s10_discs()) e.push_back(i);
    e.push_back(bind(s10_reset_discs(), own("reset_btn")));
    for (const Disc& d : kDiscs) e.push_back(let_go(own(d.name)));
    return e;
}

// The cabinet: its doors narrow from whole to nothing in ten ticks. A
// release no longer drops anything.
Effects initialise_s10_cabinet_open() {
    Effects e = {stop(), no_release_over(kStopDrag, self()), play_sound("WOOD_DOOR")};
    for (const char* door : {"s10_dp_door_left", "s10_dp_door_right"}) {
        e.push_back(scale_x_to(own(door), 1));
        e.push_back(tick(scale_x_step("open_s10_cabinet_doors", -0.1, 0), own(door)));
    }
    e.push_back(bind(pickup_item, own("s10_key")));
    return e;
}

std::vector<Child> children() {
    std::vector<Child> out;
    for (const Disc& d : kDiscs) {
        std::string cls = d.name;
        for (char& c : cls) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        out.push_back({kClass, d.name, cls});
    }
    for (int n = 1; n <= kSlots; ++n) out.push_back({kClass, slot(n), "S10_RECEIVER"});
    out.push_back({kClass, "reset_btn", "RESET_BTN"});
    out.push_back({kClass, "s10_dp_door_left", "S10_DP_DOOR_LEFT"});
    out.push_back({kClass, "s10_dp_door_right", "S10_DP_DOOR_RIGHT"});
    out.push_back({kClass, "s10_key", "KEY2"});
    return out;
}

}  // namespace

PuzzleUnit s10_discs_puzzle_unit() {
    return {
        .host = {.field = kField,
                 .cls = kClass,
                 .kind = PuzzleKind::status_field,
                 .instruction_key = "s10_discs_puzzle",
                 .instructions_when = InstructionsWhen::while_unsolved,
                 .status_field = "disc_puzzle_status"},
        .children = children(),
        // disc_puzzle_status is the scene's: the scene unit declares it.
        .state = {{kActive, ""}, {kRecord, empty_record()}},
        .frames = {{kClass, 1, set_up_s10_discs()}, {kClass, 2, initialise_s10_cabinet_open()}},
    };
}

Effects s10_discs_on_scene_entry() { return {to(kField, 1)}; }

}  // namespace hrx::game
