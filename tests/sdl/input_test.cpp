// Mouse input pushed into the window loop reaches the same handlers as the
// driver's taps, at any window size, and a drag moves the walker.

#include <algorithm>
#include <atomic>

#include "app/window_host.hpp"
#include "platform/headless/headless_platform.hpp"
#include "tests/sdl/sdl_fixture.hpp"

namespace hrx::test {
namespace {

// Where the 960 by 640 stage lies in a window: its scale, and the empty margin at the left and top
// in window pixels. wx and wy turn a stage point into the window point to click.
struct Letterbox {
    int width, height;
    double scale, left, top;
    double wx(double stage_x) const { return left + stage_x * scale; }
    double wy(double stage_y) const { return top + stage_y * scale; }
};

// The scale is the smaller of width / 960 and height / 640, and the rest is split into two
// margins. For 1280 by 800 that is 1.25, so the stage is 1200 wide and 40 is left on each side;
// stage point 150, 150 is clicked at 227.5, 187.5. The last size leaves 80 above and below.
const Letterbox kSizes[] = {{960, 640, 1, 0, 0}, {1280, 800, 1.25, 40, 0}, {960, 800, 1, 0, 80}};

// Keeps only the pointer lines and cuts off each line's first word, so that runs at different
// times can be compared.
std::vector<std::string> pointer_lines(const std::vector<std::string>& trace) {
    std::vector<std::string> out;
    for (auto& line : trace)
        for (const char* what : {" press ", " release ", " tap "})
            if (line.find(what) != std::string::npos) out.push_back(line.substr(line.find(' ') + 1));
    return out;
}

TEST(WindowInput, AClickReachesTheHandlerADriverTapReaches) {
    std::vector<std::string> tapped;
    {
        HeadlessPlatform platform;
        TestbedState state;
        Runtime rt(platform, HRX_TEST_DATA, 7);
        rt.register_code(make_testbed_code(state));
        // The 0 stands in the place of the first word that pointer_lines() cuts off; the space
        // after it also lets a line that begins with press, release or tap be found.
        rt.trace = [&](const std::string& line) { tapped.push_back("0 " + line); };
        rt.start_movie("test_movie");
        // Drops what starting the movie traced, leaving the tap alone.
        tapped.clear();
        rt.tap({150, 150});
        EXPECT_EQ(state.taps, 1);
    }
    // Two empty lists would compare equal below and prove nothing.
    ASSERT_FALSE(pointer_lines(tapped).empty());
    TempDir dir("click");
    for (const Letterbox& box : kSizes) {
        SdlMovie movie(dir.path);
        auto window = open_window(movie.rt, {.width = box.width, .height = box.height});
        ASSERT_TRUE(window);
        // Lets the window take in its own first events before the trace is cleared for the click.
        ASSERT_TRUE(window->run_until(movie.rt.now()));
        movie.trace.clear();
        push_mouse(window->sdl_window(), SDL_MOUSEBUTTONDOWN, box.wx(150), box.wy(150));
        push_mouse(window->sdl_window(), SDL_MOUSEBUTTONUP, box.wx(150), box.wy(150));
        ASSERT_TRUE(window->run_until(movie.rt.now() + ms(50)));
        EXPECT_EQ(movie.state.taps, 1) << box.width << "x" << box.height;
        EXPECT_EQ(pointer_lines(movie.trace), pointer_lines(tapped)) << box.width << "x" << box.height;
        EXPECT_EQ(movie.root->clip("button")->current_label(), "down");
    }
}

TEST(WindowInput, ATouchTapCountsOnce) {
    TempDir dir("touch");
    SdlMovie movie(dir.path);
    auto window = open_window(movie.rt);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->run_until(ms(100)));
    // A finger brings its own events and SDL's mouse events made from it.
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event finger{};
        finger.type = type;
        // SDL gives finger positions as fractions of the window, not in pixels.
        finger.tfinger.x = 150.0f / 960;
        finger.tfinger.y = 150.0f / 640;
        finger.tfinger.windowID = SDL_GetWindowID(window->sdl_window());
        SDL_PushEvent(&finger);
        // The mouse id marks the event as made from a touch. A window that took both kinds as
        // presses would count two taps.
        push_mouse(window->sdl_window(), type == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, 150, 150,
                   SDL_TOUCH_MOUSEID);
    }
    ASSERT_TRUE(window->run_until(ms(200)));
    EXPECT_EQ(movie.state.taps, 1);
}

