// The monkey over the main menu and every scene the game builds, a few
// thousand events each: no fault, nothing left running that nothing owns,
// in the plain build and under the sanitizers alike.

#include <gtest/gtest.h>

#include <regex>

#include "tests/reliability/program.hpp"

namespace hrx::test {
namespace {

// The starts the game offers: the main menu and each scene it builds.
int starts_of(AssetsCopy& copy) {
    EXPECT_EQ(copy.run("--headless --monkey 1"), 0) << copy.err;
    std::smatch m;
    EXPECT_TRUE(std::regex_search(copy.out, m, std::regex(" over (\\d+) starts \\(main_screen, scene_01, ")))
        << copy.out;
    return m.empty() ? 0 : std::stoi(m[1]);
}

TEST(Monkey, EveryBuiltSceneHoldsTogetherUnderRandomInput) {
    AssetsCopy copy("monkey");
    const int events = 3000 * starts_of(copy);
    ASSERT_GT(events, 0);
    EXPECT_EQ(copy.run("--headless --monkey " + std::to_string(events) + " --seed 20261224"), 0)
        << copy.err << copy.out;
    EXPECT_NE(copy.out.find("no fault"), std::string::npos) << copy.out;
}

TEST(Monkey, AnUnknownSceneOrABrokenMovieIsRefusedWithOneMessage) {
    AssetsCopy copy("monkey_scene");
    EXPECT_EQ(copy.run("--headless --monkey 10 --scene scene_99"), 2);
    EXPECT_NE(copy.err.find("--scene scene_99: no such scene is built (scene_01, "), std::string::npos) << copy.err;

    fs::remove(copy.assets() / "HRX_Android" / "library.json");
    fs::create_directory(copy.assets() / "HRX_Android" / "library.json");
    EXPECT_EQ(copy.run("--headless --monkey 10"), 2);
    EXPECT_NE(copy.err.find("monkey: the game cannot start: "), std::string::npos) << copy.err;
    EXPECT_NE(copy.err.find("library.json: cannot be read (is a directory)"), std::string::npos) << copy.err;
}

}  // namespace
}  // namespace hrx::test
