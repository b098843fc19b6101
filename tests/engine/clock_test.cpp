// The game clock: frame ticks at the frame rate, repeating timers, and their
// order at one instant; frame ticks that would do nothing, passed over.

#include <functional>

#include "tests/engine/test_movie_fixture.hpp"

namespace hrx::test {
namespace {

// One run of a repeating timer on a fresh movie. `tick_frames` is the complete list, so an extra
// tick fails the case as surely as a missing one.
struct TimerCase {
    double fps;
    double delay_ms;
    int frames_run;
    std::vector<std::int64_t> tick_frames;  // frame count at each timer tick
};

TEST(Clock, TimersTickOnTheFrameClock) {
    // Frame expected = delay in seconds times fps: 12 s at 12 fps is frame 144, and 290 frames
    // leave room for a second tick at 288. In the last case frames fall every 83.3 ms, so the
    // ticks at 100, 200, 300 and 400 ms see frames 1 to 4. No tick lands between frame 5 (416.7
    // ms) and frame 6 (500 ms), hence the gap.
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
    // At 12 fps, 250 ms is exactly three frames and 500 ms six, so these ticks share their
    // instants with frame ticks.
    TimerId every_quarter = m.rt.start_timer(250, [&m](TimerId) { m.note("quarter second"); });
    m.rt.start_timer(500, [&m](TimerId self) {
        m.note("half second, stops itself, starts a 1 ms timer");
        m.rt.stop_timer(self);
        // Started while another timer's callback is running. It is due at 501 ms, before frame 7
        // at 583.3 ms, so the seven frames below reach it.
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
    // Room for two ticks of the 125 ms timer, the second due at the very end of the advance.
    m.rt.advance_ms(250);
    expect_trace("clock_order", m.trace());
}

// Stops the clip and, depth first, the clips nested in it. The kind check is what makes the
// downcast valid; other kinds of children are skipped.
void stop_all(Clip& clip) {
    clip.stop();
    for (auto& c : clip.children())
        if (c->kind() == ObjectKind::Clip) stop_all(static_cast<Clip&>(*c));
}

// The test movie with nothing moving: every clip stopped, the walker's
// per-frame handler gone.
void make_still(TestMovie& m) {
    m.rt.advance_frames(1);
    stop_all(m.rt.stage());
    m.root->clip("walker")->unbind_tick("follow_pointer");
}

// When the next change is due after a case's change: no time at all, the next frame tick, the
// timer's own due time, or the present instant.
enum class Wakes { Never, NextFrame, AtTimer, Now };

struct WakeCase {
    const char* what;
    std::function<void(TestMovie&)> change;
    Wakes wakes;
};

TEST(Clock, FrameTicksThatWouldDoNothingArePassedOver) {
    const std::vector<WakeCase> cases = {
        {"a still display", [](TestMovie&) {}, Wakes::Never},
        {"a playing clip of one frame", [](TestMovie& m) { m.root->clip("ha_button")->play(); }, Wakes::Never},
        {"a playing clip off the display",
         [](TestMovie& m) { m.rt.create_clip(*m.rt.movie("test_movie"), "SPINNER")->play(); }, Wakes::Never},
        {"a playing clip", [](TestMovie& m) { m.add("SPINNER", "spinner", 600, 150)->play(); }, Wakes::NextFrame},
        {"a tween", [](TestMovie& m) { m.root->clip("walker")->goto_and_play("action1"); }, Wakes::NextFrame},
        {"a per-frame handler", [](TestMovie& m) { m.root->clip("bell")->bind_tick("watch", [](DisplayObject&) {}); },
         Wakes::NextFrame},
        {"a handler on a stopped clip's child",
         [](TestMovie& m) { m.root->clip("walker")->clip("hero")->bind_tick("watch", [](DisplayObject&) {}); },
         Wakes::NextFrame},
        {"a timer", [](TestMovie& m) { m.rt.start_timer(1500, [](TimerId) {}); }, Wakes::AtTimer},
        {"posted work", [](TestMovie& m) { m.rt.load_movie("test_movie", [](auto, auto&) {}); }, Wakes::Now},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestMovie m;
        make_still(m);
        // Read before the change, so that the timer and posted-work cases have a fixed point to
        // measure from.
        Nanos start = m.rt.now();
        c.change(m);
        // The 1500 ms timer is due 1,500,000,000 ns after `start`; posted work is due at `start`
        // itself, with no wait.
        Nanos expected = c.wakes == Wakes::Never       ? Runtime::kNever
                         : c.wakes == Wakes::NextFrame ? m.rt.next_event_time()
                         : c.wakes == Wakes::AtTimer   ? start + 1'500'000'000
                                                       : start;
        EXPECT_EQ(m.rt.next_change_time(), expected);
        // A pending timer or posted work brings a change nearer without giving frame ticks
        // anything to do, so this holds for the NextFrame cases alone.
        EXPECT_EQ(m.rt.frame_ticks_act(), c.wakes == Wakes::NextFrame);
    }
}

// A scenario on the still movie, and the same with a spinning clip and a
// per-frame handler that make every frame tick run: the same trace, frames
// and clock.
TEST(Clock, FrameTicksPassedOverCountAsTicksRun) {
    // Plays the scenario and returns its trace as one string. The walker's part is the same in
    // both runs; the flag adds just the spinner and the empty handler.
    auto play = [](bool every_tick_runs) {
        TestMovie m;
        make_still(m);
        if (every_tick_runs) {
            auto spinner = m.rt.create_clip(*m.rt.movie("test_movie"), "SPINNER");
            m.root->add_child(spinner);
            spinner->play();
            m.root->bind_tick("keep_awake", [](DisplayObject&) {});
        }
        Clip* walker = m.root->clip("walker");
        auto where = [&m, walker](const std::string& what) {
            m.note(what + ", walker at frame " + std::to_string(walker->current_frame()) + ", x " +
                   std::to_string(static_cast<int>(walker->clip("hero")->x())) + ", " +
                   std::to_string(m.rt.now() / 1'000'000) + " ms");
        };
        // `make_still` has used one frame, so this 1000 ms timer fires at frame 1 + 12 = 13.
        m.rt.start_timer(1000, [&m, walker, where](TimerId self) {
            m.rt.stop_timer(self);
            where("walk");
            walker->goto_and_play("action1");  // tweens to frame 10, where it stops
        });
        m.rt.start_timer(2500, [&m, walker, where](TimerId self) {
            m.rt.stop_timer(self);
            where("24 fps, watch three ticks");
            m.rt.set_frame_rate(24);
            // The count is shared through a pointer because the handler outlives this callback,
            // and a lambda's by-value captures are const.
            auto left = std::make_shared<int>(3);
            walker->bind_tick("watch", [left, where](DisplayObject& w) {
                where("tick");
                if (--*left == 0) w.unbind_tick("watch");
            });
        });
        m.rt.start_timer(1700, [where](TimerId) { where("every 1700 ms"); });
        // An absolute time in nanoseconds, not a span: the frame spent in `make_still` is part of
        // the 9 s.
        m.rt.advance_to(9'000'000'000);
        where("end");
        // Lines naming the extra handler are dropped, as they would differ between the runs by
        // design.
        std::string trace;
        for (auto& line : m.lines)
            if (line.find("keep_awake") == std::string::npos) trace += line + '\n';
        return trace;
    };
    std::string passed_over = play(false);
    EXPECT_EQ(passed_over, play(true));
    // Equal traces could both be wrong, so two lines are pinned. The end frame adds up as 31
    // frames at 12 fps up to 2583.3 ms, then 154 at 24 fps over the remaining 6416.7 ms: 185.
    EXPECT_NE(passed_over.find("f13 -- walk, walker at frame 1"), std::string::npos) << passed_over;
    EXPECT_NE(passed_over.find("f185 -- end, walker at frame 10, x 200, 9000 ms"), std::string::npos) << passed_over;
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
    // Completes 100 s since the start, the length of one frame at this rate.
    m.rt.advance_ms(40'000);
    EXPECT_EQ(probe->current_frame(), 2) << "one frame in 100 s";
    m.rt.set_frame_rate(12);
    m.rt.advance_ms(1000);
    // 2 + 12 = 14, less the clip's 8 frames, is 6.
    EXPECT_EQ(probe->current_frame(), 6) << "12 frames on from frame 2, wrapping past 8";
}

TEST(Clock, AFrameScriptCanChangeTheFrameRate) {
    TestMovie m;
    auto probe = m.add("PROBE", "probe", 700, 220);
    probe->bind_tick("slow_down", [&m](DisplayObject&) { m.rt.set_frame_rate(1); });
    // One frame at 12 fps plus 1 ms, to be clearly past the tick at 83.3 ms. The handler runs on
    // that tick and sets 1 fps, which puts the next tick at 1083.3 ms.
    m.rt.advance_ms(1000 / 12.0 + 1);
    EXPECT_EQ(probe->current_frame(), 2);
    // Reaches 1074.3 ms, still short of that tick; the 20 ms after it reach 1094.3 ms and pass it.
    m.rt.advance_ms(990);
    EXPECT_EQ(probe->current_frame(), 2);
    m.rt.advance_ms(20);
    EXPECT_EQ(probe->current_frame(), 3);
}

// A held clip and what it holds stand still, their tick handlers wait, and a
// held timer keeps what was left of its delay; let go, all go on from there.
TEST(Clock, HeldObjectsAndTimersStandStillUntilLetGo) {
    TestMovie m;
    Clip& walker = *m.root->clip("walker");
    walker.goto_and_play(1);
    int ticks = 0;
    walker.bind_tick("count", [&ticks](DisplayObject&) { ++ticks; });
    std::vector<std::int64_t> fired;
    TimerId timer = m.rt.start_timer(1000, [&](TimerId) { fired.push_back(m.rt.frame_count()); });
    m.rt.advance_frames(6);  // half the delay
    const int frame = walker.current_frame();
    walker.set_held(true);
    m.rt.hold_timer(timer);
    // Far beyond the 500 ms the timer had left, so a hold that failed would show in `fired`.
    m.rt.advance_ms(30000);
    EXPECT_EQ(walker.current_frame(), frame);
    EXPECT_EQ(ticks, 6);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(m.rt.timer_running(timer)) << "held, not stopped";

    // The frame count is read afresh because the movie's clock went on during the hold; the
    // remaining 500 ms are six frames from here.
    const std::int64_t let_go_at = m.rt.frame_count();
    walker.set_held(false);
    m.rt.let_go_timer(timer);
    m.rt.advance_frames(6);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{let_go_at + 6})) << "the half it had left";
    EXPECT_EQ(ticks, 12);
    EXPECT_NE(walker.current_frame(), frame);
}

}  // namespace
}  // namespace hrx::test
