// What entering a scene costs in pictures: every scene with a unit is
// entered from the main menu through the load button (a save naming it),
// left for the main menu and entered again, its pictures asked for as the
// window asks (three workers) and waited for after each step. Reports, per
// scene and in all, the wall and CPU time of each entry until every picture
// of its first 200 ms is in, and the SVGs it rasterised; first the start,
// from the movie's start to the main menu's pictures.
//
// Usage: bench_sdl_pictures [--no-cache | --cache DIR]
// By default pictures are kept where the game keeps them
// (picture_cache_folder(): $XDG_CACHE_HOME/HRX/pictures).

#include <SDL_ttf.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_units.hpp"
#include "automation/driver.hpp"
#include "bench/sdl/bench_clock.hpp"
#include "game/interaction/game_code.hpp"
#include "game/shell/game.hpp"
#include "platform/imaging/image_decoder.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "platform/sdl/stage_renderer.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class WaitingHost : public hrx::DriverHost {
  public:
    explicit WaitingHost(std::unique_ptr<hrx::StageRenderer>& stage) : stage_(stage) {}
    bool advance_to(hrx::Runtime& rt, hrx::Nanos t) override {
        rt.advance_to(t);
        stage_->collect_complete(rt, 1);
        return true;
    }
    bool screenshot(hrx::Runtime&, const std::string&, std::string& error) override {
        error = "no screenshots here";
        return false;
    }
    std::vector<std::string> opened_urls() const override { return {}; }

  private:
    std::unique_ptr<hrx::StageRenderer>& stage_;
};

struct Cost {
    double wall_ms = 0, cpu_ms = 0;
    std::uint64_t svgs = 0;
    Cost& operator+=(const Cost& c) {
        wall_ms += c.wall_ms, cpu_ms += c.cpu_ms, svgs += c.svgs;
        return *this;
    }
};

// Runs the script, timing it.
Cost timed(hrx::Driver& driver, const std::string& script, const std::string& name) {
    const auto wall = Clock::now();
    const double cpu = hrx::bench::cpu_ms();
    const std::uint64_t svgs = hrx::svg_pictures_rasterised();
    std::istringstream in(script);
    if (driver.run(in, name) != 0) throw std::runtime_error(name + " failed");
    return {std::chrono::duration<double, std::milli>(Clock::now() - wall).count(), hrx::bench::cpu_ms() - cpu,
            hrx::svg_pictures_rasterised() - svgs};
}

struct SceneCosts {
    Cost start, first, again;
};

SceneCosts enter_twice(const std::string& scene, const fs::path& cache) {
    const fs::path store = fs::temp_directory_path() / ("hrx_bench_pictures_" + std::to_string(::getpid()));
    fs::remove_all(store);
    fs::create_directories(store);
    std::ofstream(store / "HRX.store.json") << R"({"save_game_state":"saved","save_scene_name":")" << scene << "\"}";
    SceneCosts out;
    {
        hrx::SdlPlatform platform(hrx::SdlPlatform::Options{store, {}, cache});
        std::unique_ptr<hrx::game::Game> game;
        std::unique_ptr<hrx::Runtime> rt;
        std::unique_ptr<hrx::StageRenderer> stage;
        WaitingHost host(stage);
        auto start = [&](std::uint64_t seed) {
            rt = std::make_unique<hrx::Runtime>(platform, HRX_SOURCE_DIR "/assets", seed);
            hrx::Inspector& inspector = hrx::game::register_game(*rt, game, hrx::scene_units());
            auto root = rt->start_movie("HRX_Android");
            stage = std::make_unique<hrx::StageRenderer>(hrx::font_path_for(*rt), 3, std::function<void()>{},
                                                         hrx::picture_cache_of(*rt));
            return hrx::DrivenGame{rt.get(), root, &inspector};
        };
        std::ostringstream answers;
        hrx::Driver driver(host, start, 1, answers, std::cerr);
        const std::string enter =
            "tap load_game_btn\nuntil GameTimeline label " + scene + " within 2000\nadvance 200\n";
        out.start = timed(driver, "until GameTimeline label main_screen within 3000\n", "start");
        out.first = timed(driver, enter, scene + " entered");
        timed(driver, "goto main_screen\nadvance 200\n", "back to the menu");
        out.again = timed(driver, enter, scene + " entered again");
        stage.reset();
        rt.reset();
    }
    fs::remove_all(store);
    return out;
}

void print(const char* what, const Cost& c) {
    std::printf("  %-13s %8.1f ms wall %8.1f ms CPU %5llu SVGs", what, c.wall_ms, c.cpu_ms,
                static_cast<unsigned long long>(c.svgs));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    fs::path cache = hrx::picture_cache_folder();
    if (args.size() == 1 && args[0] == "--no-cache") cache.clear();
    else if (args.size() == 2 && args[0] == "--cache") cache = args[1];
    else if (!args.empty()) {
        std::cerr << "usage: bench_sdl_pictures [--no-cache | --cache DIR]\n";
        return 2;
    }
    if (TTF_Init() != 0) {
        std::cerr << "cannot start the text renderer: " << TTF_GetError() << '\n';
        return 2;
    }
    std::printf("pictures kept in %s\n", cache.empty() ? "(none)" : cache.c_str());
    SceneCosts all;
    try {
        for (const hrx::game::SceneUnit& unit : hrx::scene_units()) {
            SceneCosts c = enter_twice(unit.id, cache);
            std::printf("%-9s", unit.id.c_str());
            print("start", c.start);
            std::printf("\n%-9s", "");
            print("entered", c.first);
            std::printf("\n%-9s", "");
            print("entered again", c.again);
            std::printf("\n");
            all.start += c.start, all.first += c.first, all.again += c.again;
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    std::printf("%-9s", "all");
    print("starts", all.start);
    std::printf("\n%-9s", "");
    print("entered", all.first);
    std::printf("\n%-9s", "");
    print("entered again", all.again);
    std::printf("\n");
    TTF_Quit();
    return 0;
}
