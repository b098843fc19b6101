// The game in its window, in real time: the win path of every scene that has
// one (tests/scenes/sceneNN/win_path.txt in order, joined as in
// tests/support/win_paths.hpp), from the main menu through the intro; or one
// screen at rest. Reports per part of the run (menu, intro, each scene): its
// play time, CPU per second of play, the frame work's median, 99th percentile
// and maximum in ms, pictures presented, the mean share of the stage each
// redrew, the longest frame work of a scene's first three seconds, the
// process's peak memory so far, and how long after the part began its first
// picture was shown and how many passes of the window loop ran a frame tick
// or presented; then start-up to the first frame and peak memory.
//
// Usage: bench_sdl_play play [--check] [--texture] [--startup-timeline]
//                                          the win paths
//        bench_sdl_play rest menu|scene SECONDS [SCENE] [--texture] [--startup-timeline]
//                                          SCENE: scene_01 unless named
// --texture shows the picture through a renderer's texture, as on a phone,
// where the window would otherwise use its own surface. --startup-timeline
// prints when each step of the start-up ended, in ms from the process's
// start, up to the first presented frame. --check compares
// every presented picture with a whole redraw as well, and what the screen
// shows, read back from the display server (X11), at seeded random moments
// and at each win panel (slower; its timings then mean little).

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_units.hpp"
#include "app/window_host.hpp"
#include "automation/driver.hpp"
#include "bench/sdl/bench_clock.hpp"
#include "game/interaction/game_code.hpp"
#include "game/shell/game.hpp"
#include "platform/imaging/image_decoder.hpp"
#include "platform/sdl/display_probe.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "tests/support/win_paths.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr hrx::Nanos kEntryWindow = 3'000'000'000;

