#include "game/scenes/tower/scene09_control_puzzle.hpp"

#include <array>

namespace hrx::game {

namespace {

constexpr const char* kField = "s9_control_puzzle";
constexpr const char* kClass = "S9_CONTROL_PUZZLE";
constexpr const char* kDisplay = "s9p2_display_array";
constexpr const char* kCount = "direction_input_count";
constexpr const char* kPattern = "s9p_pattern";
constexpr const char* kPress = "s9p2_btn_press";
constexpr const char* kPull = "s9p_pull_handle";
constexpr const char* kHandle = "s9p_handle";
constexpr int kPlaces = 10;

struct ArrowButton {
    const char* name;
    const char* direction;  // the label it shows, and the move it enters
};

const std::array<ArrowButton, 4> kArrows = {{
    {"s9p_left", "left"},
    {"s9p_right", "right"},
    {"s9p_up", "up"},
    {"s9p_down", "down"},
}};

const std::array<const char*, kPlaces> kCraneCode = {"up", "left", "down",  "down",  "left",
                                                     "up", "down", "right", "right", "left"};

std::string display_place(int n) { return "s9d" + std::to_string(n); }

Effects joined(Effects a, const Effects& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Effects s9_directions_display_refresh() {
    Effects e;
    for (int n = 1; n <= kPlaces; ++n) e.push_back(to(part(display_place(n)), entry(kDisplay, n)));
    return e;
}

Effects check_success_s9p2() {
    Condition code = always();
    for (int n = 1; n <= kPlaces; ++n) code = code && entry(kDisplay, n) == kCraneCode[n - 1];
    return {first_of({{code, {set_field(kPattern, "correct")}}})};
}

Effects s9p2_remove_btn_listeners() {
    Effects e;
    for (const ArrowButton& b : kArrows) e.push_back(unbind(kPress, part(b.name)));
    return e;
}

// The lever tries the entry; its clip's frame 10 tells the result.
Handler s9p_pull_handle() { return handler(kPull, {unbind(), plays_from(self(), "action1")}); }

// A move entered in the next place; the tenth, or any press past it, ends
// the entry and arms the lever.
Handler s9p2_btn_press() {
    Effects e = {add_number(kCount, 1),
                 first_of({{number(kCount) <= kPlaces, {set_entry(kDisplay, number(kCount), label_of(self()))}}})};
    e = joined(e, s9_directions_display_refresh());
    Effects ended = joined(check_success_s9p2(), s9p2_remove_btn_listeners());
    ended.push_back(bind(s9p_pull_handle(), part(kHandle)));
    e.push_back(first_of({{number(kCount) >= kPlaces, ended}}));
    return handler(kPress, e);
}

Effects s9p2_add_btn_listeners() {
    Effects e;
    for (const ArrowButton& b : kArrows) e.push_back(bind(s9p2_btn_press(), part(b.name)));
    return e;
}

Handler s9p2_reset() {
    Effects e = s9p2_remove_btn_listeners();
    e.push_back(first_of({{number(kCount) >= kPlaces, {unbind(kPull, part(kHandle))}}}));
    e.push_back(set_number(kCount, 0));
    e.push_back(set_list(kDisplay, std::vector<Value>(kPlaces, "blank")));
    e = joined(e, s9p2_add_btn_listeners());
    return handler("s9p2_reset", joined(e, s9_directions_display_refresh()));
}

// The frame 1 set-up. The count starts at 0 with the game (adding 0 makes
// it) and is left as it stands when the panel comes back from its solved
// frame; the entries are blank again.
Effects initialise_s9p2() {
    Effects e = {stop(), add_number(kCount, 0)};
    for (const ArrowButton& b : kArrows) e.push_back(to(part(b.name), b.direction));
    e.push_back(to(part(kHandle), "no_action"));
    e = joined(e, s9p2_add_btn_listeners());
    e = joined(e, s9_directions_display_refresh());
    e.push_back(bind(s9p2_reset(), part("s9p_reset")));
    return e;
}

// The lever at the end of its pull: the code found right solves the panel,
// else it springs back. The solved panel keeps its close button bound.
std::vector<FrameRow> frame_scripts() {
    return {
        {kClass, 1, initialise_s9p2()},
        {kClass, 2, {stop(), bind(close_puzzle_handler(), own("solved_puzzle_btn"))}},
        {"S9_PUZZLE_HANDLE",
         10,
         {stop(), first_of({{field_is(kPattern, "correct"), {to(kField, 2)}}}, {to(self(), "no_action")})}},
    };
}

std::vector<Child> parts() {
    std::vector<Child> out = {{kClass, kHandle, "S9_PUZZLE_HANDLE"}, {kClass, "s9p_reset", "RESET_BTN"}};
    for (const ArrowButton& b : kArrows) out.push_back({kClass, b.name, "S9_CONTRO_BTN"});
    for (int n = 1; n <= kPlaces; ++n) out.push_back({kClass, display_place(n), "S9_PUZZLE_ARROWS"});
    return out;
}

}  // namespace

PuzzleUnit s9_control_puzzle_unit(Effects solved) {
    return {
        .host = {.field = kField, .cls = kClass, .instruction_key = "s9_crane_puzzle", .solved = std::move(solved)},
        .children = parts(),
        .labels = {{"S9_PUZZLE_HANDLE", "no_action", 1}, {"S9_PUZZLE_HANDLE", "action1", 2}},
        // The count and a code once found right last the whole run.
        .state = {{kDisplay, std::vector<std::string>(kPlaces, "blank")},
                  {kCount, 0, StateField::Reset::never},
                  {kPattern, "", StateField::Reset::never}},
        .frames = frame_scripts(),
    };
}

}  // namespace hrx::game
