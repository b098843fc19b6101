// A session played in the window and recorded replays through the driver,
// headless and in a window, to the same final state.

#include <fstream>
#include <sstream>

#include "app/window_host.hpp"
#include "automation/driver.hpp"
#include "automation/headless_host.hpp"
#include "platform/headless/headless_platform.hpp"
#include "tests/sdl/sdl_fixture.hpp"

namespace hrx::test {
namespace {

// Compared field by field for exact equality, the doubles included, so the walker must end on the
// very same values. Trace lines start with a frame number, so an event that comes a frame late
// shows up even when the end positions agree.
struct FinalState {
    std::string button, bell;
    double walker_x, walker_y;
    int taps;
    std::int64_t frames;
    std::vector<std::string> trace;
};

// Call it while the runtime and the root are still alive: labels and positions are read from the
// live clips, and just the trace is handed over as a finished list.
FinalState state_of(Runtime& rt, Clip& root, const TestbedState& s, std::vector<std::string> trace) {
    return {root.clip("button")->current_label(),
            root.clip("bell")->current_label(),
            root.clip("walker")->x(),
            root.clip("walker")->y(),
            s.taps,
            rt.frame_count(),
            std::move(trace)};
}

// EXPECT instead of ASSERT, so one run lists all the fields that differ.
void expect_same(const FinalState& a, const FinalState& b) {
    EXPECT_EQ(a.button, b.button);
    EXPECT_EQ(a.bell, b.bell);
    EXPECT_EQ(a.walker_x, b.walker_x);
    EXPECT_EQ(a.walker_y, b.walker_y);
    EXPECT_EQ(a.taps, b.taps);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.trace, b.trace);
}

// The player's session: taps on the button and the bell, a drag of the
// walker, the Back key, the window losing and regaining focus.
FinalState record_session(const std::string& path) {
    TempDir store("record_store");
    // The same seed goes to the movie here and to the window's options below. The script has to
    // open with it, because a replay builds its runtime from the seed the driver passes on.
    SdlMovie movie(store.path, 4242);
    {
        // The window lives in this inner block, so it is gone before the state is read and before
        // the caller opens the script.
        auto window = open_window(movie.rt, {.width = 1280, .height = 800, .record_path = path, .seed = 4242});
        // An empty state has zero taps, which stops the caller at its check for one tap.
        if (!window) return {};
        SDL_Window* w = window->sdl_window();
        // Stage points to window pixels. 1280 by 800 fits the 960 by 640 stage at min(1.333, 1.25)
        // = 1.25, which makes it 1200 wide and leaves a band of 40 on the left. Stage (150, 150)
        // becomes (227.5, 187.5) and is pushed as (228, 188).
        auto at = [](double x, double y) { return std::pair{40 + x * 1.25, y * 1.25}; };
        auto click = [&](double x, double y) {
            auto [wx, wy] = at(x, y);
            push_mouse(w, SDL_MOUSEBUTTONDOWN, wx, wy);
            push_mouse(w, SDL_MOUSEBUTTONUP, wx, wy);
        };
        // Targets are points in time, not durations, so they have to grow through the session.
        window->run_until(ms(130));
        click(150, 150);
        window->run_until(ms(260));
        click(800, 400);
        // No run separates the bell's click from this press, so both wait in the queue for the run
        // to 390 ms.
        auto [px, py] = at(150, 450);
        push_mouse(w, SDL_MOUSEBUTTONDOWN, px, py);
        window->run_until(ms(390));
        // Four moves, at 390, 480, 570 and 660 ms, each followed by a run of 90 ms. The last, with
        // i = 4, lands on (150 + 160, 450 - 40) = (310, 410), where the button is then lifted.
        for (int i = 1; i <= 4; ++i) {
            auto [mx, my] = at(150 + 40 * i, 450 - 10 * i);
            push_mouse(w, SDL_MOUSEMOTION, mx, my);
            window->run_until(ms(390 + 90 * i));
        }
        auto [rx, ry] = at(310, 410);
        push_mouse(w, SDL_MOUSEBUTTONUP, rx, ry);
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&e);
        // SDL_PushEvent copies the event, so one variable serves for several; clearing it keeps
        // key fields out of the window event.
        e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(w);
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
        e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        SDL_PushEvent(&e);
        window->run_until(ms(1200));
        // Queued before run_until_exit, which needs a reason to return.
        e = {};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        window->run_until_exit();
    }
    return state_of(movie.rt, *movie.root, movie.state, movie.trace);
}