TEST(WindowInput, APressWhoseReleaseWasLostDoesNotBlockTheNext) {
    TempDir dir("lost_release");
    SdlMovie movie(dir.path);
    auto window = open_window(movie.rt);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->run_until(ms(100)));
    // This press, away from the button, never gets its release. The next press has to replace it,
    // or the button's tap would be lost.
    push_mouse(window->sdl_window(), SDL_MOUSEBUTTONDOWN, 800, 400);
    push_mouse(window->sdl_window(), SDL_MOUSEBUTTONDOWN, 150, 150);
    push_mouse(window->sdl_window(), SDL_MOUSEBUTTONUP, 150, 150);
    ASSERT_TRUE(window->run_until(ms(200)));
    EXPECT_EQ(movie.state.taps, 1);
}

TEST(WindowInput, ADragMovesTheWalker) {
    TempDir dir("drag");
    // The window with both a scale and a margin, so a drag that skipped either conversion would
    // end in the wrong place.
    const Letterbox& box = kSizes[1];
    SdlMovie movie(dir.path);
    auto window = open_window(movie.rt, {.width = box.width, .height = box.height});
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->run_until(ms(100)));  // the window's own first events
    Clip* walker = movie.root->clip("walker");
    // The hero's circle sits 50, 50 into the walker at 100, 400.
    push_mouse(window->sdl_window(), SDL_MOUSEBUTTONDOWN, box.wx(150), box.wy(450));
    // Forty pointer events, one every 5 ms, as a finger sends them.
    struct Feed {
        SDL_Window* window;
        const Letterbox* box;
        // SDL runs timer callbacks on a thread of its own while the test reads the count, hence
        // the atomic.
        std::atomic<int> sent = 0;
    } feed{window->sdl_window(), &box};
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    SDL_TimerID timer = SDL_AddTimer(
        5,
        [](Uint32 interval, void* data) -> Uint32 {
            auto& f = *static_cast<Feed*>(data);
            ++f.sent;
            // The points run in a straight line from 150, 450 to 400, 470 on the stage. The tenth
            // is at 212.5, 455, and the fortieth is where the button is released below.
            push_mouse(f.window, SDL_MOUSEMOTION, f.box->wx(150 + 250 * f.sent / 40.0),
                       f.box->wy(450 + 20 * f.sent / 40.0));
            // Returning the interval runs the timer again; returning 0 after the fortieth event
            // ends it.
            return f.sent < 40 ? interval : 0;
        },
        &feed);
    std::int64_t frames = movie.rt.frame_count(), presented = window->frames_presented();
    ASSERT_TRUE(window->run_until(movie.rt.now() + ms(300)));
    // A busy machine may deliver the timer's events late: all of them are
    // taken in before the release.
    for (int waited = 0; feed.sent < 40 && waited < 100; ++waited)
        ASSERT_TRUE(window->run_until(movie.rt.now() + ms(50)));
    // The count goes up before the event is pushed, so a count of 40 may be seen just ahead of the
    // last event. One more run takes it in.
    ASSERT_TRUE(window->run_until(movie.rt.now() + ms(50)));
    EXPECT_TRUE(movie.state.dragging);
    // Redrawn with the frame ticks, not with every pointer event.
    EXPECT_LE(window->frames_presented() - presented, movie.rt.frame_count() - frames);
    // The callback holds a pointer to feed, a local of this test.
    SDL_RemoveTimer(timer);
    push_mouse(window->sdl_window(), SDL_MOUSEBUTTONUP, box.wx(400), box.wy(470));
    ASSERT_TRUE(window->run_until(movie.rt.now() + ms(200)));
    EXPECT_FALSE(movie.state.dragging);
    // The walker moves by as much as the pointer did, 250 and 20, from 100, 400 to 350, 420. It is
    // not moved to the pointer itself, since it was gripped 50, 50 inside. The tolerance allows
    // for rounding to window pixels.
    EXPECT_NEAR(walker->x(), 350, 1);
    EXPECT_NEAR(walker->y(), 420, 1);
}

