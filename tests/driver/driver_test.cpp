// The driver run in-process on the test movie, one script per test.

#include <gtest/gtest.h>

#include <sstream>

#include "automation/driver.hpp"
#include "automation/headless_host.hpp"
#include "automation/script_words.hpp"
#include "engine/runtime.hpp"
#include "tests/testbed/testbed.hpp"

namespace hrx {
namespace {

using nlohmann::json;

// One driver over the test movie. `prepare` changes the movie after it
// starts, for states the test movie's own code never makes.
struct DriverRun {
    // Built first because host takes it as an argument and rt runs on it. Members are destroyed in
    // reverse order, so it also outlives both.
    HeadlessPlatform platform;
    std::unique_ptr<Runtime> rt;
    TestbedState state;
    HeadlessHost host{platform};
    std::ostringstream out, err;
    std::function<void(Runtime&, Clip& root)> prepare;
    DriverOptions options;
    // Stays 0 until the driver calls start, then holds the seed it passed, so a test can check
    // that a seed command reached the runtime.
    std::uint64_t seed_used = 0;

    // Gives back the driver's exit code, 0 on success. The answers pile up in out and the messages
    // in err, neither of which is cleared here, so a test that counts answers needs a fresh
    // DriverRun for each script.
    int run(const std::string& script) {
        // The driver decides when to call this and with which seed. It captures this, so the
        // runtime and the state are still there after run returns and a test can read d.rt and
        // d.state directly.
        auto start = [this](std::uint64_t seed) {
            seed_used = seed;
            rt = std::make_unique<Runtime>(platform, HRX_TEST_DATA, seed);
            // Must come before start_movie: a movie is checked against the code registered at the
            // moment it loads.
            rt->register_code(make_testbed_code(state));
            auto root = rt->start_movie("test_movie");
            // Runs once the root clip exists and before the driver gets the game, so a script
            // never sees the movie without these changes.
            if (prepare) prepare(*rt, *root);
            return DrivenGame{rt.get(), root, &state};
        };
        Driver driver(host, start, 1, out, err, options);
        std::istringstream in(script);
        // The name given here opens the error messages, followed by the line number, as in
        // "t.txt:1: ...".
        return driver.run(in, "t.txt");
    }

    // Reads one JSON value per output line, in script order, so a[i] answers the i-th command,
    // counting from 0. Blank and comment lines give no answer and take no index. A line that is
    // not JSON makes parse throw, which fails the test.
    std::vector<json> answers() const {
        std::vector<json> all;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) all.push_back(json::parse(line));
        return all;
    }
};

TEST(ScriptWords, SplitsBlanksQuotesAndComments) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    } cases[] = {
        {"", {}},
        {"   # only a comment", {}},
        {"tap  button\t", {"tap", "button"}},
        {"store HRX \"a key\" # why", {"store", "HRX", "a key"}},
        {"get \"say \\\"hi\\\"\"", {"get", "say \"hi\""}},
        {"get a#b", {"get", "a#b"}},
    };
    // A # starts a comment only where a word would start, so "get a#b" keeps a#b whole, while #
    // inside a line after a blank drops the rest. Quotes hold blanks in a word, and \" inside them
    // is a plain quote.
    for (auto& c : cases) EXPECT_EQ(split_script_line(c.line), c.words) << c.line;
    // Two ways to misuse a quote: it never closes, or more text follows the closing one without a
    // blank between. Both throw instead of guessing where the word ends.
    EXPECT_THROW(split_script_line("get \"open"), ScriptError);
    EXPECT_THROW(split_script_line("get \"a\"b"), ScriptError);
}

TEST(ScriptWords, EscapesEveryByteThatIsNotUtf8) {
    // Bad bytes are escaped one at a time and good neighbours are kept: C3 before "(" gives \xC3
    // and then the bracket. The literal "a\xFF" "b" is in two pieces because a hex escape runs on
    // over every hex digit, so \xFFb would be read as one number.
    struct Case {
        std::string text, escaped;
    } cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\x94", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\x94"},
        {"a\xFF"
         "b",
         "a\\xFFb"},
        {"\x80", "\\x80"},  // a continuation byte alone
        {"\xC3", "\\xC3"},  // a sequence cut short
        {"\xC3(", "\\xC3("},
        {"\xC0\xAF", "\\xC0\\xAF"},                    // an overlong slash
        {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},           // an overlong in three bytes
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
    };
    // The failure message prints the escaped form, since the raw text of most cases is not valid
    // UTF-8.
    for (auto& c : cases) EXPECT_EQ(escape_invalid_utf8(c.text), c.escaped) << c.escaped;
}

