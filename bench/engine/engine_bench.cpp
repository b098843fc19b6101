// The cost of one frame tick of a busy tree and of loading and checking a
// movie. docs/performance.md records the figures.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/movie_loader.hpp"
#include "engine/runtime.hpp"
#include "platform/headless/headless_platform.hpp"
#include "tests/testbed/testbed.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kPlaying = 50;
constexpr int kStill = 150;
constexpr int kTimers = 10;
// Must stay within RUNNER's 24 frames.
constexpr int kScriptedFrames[] = {1, 6, 12, 18, 24};

// A root holding 50 playing clips of 24 frames with a tweened child and 150
// stopped clips, each on a layer of its own.
json bench_library() {
    json layers = json::array();
    // clip0 to clip49 become RUNNER and clip50 to clip199 IDLE. bench_code and the tick benchmark
    // look clips up by these names, so the numbering has to agree with them.
    for (int i = 0; i < kPlaying + kStill; ++i) {
        bool playing = i < kPlaying;
        // Twenty clips to a row: clip57 is in column 17 of row 2, at x 816 and y 128.
        layers.push_back({{"keys",
                           {{{"frame", 1},
                             {"instance", "clip" + std::to_string(i)},
                             {"class", playing ? "RUNNER" : "IDLE"},
                             {"x", (i % 20) * 48},
                             {"y", (i / 20) * 64}}}}});
    }
    // The label "turn" has to stay on frame 12, where bench_code asks for it. IDLE has a second
    // frame but stops on its first, which keeps those clips still.
    json lib = {{"format", "hrx-movie/1"},
                {"root", "BENCH_ROOT"},
                {"graphics", {{"dot", {{"file", "dot.svg"}, {"size", {40, 40}}}}}},
                {"classes",
                 {{"BENCH_ROOT", {{"frames", 1}, {"layers", layers}}},
                  {"RUNNER",
                   {{"frames", 24},
                    {"labels", {{"walk", 1}, {"turn", 12}}},
                    {"layers",
                     {{{"keys",
                        {{{"frame", 1}, {"graphic", "dot"}, {"x", 0}, {"tween", true}},
                         {{"frame", 12}, {"graphic", "dot"}, {"x", 20}, {"rotation", 90}, {"tween", true}},
                         {{"frame", 24}, {"graphic", "dot"}, {"x", 0}}}}}}}}},
                  {"IDLE",
                   {{"frames", 2},
                    {"actions", {{"1", "stop"}}},
                    {"layers", {{{"keys", {{{"frame", 1}, {"graphic", "dot"}}}}}}}}}}}};
    return lib;
}

// The scripts hold a reference to `work`, so it must live as long as they can run.
std::shared_ptr<hrx::MovieCode> bench_code(long& work) {
    auto code = std::make_shared<hrx::MovieCode>("bench_movie");
    for (int f : kScriptedFrames) code->frame_script("RUNNER", f, [&work](hrx::Clip& c) { work += c.current_frame(); });
    // These needs mirror bench_library: the label on its frame and the 50 RUNNER children by name.
    // A change to the library's names or counts must be made here too.
    code->need_label("RUNNER", "turn", 12);
    for (int i = 0; i < kPlaying; ++i) code->need_child("BENCH_ROOT", "clip" + std::to_string(i), "RUNNER");
    return code;
}

// Keeps the movie on disk for as long as the object lives. The process id in the path separates
// programs running at once, but two of these in one process would share a directory, and the first
// to go would delete it for both.
struct BenchMovie {
    fs::path assets = fs::temp_directory_path() / ("hrx_bench_assets_" + std::to_string(getpid()));
    BenchMovie() {
        fs::path dir = assets / "bench_movie";
        fs::create_directories(dir);
        // Each stream is a temporary, closed at the end of its statement, so the files are
        // complete before a movie is loaded from them.
        std::ofstream(dir / "library.json") << bench_library().dump();
        std::ofstream(dir / "dot.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                                       << R"(<circle cx="20" cy="20" r="20"/></svg>)";
    }
    ~BenchMovie() { fs::remove_all(assets); }
};

// The setup before the loop is not timed, so one iteration is one frame of a movie that has
// already started.
void BM_FrameTick200Clips(benchmark::State& state) {
    BenchMovie files;
    hrx::HeadlessPlatform platform;
    hrx::Runtime rt(platform, files.assets.string(), 1);
    long work = 0;
    rt.register_code(bench_code(work));
    auto root = rt.start_movie("bench_movie");
    for (int i = 0; i < kPlaying; ++i)
        root->find("clip" + std::to_string(i))->bind_tick("follow", [&work](hrx::DisplayObject& o) {
            work += static_cast<long>(o.x());
        });
    // The timers get ten different times, 100 to 1000 in steps of 100.
    for (int i = 0; i < kTimers; ++i) rt.start_timer(100.0 * (i + 1), [&work](hrx::TimerId id) { work += id; });
    for (auto _ : state) {
        rt.advance_frames(1);
        // Scripts, tick handlers and timers all add to `work`; using it here keeps the compiler
        // from dropping those sums.
        benchmark::DoNotOptimize(work);
    }
    state.counters["clips"] = kPlaying + kStill;
}
BENCHMARK(BM_FrameTick200Clips)->Unit(benchmark::kMicrosecond);

void BM_LoadAndCheckTestMovie(benchmark::State& state) {
    hrx::TestbedState tb;
    auto code = hrx::make_testbed_code(tb);
    const std::string dir = std::string(HRX_TEST_DATA) + "/test_movie";
    // The code is made once, outside the timing. The loaded movie is a temporary, so releasing it
    // is part of each iteration.
    for (auto _ : state) benchmark::DoNotOptimize(hrx::load_movie(dir, code.get()));
}
BENCHMARK(BM_LoadAndCheckTestMovie)->Unit(benchmark::kMicrosecond);

// Uses the same movie and code as the tick benchmark but no runtime, so the two figures separate
// loading from playing.
void BM_LoadAndCheck200ClipMovie(benchmark::State& state) {
    BenchMovie files;
    long work = 0;
    auto code = bench_code(work);
    for (auto _ : state) benchmark::DoNotOptimize(hrx::load_movie(files.assets / "bench_movie", code.get()));
}
BENCHMARK(BM_LoadAndCheck200ClipMovie)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