TEST(WindowInput, WithPlayerInputOffAClickChangesNothing) {
    TempDir dir("no_input");
    SdlMovie movie(dir.path);
    auto window = open_window(movie.rt);
    ASSERT_TRUE(window);
    // The host drives the same window without player input: the click is dropped, yet the game
    // clock still reaches the time asked for.
    SdlWindowHost host(*window, movie.platform);
    push_mouse(window->sdl_window(), SDL_MOUSEBUTTONDOWN, 150, 150);
    push_mouse(window->sdl_window(), SDL_MOUSEBUTTONUP, 150, 150);
    ASSERT_TRUE(host.advance_to(movie.rt, ms(100)));
    EXPECT_EQ(movie.state.taps, 0);
    EXPECT_EQ(movie.rt.now(), ms(100));
}

TEST(WindowLoop, AStillScreenIsNotRedrawn) {
    TempDir dir("still");
    SdlMovie movie(dir.path);
    auto window = open_window(movie.rt);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->run_until(ms(500)));
    // Half a second in, the first picture is up; the count from here must stand still although
    // frame ticks go on.
    std::int64_t frames = window->frames_presented();
    EXPECT_GE(frames, 1);
    // Six frame ticks pass and nothing on the stage changes.
    ASSERT_TRUE(window->run_until(ms(1000)));
    EXPECT_EQ(window->frames_presented(), frames);
    EXPECT_GE(movie.rt.frame_count(), 11);
    movie.rt.tap({800, 400});  // the bell swings
    ASSERT_TRUE(window->run_until(ms(1400)));
    // More than one further picture is asked for, as the swing is an animation and not a single
    // change.
    EXPECT_GT(window->frames_presented(), frames + 1);
}

// Stops the clip and every clip below it. The kind is checked first because the cast to Clip is
// not checked itself.
void stop_all(Clip& clip) {
    clip.stop();
    for (auto& c : clip.children())
        if (c->kind() == ObjectKind::Clip) stop_all(static_cast<Clip&>(*c));
}

// An SDL timer's callback: a mouse event on the test movie's button.
template <Uint32 type>
Uint32 push_at_button(Uint32, void* window) {
    // The event type is a template argument because an SDL timer passes its callback a single
    // pointer, which is taken by the window. Returning 0 makes the timer fire once.
    push_mouse(static_cast<SDL_Window*>(window), type, 150, 150);
    return 0;
}

