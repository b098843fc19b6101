// The game clock: frame ticks at the frame rate, repeating timers, and their
// order at one instant.

#include "tests/engine/test_movie_fixture.hpp"

namespace hrx::test {
namespace {

struct TimerCase {
    double fps;
    double delay_ms;
    int frames_run;
    std::vector<std::int64_t> tick_frames;  // frame count at each timer tick
};

TEST(Clock, TimersTickOnTheFrameClock) {
    const std::vector<TimerCase> cases = {
        {12, 12000, 290, {144, 288}},
        {12, 1000, 40, {12, 24, 36}},
        {24, 1500, 80, {36, 72}},
        {12, 100, 6, {1, 2, 3, 4, 6}},  // between frames; at 500 ms frame 6 goes first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fps) + " fps, " + std::to_string(c.delay_ms) + " ms");
        TestMovie m;
        m.rt.set_frame_rate(c.fps);
        std::vector<std::int64_t> ticks;
        m.rt.start_timer(c.delay_ms, [&](TimerId) { ticks.push_back(m.rt.frame_count()); });
        m.rt.advance_frames(c.frames_run);
        EXPECT_EQ(ticks, c.tick_frames);
    }
}

// A frame tick before a timer tick due at the same instant; a timer that
// stops itself at its first tick; a timer started by a timer.
TEST(Clock, OrderTrace) {
    TestMovie m;
    TimerId every_quarter = m.rt.start_timer(250, [&m](TimerId) { m.note("quarter second"); });
    m.rt.start_timer(500, [&m](TimerId self) {
        m.note("half second, stops itself, starts a 1 ms timer");
        m.rt.stop_timer(self);
        m.rt.start_timer(1, [&m](TimerId one) {
            m.note("1 ms later");
            m.rt.stop_timer(one);
        });
    });
    m.rt.advance_frames(7);
    m.rt.stop_timer(every_quarter);
    EXPECT_FALSE(m.rt.timer_running(every_quarter));
    m.note("24 fps");
    m.rt.set_frame_rate(24);
    m.rt.start_timer(125, [&m](TimerId) { m.note("eighth second"); });
    m.rt.advance_ms(250);
    expect_trace("clock_order", m.trace());
}

TEST(Clock, AtAHundredthOfAFrameASecondFrameScriptsPracticallyStop) {
    TestMovie m;
    auto probe = m.add("PROBE", "probe", 700, 220);
    m.rt.set_frame_rate(0.01);
    int ticks = 0;
    m.rt.start_timer(1000, [&](TimerId) { ++ticks; });
    m.rt.advance_ms(60'000);
    EXPECT_EQ(probe->current_frame(), 1);
    EXPECT_EQ(ticks, 60) << "timers keep their own delay";
    m.rt.advance_ms(40'000);
    EXPECT_EQ(probe->current_frame(), 2) << "one frame in 100 s";
    m.rt.set_frame_rate(12);
    m.rt.advance_ms(1000);
    EXPECT_EQ(probe->current_frame(), 6) << "12 frames on from frame 2, wrapping past 8";
}

TEST(Clock, AFrameScriptCanChangeTheFrameRate) {
    TestMovie m;
    auto probe = m.add("PROBE", "probe", 700, 220);
    probe->bind_tick("slow_down", [&m](DisplayObject&) { m.rt.set_frame_rate(1); });
    m.rt.advance_ms(1000 / 12.0 + 1);
    EXPECT_EQ(probe->current_frame(), 2);
    m.rt.advance_ms(990);
    EXPECT_EQ(probe->current_frame(), 2);
    m.rt.advance_ms(20);
    EXPECT_EQ(probe->current_frame(), 3);
}

}  // namespace
}  // namespace hrx::test