TEST(Driver, TapByNameCountsChangesTextAndPlaysTheSound) {
    DriverRun d;
    // The same button is tapped by its bare name and by a path that starts at the root's own name;
    // both must find it. With seven commands, a[0] and a[1] are the taps and a[2] is "get button".
    ASSERT_EQ(d.run("tap button\ntap TestRoot.button\nget button\nfield taps\nget status\nsounds\nsounds\n"), 0)
        << d.err.str();
    auto a = d.answers();
    ASSERT_EQ(a.size(), 7u);
    EXPECT_TRUE(a[0]["ok"]);
    EXPECT_EQ(a[2]["label"], "up");  // two taps: down, then up again
    // The answer lists the names the handlers were bound under, not how often they ran; the count
    // is in the field read next.
    EXPECT_EQ(a[2]["taps"], json({"count_tap"}));
    EXPECT_EQ(a[3]["value"], 2);
    EXPECT_EQ(a[4]["kind"], "text");
    EXPECT_EQ(a[4]["text"], "taps 2");
    // Two taps, two sounds. Asking for the sounds also empties the list, so the second "sounds"
    // straight after it answers an empty array.
    EXPECT_EQ(a[5]["sounds"], json({"BEEP", "BEEP"}));
    EXPECT_EQ(a[6]["sounds"], json::array());
}

TEST(Driver, OpacityZeroGhostTakesTaps) {
    DriverRun d;
    // Alpha 0 is not the same as hidden: the ghost cannot be seen but is still visible to the
    // driver and takes the tap. An object with set_visible(false) is refused, as the next test
    // shows.
    ASSERT_EQ(d.run("get ghost\ntap ghost\nfield ghost_taps\n"), 0) << d.err.str();
    auto a = d.answers();
    EXPECT_EQ(a[0]["alpha"], 0.0);
    EXPECT_EQ(a[2]["value"], 1);
}

TEST(Driver, UnreachableObjectsAreErrorsSayingWhy) {
    struct Case {
        const char* what;
        // Null where the movie is already in the needed state as it starts.
        std::function<void(Runtime&, Clip&)> prepare;
        std::string script;
        // A part of the expected message. Only some cases include the "t.txt:1: " prefix, so the
        // check is a search and not a comparison.
        std::string message;
    } cases[] = {
        {"unknown", nullptr, "tap foo", "t.txt:1: no object 'foo' under 'TestRoot'"},
        {"unknown below", nullptr, "tap walker.foot", "t.txt:1: no object 'foot' under 'walker'"},
        {"not built yet", nullptr, "tap spinner", "no object 'spinner' under 'TestRoot'"},
        {"hidden", [](Runtime&, Clip& r) { r.find("button")->set_visible(false); }, "tap button", "'button' is hidden"},
        {"hidden ancestor", [](Runtime&, Clip& r) { r.find("walker")->set_visible(false); }, "tap walker.hero",
         "'walker.hero' is hidden (its ancestor 'walker' is)"},
        {"untappable", [](Runtime&, Clip& r) { r.find("button")->set_tappable(false); }, "tap button",
         "'button' is not tappable"},
        {"off the display", [](Runtime&, Clip& r) { r.find("button")->set_position(2000, 100); }, "tap button",
         "'button' is outside the display area"},
        {"removed", [](Runtime&, Clip& r) { r.remove_child(*r.find("button")); }, "tap button",
         "no object 'button' under 'TestRoot'"},
        {"held by a field off the display", nullptr, "tap card.close_btn", "'card.close_btn' is not on the display"},
        {"covered",
         [](Runtime&, Clip& r) {
             // The hero is a disc 100 px wide at the walker's origin. Scaled by 3 it has its
             // centre at (150, 150) and a radius of 150. The button spans 100 to 200 both ways,
             // its corners about 71 px from that centre, so no point of it is left to tap.
             r.find("walker")->set_position(0, 0);
             r.find("walker")->set_scale(3, 3);
         },
         "tap button", "t.txt:1: 'button' is covered by 'walker.hero'"},
    };
    for (auto& c : cases) {
        DriverRun d;
        d.prepare = c.prepare;
        // The second line is there to be skipped: the script stops at the failed tap, so the last
        // answer must be the error and not the value of taps.
        EXPECT_EQ(d.run(c.script + "\nfield taps\n"), exit_script_error) << c.what;
        EXPECT_NE(d.err.str().find(c.message), std::string::npos) << c.what << ": " << d.err.str();
        auto a = d.answers();
        ASSERT_FALSE(a.empty()) << c.what;
        EXPECT_EQ(a.back()["ok"], false) << c.what;
        EXPECT_NE(a.back()["error"].get<std::string>().find(c.message), std::string::npos) << c.what;
        // Read from the state itself, as the script never got to its "field taps". A refused tap
        // must not have reached the button's handler.
        EXPECT_EQ(d.state.taps, 0) << c.what;
    }
}