// The platform and the state are declared ahead of the runtime that uses them, so they are
// destroyed after it.
struct Replay {
    HeadlessPlatform platform;
    TestbedState state;
    std::unique_ptr<Runtime> rt;
    std::shared_ptr<Clip> root;
    std::vector<std::string> trace;

    // The callback holds `this`, so the Replay must stay in place for as long as the driver may
    // call it. No runtime exists until then, as the seed comes with the call.
    StartGame starter() {
        return [this](std::uint64_t seed) {
            rt = std::make_unique<Runtime>(platform, HRX_TEST_DATA, seed);
            rt->register_code(make_testbed_code(state));
            // Set before start_movie, so that lines traced while the movie starts are kept, as
            // they are in SdlMovie.
            rt->trace = [this](const std::string& line) {
                trace.push_back(std::to_string(rt->frame_count()) + " " + line);
            };
            root = rt->start_movie("test_movie");
            return DrivenGame{rt.get(), root, &state};
        };
    }
};

// A file that cannot be opened gives an empty string, which then fails the check on the script's
// first words.
std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(RecordReplay, ARecordedSessionReplaysToTheSameState) {
    TempDir dir("replay");
    std::string script = dir.file("session.txt");
    FinalState recorded = record_session(script);
    // Without these two checks a session whose input had no effect could still replay to an equal
    // state.
    ASSERT_EQ(recorded.taps, 1);
    ASSERT_NE(recorded.walker_x, 100) << "the drag moved the walker";
    std::string text = read_file(script);
    EXPECT_EQ(text.rfind("seed 4242\nadvance_to ", 0), 0u) << text;
    // The newlines on both sides make each entry match a whole line, so "150 150" cannot pass for
    // "150 1500".
    for (const char* line : {"\npress_at 150 150\n", "\nrelease_at 800 400\n", "\nmove_to 310 410\n", "\nkey back\n",
                             "\ndeactivate\n", "\nactivate\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;

    Replay headless;
    HeadlessHost host(headless.platform);
    std::ostringstream out, err;
    Driver driver(host, headless.starter(), 1, out, err);
    std::ifstream in(script);
    ASSERT_EQ(driver.run(in, script), exit_ok) << err.str();
    expect_same(state_of(*headless.rt, *headless.root, headless.state, headless.trace), recorded);

    // In a window the replay runs in real time and the player's input is off.
    TempDir store("replay_store");
    // A store folder of its own, so nothing the recorded session saved can reach this replay.
    SdlPlatform platform(SdlPlatform::Options{store.path, {}});
    TestbedState state;
    std::unique_ptr<Runtime> rt;
    std::shared_ptr<Clip> root;
    std::vector<std::string> trace;
    // Declared after the runtime, and the host after the window, so they are destroyed in the
    // order host, window, runtime.
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlWindowHost> window_host;
    StartGame start = [&](std::uint64_t seed) {
        rt = std::make_unique<Runtime>(platform, HRX_TEST_DATA, seed);
        rt->register_code(make_testbed_code(state));
        rt->trace = [&](const std::string& line) { trace.push_back(std::to_string(rt->frame_count()) + " " + line); };
        root = rt->start_movie("test_movie");
        window = open_window(*rt);
        window_host = std::make_unique<SdlWindowHost>(*window, platform);
        return DrivenGame{rt.get(), root, &state};
    };
    // The driver wants a host when it is built, but the window's host can exist only after `start`
    // has made a runtime. This one keeps a reference to the still empty pointer and follows it at
    // each call, so its methods may be called only after `start`.
    struct LateHost : DriverHost {
        std::unique_ptr<SdlWindowHost>& host;
        explicit LateHost(std::unique_ptr<SdlWindowHost>& h) : host(h) {}
        bool advance_to(Runtime& r, Nanos t) override { return host->advance_to(r, t); }
        bool screenshot(Runtime& r, const std::string& p, std::string& e) override { return host->screenshot(r, p, e); }
        std::vector<std::string> opened_urls() const override { return host->opened_urls(); }
    } late(window_host);
    std::ostringstream wout, werr;
    Driver window_driver(late, start, 1, wout, werr);
    // A fresh stream, because the first replay has read the other one to its end.
    std::ifstream again(script);
    ASSERT_EQ(window_driver.run(again, script), exit_ok) << werr.str();
    expect_same(state_of(*rt, *root, state, trace), recorded);
}

}  // namespace
}  // namespace hrx::test