bool starts_with(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

std::string rest_script(const std::string& where, double seconds) {
    std::string wait = "advance " + std::to_string(static_cast<long long>(seconds * 1000)) + "\n";
    std::string menu = "until GameTimeline label main_screen within 2000\n";
    if (where == "menu") return menu + wait;
    return menu +
           "tap load_game_btn\nuntil scene_connection_screen on_stage within 2000\n"
           "tap scene_connection_screen\n" +
           wait;
}

std::string part_of(const std::string& label) {
    if (label.empty()) return "start";
    if (label == "main_screen") return "menu";
    if (starts_with(label, "intro") || label == "gui_stuff") return "intro";
    return label;
}

long peak_kib() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Steps of the start-up, each stamped as it ends.
struct Timeline {
    bool shown = false;
    bool done = false;      // at the first presented frame
    double origin_ms = -1;  // since the process started, at the first stamp
    Clock::time_point origin;
    std::vector<std::pair<std::string, double>> steps;

    void stamp(const char* step) {
        if (!shown || done) return;
        if (origin_ms < 0) {
            origin_ms = hrx::bench::ms_since_process_start();
            origin = Clock::now();
        }
        steps.emplace_back(step, origin_ms + std::chrono::duration<double, std::milli>(Clock::now() - origin).count());
    }
    void print() const {
        double before = 0;
        for (const auto& [step, at] : steps) {
            std::printf("  %-34s %7.1f ms  (+%.1f)\n", step.c_str(), at, at - before);
            before = at;
        }
    }
};

struct Part {
    std::string name;
    hrx::Nanos game_start = 0, game_end = 0;
    double cpu_start = 0, cpu_end = 0;
    std::vector<double> work;
    double entry_max = 0;
    long long presented = 0;
    double redrawn = 0;          // sum of the shares of the stage redrawn
    double peak_mib = 0;         // the process's peak so far, at the part's end
    double shown_after_ms = -1;  // game time from the part's start to its first picture
    double cpu_at_shown = 0;
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

// Everything measured over the runs of one program.
struct Measure {
    hrx::bench::Report report;
    Timeline timeline;
    bool check = false;
    bool first = true;
    std::vector<Part> parts;
    std::string mismatch;
    long long checked = 0;
    // The screen read back from the display server at seeded random moments
    // and at each win panel's first picture.
    std::mt19937 moments{1};
    hrx::Inspector* inspector = nullptr;
    bool win_panel_shown = false;
    long long screens_checked = 0, win_panels_checked = 0;

    void frame(const hrx::SdlWindow::FrameWork& f, hrx::SdlWindow& window, const std::string& label) {
        if (f.presented && first) {
            timeline.stamp("first frame presented");
            timeline.done = true;
            report.first_frame();
            first = false;
        }
        std::string name = part_of(label);
        double cpu = hrx::bench::cpu_ms();
        if (parts.empty() || parts.back().name != name || parts.back().cpu_end > 0) {
            end_part(f.game_time, cpu);
            parts.push_back({name, f.game_time, 0, cpu, 0, {}, 0, 0, 0});
        }
        Part& p = parts.back();
        p.work.push_back(f.work_ms);
        p.presented += f.presented;
        if (f.presented && p.shown_after_ms < 0) {
            p.shown_after_ms = (f.game_time - p.game_start) / 1e6;
            p.cpu_at_shown = hrx::bench::cpu_ms();
        }
        if (f.presented) p.redrawn += f.redrawn_share;
        if (f.game_time - p.game_start < kEntryWindow) p.entry_max = std::max(p.entry_max, f.work_ms);
        if (check && f.presented) check_picture(f.game_time, window, name);
    }
    void check_picture(hrx::Nanos game_time, hrx::SdlWindow& window, const std::string& part) {
        ++checked;
        note(game_time, part, "", window.check_picture());
        if (std::uniform_int_distribution<int>(0, 7)(moments) != 0) return;
        ++screens_checked;
        note(game_time, part, "the screen: ", window.check_screen());
    }
    // After each step of a script: a win panel that appeared is put on the
    // screen at once (the script may leave it before a frame tick shows it)
    // and the screen read back.
    void check_win_panel(hrx::Nanos game_time, hrx::SdlWindow& window) {
        hrx::DisplayObject* panel = inspector ? inspector->field_object("win_panel") : nullptr;
        bool shown = panel && hrx::shown(*panel);
        bool appeared = shown && !win_panel_shown;
        win_panel_shown = shown;
        if (!check || !appeared) return;
        ++screens_checked;
        ++win_panels_checked;
        note(game_time, "a win panel", "the win panel on the screen: ", window.show_and_check_screen());
    }
    void note(hrx::Nanos game_time, const std::string& part, const char* what, const std::string& diff) {
        if (!diff.empty() && mismatch.empty())
            mismatch = "at " + std::to_string(game_time / 1'000'000) + " ms (" + part + "): " + what + diff;
    }
    void end_part(hrx::Nanos game_time, double cpu) {
        if (parts.empty() || parts.back().cpu_end > 0) return;
        parts.back().game_end = game_time;
        parts.back().cpu_end = cpu;
        parts.back().peak_mib = peak_kib() / 1024.0;
    }
};

// The driver's host, made once the driver starts the game.
struct DeferredHost : hrx::DriverHost {
    std::unique_ptr<hrx::SdlWindowHost> inner;
    hrx::SdlWindow* window = nullptr;
    Measure* measure = nullptr;
    bool advance_to(hrx::Runtime& r, hrx::Nanos t) override {
        bool ok = inner->advance_to(r, t);
        measure->check_win_panel(r.now(), *window);
        return ok;
    }
    bool screenshot(hrx::Runtime& r, const std::string& path, std::string& error) override {
        return inner->screenshot(r, path, error);
    }
    std::vector<std::string> opened_urls() const override { return inner->opened_urls(); }
};

// One run in a game of its own, from a save naming `saved_scene` if set.
int play(const hrx::test::WinPathRun& run, const hrx::WindowOptions& options, hrx::MovieReadAhead& movie_read,
         Measure& m) {
    fs::path store = fs::temp_directory_path() / ("hrx_bench_play_" + std::to_string(getpid()));
    fs::remove_all(store);
    fs::create_directories(store);
    if (!run.saved_scene.empty())
        std::ofstream(store / "HRX.store.json")
            << R"({"save_game_state":"saved","save_scene_name":")" << run.saved_scene << "\"}";
    hrx::SdlPlatform platform(hrx::SdlPlatform::Options{store, {}, hrx::picture_cache_folder()});
    m.timeline.stamp("platform (audio device) opened");
    std::unique_ptr<hrx::game::Game> game;
    std::unique_ptr<hrx::Runtime> rt;
    std::unique_ptr<hrx::SdlWindow> window;
    std::shared_ptr<hrx::Clip> root;
    DeferredHost host;
    auto start = [&](std::uint64_t seed) {
        rt = std::make_unique<hrx::Runtime>(platform, HRX_SOURCE_DIR "/assets", seed);
        movie_read.give_to(*rt);
        const auto& units = hrx::scene_units();
        m.timeline.stamp("scene units made (waited for)");
        hrx::Inspector& inspector = hrx::game::register_game(*rt, game, units);
        m.inspector = &inspector;
        m.timeline.stamp("game code declared");
        root = rt->start_movie(hrx::game::kMovie);
        m.timeline.stamp("movie checked, frame 1 run");
        std::string error;
        window = hrx::SdlWindow::open(*rt, options, error);
        if (!window) throw std::runtime_error(error);
        m.timeline.stamp("window opened");
        window->observe_frames([&](const hrx::SdlWindow::FrameWork& f) { m.frame(f, *window, root->current_label()); });
        host.inner = std::make_unique<hrx::SdlWindowHost>(*window, platform);
        host.window = window.get();
        host.measure = &m;
        return hrx::DrivenGame{rt.get(), root, &inspector};
    };
    std::ostringstream answers;
    hrx::Driver driver(host, start, 1, answers, std::cerr);
    std::istringstream in(run.script);
    int code = driver.run(in, run.saved_scene.empty() ? "win paths" : "win paths from " + run.saved_scene);
    if (rt) m.end_part(rt->now(), hrx::bench::cpu_ms());
    m.inspector = nullptr;
    host.inner.reset();
    window.reset();
    fs::remove_all(store);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    Measure m;
    std::vector<std::string> args(argv + 1, argv + argc);
    bool rest = !args.empty() && args[0] == "rest";
    auto take_flag = [&](const char* flag) {
        auto at = std::find(args.begin(), args.end(), flag);
        if (at == args.end()) return false;
        args.erase(at);
        return true;
    };
    m.check = take_flag("--check");
    m.timeline.shown = take_flag("--startup-timeline");
    hrx::WindowOptions options;
    options.texture = take_flag("--texture");
    if (args.empty() || (rest && args.size() < 3)) {
        std::cerr
            << "usage: bench_sdl_play play [--check] [--texture] [--startup-timeline] | rest menu|scene SECONDS [SCENE] "
               "[--texture] [--startup-timeline]\n";
        return 2;
    }
    std::vector<hrx::test::WinPathRun> runs;
    if (rest) {
        std::string scene = args.size() > 3 ? args[3] : "scene_01";
        runs.push_back({args[1] == "scene" ? scene : "", rest_script(args[1], std::atof(args[2].c_str()))});
    } else runs = hrx::test::win_path_runs(HRX_SOURCE_DIR "/tests/scenes");
    // As the game starts: its scene units made and its movie read meanwhile,
    // then the display system, then the sound device.
    m.timeline.stamp("main entered");
    hrx::start_making_scene_units();
    hrx::MovieReadAhead movie_read(HRX_SOURCE_DIR "/assets", hrx::game::kMovie);
    std::string no_window;
    if (!hrx::start_video("bench_sdl_play", no_window)) {
        std::cerr << no_window << '\n';
        return 2;
    }
    m.timeline.stamp("display system started");
    auto began = Clock::now();
    for (const auto& run : runs)
        if (int code = play(run, options, movie_read, m)) return code;
    double wall = std::chrono::duration<double>(Clock::now() - began).count();

    std::printf("%-10s %8s %10s %9s %9s %9s %9s %9s %10s %9s %8s %7s\n", "part", "play s", "CPU ms/s", "median", "p99",
                "max", "frames", "redrawn", "entry max", "peak MiB", "shown", "passes");
    for (const Part& p : m.parts) {
        double seconds = (p.game_end - p.game_start) / 1e9;
        if (seconds <= 0) continue;
        bool scene = starts_with(p.name, "scene_");
        std::printf("%-10s %8.1f %10.1f %9.2f %9.2f %9.2f %9lld %8.0f%% %10s %9.1f %8.0f %7zu\n", p.name.c_str(),
                    seconds, (p.cpu_end - p.cpu_start) / seconds, percentile(p.work, 0.5), percentile(p.work, 0.99),
                    percentile(p.work, 1), p.presented, p.presented ? 100 * p.redrawn / p.presented : 0.0,
                    scene ? (std::to_string(static_cast<int>(p.entry_max + 0.5)) + " ms").c_str() : "-", p.peak_mib,
                    p.shown_after_ms, p.work.size());
    }
    if (rest && !m.parts.empty() && m.parts.back().shown_after_ms >= 0) {
        // After start-up: from the screen's first picture on, as the floor counts.
        const Part& p = m.parts.back();
        double seconds = (p.game_end - p.game_start) / 1e9 - p.shown_after_ms / 1e3;
        double cpu = p.cpu_end - p.cpu_at_shown;
        std::printf("at rest after its first picture: CPU %.1f ms in %.1f s (%.2f ms/s)\n", cpu, seconds,
                    cpu / seconds);
    }
    std::printf("startup %.1f ms to the first frame; run %.1f s wall; peak memory %.1f MiB\n", m.report.startup_ms,
                wall, peak_kib() / 1024.0);
    std::printf("SVGs rasterised %llu\n", static_cast<unsigned long long>(hrx::svg_pictures_rasterised()));
    if (m.timeline.shown) {
        std::printf("start-up timeline (ms from the process's start):\n");
        m.timeline.print();
    }
    if (m.check) {
        if (!m.mismatch.empty()) {
            std::printf("pixel check FAILED %s\n", m.mismatch.c_str());
            return 1;
        }
        std::printf(
            "pixel check: %lld presented pictures equal to a whole redraw; the screen read back from the "
            "display server at %lld of them (%lld win panels) equal too\n",
            m.checked, m.screens_checked, m.win_panels_checked);
    }
    return 0;
}
