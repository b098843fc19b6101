// The stage as drawn: known pixels of the test movie's shapes, through the
// windowless screenshot and from a real window's pixels.

#include <SDL_ttf.h>

#include <fstream>
#include <functional>
#include <vector>

#include "platform/sdl/stage_canvas.hpp"
#include "platform/sdl/stage_renderer.hpp"
#include "tests/sdl/sdl_fixture.hpp"

namespace hrx::test {
namespace {

const Rgb kBackground = hex(0xe8eef0), kRed = hex(0xd03030), kBlue = hex(0x3050d0), kGreen = hex(0x30b040),
          kGold = hex(0xc8a028);

// Coordinates are stage units on the 960 by 640 stage; expect_probes turns them into picture
// pixels.
struct Probe {
    int x, y;
    Rgb colour;
};

// One state of the test movie: set_up changes a freshly made movie, then the picture drawn from it
// must show each probe's colour. Probes on the background matter as much as those on a shape,
// since they show where the shape has ended or moved away from.
struct Scene {
    const char* name;
    std::function<void(SdlMovie&)> set_up;
    std::vector<Probe> probes;
};

// The table is built on the first call and kept, so the screenshot test and the window test check
// the very same scenes.
const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all = {
        {"at start",
         [](SdlMovie&) {},
         {{5, 5, kBackground},
          {150, 150, kRed},
          {340, 140, kGreen},
          {150, 450, kBlue},
          // The ghost is at opacity 0; the bell is a circle at scale 0.6.
          {550, 450, kBackground},
          {800, 400, kBlue},
          {800, 440, kBackground}}},
        {"button rotated by 45 degrees about its corner",
         [](SdlMovie& m) { m.root->clip("button")->set_rotation(45); },
         {{100, 200, kRed}, {100, 235, kRed}, {180, 110, kBackground}, {150, 110, kBackground}}},
        {"button half transparent on its down frame",
         [](SdlMovie& m) {
             // The tap leaves the button on its half transparent down frame, so red and background
             // mix evenly: the red part becomes (208 + 232) / 2 = 220. The green point checks that
             // its neighbour stays opaque.
             m.rt.tap({150, 150});
         },
         {{150, 150, mix(kRed, kBackground, 0.5)}, {340, 140, kGreen}}},
        {"a rotated parent turns its children",
         [](SdlMovie& m) { m.root->clip("walker")->set_rotation(90); },
         {{50, 450, kBlue}, {150, 450, kBackground}}},
        {"a scaled parent scales its children",
         [](SdlMovie& m) { m.root->clip("walker")->set_scale(2, 2); },
         {{200, 500, kBlue}, {285, 500, kBlue}, {100, 600 - 1, kBackground}}},
        {"a PNG ring, scaled up by its clip",
         [](SdlMovie& m) {
             auto probe = m.rt.create_clip(*m.rt.movie("test_movie"), "PROBE");
             probe->set_position(450, 250);
             // At scale 2 from (450, 250), the probe at (462, 290) is the clip's own point (6,
             // 20), and the other two are (20, 20) and (34, 20): the ring's left side, its hole
             // and its right side.
             probe->set_scale(2, 2);
             m.root->add_child(probe);
         },
         {{462, 290, kGold}, {490, 290, kBackground}, {518, 290, kGold}}},
        {"a hidden clip is not drawn",
         [](SdlMovie& m) { m.root->clip("button")->set_visible(false); },
         {{150, 150, kBackground}}},
    };
    return all;
}

void expect_probes(const Picture& pic, const Scene& scene, double scale) {
    // On an unreadable picture this returns to the caller's loop, which goes on with the next
    // scene.
    ASSERT_TRUE(pic.ok());
    for (const Probe& p : scene.probes)
        EXPECT_TRUE(near(pic.at(int(p.x * scale), int(p.y * scale)), p.colour))
            << scene.name << ", stage point (" << p.x << ", " << p.y << ")";
}

TEST(Screenshot, ShapesTransformsAndOpacityLandOnKnownPixels) {
    TempDir dir("shot");
    for (const Scene& scene : scenes()) {
        // A new movie for each scene keeps one scene's changes out of the next.
        SdlMovie movie(dir.path);
        scene.set_up(movie);
        std::string error, png = dir.file("shot.png");
        ASSERT_TRUE(render_screenshot(movie.rt, png, error)) << error;
        Picture pic(png);
        ASSERT_EQ(pic.width(), 960);
        ASSERT_EQ(pic.height(), 640);
        expect_probes(pic, scene, 1);
    }
}

TEST(Screenshot, TheWindowShowsTheSamePixelsAtAnySize) {
    TempDir dir("window_shot");
    // 1280 by 800 letterboxes the stage at scale 1.25 with bands left and right.
    for (auto [w, h, scale] : {std::tuple{960, 640, 1.0}, std::tuple{1280, 800, 1.25}})
        for (const Scene& scene : scenes()) {
            SdlMovie movie(dir.path);
            // The scene is set up before the window opens, so the first picture presented already
            // shows it.
            scene.set_up(movie);
            auto window = open_window(movie.rt, {.width = w, .height = h});
            ASSERT_TRUE(window);
            // The target is the movie's present time: enough to get a picture presented without
            // asking the game to move on.
            ASSERT_TRUE(window->run_until(movie.rt.now()));
            EXPECT_GE(window->frames_presented(), 1);
            std::string error, png = dir.file("window.png");
            ASSERT_TRUE(window->save_window_picture(png, error)) << error;
            Picture pic(png);
            ASSERT_TRUE(pic.ok());
            // At 1280 by 800 the height decides the scale, 800 / 640 = 1.25, and the stage is 1200
            // wide with a band of 40 on each side. The saved picture is those 1200 pixels without
            // the bands, so probes need scaling but no offset.
            EXPECT_EQ(pic.width(), int(960 * scale));
            expect_probes(pic, scene, scale);
        }
}

// A finger on the button darkens it, only while on it, and the tap still
// lands when the finger lifts there.
TEST(Screenshot, APressedButtonDrawsDarkerWhileHeldAndItsTapStillLands) {
    TempDir dir("pressed");
    SdlMovie movie(dir.path);
    // Draws the movie anew on every call, so each reading shows the press as it stands at that
    // moment.
    auto red_at_button = [&] {
        std::string error, png = dir.file("pressed.png");
        EXPECT_TRUE(render_screenshot(movie.rt, png, error)) << error;
        Picture pic(png);
        return pic.ok() ? pic.at(150, 150) : Rgb{};
    };
    movie.rt.press({150, 150});
    Rgb held = red_at_button();
    // kRed's red part is 208, so the held button has to be below 168, well beyond the small
    // differences near() lets pass.
    EXPECT_LT(held.r, kRed.r - 40) << "pressed";
    // Tolerance 0: drawing the same state twice gives the same pixel, so taking a screenshot does
    // not disturb the press.
    EXPECT_TRUE(near(red_at_button(), held, 0));
    movie.rt.move({600, 300});
    EXPECT_TRUE(near(red_at_button(), kRed)) << "the finger slid off";
    movie.rt.move({150, 150});
    EXPECT_TRUE(near(red_at_button(), held, 2)) << "and back on";
    movie.rt.release({150, 150});
    // Sliding off and back on within one press still counts as a single tap.
    EXPECT_EQ(movie.state.taps, 1);
    EXPECT_TRUE(near(red_at_button(), mix(kRed, kBackground, 0.5))) << "released: its down frame, not darkened";
}

// An invisible tap target over drawn art shows its press as a shadow.
TEST(Screenshot, APressedInvisibleZoneShowsAShadowWhileHeld) {
    TempDir dir("pressed_zone");
    SdlMovie movie(dir.path);
    auto colour_at_ghost = [&] {
        std::string error, png = dir.file("zone.png");
        EXPECT_TRUE(render_screenshot(movie.rt, png, error)) << error;
        Picture pic(png);
        return pic.ok() ? pic.at(550, 450) : Rgb{};
    };
    movie.rt.press({550, 450});
    Rgb held = colour_at_ghost();
    // The background's parts add up to 232 + 238 + 240 = 710, so the shadow has to bring the sum
    // below 650.
    EXPECT_LT(held.r + held.g + held.b, kBackground.r + kBackground.g + kBackground.b - 60);
    movie.rt.release({550, 450});
    EXPECT_EQ(movie.state.ghost_taps, 1);
    EXPECT_TRUE(near(colour_at_ghost(), kBackground));
}

// Text: ink where the field's alignment puts it, a line per "\n", bold
// heavier than regular, and the test movie's own status text.
struct TextCase {
    const char* text;
    TextAlign align;
    bool bold;
};

// Counts of inked pixels for a field 300 by 80 placed at (400, 220). left and right are its outer
// 100 columns, so text in the middle 100 adds to neither. The bands split it by height, with one
// line of text fitting the upper one. total reaches 20 pixels past the field on each side and so
// also catches text that spills out.
struct Ink {
    int left, right, top_band, bottom_band, total;
};

Ink ink_of(const TextCase& c, const TempDir& dir) {
    // Each case gets its own movie, so the ink counted belongs to this one field.
    SdlMovie movie(dir.path);
    TextStyle style;
    style.width = 300;
    style.height = 80;
    style.size = 24;
    style.color = 0x202020ff;
    style.align = c.align;
    style.bold = c.bold;
    auto field = movie.rt.create_text(style);
    field->set_text(c.text);
    field->set_position(400, 220);
    movie.root->add_child(field);
    std::string error, png = dir.file("text.png");
    EXPECT_TRUE(render_screenshot(movie.rt, png, error)) << error;
    Picture pic(png);
    return {pic.ink(400, 220, 500, 300), pic.ink(600, 220, 700, 300), pic.ink(400, 220, 700, 248),
            pic.ink(400, 250, 700, 300), pic.ink(380, 200, 720, 320)};
}

TEST(Screenshot, TextFollowsAlignmentLineBreaksAndWeight) {
    TempDir dir("text");
    Ink left = ink_of({"Mmm", TextAlign::Left, false}, dir);
    Ink right = ink_of({"Mmm", TextAlign::Right, false}, dir);
    Ink centre = ink_of({"Mmm", TextAlign::Center, false}, dir);
    Ink bold = ink_of({"Mmm", TextAlign::Left, true}, dir);
    Ink two_lines = ink_of({"Mmm\nMmm", TextAlign::Left, false}, dir);
    // Curly quotes, an umlaut and a dash, written as escapes so that the test does not depend on
    // the encoding of the source file.
    Ink quotes = ink_of({"\u2018\u00fcber\u2019 \u2014 \u201cja\u201d", TextAlign::Left, false}, dir);

    EXPECT_GT(left.left, 0);
    EXPECT_EQ(left.right, 0);
    EXPECT_EQ(right.left, 0);
    EXPECT_GT(right.right, 0);
    // Counts cannot be negative, so a sum of 0 means both outer parts are empty and the word sits
    // in the middle.
    EXPECT_EQ(centre.left + centre.right, 0);
    EXPECT_GT(centre.total, 0);
    // Whole-number arithmetic for "a tenth more": if the regular word has 500 inked pixels, bold
    // needs over 550.
    EXPECT_GT(bold.total, left.total * 11 / 10);
    EXPECT_EQ(left.bottom_band, 0);
    EXPECT_GT(two_lines.bottom_band, 0);
    // Two equal lines should hold twice the ink, give or take a tenth of one line: for 500,
    // between 950 and 1050.
    EXPECT_NEAR(two_lines.total, 2 * left.total, left.total / 10);
    EXPECT_GT(quotes.total, 0);

    SdlMovie movie(dir.path);
    std::string error, png = dir.file("status.png");
    ASSERT_TRUE(render_screenshot(movie.rt, png, error)) << error;
    Picture pic(png);
    EXPECT_GT(pic.ink(20, 580, 90, 620), 50) << "the status text \"ready\"";
    // The first box shows that the status text is there, the second that nothing is written
    // further along the same row.
    EXPECT_EQ(pic.ink(200, 580, 620, 620), 0);
}

TEST(Screenshot, AnUnwritableFileIsAClearError) {
    TempDir dir("unwritable");
    SdlMovie movie(dir.path);
    std::string error;
    EXPECT_FALSE(render_screenshot(movie.rt, dir.file("no/such/folder/shot.png"), error));
    EXPECT_NE(error.find("no/such/folder/shot.png"), std::string::npos) << error;

    // Neither a pipe nobody reads, which would hold the game for ever, nor a
    // device that takes nothing in.
    const std::string pipe = dir.file("shot.fifo");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    for (const std::string& target : {pipe, std::string("/dev/full")}) {
        // Cleared so that the message left by the previous target cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(render_screenshot(movie.rt, target, error)) << target;
        EXPECT_EQ(error, "cannot write " + target + ": it is not a regular file");
    }
}

}  // namespace
}  // namespace hrx::test

