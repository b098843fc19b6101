#pragma once

// The test movie running headless, with every trace line of the runtime kept
// and prefixed with the frame count, and golden trace files to compare with.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime.hpp"
#include "platform/headless/headless_platform.hpp"
#include "tests/testbed/testbed.hpp"

namespace hrx::test {

inline std::string data_path(const std::string& rel) { return std::string(HRX_TEST_DATA) + "/" + rel; }

struct TestMovie {
    HeadlessPlatform platform;
    TestbedState state;
    Runtime rt{platform, HRX_TEST_DATA, 1};
    std::shared_ptr<Clip> root;
    std::vector<std::string> lines;

    TestMovie() {
        rt.register_code(make_testbed_code(state));
        rt.trace = [this](const std::string& line) { log(line); };
        root = rt.start_movie("test_movie");
    }

    void log(const std::string& line) { lines.push_back("f" + std::to_string(rt.frame_count()) + " " + line); }
    void note(const std::string& what) { log("-- " + what); }

    // A probe class of the test movie, built by code and put on the stage.
    std::shared_ptr<Clip> add(const std::string& cls, const std::string& name, double x, double y) {
        note("add " + name + " (" + cls + ")");
        auto clip = rt.create_clip(*rt.movie("test_movie"), cls);
        clip->set_name(name);
        clip->set_position(x, y);
        rt.stage().add_child(clip);
        return clip;
    }

    std::string trace() const {
        std::ostringstream out;
        for (auto& l : lines) out << l << '\n';
        return out.str();
    }
};

// Compares with tests/data/traces/<name>.trace; HRX_UPDATE_TRACES=1 rewrites
// the file instead, to be reviewed line by line before it is committed.
inline void expect_trace(const std::string& name, const std::string& actual) {
    const std::string path = data_path("traces/" + name + ".trace");
    if (std::getenv("HRX_UPDATE_TRACES")) {
        std::ofstream(path) << actual;
        return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << path << " is missing";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(expected.str(), actual) << "trace " << path;
}

inline std::vector<std::string> names_of(const std::vector<std::shared_ptr<DisplayObject>>& objs) {
    std::vector<std::string> out;
    for (auto& o : objs) out.push_back(o->name());
    return out;
}

}  // namespace hrx::test
