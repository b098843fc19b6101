#include "app/app.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/options.hpp"
#include "automation/driver.hpp"
#include "automation/headless_host.hpp"
#include "engine/movie_loader.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/imaging/image_decoder.hpp"
#include "platform/imaging/sound_check.hpp"
#include "platform/locale/system_languages.hpp"
#ifdef HRX_HAVE_SDL
#include "app/window_host.hpp"
#include "platform/sdl/display_probe.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "platform/sdl/stage_renderer.hpp"
#include "platform/sdl/text_meter.hpp"
#endif

namespace hrx {

namespace {

namespace fs = std::filesystem;

void print_faults(const MovieError& e) {
    for (auto& f : e.faults()) std::cerr << f << '\n';
}

// Runs a script from a file or standard input against a started driver.
int run_script(Driver& driver, const std::string& script) {
    if (script == "-") return driver.run(std::cin, "stdin");
    std::ifstream in(script);
    if (!in) {
        std::cerr << script << ": cannot read the script\n";
        return exit_usage;
    }
    return driver.run(in, script);
}

// Every picture and sound decoded once, as playing would: a file can pass
// the loader and still draw or play nothing (random bytes for an SVG or a
// WAV).
std::vector<std::string> undecodable_files(const Movie& m) {
    std::vector<std::string> faults;
    const std::string library = (fs::path(m.dir) / "library.json").string();
    for (auto& [id, g] : m.graphics) {
        std::string error;
        if (!can_decode(g, error)) faults.push_back(library + ": graphic " + id + ": " + error);
    }
    for (auto& [id, path] : m.sounds) {
        std::string error;
        if (!can_decode_sound(path, error)) faults.push_back(library + ": sound " + id + ": " + error);
    }
    return faults;
}

// The movies a program plays, beside the one checked: each is loaded with
// its code, as playing would load it.
std::vector<std::string> movies_played_beside(const AppSetup& setup, const std::string& checked) {
    std::vector<std::string> names;
    for (const std::string& name : setup.other_movies)
        if (name != checked) names.push_back(name);
    if (setup.movie != checked) names.push_back(setup.movie);
    return names;
}

// The art check: the movie's code is registered, then the movie is loaded
// and started, so that every mismatch of art and code shows; the other
// movies the program plays are loaded beside it.
int check_art(const AppOptions& o, const AppSetup& setup, const std::string& assets) {
    fs::path dir = o.check_dir.empty() ? fs::path(assets) / setup.movie : fs::path(o.check_dir);
    dir = dir.lexically_normal();
    if (!dir.has_filename()) dir = dir.parent_path();
    if (!fs::is_directory(dir)) {
        std::cerr << dir.string() << ": no such movie folder\n";
        return exit_usage;
    }
    HeadlessPlatform platform({}, o.arch.empty() ? build_arch_name() : o.arch);
    Runtime rt(platform, dir.parent_path().string(), o.seed);
#ifdef HRX_HAVE_SDL
    // Texts are measured in the font the window draws them with.
    SdlTextMeter meter(font_path_for(rt));
    platform.meter = &meter;
#endif
    setup.register_code(rt);
    const std::string checked = dir.filename().string();
    std::vector<std::string> faults;
    try {
        rt.start_movie(checked);
    } catch (const MovieError& e) {
        faults = e.faults();
    }
    for (const std::string& name : movies_played_beside(setup, checked)) {
        try {
            rt.load_movie_now(name);
        } catch (const MovieError& e) {
            faults.insert(faults.end(), e.faults().begin(), e.faults().end());
        }
    }
    for (auto& f : rt.take_faults()) faults.push_back(f);
    std::vector<std::string> all = movies_played_beside(setup, checked);
    all.push_back(checked);
    for (const std::string& name : all) {
        if (const MovieInstance* m = rt.movie(name)) {
            for (auto& f : undecodable_files(m->movie())) faults.push_back(f);
            if (m->code())
                for (auto& f : m->code()->art_checks(m->movie())) faults.push_back(f);
        }
    }
    for (auto& f : faults) std::cerr << f << '\n';
    if (!faults.empty()) return exit_script_error;
    std::cout << dir.string() << ": the art is complete\n";
    return 0;
}

// Without SDL there is no renderer to draw with, so the host gets an empty function.
ScreenshotFn offscreen_screenshots() {
#ifdef HRX_HAVE_SDL
    return [](Runtime& rt, const std::string& path, std::string& error) { return render_screenshot(rt, path, error); };
#else
    return {};
#endif
}

int run_headless(const AppOptions& o, const AppSetup& setup, const std::string& assets) {
    HeadlessPlatform platform(o.store_dir, o.arch.empty() ? build_arch_name() : o.arch);
    platform.languages = system_languages();
    std::unique_ptr<Runtime> rt;
    HeadlessHost host(platform, offscreen_screenshots());
    auto start = [&](std::uint64_t seed) {
        rt = std::make_unique<Runtime>(platform, assets, seed);
        Inspector& inspector = setup.register_code(*rt);
        auto root = rt->start_movie(setup.movie);
        return DrivenGame{rt.get(), root, &inspector};
    };
    Driver driver(host, start, o.seed, std::cout, std::cerr, {.keep_going = o.keep_going});
    return run_script(driver, *o.script);
}

// Each run of the monkey on a platform of its own, saves in memory, so that
// its replay script starts from what the run started from.
int run_monkey_app(const AppOptions& o, const AppSetup& setup, const std::string& assets) {
    if (!setup.monkey) {
        std::cerr << setup.program << ": this program has no monkey\n";
        return exit_usage;
    }
    // Members are destroyed in reverse order, so the runtime goes before the host and the platform
    // it was built on.
    struct Game {
        std::unique_ptr<HeadlessPlatform> platform;
        std::unique_ptr<HeadlessHost> host;
        std::unique_ptr<Runtime> rt;
    };
    Game game;
    NewDriver new_driver = [&](std::ostream& answers, std::ostream& errors) {
        // The runtime of the last run was built on the old platform, so it has to go before the
        // next line replaces that platform.
        game.rt.reset();
        game.platform = std::make_unique<HeadlessPlatform>(fs::path(), o.arch.empty() ? build_arch_name() : o.arch);
        game.host = std::make_unique<HeadlessHost>(*game.platform);
        auto start = [&](std::uint64_t seed) {
            game.rt = std::make_unique<Runtime>(*game.platform, assets, seed);
            Inspector& inspector = setup.register_code(*game.rt);
            auto root = game.rt->start_movie(setup.movie);
            return DrivenGame{game.rt.get(), root, &inspector};
        };
        return std::make_unique<Driver>(*game.host, start, o.seed, answers, errors);
    };
    MonkeyOptions m{o.monkey_events, o.seed, o.monkey_scene, setup.program};
    return run_monkey(m, new_driver, *setup.monkey, std::cout, std::cerr);
}

#ifdef HRX_HAVE_SDL
// The window exists only once the seed is known, so the driver reaches it
// through this host.
class DeferredHost : public DriverHost {
  public:
    // Must be called before any of the forwarding methods below, as host_ is null until then. The
    // start function in run_window does so before it returns the game to the driver.
    void set(std::unique_ptr<DriverHost> host) { host_ = std::move(host); }
    bool advance_to(Runtime& rt, Nanos t) override { return host_->advance_to(rt, t); }
    bool screenshot(Runtime& rt, const std::string& path, std::string& error) override {
        return host_->screenshot(rt, path, error);
    }
    std::vector<std::string> opened_urls() const override { return host_->opened_urls(); }

