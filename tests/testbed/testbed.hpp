#pragma once

// The code of the test movie: a button that counts taps, a hit zone, a clip
// to drag, a bell that rings, a clip at opacity 0, and the probe classes
// whose frame scripts report what they find, for the timeline's golden
// traces. Used by the engine tests, the driver tests and the hrx-testbed
// executable.

#include <map>
#include <memory>
#include <string>

#include "engine/inspect.hpp"
#include "engine/movie_code.hpp"

namespace hrx {

class Runtime;
class Clip;
class DisplayObject;

struct TestbedState : Inspector {
    int taps = 0;
    int ghost_taps = 0;
    bool dragging = false;
    Point drag_offset;
    // Every KID instance gets a serial number when it is built, so a trace
    // tells a persisting instance from a fresh one.
    int kids_built = 0;
    std::map<const DisplayObject*, int> kid_serials;
    std::optional<nlohmann::json> field(const std::string& name) const override;
};

std::shared_ptr<MovieCode> make_testbed_code(TestbedState& state);

}  // namespace hrx
