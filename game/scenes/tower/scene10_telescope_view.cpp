#include "game/scenes/tower/scene10_telescope_view.hpp"

#include <array>

#include "game/interaction/hold_drag.hpp"
#include "game/interaction/ranges.hpp"
#include "game/interaction/release_over.hpp"

namespace hrx::game {

namespace {

constexpr const char* kField = "s10_telescope_cu";
constexpr const char* kClass = "S10_TELESCOPE_CU";
constexpr const char* kView = "s10_telescope_view";

// A knob on its track: the five marks bound four bands, one per row or column.
struct Knob {
    const char* name;
    const char* release_handler;
    const char* shown;  // the field holding its band, "1" to "4"
    Drag::Axis axis;
    double across;  // where the track lies on the other axis
    std::array<double, 5> marks;
};

const Knob kRowKnob = {"knob_v", "stop_knob_v_Drag", "ypos", Drag::Axis::y, 160, {150, 230, 310, 390, 470}};
const Knob kColumnKnob = {"knob_h", "stop_knob_h_Drag", "xpos", Drag::Axis::x, 535, {270, 395, 520, 645, 770}};

Ref knob(const Knob& k) { return own(k.name); }

Condition along_in(const Knob& k, Range r) { return k.axis == Drag::Axis::y ? y_in(knob(k), r) : x_in(knob(k), r); }

Effect put_on(const Knob& k, double mark) {
    return k.axis == Drag::Axis::y ? move_to(knob(k), k.across, mark) : move_to(knob(k), mark, k.across);
}

Effect show_telescope_view() { return to(own(kView), concat({"v", status("ypos"), status("xpos")})); }

// The band of the knob where it was let go. A release beyond an end mark
// puts it back on that mark; one exactly on an inner mark falls into the
// band below that mark, as the second band's "at most" does.
Effects stop_knob_drag(const Knob& k) {
    const auto& m = k.marks;
    return {let_go(knob(k)),
            first_of({{along_in(k, above(m[4])), {put_on(k, m[4]), set_field(k.shown, "4")}},
                      {along_in(k, above_up_to(m[3], m[4])), {set_field(k.shown, "4")}},
                      {along_in(k, above_up_to(m[2], m[3])), {set_field(k.shown, "3")}},
                      {along_in(k, above_up_to(m[1], m[2])), {set_field(k.shown, "2")}},
                      {along_in(k, below(m[0])), {put_on(k, m[0]), set_field(k.shown, "1")}},
                      {along_in(k, closed(m[0], m[1])), {set_field(k.shown, "1")}}}),
            show_telescope_view()};
}

Drag track_of(const Knob& k) {
    return k.axis == Drag::Axis::y ? along_y(k.marks[0], k.marks[4]) : along_x(k.marks[0], k.marks[4]);
}

// Both release handlers hear every release over the view, whichever knob was held.
Effects add_knob_listeners(const Knob& k) {
    return {hold_drag(knob(k), track_of(k)), release_over(self(), handler(k.release_handler, stop_knob_drag(k)))};
}

Effects initialise_s10_telescope() {
    Effects e = {stop(), put_on(kRowKnob, kRowKnob.marks[0]), put_on(kColumnKnob, kColumnKnob.marks[0]),
                 to(own(kView), "v11")};
    for (const Knob* k : {&kRowKnob, &kColumnKnob})
        for (const Effect& add : add_knob_listeners(*k)) e.push_back(add);
    e.push_back(let_go(knob(kRowKnob)));
    e.push_back(let_go(knob(kColumnKnob)));
    return e;
}

std::vector<Label> views() {
    std::vector<Label> out;
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col)
            out.push_back({"S10_TELESCOPE_CU_VIEW", "v" + std::to_string(row) + std::to_string(col)});
    return out;
}

}  // namespace

PuzzleUnit s10_telescope_cu_unit() {
    return {
        .host = {.field = kField, .cls = kClass, .kind = PuzzleKind::picture},
        .children = {{kClass, kView, "S10_TELESCOPE_CU_VIEW"},
                     {kClass, "knob_v", "S10_KNOB"},
                     {kClass, "knob_h", "S10_KNOB"}},
        .labels = views(),
        .state = {{"ypos", "1"}, {"xpos", "1"}},
        .frames = {{kClass, 1, initialise_s10_telescope()}},
    };
}

}  // namespace hrx::game
