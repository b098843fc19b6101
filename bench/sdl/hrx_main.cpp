// The game's window loop on two screens: the test movie standing still, and
// a busy screen of many clips moving and rotating with texts changing every
// frame. Usage: bench_sdl_hrx still|busy [SECONDS]

#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "bench/sdl/bench_clock.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "tests/testbed/testbed.hpp"

namespace {

using nlohmann::json;
// Ten rows of 20 spinners; the texts fill two rows of three.
constexpr int kSpinners = 200;
constexpr int kTexts = 6;

// Spinners: each turns a full circle and swings sideways over 24 frames,
// holding a square and a circle of its own.
json busy_library() {
    json layers = json::array();
    // Spinner 45 is in column 5 of row 2, at x 270 and y 152, with scale 0.45. Scales run from 0.3
    // to 0.6 in seven steps, and as 20 is no multiple of 7, they shift from row to row.
    for (int i = 0; i < kSpinners; ++i)
        layers.push_back({{"name", "s" + std::to_string(i)},
                          {"keys",
                           {{{"frame", 1},
                             {"instance", "s" + std::to_string(i)},
                             {"class", "SPIN"},
                             {"x", 40 + (i % 20) * 46},
                             {"y", 40 + (i / 20) * 56},
                             {"scale", 0.3 + (i % 7) * 0.05}}}}});
    // Columns start at x 20, 330 and 640, which leaves 10 between texts 300 wide; the second row
    // is 40 above the first. The names t0 to t5 are what the tick handler in main looks up, and
    // the values stay blank until it sets them.
    for (int i = 0; i < kTexts; ++i)
        layers.push_back({{"name", "t" + std::to_string(i)},
                          {"keys",
                           {{{"frame", 1},
                             {"text", "t" + std::to_string(i)},
                             {"value", ""},
                             {"x", 20 + (i % 3) * 310},
                             {"y", 580 - (i / 3) * 40},
                             {"width", 300},
                             {"height", 40},
                             {"size", 24},
                             {"color", "#202020"},
                             {"align", "center"}}}}});
    // The last key is 345 and not 360, because 360 looks the same as frame 1 and the square would
    // seem to pause when the clip starts over. From 345 back to 0 is a step of 15 degrees, close
    // to the steps between the other frames.
    json spin_keys = {{{"frame", 1}, {"graphic", "square"}, {"rotation", 0}, {"x", 0}, {"tween", true}},
                      {{"frame", 12}, {"graphic", "square"}, {"rotation", 180}, {"x", 30}, {"tween", true}},
                      {{"frame", 24}, {"graphic", "square"}, {"rotation", 345}, {"x", 0}}};
    // The dot keeps its place in the spinner and only fades, from opaque to 0.2.
    json dot_keys = {{{"frame", 1}, {"graphic", "dot"}, {"x", 60}, {"alpha", 1}, {"tween", true}},
                     {{"frame", 24}, {"graphic", "dot"}, {"x", 60}, {"alpha", 0.2}}};
    // Both origins are the middle of their picture, so the square turns about its centre and not
    // about a corner.
    return {{"format", "hrx-movie/1"},
            {"stage", {960, 640}},
            {"frame_rate", 12},
            {"root", "Busy"},
            {"graphics",
             {{"square", {{"file", "square.svg"}, {"size", {100, 100}}, {"origin", {50, 50}}}},
              {"dot", {{"file", "dot.svg"}, {"size", {40, 40}}, {"origin", {20, 20}}}}}},
            {"classes",
             {{"Busy", {{"frames", 1}, {"layers", layers}}},
              {"SPIN", {{"frames", 24}, {"layers", {{{"keys", spin_keys}}, {{"keys", dot_keys}}}}}}}}};
}

// Returns the directory above busy_movie, since the runtime takes the assets directory and
// start_movie the movie's name within it. The caller removes it.
std::filesystem::path write_busy_movie() {
    auto root = std::filesystem::temp_directory_path() / ("hrx_bench_" + std::to_string(getpid()));
    auto dir = root / "busy_movie";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "library.json") << busy_library().dump(1);
    std::ofstream(dir / "square.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                      << R"(<rect x="4" y="4" width="92" height="92" fill="#d08030" )"
                                      << R"(stroke="#302010" stroke-width="6"/></svg>)";
    std::ofstream(dir / "dot.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                                   << R"(<circle cx="20" cy="20" r="18" fill="#3050d0"/></svg>)";
    return root;
}

}  // namespace

int main(int argc, char** argv) {
    // Made before anything else, so the start-up time includes writing the busy movie, starting it
    // and opening the window.
    hrx::bench::Report report;
    // Any other first argument, or none, gives the still screen.
    bool busy = argc > 1 && std::strcmp(argv[1], "busy") == 0;
    double seconds = argc > 2 ? std::atof(argv[2]) : 10;
    std::filesystem::path busy_assets = busy ? write_busy_movie() : std::filesystem::path();

    // The platform and the testbed state are declared before the runtime that uses them, so they
    // are destroyed after it.
    hrx::SdlPlatform platform(hrx::SdlPlatform::Options{std::filesystem::temp_directory_path(), {}});
    hrx::TestbedState state;
    hrx::Runtime rt(platform, busy ? busy_assets.string() : HRX_TEST_DATA, 1);
    std::shared_ptr<hrx::Clip> root;
    if (busy) {
        root = rt.start_movie("busy_movie");
        // Text i shows the frame count times i + 1: at count 10, t0 reads "frame 10" and t5 "frame
        // 60". All six therefore change whenever the count does. The handler is bound to the root,
        // which is a Clip, so the cast holds.
        root->bind_tick("count", [](hrx::DisplayObject& r) {
            auto& clip = static_cast<hrx::Clip&>(r);
            for (int i = 0; i < kTexts; ++i)
                clip.text("t" + std::to_string(i))
                    ->set_text("frame " + std::to_string(r.runtime().frame_count() * (i + 1)));
        });
    } else {
        rt.register_code(hrx::make_testbed_code(state));
        root = rt.start_movie("test_movie");
    }
    std::string error;
    auto window = hrx::SdlWindow::open(rt, {}, error);
    if (!window) {
        std::cerr << error << '\n';
        return 1;
    }
    // Running only up to the present game time gets the first picture shown without playing on,
    // and first_frame then ends the start-up time and begins the CPU count.
    window->run_until(rt.now());
    report.first_frame();
    // Game time is in nanoseconds, so 10 seconds adds 1e10.
    window->run_until(rt.now() + static_cast<hrx::Nanos>(seconds * 1e9));
    // One picture is taken off because the first was presented before the CPU count began.
    report.print(busy ? "hrx busy" : "hrx still", window->frames_presented() - 1, seconds);
    // Only the busy run wrote files; in the still run the path is empty.
    if (busy) std::filesystem::remove_all(busy_assets);
    return 0;
}
