/*
 * Starts the test movie on the headless platform with the testbed's code registered beforehand,
 * then taps the button, the bare background and an invisible object, and reads the counts kept in
 * the shared state.
 */
#include <gtest/gtest.h>

#include "engine/runtime.hpp"
#include "platform/headless/headless_platform.hpp"
#include "tests/testbed/testbed.hpp"

TEST(TestMovie, LoadsAndCountsTaps) {
    hrx::HeadlessPlatform p;
    hrx::Runtime rt(p, HRX_TEST_DATA, 1);
    hrx::TestbedState state;
    rt.register_code(hrx::make_testbed_code(state));
    auto root = rt.start_movie("test_movie");
    rt.tap({150, 150});
    EXPECT_EQ(state.taps, 1);
    EXPECT_EQ(root->clip("button")->current_label(), "down");
    EXPECT_EQ(root->text("status")->text(), "taps 1");
    rt.tap({50, 50});  // background only
    EXPECT_EQ(state.taps, 1);
    rt.tap({500, 420});  // opacity 0 still takes taps
    EXPECT_EQ(state.ghost_taps, 1);
}
