// Tap routing and the tap binding rules, on the test movie.

#include "tests/engine/test_movie_fixture.hpp"

namespace hrx::test {
namespace {

// Gives the name of the object that a tap at a stage point would reach. A miss gets a text of its
// own, so it shows up as a readable mismatch and no null pointer is followed.
std::string name_at(Runtime& rt, Point p) {
    DisplayObject* hit = rt.hit_test(p);
    return hit ? hit->name() : "(nothing)";
}

// One row of the routing table: setup changes a fresh movie, then the point at must reach the
// object named target.
struct RouteCase {
    const char* what;
    std::function<void(TestMovie&)> setup;
    Point at;
    const char* target;
};

TEST(Taps, RoutingTable) {
    auto button = [](TestMovie& m) { return m.root->clip("button"); };
    // Gives the button the zone as its hit area, then makes the zone itself hidden and untappable.
    // The zone's shape must go on working for the button in that state, so hit testing can't skip
    // a hit area for being hidden.
    auto zone_as_hit_area = [button](TestMovie& m) {
        auto zone = m.root->find_shared("ha_button");
        button(m)->set_hit_area(zone);
        zone->set_tappable(false);
        zone->set_visible(false);
    };
    // Points are in stage coordinates. The corner row taps 26 right and 26 down of the bell's
    // 800,400, about 36.8 away: inside the circle's box but beyond its radius. A probe placed at
    // 700,220 is tapped at its local 3,20 on the band and 20,20 in the hole. The cover rows tap
    // 105,120, a point the button takes too, so the answer shows which of the two wins.
    const std::vector<RouteCase> cases = {
        {"a graphic's drawing reaches its clip", [](TestMovie&) {}, {150, 150}, "button"},
        {"the background belongs to the root", [](TestMovie&) {}, {50, 50}, "TestRoot"},
        {"a hidden object takes no taps",
         [button](TestMovie& m) { button(m)->set_visible(false); },
         {150, 150},
         "TestRoot"},
        {"an untappable object lets taps through",
         [button](TestMovie& m) { button(m)->set_tappable(false); },
         {150, 150},
         "TestRoot"},
        {"opacity 0 still takes taps", [](TestMovie&) {}, {550, 450}, "ghost"},
        {"a circle takes taps inside it", [](TestMovie&) {}, {800, 400}, "bell"},
        {"a circle's bounding-box corner misses", [](TestMovie&) {}, {826, 426}, "TestRoot"},
        {"a clip scaled to nothing takes no taps anywhere",
         [](TestMovie& m) { m.root->find("bell")->set_scale(0, 0); },
         {50, 50},
         "TestRoot"},
        {"nor where it stands", [](TestMovie& m) { m.root->find("bell")->set_scale(0, 1); }, {800, 400}, "TestRoot"},
        {"a text field takes taps in its box", [](TestMovie&) {}, {30, 590}, "status"},
        {"a shown zone over the button takes its own taps", [](TestMovie&) {}, {340, 140}, "ha_button"},
        {"a hit area replaces the tappable region", zone_as_hit_area, {340, 140}, "button"},
        {"with a hit area the own drawing misses", zone_as_hit_area, {150, 150}, "TestRoot"},
        {"one zone serving two objects reaches the upper",
         [zone_as_hit_area](TestMovie& m) {
             zone_as_hit_area(m);
             // The ghost now shares the button's zone, and the tap must go to whichever of the two
             // owners is drawn higher.
             m.root->find("ghost")->set_hit_area(m.root->find_shared("ha_button"));
         },
         {340, 140},
         "ghost"},
        {"and the lower once the upper is hidden",
         [zone_as_hit_area](TestMovie& m) {
             zone_as_hit_area(m);
             m.root->find("ghost")->set_hit_area(m.root->find_shared("ha_button"));
             m.root->find("ghost")->set_visible(false);
         },
         {340, 140},
         "button"},
        {"a PNG ring takes taps on its band",
         [](TestMovie& m) { m.add("PROBE", "probe", 700, 220); },
         {703, 240},
         "probe"},
        {"a PNG ring's hole misses", [](TestMovie& m) { m.add("PROBE", "probe", 700, 220); }, {720, 240}, "TestRoot"},
        {"a clip on top covers the button",
         [](TestMovie& m) { m.add("PROBE", "cover", 100, 100); },
         {105, 120},
         "cover"},
        {"an untappable cover lets taps reach the button",
         [](TestMovie& m) { m.add("PROBE", "cover", 100, 100)->set_tappable(false); },
         {105, 120},
         "button"},
        {"a hidden cover lets taps reach the button",
         [](TestMovie& m) { m.add("PROBE", "cover", 100, 100)->set_visible(false); },
         {105, 120},
         "button"},
        {"a cover at opacity 0 still covers",
         [](TestMovie& m) { m.add("PROBE", "cover", 100, 100)->set_alpha(0); },
         {105, 120},
         "cover"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh movie for each row, since setups move, hide and add objects that would change
        // the rows after them.
        TestMovie m;
        c.setup(m);
        EXPECT_EQ(name_at(m.rt, c.at), c.target);
    }
}

// Rows of a width that ends inside a byte and a word of the mask's bits,
// read from RGBA pixels with padding after each row, as a decoded picture
// gives them; every alpha from 0 to 255 appears.
TEST(Taps, AHitShapeCoversThePixelsOfAlphaFrom32) {
    // 67 pixels make 8 whole bytes and 3 more bits. A row of pixels takes 268 bytes, and the 12
    // bytes of padding bring the pitch to 280.
    const int w = 67, h = 5, pitch = w * 4 + 12;
    // The filling is 238, well above the limit of 32, so a mask that took a colour or padding byte
    // for an alpha would cover pixels that it must not.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * h, 0xee);
    // Neighbouring pixels differ widely: in row 0, x = 1 has alpha 37 and is covered, while x = 7
    // gives 259 % 256 = 3 and is not.
    auto alpha_at = [](int x, int y) { return static_cast<std::uint8_t>((x * 37 + y * 101) % 256); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[y * pitch + x * 4 + 3] = alpha_at(x, y);
    // The pointer starts at the alpha byte of the first pixel; 4 leads to the next pixel's alpha
    // and pitch to the next row's.
    AlphaMask mask(w, h, pixels.data() + 3, 4, pitch);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y) + " alpha " + std::to_string(alpha_at(x, y)));
            // A point at x + 0.99 still belongs to pixel x, so coordinates must be cut down and
            // not rounded to the nearest pixel.
            EXPECT_EQ(mask.covers(x + 0.99, y + 0.5), alpha_at(x, y) >= 32);
        }
    // The far sides lie outside: the last covered column is 66 and the last row 4, so x = 67 or y
    // = 5 must miss and not read beyond the mask.
    const double edges[][2] = {{-0.01, 0}, {w, 0}, {0, h}, {0, -0.01}};
    for (auto [x, y] : edges) EXPECT_FALSE(mask.covers(x, y)) << x << "," << y;
}

// Binding order, binding twice, binding and unbinding during a tap, and a
// tap on a child reaching handlers on its ancestors, each told what it was
// bound to.
TEST(Taps, HandlerRulesTrace) {
    TestMovie m;
    Clip* button = m.root->clip("button");
    // Builds a handler that notes the name of the object it was bound to, which for a tap on the
    // button differs between the button, the root and the stage.
    auto said = [&m](const char* who) {
        return [&m, who](DisplayObject& bound) { m.note(std::string(who) + " learns it is bound to " + bound.name()); };
    };
    // This handler changes the button's own list while the tap is being handed out, so the runtime
    // can't simply walk the live list.
    button->bind_tap("first", [&m, button, said](DisplayObject& bound) {
        said("first")(bound);
        button->bind_tap("late", [&m](DisplayObject&) { m.note("late runs"); });
        button->unbind_tap("second");
    });
    button->bind_tap("second", said("second"));
    button->bind_tap("first", [&m](DisplayObject&) { m.note("a second binding of first runs"); });
    m.root->bind_tap("outer", said("outer"));
    m.rt.stage().bind_tap("stage_watch", said("stage_watch"));
    m.note("tap 1 on the button");
    m.rt.tap({150, 150});
    m.note("tap 2 on the button");
    m.rt.tap({150, 150});
    m.note("tap on the background");
    m.rt.tap({50, 50});
    // The order of the calls is checked against the stored trace, and the notes above mark in it
    // where each tap begins.
    expect_trace("tap_handlers", m.trace());
    // The tap on the background adds neither a count nor a sound; both belong to the button.
    EXPECT_EQ(m.state.taps, 2);
    EXPECT_EQ(m.rt.take_sound_log(), (std::vector<std::string>{"BEEP", "BEEP"}));
}

TEST(Taps, TheHandlerListIsTakenBeforeTheReleaseHandlersRun) {
    TestMovie m;
    Clip* button = m.root->clip("button");
    std::vector<std::string> ran;
    button->bind_tap("kept", [&ran](DisplayObject&) { ran.push_back("kept"); });
    // Release handlers run before tap handlers. On the first tap this one swaps "kept" for "new",
    // but the list was taken earlier, so "kept" still runs and "new" waits for the next tap.
    button->bind_release("rebind", [&ran, button](DisplayObject&, Point) {
        button->unbind_tap("kept");
        button->bind_tap("new", [&ran](DisplayObject&) { ran.push_back("new"); });
    });
    m.rt.tap({150, 150});
    EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
    // Without this the second tap would run the swap again.
    button->unbind_release("rebind");
    m.rt.tap({150, 150});
    EXPECT_EQ(ran, (std::vector<std::string>{"kept", "new"}));
}

TEST(Taps, PressAndReleaseGiveLocalPointsAndATapNeedsBoth) {
    TestMovie m;
    Clip* button = m.root->clip("button");
    std::vector<std::string> seen;
    auto record = [&seen](const char* what) {
        return [&seen, what](DisplayObject& o, Point local) {
            seen.push_back(std::string(what) + " " + o.name() + " " + std::to_string(int(local.x)) + "," +
                           std::to_string(int(local.y)));
        };
    };
    button->bind_press("p", record("press"));
    m.root->bind_press("p", record("press"));
    button->bind_release("r", record("release"));
    m.rt.press({130, 120});
    m.rt.release({130, 120});
    // The button stands at 100,100, so the stage point 130,120 is 30,20 to it. The pressed object
    // hears first and its ancestors after; the root has no release handler yet, so only the button
    // reports the release.
    EXPECT_EQ(seen, (std::vector<std::string>{"press button 30,20", "press TestRoot 130,120", "release button 30,20"}));
    EXPECT_EQ(m.state.taps, 1);

    m.rt.press({130, 120});
    m.rt.move({50, 50});
    m.rt.release({50, 50});
    EXPECT_EQ(m.state.taps, 1) << "released elsewhere: no tap";
    // 50 - 100 = -50 on both axes: the release goes to the object that was pressed, with a local
    // point outside it, and not to what lies under the pointer.
    EXPECT_EQ(seen.back(), "release button -50,-50") << "the pressed object keeps the pointer";

    seen.clear();
    m.root->bind_release("r", record("release"));
    m.rt.press({130, 120});
    m.rt.release({2000, 2000});
    EXPECT_EQ(seen, (std::vector<std::string>{"press button 30,20", "press TestRoot 130,120",
                                              "release button 1900,1900", "release TestRoot 2000,2000"}))
        << "a release off every object still reaches it, and its ancestors";
    m.root->unbind_release("r");

    m.rt.tap({130, 120});
    // The root now doubles what is inside it: the stage point 300,260 becomes 150,130 in the root,
    // and less the button's 100,100 it is 50,30.
    m.root->set_scale(2, 2);
    m.rt.press({300, 260});
    EXPECT_EQ(seen.back(), "press TestRoot 150,130");
    EXPECT_EQ(seen[seen.size() - 2], "press button 50,30") << "through the root's scale";
}

TEST(Taps, DragFollowsThePointerEachFrame) {
    TestMovie m;
    Clip* walker = m.root->clip("walker");
    m.rt.press({150, 450});
    EXPECT_TRUE(m.state.dragging);
    m.rt.move({250, 350});
    m.rt.advance_frames(1);
    // The press took hold of the walker 50,50 from its origin, and that grip is kept: 250 - 50 =
    // 200 and 350 - 50 = 300. The position is read after a frame has run.
    EXPECT_DOUBLE_EQ(walker->x(), 200);
    EXPECT_DOUBLE_EQ(walker->y(), 300);
    Point local = walker->global_to_local(m.rt.pointer());
    EXPECT_DOUBLE_EQ(local.x, 50);
    EXPECT_DOUBLE_EQ(local.y, 50);
    m.rt.release({250, 350});
    EXPECT_FALSE(m.state.dragging);
    EXPECT_TRUE(walker->contains_stage_point({250, 350}));
    // This point is 5,5 from the walker's origin, so contains_stage_point() goes by the drawn
    // shape and not by its box.
    EXPECT_FALSE(walker->contains_stage_point({205, 305})) << "the corner of the hero's circle";
}

}  // namespace
}  // namespace hrx::test