TEST(Driver, PartlyCoveredObjectIsTappedWhereItShows) {
    DriverRun d;
    // The walker's hero, a disc of radius 50, now covers the button's centre.
    ASSERT_EQ(d.run("drag walker 150 150\ntap button\nfield taps\n"), 0) << d.err.str();
    auto a = d.answers();
    // The distance from the disc's centre shows whether the tap moved to an uncovered part. The
    // button's corners, about 71 px out, still show. The bound is 45 and not the full radius of
    // 50, which leaves a little room at the disc's edge.
    double dx = a[1]["x"].get<double>() - 150, dy = a[1]["y"].get<double>() - 150;
    EXPECT_GT(dx * dx + dy * dy, 45.0 * 45.0);
    EXPECT_EQ(a[2]["value"], 1);
}

TEST(Driver, HitAreaReplacesTheTappableRegion) {
    DriverRun d;
    // The bell itself is drawn around 770 to 830, so a tap landing at 300 to 380 can only have
    // been aimed at the shared shape.
    d.prepare = [](Runtime&, Clip& r) { r.find("bell")->set_hit_area(r.find_shared("ha_button")); };
    ASSERT_EQ(d.run("tap bell\nget bell\n"), 0) << d.err.str();
    auto a = d.answers();
    EXPECT_GE(a[0]["x"].get<double>(), 300);  // inside the zone at 300..380, far from the bell
    EXPECT_LT(a[0]["x"].get<double>(), 380);
    // The tap landed away from the bell's picture and still ran the bell's own handler.
    EXPECT_EQ(a[1]["label"], "ring");
}

TEST(Driver, DragMovesTheWalker) {
    DriverRun d;
    ASSERT_EQ(d.run("drag walker 400 300\nget walker\nfield dragging\n"), 0) << d.err.str();
    auto a = d.answers();
    // Pressed at the hero's centre, 50 px into the walker each way.
    EXPECT_EQ(a[0]["from"], json({150.0, 450.0}));
    // The walker keeps its distance from the pointer. It stood at (100, 400) when pressed at (150,
    // 450), so with the pointer let go at (400, 300) it ends at (350, 250).
    EXPECT_DOUBLE_EQ(a[1]["x"].get<double>(), 350);
    EXPECT_DOUBLE_EQ(a[1]["y"].get<double>(), 250);
    EXPECT_EQ(a[2]["value"], false);
}

TEST(Driver, PointerCommandsAtStagePoints) {
    DriverRun d;
    // A drag made of its single steps. The frame between move_to and release_at lets the walker's
    // tick handler run while the pointer is down. The literals hold nine commands, so a[4] and
    // a[6] are the two reads of dragging, before and after the release.
    ASSERT_EQ(d.run("tap_at 150 150\npress_at 150 450\nmove_to 300 500\nadvance_frames 1\nfield dragging\n"
                    "release_at 300 500\nfield dragging\nget walker\nfield taps\n"),
              0)
        << d.err.str();
    auto a = d.answers();
    EXPECT_EQ(a[4]["value"], true);
    EXPECT_EQ(a[6]["value"], false);
    // Pointer x 300 less the 50 px between the walker's origin and the place it was pressed.
    EXPECT_DOUBLE_EQ(a[7]["x"].get<double>(), 250);
    EXPECT_EQ(a[8]["value"], 1);
}

TEST(Driver, AdvanceAndTheClock) {
    DriverRun d;
    // The movie plays 12 frames a second. 1000 ms make 12 frames, three more make 15 at 15 * 1000
    // / 12 = 1250 ms, and going on to 2000 ms makes 24. The counts are totals since the start, not
    // per command, and "advance 0" is allowed and changes nothing.
    ASSERT_EQ(d.run("time\nadvance 1000\nadvance_frames 3\nadvance_to 2000\nadvance 0\n"), 0) << d.err.str();
    auto a = d.answers();
    EXPECT_EQ(a[0]["ms"], 0.0);
    EXPECT_EQ(a[1]["frames"], 12);
    EXPECT_EQ(a[2]["frames"], 15);
    EXPECT_DOUBLE_EQ(a[2]["ms"].get<double>(), 1250);
    EXPECT_EQ(a[3]["frames"], 24);
    EXPECT_DOUBLE_EQ(a[4]["ms"].get<double>(), 2000);
}

