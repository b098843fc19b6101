// The monkey's report of a fault: the seed, the event, and a driver script
// that brings a fresh game to the state where the check failed. Played on
// the test movie, with a check that fails at its 300th call.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "app/monkey.hpp"
#include "automation/headless_host.hpp"
#include "tests/testbed/testbed.hpp"

namespace hrx::test {
namespace {

// Members are built in this order and destroyed in reverse: host needs platform, and rt goes
// first, while the platform and state it was given still exist.
struct TestbedGame {
    HeadlessPlatform platform;
    HeadlessHost host{platform};
    TestbedState state;
    std::unique_ptr<Runtime> rt;

    // The returned function captures this, so the object must stay in place and outlive it. Each
    // call replaces rt, which invalidates the runtime pointer in a DrivenGame returned earlier.
    StartGame start() {
        return [this](std::uint64_t seed) {
            rt = std::make_unique<Runtime>(platform, HRX_TEST_DATA, seed);
            rt->register_code(make_testbed_code(state));
            auto root = rt->start_movie("test_movie");
            return DrivenGame{rt.get(), root, &state};
        };
    }
};

TEST(MonkeyReport, TheReplayScriptBringsAFreshGameToTheFault) {
    std::unique_ptr<TestbedGame> game;
    NewDriver new_driver = [&](std::ostream& answers, std::ostream& errors) {
        // Destroys the old game before the new one is built; assignment alone would have both
        // alive for a moment.
        game.reset();
        game = std::make_unique<TestbedGame>();
        return std::make_unique<Driver>(game->host, game->start(), 5, answers, errors);
    };
    int checks = 0;
    Nanos clock_at_fault = 0;
    std::int64_t frames_at_fault = 0;
    auto planted = [&]() -> std::string {
        // Calls 1 to 299 return an empty string, meaning no fault. The count carries on across new
        // games, and a call after the 300th would overwrite the recorded clock and frame count.
        if (++checks < 300) return "";
        clock_at_fault = game->rt->now();
        frames_at_fault = game->rt->frame_count();
        return "planted at check 300";
    };
    MonkeyHooks hooks{.menu_label = "start", .enter_scene = {}, .scene_ids = {}, .broken_invariant = planted};
    std::ostringstream out, err;
    ASSERT_EQ(
        run_monkey({.events = 1000, .seed = 5, .start = "", .program = "hrx-testbed"}, new_driver, hooks, out, err), 1);
    std::smatch m;
    // Needs a name of its own, because the match results point into this string and m[1] is used
    // again below.
    std::string report = err.str();
    ASSERT_TRUE(std::regex_search(report, m, std::regex("fault at event (\\d+) from start \\(seed 5\\): planted")))
        << report;

    std::string script = out.str();
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix.
    EXPECT_EQ(script.rfind("# The monkey's run to a fault: seed 5, event " + std::string(m[1]), 0), 0u) << script;
    EXPECT_NE(script.find("\nseed 5\nuntil TestRoot label start within 10000\n"), std::string::npos) << script;

    TestbedGame replay;
    std::ostringstream answers, errors;
    // Started with seed 1, not 5, so the replay depends on the seed line in the script.
    Driver driver(replay.host, replay.start(), 1, answers, errors);
    std::istringstream in(script);
    EXPECT_EQ(driver.run(in, "replay"), 0) << errors.str();
    EXPECT_EQ(driver.game().runtime->now(), clock_at_fault);
    EXPECT_EQ(driver.game().runtime->frame_count(), frames_at_fault);
    // Guards against a trivial match, such as both counts being 0.
    EXPECT_GT(frames_at_fault, 100);
}

}  // namespace
}  // namespace hrx::test