// Nothing moves: the loop sleeps through the frame ticks, which are counted
// all the same, until a timer is due; the timer fires at its time; a click
// wakes the loop at once and its picture shows with the next frame tick.
TEST(WindowLoop, AStillScreenSleepsUntilSomethingIsDue) {
    TempDir dir("sleep");
    SdlMovie movie(dir.path);
    auto window = open_window(movie.rt);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->run_until(ms(500)));
    stop_all(movie.rt.stage());
    // Stopped clips alone are not enough: a tick handler still bound would give the loop work at
    // every frame tick.
    movie.root->clip("walker")->unbind_tick("follow_pointer");
    struct Pass {
        Nanos at;
        bool presented;
    };
    std::vector<Pass> passes;
    // Notes each pass of the loop, drawn or not, so both the number of wakings and the time of a
    // picture can be checked.
    window->observe_frames([&](const SdlWindow::FrameWork& f) { passes.push_back({f.game_time, f.presented}); });
    Nanos fired = -1;
    movie.rt.start_timer(1200, [&](TimerId self) {
        fired = movie.rt.now();
        // The timer would otherwise repeat. Started at 500 ms with 1200 ms to go, it is due at
        // 1700.
        movie.rt.stop_timer(self);
    });
    ASSERT_TRUE(window->run_until(ms(2500)));
    EXPECT_EQ(fired, ms(1700));
    // The clock runs at 12 ticks a second, and 2.5 s make 30, slept through or not.
    EXPECT_EQ(movie.rt.frame_count(), 30) << "every frame tick of the 2.5 s is counted";
    // Waking with every frame tick would make 24 passes; a sleep taken for a
    // stall (the game clock held back) more than a few.
    EXPECT_LE(passes.size(), 4u);

    Nanos tapped_at = -1;
    // Notes the game time at which the tap arrives, next to the movie's own count of taps.
    movie.root->clip("button")->bind_tap("note_time", [&](DisplayObject&) { tapped_at = movie.rt.now(); });
    passes.clear();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    // The release most likely comes before the next frame tick: its picture
    // must wait for that tick, and only for it.
    SDL_TimerID press = SDL_AddTimer(300, push_at_button<SDL_MOUSEBUTTONDOWN>, window->sdl_window());
    SDL_TimerID release = SDL_AddTimer(310, push_at_button<SDL_MOUSEBUTTONUP>, window->sdl_window());
    // The click comes about 2800 ms into the game, with nothing else due before 4500. A loop that
    // slept on would handle it only at the end, so the limit of 3800 below tells the two apart.
    ASSERT_TRUE(window->run_until(ms(4500)));
    SDL_RemoveTimer(press);
    SDL_RemoveTimer(release);
    EXPECT_EQ(movie.state.taps, 1);
    EXPECT_LT(tapped_at, ms(3800)) << "the click came 0.3 s into a sleep of 2 s";
    auto shown =
        std::find_if(passes.begin(), passes.end(), [&](const Pass& p) { return p.presented && p.at >= tapped_at; });
    // The iterator is read below, so a run in which no picture followed the tap has to stop here.
    ASSERT_NE(shown, passes.end());
    // A frame tick comes about every 83 ms; the wider limit leaves room for a slow machine.
    EXPECT_LT(shown->at, tapped_at + ms(500)) << "the released button waits for the next frame tick only";
}

TEST(WindowLoop, FullScreenLetterboxesTheStageOnTheWholeDisplay) {
    TempDir dir("fullscreen");
    SdlMovie movie(dir.path);
    auto window = open_window(movie.rt, {.fullscreen = true});
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->run_until(ms(100)));
    SDL_DisplayMode mode;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
    // The smaller ratio fits the whole stage on the display. On 1920 by 1080 it is 1.6875, given
    // by the height.
    double scale = std::min(mode.w / 960.0, mode.h / 640.0);
    std::string error, png = dir.file("full.png");
    ASSERT_TRUE(window->save_window_picture(png, error)) << error;
    Picture pic(png);
    ASSERT_TRUE(pic.ok());
    // The saved picture holds the stage without its margins: 1620 by 1080 in that example, not the
    // full 1920.
    EXPECT_EQ(pic.width(), int(std::lround(960 * scale)));
    EXPECT_EQ(pic.height(), int(std::lround(640 * scale)));
}