TEST(Driver, UntilLabelFrameAndDisplay) {
    DriverRun d;
    // The bell rings from frame 2 to 6 and stops back at frame 1 ("normal").
    ASSERT_EQ(d.run("tap bell\nuntil bell frame 4 within 1000\nuntil bell label normal within 1000\n"
                    "goto play\nuntil spinner on_stage within 0\nuntil spinner shown within 0\n"
                    "goto end\nuntil spinner off_stage within 0\nuntil spinner hidden within 0\n"),
              0)
        << d.err.str();
    auto a = d.answers();
    // The tap puts the bell on frame 2 at once, so frame 4 is two frames away. From there it
    // passes 5 and 6 and is back on 1 after three more, which gives the total of 5 below.
    EXPECT_EQ(a[1]["frames"], 2);
    EXPECT_EQ(a[2]["frames"], 5);
    // The conditions with "within 0" pass because until looks at the object before any time runs;
    // the goto before them has already changed the display.
    EXPECT_EQ(a[3]["frame"], 5);
    EXPECT_EQ(a[3]["label"], "play");
}

TEST(Driver, UntilWhoseBoundPassesIsAnError) {
    struct Case {
        std::string script;
        std::string message;
        // The clock after the failure. A bound that passes leaves the game exactly at the bound,
        // even between frames: 100 ms falls between the first frame at about 83 ms and the second
        // at about 167 ms. A line refused for its words or its target runs no time, hence 0.
        double ms_after;
    } cases[] = {
        {"until bell label ring within 500",
         "t.txt:1: until: 'bell' did not reach label ring within 500 ms "
         "(it is at frame 1, label 'normal')",
         500},
        {"until spinner on_stage within 100", "did not reach on_stage within 100 ms (no object 'spinner'", 100},
        {"until ghost hidden within 250", "'ghost' did not reach hidden within 250 ms", 250},
        {"until card shown within 100",
         "'card' did not reach shown within 100 ms (it is not on the display; it is "
         "at frame 1, label '')",
         100},
        {"until status frame 2 within 10", "'status' is not a clip", 0},
        {"until bell sideways within 10", "until: unknown condition 'sideways'", 0},
        {"until bell label ring before 10", "usage: until PATH", 0},
    };
    for (auto& c : cases) {
        DriverRun d;
        EXPECT_EQ(d.run(c.script + "\n"), exit_script_error) << c.script;
        EXPECT_NE(d.err.str().find(c.message), std::string::npos) << d.err.str();
        EXPECT_DOUBLE_EQ(d.rt->now_ms(), c.ms_after) << c.script;
    }
}

// The card is held by a field and comes up 500 ms after a tap on the ghost.
TEST(Driver, AFieldNamesItsObjectBeforeDuringAndAfterItsDelay) {
    DriverRun d;
    // Twelve commands. The wait of 499 ms stops one short of the card's delay, so a[4] sees it
    // still off the display while its timer runs, and the until that follows needs one ms more.
    ASSERT_EQ(d.run("get card\nget card.close_btn\ntap ghost\nadvance 499\nget card\nfield card_timer\n"
                    "until card on_stage within 10\nget card\nget TestRoot.card.close_btn\ntap card.close_btn\n"
                    "get card\nfield card\n"),
              0)
        << d.err.str();
    auto a = d.answers();
    // Answers 0 and 4 are "get card" before the ghost is tapped and just before the delay ends.
    // Both reach the card through the field alone. It has a class and a position then, but no
    // index and no bounds, since it has no place on the display.
    for (int before : {0, 4}) {
        SCOPED_TRACE(before);
        EXPECT_EQ(a[before]["class"], "CARD");
        EXPECT_EQ(a[before]["on_stage"], false);
        EXPECT_EQ(a[before]["index"], nullptr);
        EXPECT_EQ(a[before]["bounds"], nullptr);
        EXPECT_DOUBLE_EQ(a[before]["x"].get<double>(), 400);
    }
    EXPECT_EQ(a[1]["taps"], json({"close_card"}));
    EXPECT_EQ(a[1]["on_stage"], false);
    // An index is the place within the object's own parent, so the button has one inside the card
    // even while the card is off the display.
    EXPECT_EQ(a[1]["index"], 1);
    // A field holding a timer or an object is answered as a small description: {"timer": true}
    // here, {"on_stage": false} for the card at the end.
    EXPECT_EQ(a[5]["value"], json({{"timer", true}}));
    EXPECT_DOUBLE_EQ(a[6]["ms"].get<double>(), 500);
    EXPECT_EQ(a[7]["on_stage"], true);
    EXPECT_EQ(a[7]["index"], 8);  // on top of the root's eight children
    EXPECT_EQ(a[7]["bounds"], json({400.0, 220.0, 200.0, 120.0}));
    EXPECT_EQ(a[8]["taps"], json({"close_card"}));
    EXPECT_EQ(a[10]["on_stage"], false);
    EXPECT_EQ(a[11]["value"], json({{"on_stage", false}}));
}

