// Frames, frame scripts, gotos, children on the timeline and the order of
// events within one frame tick, shown on the test movie.

#include <optional>

#include "tests/engine/test_movie_fixture.hpp"

namespace hrx::test {
namespace {

// Each test builds its own TestMovie, moves clips by gotos, taps or frame ticks, and checks what
// came of it. The first three compare the whole recorded trace with a stored file through
// expect_trace, so a change in the order of traced events shows as a difference; the others assert
// on frames, labels, children and faults directly. Handlers capture the TestMovie by reference,
// which holds because it owns the runtime that calls them.
std::string kid_state(const Clip& probe) { return probe.clip("kid") ? "a kid" : "no kid"; }

// A playing probe from creation through its wrap: children built before the
// parent's script, one kid instance across frames 2 to 5, a fresh one on
// re-entry, per-frame tick handlers after the advance and before the build.
TEST(Timeline, PlayThroughTrace) {
    TestMovie m;
    m.note("start");
    auto probe = m.add("PROBE", "probe", 700, 220);
    // Notes from the handler go into the same list as the runtime's own trace lines, so the stored
    // trace fixes where tick handlers run relative to frame scripts and the building of the kid.
    probe->bind_tick("watch", [&m](DisplayObject& o) {
        auto& p = static_cast<Clip&>(o);
        m.note("watch sees frame " + std::to_string(p.current_frame()) + ", " + kid_state(p));
    });
    // The probe has 8 frames, so from frame 1 the seventh tick reaches frame 8, the eighth wraps
    // to frame 1 and the tenth stands on frame 3, far enough into the second pass to show the new
    // kid.
    m.rt.advance_frames(10);
    expect_trace("play_through", m.trace());
}

// Art actions before code scripts, a goto from a frame script running at
// once and nested, a goto to the current frame only setting play.
TEST(Timeline, ActionsAndNestedGotoTrace) {
    TestMovie m;
    auto looper = m.add("LOOPER", "looper", 700, 20);
    auto gate = m.add("GATE", "gate", 800, 20);
    m.rt.advance_frames(1);
    // Noted before the goto, so a script line caused by it would stand right after this one in the
    // trace.
    m.note("gate plays from shut, the frame it stands on");
    gate->goto_and_play("shut");
    m.rt.advance_frames(4);
    // Puts the gate's final label, frame and play state into the trace, so the stored file checks
    // them along with the events.
    m.note("gate rests at " + gate->current_label() + ", frame " + std::to_string(gate->current_frame()) +
           (gate->playing() ? ", playing" : ", stopped"));
    expect_trace("actions_and_goto", m.trace());
}

// Frames, taps and timers interleaved on one clock: a tap between frames
// starts the bell, which rings through its frames and wraps to its resting
// frame 1; a delay timer sends the probe on from its handler.
TEST(Timeline, SessionTrace) {
    TestMovie m;
    auto probe = m.add("PROBE", "probe", 700, 220);
    Clip* bell = m.root->clip("bell");
    bell->bind_tick("watch", [&m](DisplayObject& o) {
        auto& b = static_cast<Clip&>(o);
        m.note("bell at frame " + std::to_string(b.current_frame()) + " \"" + b.current_label() + "\"" +
               (b.playing() ? " playing" : " stopped"));
    });
    // The handler stops its own timer, so the probe is sent to c once and no later firing can move
    // it again. Capturing the shared pointer by value keeps the probe alive for as long as the
    // handler is pending.
    m.rt.start_timer(250, [&m, probe](TimerId self) {
        m.note("delay over: probe to c");
        m.rt.stop_timer(self);
        probe->goto_and_stop("c");
    });
    m.rt.advance_frames(1);
    m.note("tap the bell");
    // Taps are given as points, not clip names, so moving the bell or the button in the movie
    // would make them miss.
    m.rt.tap({800, 400});
    m.rt.advance_frames(3);
    m.note("tap the button");
    m.rt.tap({150, 150});
    m.rt.advance_frames(4);
    expect_trace("session", m.trace());
}

// One row of GotoRules: the probe stands on `from`, playing or not, `go` runs one goto, and the
// scripts it ran, the frame and the play state are compared.
struct GotoCase {
    const char* what;
    int from;
    bool playing_before;
    std::function<void(Clip&)> go;
    std::vector<std::string> scripts;  // trace lines of scripts run by the goto
    int frame_after;
    bool playing_after;
    // A row that sets this expects exactly one fault, all others none.
    bool fault = false;
};

TEST(Timeline, GotoRules) {
    // The probe's kid lives in spans, and its script comes before the probe's own. From frame 3 to
    // c, which is frame 7, a kid of another span is built, hence "script kid 1" and then "script
    // probe 7". From 3 to 4 the kid is already there and frame 4 has no script, so nothing runs.
    const std::vector<GotoCase> cases = {
        {"stop on the current frame runs nothing", 3, true, [](Clip& c) { c.goto_and_stop(3); }, {}, 3, false},
        {"play on the current frame runs nothing", 3, false, [](Clip& c) { c.goto_and_play(3); }, {}, 3, true},
        {"current frame by its label runs nothing", 7, true, [](Clip& c) { c.goto_and_stop("c"); }, {}, 7, false},
        {"another frame runs its script",
         3,
         false,
         [](Clip& c) { c.goto_and_stop("c"); },
         {"script kid 1", "script probe 7"},
         7,
         false},
        {"entering a new span builds before the script",
         8,
         false,
         [](Clip& c) { c.goto_and_play(2); },
         {"script kid 1", "script probe 2"},
         2,
         true},
        {"an unscripted frame runs nothing", 3, false, [](Clip& c) { c.goto_and_play(4); }, {}, 4, true},
        {"back to frame 1 runs its script", 8, true, [](Clip& c) { c.goto_and_stop(1); }, {"script probe 1"}, 1, false},
        {"an unknown label is a fault, the clip stays",
         3,
         true,
         [](Clip& c) { c.goto_and_stop("nowhere"); },
         {},
         3,
         true,
         true},
        {"a frame past the end is a fault, the clip stays",
         3,
         false,
         [](Clip& c) { c.goto_and_play(9); },
         {},
         3,
         false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh movie for each row keeps kids, frames and untaken faults of one row out of the
        // next.
        TestMovie m;
        auto probe = m.add("PROBE", "probe", 700, 220);
        probe->goto_and_stop(c.from);
        // goto_and_stop has just left the probe stopped, so only rows that start out playing need
        // this call.
        if (c.playing_before) probe->play();
        std::vector<std::string> scripts;
        // Replaces the fixture's trace only now, which leaves out the scripts run by creating the
        // probe and moving it to its start frame. rfind with position 0 matches a prefix only.
        m.rt.trace = [&](const std::string& l) {
            if (l.rfind("script ", 0) == 0) scripts.push_back(l);
        };
        c.go(*probe);
        EXPECT_EQ(scripts, c.scripts);
        EXPECT_EQ(probe->current_frame(), c.frame_after);
        EXPECT_EQ(probe->playing(), c.playing_after);
        // Nothing took the faults earlier, so one raised while setting up the row would be counted
        // here too.
        EXPECT_EQ(m.rt.take_faults().size(), c.fault ? 1u : 0u);
    }
}

TEST(Timeline, CurrentLabelIsTheNearestLabelledFrameBefore) {
    struct Case {
        const char* cls;
        int frame;
        const char* label;
    };
    // Each label is tried at both ends of its reach: action1 starts at frame 2 and still holds at
    // 10, action2 takes over at 11 and holds at 19. PULSE has no label before frame 2, which gives
    // an empty string.
    const Case cases[] = {
        {"WALKER", 1, "no_action"}, {"WALKER", 2, "action1"}, {"WALKER", 10, "action1"}, {"WALKER", 11, "action2"},
        {"WALKER", 19, "action2"},  {"WALKER", 20, "end"},    {"PULSE", 1, ""},          {"PULSE", 2, "beat"},
    };
    TestMovie m;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " frame " + std::to_string(c.frame));
        // These clips are never put on the stage, so the label has to follow from the goto alone,
        // without a tick.
        auto clip = m.rt.create_clip(*m.rt.movie("test_movie"), c.cls);
        clip->goto_and_stop(c.frame);
        EXPECT_EQ(clip->current_label(), c.label);
    }
}

TEST(Timeline, WalkerPlayedFromALabelRestsAtItsSegmentEndKeepingTheLabel) {
    TestMovie m;
    Clip* walker = m.root->clip("walker");
    walker->goto_and_play("action1");
    // Frame 10 is eight frames after action1 at frame 2, so twenty ticks leave ample room to see a
    // walker that failed to stop.
    m.rt.advance_frames(20);
    EXPECT_EQ(walker->current_frame(), 10);
    EXPECT_EQ(walker->current_label(), "action1");
    EXPECT_FALSE(walker->playing());
}

TEST(Timeline, ChildInstancePersistsAcrossItsSpanAndIsFreshOnReentry) {
    TestMovie m;
    auto probe = m.add("PROBE", "probe", 700, 220);
    probe->goto_and_stop(2);
    // A weak pointer watches the first kid without owning it; a shared one would keep it alive and
    // the expired() check below would fail.
    std::weak_ptr<DisplayObject> first = probe->find_shared("kid");
    for (int frame : {3, 4, 5}) {
        probe->goto_and_stop(frame);
        EXPECT_EQ(probe->find_shared("kid"), first.lock()) << "frame " << frame;
    }
    probe->goto_and_stop(6);
    EXPECT_EQ(probe->find("kid"), nullptr);
    EXPECT_TRUE(first.expired()) << "the kid left with its span";
    probe->goto_and_stop(3);
    ASSERT_NE(probe->find("kid"), nullptr);
    // One kid came from the first goto to frame 2 and one from coming back to frame 3, although
    // frame 3 had been visited before.
    EXPECT_EQ(m.state.kids_built, 2);
    probe->goto_and_stop(7);
    EXPECT_EQ(m.state.kids_built, 3) << "a new key of another span builds another kid";
}

TEST(Timeline, TweensMixKeysOfOneSpanAndCodeKeepsWhatItSets) {
    TestMovie m;
    Clip* walker = m.root->clip("walker");
    auto* hero = walker->find("hero");
    walker->goto_and_stop(6);
    EXPECT_DOUBLE_EQ(hero->x(), 100);
    walker->goto_and_stop(11);
    EXPECT_DOUBLE_EQ(hero->scale_x(), 1.5);
    EXPECT_EQ(walker->find("hero"), hero) << "one span from frame 1 to 20";

    auto probe = m.add("PROBE", "probe", 700, 220);
    probe->goto_and_stop(3);
    EXPECT_DOUBLE_EQ(probe->find("kid")->x(), 20);
    EXPECT_DOUBLE_EQ(probe->find("kid")->alpha(), 0.75);
    // Frames 3 and 4 share a span, so the kid read after the next goto is the one written to here.
    probe->find("kid")->set_x(5);
    probe->goto_and_stop(4);
    EXPECT_DOUBLE_EQ(probe->find("kid")->x(), 5);
    EXPECT_DOUBLE_EQ(probe->find("kid")->alpha(), 0.75) << "once code sets any of it, the transform is the code's";
}

TEST(Timeline, AddingAShownChildOnlyBringsItToTheTop) {
    TestMovie m;
    auto a = m.add("KID", "a", 0, 0);
    auto b = m.add("KID", "b", 0, 0);
    // The stage holds a, then b; adding a again has to move it past b instead of listing it twice.
    m.rt.stage().add_child(a);
    EXPECT_EQ(names_of(m.rt.stage().children()), (std::vector<std::string>{"TestRoot", "b", "a"}));
    // The local pointer keeps b alive after its removal, so it can still be asked whether it is on
    // the stage.
    m.rt.stage().remove_child(*b);
    EXPECT_FALSE(b->on_stage());
    EXPECT_TRUE(m.root->find("walker")->is_under(*m.root));
    EXPECT_FALSE(m.root->is_under(*m.root->clip("walker")));
}

TEST(Timeline, AClipTakenOffTheDisplayDuringATickRunsNothingMore) {
    TestMovie m;
    auto probe = m.add("PROBE", "probe", 700, 220);
    // Removes the probe from within its own tick handler, while the runtime is still working on
    // that frame; the local `probe` keeps the clip alive for the checks.
    probe->bind_tick("leave", [&m](DisplayObject& o) { m.rt.stage().remove_child(o); });
    m.rt.advance_frames(1);
    EXPECT_EQ(probe->current_frame(), 2) << "it advanced before it was taken off";
    EXPECT_EQ(probe->find("kid"), nullptr);
    EXPECT_EQ(m.state.kids_built, 0);
    // The f1 lines end with the probe's handler: no kid is built and no script of frame 2 runs.
    // Frame 1's script line says PROBE because it ran before add() gave the clip its name.
    EXPECT_EQ(m.trace(),
              "f0 script TestRoot 1\nf0 -- add probe (PROBE)\nf0 script pulse 1\nf0 script PROBE 1\n"
              "f0   probe sees no kid\nf1 tick walker follow_pointer\nf1 tick probe leave\n");
}

TEST(Timeline, AnAncestorCannotBecomeAChild) {
    TestMovie m;
    Clip* walker = m.root->clip("walker");
    // The root already holds the walker, so this call would close a cycle in the display tree. It
    // has to be refused with one fault, leaving the root under the stage.
    walker->add_child(m.root);
    EXPECT_EQ(m.root->parent(), &m.rt.stage());
    EXPECT_EQ(m.rt.take_faults().size(), 1u);
    // One more tick shows that the tree can still be walked after the refused call.
    m.rt.advance_frames(1);
}

}  // namespace
}  // namespace hrx::test
