// The shipped game movie against the code of every built scene and puzzle:
// what an artist learns at once after redrawing a clip.
#include <gtest/gtest.h>

#include "app/scene_units.hpp"
#include "engine/movie_loader.hpp"
#include "engine/runtime.hpp"
#include "game/interaction/game_code.hpp"
#include "game/shell/game.hpp"
#include "platform/headless/headless_platform.hpp"

namespace hrx::game {
namespace {

TEST(ShippedArt, TheGameMovieAndTheEndingLoadAndStartWithoutFaults) {
    HeadlessPlatform platform;
    Runtime rt(platform, HRX_ASSETS, 1);
    std::unique_ptr<Game> game;
    register_game(rt, game, scene_units());
    try {
        rt.start_movie("HRX_Android");
    } catch (const MovieError& e) {
        FAIL() << e.what();
    }
    rt.advance_ms(1000);
    EXPECT_EQ(rt.stage().children().front()->name(), "GameTimeline");
    std::string ending_error = "not loaded";
    rt.load_movie("end_movie", [&](std::shared_ptr<Clip>, const std::string& error) { ending_error = error; });
    rt.advance_ms(100);
    EXPECT_EQ(ending_error, "");
    auto faults = rt.take_faults();
    EXPECT_TRUE(faults.empty()) << faults.front();
}

}  // namespace
}  // namespace hrx::game