TEST(Driver, GetReadsAnObject) {
    DriverRun d;
    // A path may start at the root's child, at the root by name, or at the stage; all three forms
    // are used here.
    ASSERT_EQ(d.run("get button\nget walker\nget TestRoot\nget stage.TestRoot.walker.hero\nget status\n"), 0)
        << d.err.str();
    auto a = d.answers();
    EXPECT_EQ(a[0]["class"], "BUTTON");
    EXPECT_EQ(a[0]["kind"], "clip");
    EXPECT_EQ(a[0]["frame"], 1);
    EXPECT_EQ(a[0]["frames"], 2);
    EXPECT_EQ(a[0]["visible"], true);
    EXPECT_EQ(a[0]["tappable"], true);
    EXPECT_EQ(a[0]["on_stage"], true);
    EXPECT_EQ(a[0]["x"], 100.0);
    EXPECT_EQ(a[1]["presses"], json({"start_drag"}));
    EXPECT_EQ(a[1]["ticks"], json({"follow_pointer"}));
    EXPECT_EQ(a[1]["label"], "no_action");
    EXPECT_EQ(a[2]["releases"], json({"stop_drag"}));
    EXPECT_EQ(a[2]["label"], "start");
    EXPECT_EQ(a[3]["class"], "HERO");
    EXPECT_EQ(a[3]["label"], "stand");
    EXPECT_EQ(a[4]["text"], "ready");
    // A text field is not an instance of a library class, so the key is there with null.
    EXPECT_EQ(a[4]["class"], nullptr);
}

TEST(Driver, GetTellsWhereAnObjectIs) {
    DriverRun d;
    // With a hit area set, the bounds answered for the ghost are those of the area that takes its
    // taps, not of its own picture.
    d.prepare = [](Runtime&, Clip& r) { r.find("ghost")->set_hit_area(r.find_shared("ha_button")); };
    ASSERT_EQ(d.run("get button\nget bell\nget ghost\nget status\nget TestRoot\nget stage\nget walker.hero\n"
                    "drag walker 200 200\nget walker.hero\n"),
              0)
        << d.err.str();
    auto a = d.answers();
    struct Case {
        std::size_t answer;
        // The bounds are x, y, width and height in stage pixels. The index is the place among the
        // parent's children, null for the stage, which has no parent.
        json index, bounds;
    } cases[] = {
        {0, 1, {100.0, 100.0, 100.0, 100.0}}, {1, 5, {770.0, 370.0, 60.0, 60.0}},  // a circle at scale 0.6
        {2, 4, {300.0, 100.0, 80.0, 80.0}},                                        // its hit area
        {3, 6, {20.0, 580.0, 600.0, 40.0}},                                        // a text field's box
        {4, 0, {0.0, 0.0, 960.0, 640.0}},     {5, nullptr, {0.0, 0.0, 960.0, 640.0}},
        {6, 0, {100.0, 400.0, 100.0, 100.0}}, {8, 0, {150.0, 150.0, 100.0, 100.0}},  // moved with its walker
    };
    // Answer 7 belongs to the drag, so the cases go from 6 to 8. The drag brings the hero's centre
    // to (200, 200), so its box of 100 by 100 now starts at (150, 150).
    for (auto& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(a[c.answer]["index"], c.index);
        EXPECT_EQ(a[c.answer]["bounds"], c.bounds);
    }
}

