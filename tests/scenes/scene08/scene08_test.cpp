// Scene 8, the maze of look-alike rooms.
#include <gtest/gtest.h>

#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;

TEST(Scene8Art, LoadsWithoutFaults) {
    // The switches are drawn with scene 3, whose crates and ladder come with scene 2.
    EXPECT_EQ(load_faults({.parts = {"parts/scene02.json", "parts/scene03.json", "parts/scene08.json"}}), Strings{});
}

}  // namespace
}  // namespace hrx::game::test
