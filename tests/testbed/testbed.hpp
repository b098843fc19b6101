#pragma once

// The code of the test movie: a button that counts taps, a hit zone, a clip
// to drag, a bell that rings, a clip at opacity 0 whose tap brings a card up
// after a delay (as the game's panels come), and the probe classes
// whose frame scripts report what they find, for the timeline's golden
// traces. Used by the engine tests, the driver tests and the hrx-testbed
// executable.

#include <map>
#include <memory>
#include <string>

#include "engine/inspect.hpp"
#include "engine/movie_code.hpp"
#include "engine/runtime.hpp"

namespace hrx {

struct TestbedState : Inspector {
    int taps = 0;
    int ghost_taps = 0;
    bool dragging = false;
    Point drag_offset;
    // Made at frame 1 and kept off the display until the ghost is tapped.
    std::shared_ptr<Clip> card;
    TimerId card_timer = 0;
    static constexpr double card_delay_ms = 500;
    // Every KID instance gets a serial number when it is built, so a trace
    // tells a persisting instance from a fresh one.
    int kids_built = 0;
    std::map<const DisplayObject*, int> kid_serials;
    std::optional<nlohmann::json> field(const std::string& name) const override;
    DisplayObject* field_object(const std::string& name) const override;
};

std::shared_ptr<MovieCode> make_testbed_code(TestbedState& state);

}  // namespace hrx