// Where `tap` lands, `hit` answers the object tapped or one below it; on a
// partly covered button too, whose covered centre answers what covers it.
TEST(Driver, HitAgreesWithWhereATapLands) {
    for (const char* path : {"button", "bell", "ghost", "walker", "walker.hero", "status", "ha_button"}) {
        DriverRun d;
        ASSERT_EQ(d.run(std::string("tap ") + path + "\n"), 0) << d.err.str();
        json tapped = d.answers()[0];
        // A second, untouched game is asked about the point, so whatever the tap changed in the
        // first one cannot change the answer.
        DriverRun h;
        ASSERT_EQ(h.run("hit " + tapped["x"].dump() + " " + tapped["y"].dump() + "\n"), 0) << h.err.str();
        std::string reached = h.answers()[0]["path"];
        // rfind with position 0 matches only at the start, so this is a prefix test: "walker"
        // accepts "walker.hero", the child the point really meets.
        EXPECT_EQ(reached.rfind(path, 0), 0u) << path << " tapped at " << tapped.dump() << " reaches " << reached;
    }
    DriverRun d;
    ASSERT_EQ(d.run("drag walker 150 150\ntap button\nhit 150 150\nhit 50 50\nhit -10 -10\n"), 0) << d.err.str();
    auto a = d.answers();
    DriverRun h;
    // Puts the walker where the drag to (150, 150) left it, so the point the tap chose is tested
    // under the same cover. No pointer is used, so the taps read below can only come from hit.
    h.prepare = [](Runtime&, Clip& r) { r.find("walker")->set_position(150 - 50, 150 - 50); };
    ASSERT_EQ(h.run("hit " + a[1]["x"].dump() + " " + a[1]["y"].dump() + "\nfield taps\n"), 0) << h.err.str();
    EXPECT_EQ(h.answers()[0]["path"], "button");
    EXPECT_EQ(h.answers()[1]["value"], 0) << "hit does not tap";
    EXPECT_EQ(a[2]["path"], "walker.hero");
    EXPECT_EQ(a[3]["path"], "TestRoot");  // the background belongs to the root
    EXPECT_EQ(a[4]["path"], nullptr);
}

TEST(Driver, GotoSendsAnyClipToALabelAndStopsIt) {
    DriverRun d;
    // A single word after goto is a label on the root; with two, the first is the path. The clip
    // may also be off the display, as card.close_btn is here.
    ASSERT_EQ(d.run("goto bell ring\nget bell\nadvance 500\nget bell\ngoto walker action2\ngoto TestRoot play\n"
                    "goto card.close_btn ring\ngoto menu\n"),
              0)
        << d.err.str();
    auto a = d.answers();
    EXPECT_EQ(a[0], json({{"ok", true}, {"label", "ring"}, {"frame", 2}}));
    EXPECT_EQ(a[1]["playing"], false);
    // 500 ms are six frames, one more than a bell set ringing by a tap needs to get back to frame
    // 1.
    EXPECT_EQ(a[3]["frame"], 2) << "stopped, it does not ring on";
    EXPECT_EQ(a[4]["frame"], 11);
    EXPECT_EQ(a[5], json({{"ok", true}, {"label", "play"}, {"frame", 5}}));
    EXPECT_EQ(a[6]["label"], "ring");
    EXPECT_EQ(a[7], json({{"ok", true}, {"label", "menu"}, {"frame", 2}}));
}

TEST(Driver, LifecycleKeysStoresAndUrls) {
    DriverRun d;
    std::vector<std::string> events;
    // The handlers keep a reference to events and to the runtime, so both must live until the
    // script is done. They are added after the movie has started and before the first command
    // reaches it.
    d.prepare = [&events](Runtime& rt, Clip& root) {
        rt.on_activate([&events] { events.push_back("activate"); });
        rt.on_deactivate([&events] { events.push_back("deactivate"); });
        rt.on_key([&events](Key k) { events.push_back(k == Key::Back ? "back" : k == Key::Home ? "home" : "other"); });
        rt.open_store("HRX").set("save_scene_name", "scene 03");
        root.find("bell")->bind_tap("open_page", [&rt](DisplayObject&) { rt.open_url("https://example.org/x"); });
    };
    ASSERT_EQ(d.run("deactivate\nactivate\nkey back\nkey home\nkey other\n"
                    "store HRX save_scene_name\nstore HRX \"no such key\"\ntap bell\nurls\n"),
              0)
        << d.err.str();
    EXPECT_EQ(events, (std::vector<std::string>{"deactivate", "activate", "back", "home", "other"}));
    auto a = d.answers();
    EXPECT_EQ(a[5]["value"], "scene 03");
    // A key that was never stored is answered with null and is not an error; the script goes on.
    EXPECT_EQ(a[6]["value"], nullptr);
    EXPECT_EQ(a[8]["urls"], json({"https://example.org/x"}));
}

TEST(Driver, SeedComesFirstAndQuitStops) {
    DriverRun d;
    // The comment line does not count as a command, so seed is still the first. Had the script
    // gone on past quit, "tap nothing" would have failed and the exit code would not be 0.
    ASSERT_EQ(d.run("# set up\nseed 42\ntime\nquit\ntap nothing\n"), 0) << d.err.str();
    EXPECT_EQ(d.seed_used, 42u);
    EXPECT_EQ(d.answers().size(), 3u);
}