  private:
    std::unique_ptr<DriverHost> host_;
};

// The runtime is declared first and so destroyed last, after the window that was opened on it and
// the root clip.
struct WindowGame {
    std::unique_ptr<Runtime> rt;
    std::unique_ptr<SdlWindow> window;
    std::shared_ptr<Clip> root;
    Inspector* inspector = nullptr;
};

// Starts the movie and opens its window; throws on failure.
void start_window_game(WindowGame& g, SdlPlatform& platform, const AppOptions& o, const AppSetup& setup,
                       const std::string& assets, MovieReadAhead& movie_read, std::uint64_t seed) {
    g.rt = std::make_unique<Runtime>(platform, assets, seed);
    movie_read.give_to(*g.rt);
    g.inspector = &setup.register_code(*g.rt);
    g.root = g.rt->start_movie(setup.movie);
    WindowOptions w;
    w.fullscreen = o.fullscreen;
    w.texture = o.texture;
    w.record_path = o.record_path;
    w.seed = seed;
    w.program = setup.program;
    std::string error;
    g.window = SdlWindow::open(*g.rt, w, error);
    if (!g.window) throw std::runtime_error(error);
}

int run_window(const AppOptions& o, const AppSetup& setup, const std::string& assets) {
    // The display system takes a while to connect: meanwhile the movie is
    // read and what else the setup starts early is done.
    if (setup.start_early) setup.start_early();
    MovieReadAhead movie_read(assets, setup.movie);
    // Before the sound device opens, so that nothing else is said first.
    std::string no_window;
    if (!start_video(setup.program, no_window)) {
        std::cerr << no_window << '\n';
        return exit_usage;
    }
    SdlPlatform platform(SdlPlatform::Options{o.store_dir, o.arch, picture_cache_folder()});
    WindowGame g;
    if (!o.script) {
        try {
            start_window_game(g, platform, o, setup, assets, movie_read, o.seed);
        } catch (const MovieError& e) {
            print_faults(e);
            return exit_usage;
        } catch (const std::exception& e) {
            std::cerr << e.what() << '\n';
            return exit_usage;
        }
        g.window->run_until_exit();
        return 0;
    }
    DeferredHost host;
    auto start = [&](std::uint64_t seed) {
        start_window_game(g, platform, o, setup, assets, movie_read, seed);
        host.set(std::make_unique<SdlWindowHost>(*g.window, platform));
        return DrivenGame{g.rt.get(), g.root, g.inspector};
    };
    Driver driver(host, start, o.seed, std::cout, std::cerr, {.keep_going = o.keep_going});
    return run_script(driver, *o.script);
}
#else
int run_window(const AppOptions&, const AppSetup&, const std::string&) {
    std::cerr << "window mode needs the SDL build\n";
    return exit_usage;
}
#endif

}  // namespace

int run_app(int argc, char** argv, const AppSetup& setup) {
    AppOptions o;
    try {
        // The program's own name in argv[0] is skipped, so argc must be at least 1.
        o = parse_options(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << setup.program << ": " << e.what() << '\n' << usage_text(setup.program);
        return exit_usage;
    }
    if (o.help) {
        std::cout << usage_text(setup.program);
        return 0;
    }
    std::string assets = o.assets_dir.empty() ? setup.assets_dir : o.assets_dir;
    // The order decides when several modes are given: --check-art with --headless checks the art,
    // and the monkey, which needs --headless, is tested before the plain headless run. A
    // monkey_events of 0 means it was not asked for.
    if (o.check_art) return check_art(o, setup, assets);
    if (o.monkey_events) return run_monkey_app(o, setup, assets);
    if (o.headless) return run_headless(o, setup, assets);
    return run_window(o, setup, assets);
}

}  // namespace hrx
