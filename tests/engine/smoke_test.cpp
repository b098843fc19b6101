#include <gtest/gtest.h>
#include "engine/runtime.hpp"
#include "platform/headless/headless_platform.hpp"
TEST(Smoke, Builds) {
    hrx::HeadlessPlatform p;
    hrx::Runtime rt(p, HRX_TEST_DATA, 1);
    EXPECT_EQ(rt.stage().children().size(), 0u);
}