TEST(Driver, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
    DriverRun d;
    // The three bytes would otherwise stick to the first word, and the command would be unknown.
    ASSERT_EQ(d.run("\xEF\xBB\xBFseed 42\ntime\n"), 0) << d.err.str();
    EXPECT_EQ(d.seed_used, 42u);
}

TEST(Driver, GameExitEndsTheScript) {
    DriverRun d;
    d.prepare = [](Runtime& rt, Clip&) { rt.on_key([&rt](Key) { rt.exit(); }); };
    // The game ending itself is a normal end: exit code 0, and the bad tap after it is never read,
    // so there is one answer.
    ASSERT_EQ(d.run("key back\ntap nothing\n"), 0) << d.err.str();
    auto a = d.answers();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0]["exited"], true);
}

TEST(Driver, KeepGoingAnswersEveryLineAndFailsAtTheEnd) {
    DriverRun d;
    d.options.keep_going = true;
    EXPECT_EQ(d.run("tap button\ntap nothing\nfield taps\nadvance soon\n\n# a comment\nadvance 100\n"),
              exit_script_error);
    auto a = d.answers();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0]["ok"], true);
    EXPECT_EQ(a[1], json({{"ok", false}, {"error", "t.txt:2: no object 'nothing' under 'TestRoot'"}, {"line", 2}}));
    EXPECT_EQ(a[2]["value"], 1);
    EXPECT_EQ(a[3]["line"], 4);
    // The refused "advance soon" ran no time, so the clock stands at exactly the 100 ms of the
    // last line.
    EXPECT_EQ(a[4]["ms"], 100.0);
    EXPECT_EQ(d.err.str(),
              "t.txt:2: no object 'nothing' under 'TestRoot'\n"
              "t.txt:4: a time in ms must be a number, not 'soon'\n");

    // A failure earlier in the script decides the exit code however the script ends: by its last
    // line, by quit or by the game's exit. The quit and the key that ends the game still get their
    // own answer, so these scripts give 2.
    const struct {
        const char* what;
        std::string script;
        int exit;
        std::size_t answers;
    } endings[] = {
        {"all well", "tap button\ntime\n", exit_ok, 2},
        {"quit after a failure", "bogus\nquit\ntime\n", exit_script_error, 2},
        {"a bound that passes, and on", "until bell label ring within 100\ntime\n", exit_script_error, 2},
        {"the game exits after a failure", "bogus\nkey back\ntime\n", exit_script_error, 2},
    };
    for (auto& e : endings) {
        DriverRun k;
        k.options.keep_going = true;
        k.prepare = [](Runtime& rt, Clip&) { rt.on_key([&rt](Key) { rt.exit(); }); };
        EXPECT_EQ(k.run(e.script), e.exit) << e.what;
        EXPECT_EQ(k.answers().size(), e.answers) << e.what;
    }
}

// Nothing a command asks for passes what the clock holds or runs for long:
// at the frame rate of a deactivated game a day holds few frames.
TEST(Driver, TheClockStaysWithinItsBoundsAtALowFrameRate) {
    DriverRun d;
    d.options.keep_going = true;
    // Set on the running game, as a movie file may not ask for less than 1 frame a second. At 0.01
    // a frame takes 100000 ms, so a day of 86400000 ms holds 864 frames.
    d.prepare = [](Runtime& rt, Clip&) { rt.set_frame_rate(0.01); };
    EXPECT_EQ(d.run("advance 86400000\nadvance 86400000\nadvance_frames 864\nadvance_frames 865\ntime\n"),
              exit_script_error);
    auto a = d.answers();
    ASSERT_EQ(a.size(), 5u);
    // Two days in two commands: the limit of a day is for one command, not for the whole script.
    // The 864 frames that follow are exactly a third day and still pass.
    EXPECT_EQ(a[1]["ms"], 172800000.0);
    EXPECT_EQ(a[1]["frames"], 1728);
    EXPECT_EQ(a[2]["ms"], 259200000.0);
    EXPECT_EQ(a[3]["error"],
              "t.txt:4: advance_frames 865: only 864 frames ran in a day of game time, the most a "
              "command runs (the frame rate is 0.01)");
    // The command that failed had already run its day, so the clock moved from 259200000 to
    // 345600000 ms and the count to 4 * 864 = 3456.
    EXPECT_EQ(a[4]["ms"], 345600000.0);
    EXPECT_EQ(a[4]["frames"], 3456);
}