namespace hrx::test {
namespace {

TEST(Screenshot, AnUnreadableGraphicOrFontIsNamedAndTheRestIsDrawn) {
    TempDir dir("bad_art");
    SdlMovie movie(dir.path);
    std::ofstream(dir.file("broken.png")) << "not a picture";
    GraphicAsset broken{"broken", dir.file("broken.png"), 50, 50, 0, 0};
    auto graphic = std::make_shared<Graphic>(movie.rt, broken);
    graphic->set_position(600, 100);
    movie.root->add_child(graphic);

    // The renderer is used directly here, so the test starts SDL_ttf itself and has to stop it
    // again at the end.
    ASSERT_EQ(TTF_Init(), 0);
    testing::internal::CaptureStderr();
    std::vector<compose::Pixel> pixels;
    {
        // The block ends the renderer before TTF_Quit, since fonts must be closed while SDL_ttf is
        // still running.
        StageRenderer stage(dir.file("no_such_font.ttf"));
        compose_whole(pixels, 960, 640, stage.collect_complete(movie.rt, 1).items);
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(dir.file("broken.png")), std::string::npos) << err;
    EXPECT_NE(err.find(dir.file("no_such_font.ttf")), std::string::npos) << err;
    std::string png = dir.file("shot.png");
    ASSERT_TRUE(save_png(pixels.data(), 960, 640, png, err)) << err;
    Picture pic(png);
    EXPECT_TRUE(near(pic.at(150, 150), kRed));
    // (620, 120) lies inside the 50 by 50 graphic placed at (600, 100), so background there means
    // the broken picture left no mark.
    EXPECT_TRUE(near(pic.at(620, 120), kBackground));
    EXPECT_EQ(pic.ink(20, 580, 90, 620), 0) << "no font, no text";
    TTF_Quit();
}

}  // namespace
}  // namespace hrx::test
