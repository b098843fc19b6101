// The monkey over the main menu and every scene the game builds, a few
// thousand events each: no fault, nothing left running that nothing owns,
// in the plain build and under the sanitizers alike.

#include <gtest/gtest.h>

#include "tests/reliability/program.hpp"

namespace hrx::test {
namespace {

TEST(Monkey, EveryBuiltSceneHoldsTogetherUnderRandomInput) {
    AssetsCopy copy("monkey");
    int code = copy.run("--headless --monkey 18000 --seed 20261224");
    EXPECT_EQ(code, 0) << copy.err << copy.out;
    EXPECT_NE(copy.out.find("no fault"), std::string::npos) << copy.out;
    EXPECT_NE(copy.out.find("scene_01"), std::string::npos) << copy.out;
}

TEST(Monkey, AnUnknownSceneIsRefusedNamingTheBuiltOnes) {
    AssetsCopy copy("monkey_scene");
    EXPECT_EQ(copy.run("--headless --monkey 10 --scene scene_99"), 2);
    EXPECT_NE(copy.err.find("--scene scene_99: no such scene is built (scene_01, "), std::string::npos) << copy.err;
}

}  // namespace
}  // namespace hrx::test