TEST(Driver, RuntimeFaultIsAnError) {
    DriverRun d;
    d.prepare = [](Runtime&, Clip& root) {
        // The bell has no such label, so the fault arises inside game code during a tap. The
        // driver must turn it into an ordinary script error with a line number. The handler gets a
        // DisplayObject, and the cast holds because the bell is a clip.
        root.find("bell")->bind_tap("bad", [](DisplayObject& b) { static_cast<Clip&>(b).goto_and_stop("missing"); });
    };
    EXPECT_EQ(d.run("tap bell\n"), exit_script_error);
    EXPECT_NE(d.err.str().find("t.txt:1: runtime fault: "), std::string::npos) << d.err.str();
    EXPECT_NE(d.err.str().find("missing"), std::string::npos) << d.err.str();
}

TEST(Driver, BadLinesNameTheLineAndStopTheScript) {
    struct Case {
        std::string line;
        std::string message;
    } cases[] = {
        {"bogus", "unknown command 'bogus'"},
        {"advance", "usage: advance MS"},
        {"advance soon", "a time in ms must be a number, not 'soon'"},
        {"advance -5", "a time in ms cannot be negative: '-5'"},
        {"advance 1e300", "a time in ms must be at most 86400000 (a day): '1e300'"},
        {"advance_frames 1.5", "the frame count must be a whole number, not '1.5'"},
        {"tap_at 1", "usage: tap_at X Y"},
        {"drag walker 1", "usage: drag PATH X Y"},
        {"get \"button", "unterminated quote"},
        {"seed 3", "seed must be the first command: the game has already started"},
        {"advance_to 10", "advance_to 10: the game clock is already at 100 ms"},
        {"key left", "unknown key 'left' (back, home, other or reveal)"},
        {"goto nowhere", "no label 'nowhere' on 'TestRoot'"},
        {"screenshot shot.png", "screenshots need the SDL build"},
        {"field nope", "no field 'nope' on 'TestRoot'"},
        {"inventory", "the movie 'TestRoot' has no inventory"},
        {"get", "usage: get PATH"},
        {"get card.nothing", "no object 'nothing' under 'card'"},
        {"hit 1", "usage: hit X Y"},
        {"goto bell", "no label 'bell' on 'TestRoot'"},
        {"goto bell nowhere", "no label 'nowhere' on 'bell'"},
        {"goto status ready", "'status' is not a clip"},
        {"goto a b c", "usage: goto [PATH] LABEL"},
        {"ad_status zone FULLSCREEN_ERROR", "no ad network 'zone' in the movie 'TestRoot'"},
        {"ad_status zone", "usage: ad_status NETWORK CODE"},
        // What one command may ask of the clock.
        {"advance 86400001", "a time in ms must be at most 86400000 (a day): '86400001'"},
        {"until bell label ring within 1e12", "a time in ms must be at most 86400000 (a day): '1e12'"},
        {"advance_frames 9223372036854775807",
         "the frame count must be at most 1036800 (a day at 12 frames a second): '9223372036854775807'"},
        {"advance_to 1000000000001", "a time in ms must be at most 1000000000000 (the clock's end): '1000000000001'"},
        {"advance_to 86400101",
         "advance_to 86400101: that is more than a day of game time on from 100 ms, the most a command runs"},
        // No path is deeper than the display: a long one is refused before any lookup.
        {"get " + std::string(1025, 'a'), "a path may have at most 64 steps and 1024 bytes"},
        {[] {
             // 64 times "card." and a last step make 65 steps in only 321 bytes, so this meets the
             // limit on steps. The case before it is one step of 1025 bytes and meets the limit on
             // length.
             std::string until = "until ";
             for (int i = 0; i < 64; ++i) until += "card.";
             return until + "x label ring within 86400000";
         }(),
         "a path may have at most 64 steps and 1024 bytes"},
        // Bytes that are not UTF-8 come back escaped.
        {"tap \xFF\xFE", "no object '\\xFF\\xFE' under 'TestRoot'"},
        {"bogus\xC3", "unknown command 'bogus\\xC3'"},
        {"get caf\xC3\xA9", "no object 'caf\xC3\xA9' under 'TestRoot'"},
    };
    for (auto& c : cases) {
        DriverRun d;
        // The blank second line is counted, so the tested line is reported as 3. The "time" after
        // it must give no answer, which leaves two: the advance and the error.
        EXPECT_EQ(d.run("advance 100\n\n" + c.line + "\ntime\n"), exit_script_error) << c.line;
        EXPECT_EQ(d.err.str(), "t.txt:3: " + c.message + "\n") << c.line;
        auto a = d.answers();
        ASSERT_EQ(a.size(), 2u) << c.line;
        // Compares the whole object, so a further key in an error answer would fail here as well.
        EXPECT_EQ(a[1], json({{"ok", false}, {"error", "t.txt:3: " + c.message}, {"line", 3}})) << c.line;
    }
}

}  // namespace
}  // namespace hrx