TEST(WindowLoop, ClosingTheWindowOrExitingTheGameEndsTheRun) {
    TempDir dir("close");
    {
        SdlMovie movie(dir.path);
        auto window = open_window(movie.rt);
        ASSERT_TRUE(window);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        // Queued before the loop starts, so run_until_exit() has to find it and return.
        SDL_PushEvent(&quit);
        window->run_until_exit();
        EXPECT_TRUE(window->closed());
        // A closed window stays closed: a later run reports false and does not wait out the ten
        // seconds.
        EXPECT_FALSE(window->run_until(ms(10'000)));
    }
    SdlMovie movie(dir.path);
    auto window = open_window(movie.rt);
    ASSERT_TRUE(window);
    // The other way out, with the window left open: the game itself asks to exit from a timer 200
    // ms in.
    movie.rt.start_timer(200, [&](TimerId) { movie.rt.exit(); });
    window->run_until_exit();
    EXPECT_TRUE(movie.platform.exit_requested());
    EXPECT_LT(movie.rt.now(), ms(1000));
}

TEST(WindowLoop, KeysAndFocusReachTheGame) {
    TempDir dir("keys");
    SdlMovie movie(dir.path);
    std::vector<std::string> seen;
    movie.rt.on_key([&](Key k) { seen.push_back(k == Key::Back ? "back" : k == Key::Home ? "home" : "other"); });
    movie.rt.on_activate([&] { seen.push_back("activate"); });
    movie.rt.on_deactivate([&] { seen.push_back("deactivate"); });
    auto window = open_window(movie.rt);
    ASSERT_TRUE(window);
    auto key = [&](SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window->sdl_window());
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
    };
    auto window_event = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window->sdl_window());
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    auto app_event = [&](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    };
    // Escape and the back key both arrive as Back, and a key without a meaning of its own still
    // arrives, as another key.
    key(SDLK_ESCAPE);
    key(SDLK_AC_BACK);
    key(SDLK_AC_HOME);
    key(SDLK_a);
    window_event(SDL_WINDOWEVENT_FOCUS_LOST);
    app_event(SDL_APP_WILLENTERBACKGROUND);  // already inactive: no second deactivate
    app_event(SDL_APP_DIDENTERFOREGROUND);
    // The game became active again with the event before, so this one must not activate it a
    // second time.
    window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(window->run_until(ms(100)));
    EXPECT_EQ(seen, (std::vector<std::string>{"back", "back", "home", "other", "deactivate", "activate"}));
}

}  // namespace
// The reveal key is held: H or Space, or a second finger, which ends the
// first finger's press without a tap.
TEST(WindowInput, TheRevealKeyIsHeldByHSpaceOrASecondFinger) {
    // The steps a case is made of. A finger's steps are paired with mouse steps because SDL sends
    // both for a touch.
    enum Input { KeyDown, KeyUp, FingerDown, FingerUp, MouseDown, MouseUp };
    const struct {
        const char* what;
        SDL_Keycode key;
        // The inputs are pushed in this order before the loop runs again. key is read for the key
        // steps only, so it is 0 in the finger cases.
        std::vector<Input> inputs;
        std::vector<std::string> seen;
        int taps;  // of the button under the first finger
    } cases[] = {
        {"H", SDLK_h, {KeyDown, KeyUp}, {"down", "up"}, 0},
        {"Space", SDLK_SPACE, {KeyDown, KeyUp}, {"down", "up"}, 0},
        {"another key", SDLK_a, {KeyDown, KeyUp}, {}, 0},
        {"one finger", 0, {FingerDown, MouseDown, FingerUp, MouseUp}, {}, 1},
        {"two fingers", 0, {FingerDown, MouseDown, FingerDown, FingerUp, FingerUp, MouseUp}, {"down", "up"}, 0},
    };
    for (const auto& c : cases) {
        TempDir dir("reveal");
        SdlMovie movie(dir.path);
        std::vector<std::string> seen;
        // Other keys are left out of the list, which is why the case with another key expects it
        // empty.
        movie.rt.on_key([&](Key k) {
            if (k == Key::Reveal) seen.push_back("down");
        });
        movie.rt.on_key_up([&](Key k) {
            if (k == Key::Reveal) seen.push_back("up");
        });
        auto window = open_window(movie.rt);
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->run_until(ms(100)));
        for (Input in : c.inputs) {
            SDL_Event e{};
            if (in == MouseDown || in == MouseUp) {
                push_mouse(window->sdl_window(), in == MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, 150, 150,
                           SDL_TOUCH_MOUSEID);
                continue;
            }
            if (in == KeyDown || in == KeyUp) {
                e.type = in == KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
                e.key.windowID = SDL_GetWindowID(window->sdl_window());
                e.key.keysym.sym = c.key;
            } else {
                // Both fingers carry the same id, 0, and the same place, so the second is known
                // only by coming down before the first has gone up.
                e.type = in == FingerDown ? SDL_FINGERDOWN : SDL_FINGERUP;
                e.tfinger.x = 150.0f / 960;
                e.tfinger.y = 150.0f / 640;
                e.tfinger.windowID = SDL_GetWindowID(window->sdl_window());
            }
            SDL_PushEvent(&e);
        }
        ASSERT_TRUE(window->run_until(ms(200)));
        EXPECT_EQ(seen, c.seen) << c.what;
        // With one finger the button gets its tap. With two the press has already been ended, so
        // the mouse release that follows must not count as one.
        EXPECT_EQ(movie.state.taps, c.taps) << c.what;
    }
}

}  // namespace hrx::test
