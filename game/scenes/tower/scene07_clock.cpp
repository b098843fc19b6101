#include "game/scenes/tower/scene07_clock.hpp"

namespace hrx::game {

namespace {

constexpr const char* kField = "s7_clock_cu";
constexpr const char* kClass = "S7_CLOCK_CU";
constexpr const char* kSelect = "clock_hand_select";
constexpr int kTeaHour = 3;    // the hour hand's place at the guard's tea time
constexpr int kTeaMinute = 6;  // the minute hand's: half past

Effects check_success_clock() {
    return {first_of({{at_frame(part("hour_hand"), kTeaHour) && at_frame(part("minute_hand"), kTeaMinute),
                       {set_field("clock_time", "correct")}}},
                     {set_field("clock_time", "wrong")})};
}

// One handler name on both knobs; each turns its own hand.
Handler clock_hand_select(const char* hand) {
    Effects e = {next_frame(part(hand))};
    for (const Effect& c : check_success_clock()) e.push_back(c);
    return handler(kSelect, e);
}

// The clock's setup, once, before it is first shown.
Effects initialise_clock() {
    return {stop(), to(own("hour_hand"), 7), to(own("minute_hand"), 4),
            bind(clock_hand_select("hour_hand"), own("hour_hand_knob")),
            bind(clock_hand_select("minute_hand"), own("minute_hand_knob"))};
}

}  // namespace

PuzzleUnit s7_clock_cu_unit(Effects closed) {
    return {
        .host = {.field = kField,
                 .cls = kClass,
                 .kind = PuzzleKind::state_read_on_close,
                 .instruction_key = "s7_clock_puzzle",
                 .closed = std::move(closed)},
        .children = {{kClass, "hour_hand", "HOUR_HAND"},
                     {kClass, "minute_hand", "MINUTE_HAND"},
                     {kClass, "hour_hand_knob", "HOUR_HAND_KNOB"},
                     {kClass, "minute_hand_knob", "MINUTE_HAND_KNOB"}},
        .frames = {{kClass, 1, initialise_clock()}},
    };
}

}  // namespace hrx::game
