// The window's picture, kept up to date by redrawing only what changed, is
// pixel for pixel the picture a whole redraw gives: after every kind of
// change on the test movie, and on every frame of the intro and the scenes'
// win paths; the texture the window shows holds that picture too. Small
// changes recompose a small part of the stage.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/scene_units.hpp"
#include "automation/driver.hpp"
#include "game/interaction/game_code.hpp"
#include "game/shell/game.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/sdl/damage.hpp"
#include "platform/sdl/stage_canvas.hpp"
#include "platform/sdl/stage_renderer.hpp"
#include "tests/support/host_made_later.hpp"
#include "tests/support/win_paths.hpp"
#include "tests/testbed/testbed.hpp"

namespace hrx::test {
namespace {

// The test movie started, with the testbed's code.
struct TestbedMovie {
    // Members are built in this order and destroyed in reverse: the runtime needs the platform
    // when it is made, its code is built on state, and root lets go of its clip before the runtime
    // ends.
    HeadlessPlatform platform{{}, "x86_64"};
    TestbedState state;
    // The last value is the seed, fixed so that each run of the tests plays alike.
    Runtime rt{platform, HRX_TEST_DATA, 3};
    std::shared_ptr<Clip> root;

    TestbedMovie() {
        // The code is registered before the movie starts, so it is already there for the first
        // frame.
        rt.register_code(make_testbed_code(state));
        root = rt.start_movie("test_movie");
    }
};

// A hidden window with the window's canvas on it, shown through a renderer
// (the one players get where the system has no window surface) or on the
// window's own surface; each check brings the canvas up to date and compares.
struct Canvas {
    // The window and the renderer are owned here as plain SDL handles and freed in the destructor;
    // renderer stays null when the window's surface is used.
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The canvas is built on a reference to the stage, so the stage is made first and must outlive
    // it.
    std::unique_ptr<StageRenderer> stage;
    std::unique_ptr<StageCanvas> canvas;
    std::string first_difference;
    int checks = 0;

    Canvas(Runtime& rt, int width = 960, int height = 640, bool window_surface = false) {
        // Keeps SDL from backing the window surface with an accelerated texture. SDL reads the
        // hint when it makes the surface, so it has to be set before that.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Failures here use EXPECT because gtest's ASSERT returns from the function, which a
        // constructor does not allow.
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        EXPECT_EQ(TTF_Init(), 0);
        window = SDL_CreateWindow("canvas", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        stage = std::make_unique<StageRenderer>(font_path_for(rt), 2);
        const int stage_w = static_cast<int>(rt.stage_width()), stage_h = static_cast<int>(rt.stage_height());
        if (window_surface) {
            EXPECT_TRUE(window && SDL_GetWindowSurface(window)) << SDL_GetError();
            canvas = std::make_unique<StageCanvas>(window, stage_w, stage_h, *stage);
            // Leaves before a renderer is made: SDL does not allow a window's surface and a
            // renderer on the same window.
            return;
        }
        renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        EXPECT_TRUE(renderer) << SDL_GetError();
        // From here SDL maps stage coordinates to the window and letterboxes where the shapes
        // differ.
        SDL_RenderSetLogicalSize(renderer, stage_w, stage_h);
        canvas = std::make_unique<StageCanvas>(renderer, *stage);
    }
    // The order counts: the canvas goes before the stage it uses, both before the renderer and the
    // window they may hold things of, and the font library and SDL's video after whatever was made
    // with them.
    ~Canvas() {
        canvas.reset();
        stage.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // False once a picture differed; the first difference is kept.
    bool check(Runtime& rt, const std::string& when) {
        // True asks for a finished picture. With false an update may answer Pending while new
        // pictures are read, as the last cache test shows, and the comparison would then return
        // that message in place of a result.
        canvas->update(rt, true);
        ++checks;
        std::string diff = canvas->compare_with_full_redraw();
        // Only the first difference is kept, with the moment it appeared, since that is where to
        // begin looking. The return value speaks for this one check, so a later match gives true
        // again.
        if (!diff.empty() && first_difference.empty()) first_difference = when + ": " + diff;
        return diff.empty();
    }
};

// The driver's clock stepped frame tick by frame tick, the canvas checked
// after each tick that changed something, as the window draws.
class CheckingHost : public DriverHost {
  public:
    // The canvas is held by reference and must outlive each call to the host; check_run makes it
    // first.
    explicit CheckingHost(Canvas& canvas) : canvas_(canvas) {}
    bool advance_to(Runtime& rt, Nanos t) override {
        // Goes from event to event instead of straight to t, for otherwise several frames could
        // pass in one jump and only the last would be compared.
        while (rt.next_event_time() <= t) {
            Nanos next = rt.next_event_time();
            std::int64_t frames = rt.frame_count();
            rt.advance_to(next);
            // The frame count is tested first, so take_dirty is not called after an event without
            // a tick, and a change made there is still marked when the next tick comes.
            if (rt.frame_count() != frames && rt.take_dirty())
                canvas_.check(rt, "frame " + std::to_string(rt.frame_count()) + " at " +
                                      std::to_string(rt.now() / 1'000'000) + " ms");
            // If the clock has reached the event and the next one is still not later, another
            // round would change nothing in the loop's condition and might never end. Leaving is
            // fine, as the call below still carries the clock to t.
            if (rt.now() == next && rt.next_event_time() <= next) break;
        }
        rt.advance_to(t);
        return true;
    }
    bool screenshot(Runtime&, const std::string&, std::string& error) override {
        // A script that asks for a screenshot gets an error instead of a false success.
        error = "no screenshots here";
        return false;
    }
    std::vector<std::string> opened_urls() const override { return {}; }

  private:
    Canvas& canvas_;
};

// One run of win paths in a fresh game; "" when every picture matched.
std::string check_run(const WinPathRun& run, int& checks) {
    // The process id and the scene keep runs in parallel processes, and runs from different
    // scenes, out of each other's stores.
    std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("hrx_drawing_" + std::to_string(getpid()) + run.saved_scene);
    // A broken off run may have left a store under the same name; its saved game would change
    // where this one starts.
    std::filesystem::remove_all(store);
    std::filesystem::create_directories(store);
    // Without a saved scene no file is written and the game starts anew. The stream is a
    // temporary, closed at the end of the statement, so the file is complete before the platform
    // is built on the store.
    if (!run.saved_scene.empty())
        std::ofstream(store / "HRX.store.json")
            << R"({"save_game_state":"saved","save_scene_name":")" << run.saved_scene << "\"}";
    HeadlessPlatform platform(store, "x86_64");
    // These are empty until start fills them. They are declared in order of dependence, so on
    // return the host goes first and the runtime before the game.
    std::unique_ptr<game::Game> game;
    std::unique_ptr<Runtime> rt;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<CheckingHost> host;
    // The driver wants a host at once, but the real one needs a canvas, which needs a runtime that
    // exists only after start. This stands in and refers to the pointer filled later.
    HostMadeLater<CheckingHost> deferred(host);
    // The driver calls this with its seed. The steps build on each other: the game's code before
    // the movie starts, the runtime before the canvas, which reads the stage size from it, and the
    // canvas before the host.
    auto start = [&](std::uint64_t seed) {
        rt = std::make_unique<Runtime>(platform, HRX_ASSETS, seed);
        Inspector& inspector = game::register_game(*rt, game, scene_units());
        auto root = rt->start_movie("HRX_Android");
        canvas = std::make_unique<Canvas>(*rt);
        host = std::make_unique<CheckingHost>(*canvas);
        // Compares the opening picture, which the host would miss, as it checks only after a frame
        // tick.
        canvas->check(*rt, "the first frame");
        return DrivenGame{rt.get(), root, &inspector};
    };
    std::ostringstream out, err;
    Driver driver(deferred, start, 1, out, err);
    // A run ends in the win panel, or after the last scene's ending at the main menu.
    std::istringstream script(run.script + "field win_panel\nget GameTimeline\n");
    int code = driver.run(script, "win paths");
    std::vector<std::string> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) answers.push_back(line);
    // The two commands added to the script give the last two answers: the panel's is second to
    // last, the main timeline's last. Either one proves the end, and the size test keeps the index
    // from falling below zero.
    bool ended = answers.size() >= 2 && (answers[answers.size() - 2].find("\"on_stage\":true") != std::string::npos ||
                                         answers.back().find("\"label\":\"main_screen\"") != std::string::npos);
    // The first failure wins: a driver error, then a path that stopped early, then a wrong
    // picture. The canvas is not touched after a driver error, when start may never have built it.
    std::string result = code != 0 ? err.str()
                         : !ended  ? "no win panel nor the main menu at the end"
                                   : canvas->first_difference;
    // Counted even for a failed run, as far as a canvas came to exist.
    checks += canvas ? canvas->checks : 0;
    canvas.reset();
    std::filesystem::remove_all(store);
    return result;
}

TEST(IncrementalPicture, EveryFrameOfTheIntroAndTheWinPathsEqualsAWholeRedraw) {
    auto runs = win_path_runs(HRX_SOURCE_DIR "/tests/scenes");
    // Without this, an empty list would make the loop pass unrun and front() below undefined.
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().saved_scene, "") << "scene 1's path starts at the main menu, the intro on the way";
    int checks = 0;
    // EXPECT lets the remaining runs go on after one fails, so a single pass names each path that
    // differs.
    for (const WinPathRun& run : runs)
        EXPECT_EQ(check_run(run, checks), "")
            << "the run from " << (run.saved_scene.empty() ? "a new game" : run.saved_scene);
    EXPECT_GT(checks, 300) << "the paths were drawn frame by frame";
}

// Changes of every kind on the test movie, a step before each frame tick.
struct Change {
    const char* what;
    // How many times step is called, with 0 up to steps - 1 as its last argument.
    int steps;
    std::function<void(Runtime&, Clip& root, int step)> step;
};

std::vector<Change> changes() {
    // A slot shared by the copies of the lambda that captures it, so the panel made in step 0 is
    // still there for the later steps. Each call of changes() makes a new slot, which keeps a
    // panel of one runtime from turning up in the next.
    auto panel = std::make_shared<std::shared_ptr<Clip>>();
    return {
        {"the walker dragged over the button", 7,
         [](Runtime& rt, Clip&, int i) {
             // The drag runs from (150, 450) through five moves, the first to (187.5, 429) and the
             // last to (337.5, 345), and ends with the release at (400, 330).
             if (i == 0) rt.press({150, 450});
             else if (i < 6) rt.move({150.0 + i * 37.5, 450.0 - i * 21});
             else rt.release({400, 330});
         }},
        {"the spinner turns on its tween and moves on", 1, [](Runtime&, Clip& r, int) { r.goto_and_play("play"); }},
        {"the bell rings through its turned frames", 1,
         [](Runtime& rt, Clip&, int) {
             rt.tap({800, 400});
         }},
        {"the ghost fades in", 6, [](Runtime&, Clip& r, int i) { r.clip("ghost")->set_alpha(0.2 * i); }},
        {"the button scales and turns about its corner", 5,
         [](Runtime&, Clip& r, int i) {
             // Step 0 leaves scale and angle at their plain values; step 4 reaches 1.4 by 1.2 and
             // 30 degrees. The button keeps that shape, so the later changes act on a turned clip.
             r.clip("button")->set_scale(1 + 0.1 * i, 1 + 0.05 * i);
             r.clip("button")->set_rotation(7.5 * i);
         }},
        {"the status text changes", 3,
         [](Runtime&, Clip& r, int i) { r.text("status")->set_text("step " + std::to_string(i)); }},
        {"the button hidden and shown", 4, [](Runtime&, Clip& r, int i) { r.clip("button")->set_visible(i % 2); }},
        {"the walker put on the button, then each brought to the top in turn", 3,
         [](Runtime&, Clip& r, int i) {
             // Adding a child that is already on the root moves it to the top. Once the two
             // overlap, steps 1 and 2 change nothing but their order, so the picture must follow
             // depth as well as place.
             if (i == 0) r.clip("walker")->set_position(100, 100);
             else r.add_child(r.find_shared(i == 1 ? "button" : "walker"));
         }},
        {"a half transparent panel over the moving walker, then taken away", 6,
         [panel](Runtime& rt, Clip& r, int i) {
             // The panel is made and set up in step 0 but joins the root in step 1. The walker
             // thus moves once without it, three times with it on top, and twice more from the
             // step that takes it away.
             if (!*panel) {
                 *panel = rt.create_clip(*rt.movie("test_movie"), "BUTTON");
                 (*panel)->set_position(120, 380);
                 (*panel)->set_scale(2.5, 1.5);
                 (*panel)->set_alpha(0.7);
             }
             r.clip("walker")->set_x(100 + 15 * i);
             if (i == 1) r.add_child(*panel);
             if (i == 4) r.remove_child(**panel);
         }},
        {"the root leaves the spinner behind", 1, [](Runtime&, Clip& r, int) { r.goto_and_stop(9); }},
    };
}

TEST(IncrementalPicture, EveryKindOfChangeEqualsAWholeRedrawThroughARendererAndOnTheWindowsSurface) {
    // 1280 by 800 letterboxes the stage at 1.25 with bands beside it.
    for (auto [window_surface, width, height] : {std::tuple{false, 960, 640}, std::tuple{true, 1280, 800}}) {
        // Each way of showing gets a fresh movie, because the changes build on one another and end
        // with the spinner gone.
        TestbedMovie movie;
        Runtime& rt = movie.rt;
        auto& root = movie.root;
        Canvas canvas(rt, width, height, window_surface);
        EXPECT_EQ(canvas.canvas->on_window_surface(), window_surface);
        canvas.check(rt, "at start");
        for (const Change& change : changes())
            for (int i = 0; i < change.steps; ++i) {
                // The step comes between ticks, then each of three ticks is compared, so tweens
                // and turned frames started by the step are checked while they run and not just at
                // their beginning.
                change.step(rt, *root, i);
                rt.advance_frames(1);
                for (int tick = 0; tick < 3; ++tick) {
                    EXPECT_TRUE(canvas.check(rt, change.what)) << canvas.first_difference;
                    rt.advance_frames(1);
                }
            }
    }
}

TEST(IncrementalPicture, ASmallMoveRedrawsLittleAndALostTextureGetsTheWholeFrame) {
    TestbedMovie movie;
    Runtime& rt = movie.rt;
    auto& root = movie.root;
    // 1200 by 800: the stage drawn at 1.25, in a target of that size.
    Canvas canvas(rt, 1200, 800);
    ASSERT_TRUE(canvas.check(rt, "at start"));
    // The first update has nothing to build on and must compose the entire stage.
    EXPECT_TRUE(canvas.canvas->last_update().whole);

    root->clip("walker")->set_x(110);
    ASSERT_TRUE(canvas.check(rt, "the walker moved"));
    // The walker moved by a few pixels, so its old and new rectangles together take less than a
    // twentieth of the stage.
    const StageCanvas::Update& moved = canvas.canvas->last_update();
    EXPECT_FALSE(moved.whole);
    EXPECT_EQ(moved.regions, 1) << "the old and the new place overlap: one region";
    EXPECT_LT(moved.share, 0.05);

    root->clip("walker")->set_x(110);  // dirty, but no pixel changes
    // The position is set to the value it has, so the update runs but must find nothing to redraw.
    EXPECT_EQ(canvas.canvas->update(rt, true), StageCanvas::Result::Unchanged);

    root->clip("button")->set_x(110);
    root->clip("bell")->set_x(810);
    ASSERT_TRUE(canvas.check(rt, "two far apart"));
    EXPECT_EQ(canvas.canvas->last_update().regions, 2);

    // The composed frame is kept apart from the texture, so losing the texture costs a full upload
    // but no new composing; hence uploaded_whole is true and whole is false.
    canvas.canvas->lose_target();
    ASSERT_TRUE(canvas.check(rt, "after a lost texture"));
    EXPECT_TRUE(canvas.canvas->last_update().uploaded_whole) << "the frame survives; the new texture gets all of it";
    EXPECT_FALSE(canvas.canvas->last_update().whole);

    // Both at once: the upload must carry the moved walker too, not the frame as it was before the
    // loss.
    root->clip("walker")->set_x(130);
    canvas.canvas->lose_target();
    ASSERT_TRUE(canvas.check(rt, "a move and a lost texture"));
    EXPECT_TRUE(canvas.canvas->last_update().uploaded_whole);
    EXPECT_EQ(canvas.first_difference, "");
}

TEST(IncrementalPicture, OnTheWindowsSurfaceANewSurfaceGetsTheWholeStageAgain) {
    TestbedMovie movie;
    Runtime& rt = movie.rt;
    auto& root = movie.root;
    Canvas canvas(rt, 1280, 800, true);
    ASSERT_TRUE(canvas.check(rt, "at start"));
    root->clip("walker")->set_x(110);
    ASSERT_TRUE(canvas.check(rt, "the walker moved"));
    EXPECT_FALSE(canvas.canvas->last_update().whole);

    canvas.canvas->lose_target();
    ASSERT_TRUE(canvas.check(rt, "after a lost surface"));
    EXPECT_TRUE(canvas.canvas->last_update().uploaded_whole);

    // Wider bands, the stage as large as before: a new surface holds none of
    // its pixels.
    SDL_SetWindowSize(canvas.window, 1300, 800);
    // At 1300 by 800 the height still sets the scale, 800 / 640 = 1.25, so the stage stays 1200 by
    // 800 and its bands grow from 40 to 50 pixels a side.
    canvas.canvas->lose_target();
    ASSERT_TRUE(canvas.check(rt, "in a wider window"));
    EXPECT_TRUE(canvas.canvas->last_update().uploaded_whole);

    SDL_SetWindowSize(canvas.window, 1000, 800);
    // At 1000 by 800 the width now sets the scale, about 1.04 instead of 1.25. Pixels composed at
    // the old size are of no use, so the update must be whole.
    canvas.canvas->lose_target();
    root->clip("walker")->set_x(130);
    ASSERT_TRUE(canvas.check(rt, "a move in a window of another shape"));
    EXPECT_TRUE(canvas.canvas->last_update().whole);
    root->clip("walker")->set_x(150);
    EXPECT_TRUE(canvas.check(rt, "a move after it"));
    // The frame composed at the new size is a base again, and a small move goes back to a partial
    // update.
    EXPECT_FALSE(canvas.canvas->last_update().whole);
    EXPECT_EQ(canvas.first_difference, "");
}

TEST(PictureCache, KeepsWhatTheShellDrewAndLetsGoOfAFrameTheTimelineLeft) {
    TestbedMovie movie;
    Runtime& rt = movie.rt;
    auto& root = movie.root;
    // Stopping the timeline keeps its frame from changing between checks, so the counts below move
    // only with what the test does.
    root->goto_and_stop(2);
    Canvas canvas(rt);
    ASSERT_TRUE(canvas.check(rt, "at start"));
    // The number of pictures after one draw; the expectations below are counted from it.
    std::size_t timeline = canvas.stage->pictures_kept();

    auto panel = rt.create_clip(*rt.movie("test_movie"), "BUTTON");  // a picture of its own size
    panel->set_scale(2.5, 1.5);
    root->add_child(panel);
    ASSERT_TRUE(canvas.check(rt, "with the panel"));
    EXPECT_EQ(canvas.stage->pictures_kept(), timeline + 1);
    // Three pictures are now out of use, the panel's, the button's and the bell's, while the
    // timeline still stands on the frame that drew two of them.
    root->remove_child(*panel);
    root->clip("button")->set_visible(false);
    root->clip("bell")->set_visible(false);
    ASSERT_TRUE(canvas.check(rt, "panel gone, button and bell hidden"));
    EXPECT_EQ(canvas.stage->pictures_kept(), timeline + 1) << "unused for now, all stay";

    root->goto_and_stop(3);  // the timeline leaves the frame that drew the button and the bell
    ASSERT_TRUE(canvas.check(rt, "on the next frame"));
    // From timeline + 1 pictures two go, which leaves timeline - 1. The panel was added by code,
    // not by the timeline, so leaving the frame does not release its picture.
    EXPECT_EQ(canvas.stage->pictures_kept(), timeline - 1)
        << "the button's and the bell's pictures go, the panel's stays";
}

TEST(PictureCache, PastTheBudgetTheUnusedPicturesUsedLongestAgoGoFirst) {
    TestbedMovie movie;
    Runtime& rt = movie.rt;
    auto& root = movie.root;
    root->goto_and_stop(2);
    Canvas canvas(rt);
    ASSERT_TRUE(canvas.check(rt, "at start"));
    const std::size_t timeline = canvas.stage->pictures_kept();
    // What the timeline's own pictures take; the budgets below are this plus chosen panels.
    const std::int64_t drawn = canvas.stage->pixels_kept();

    // Three panels, each a picture of its own size.
    std::vector<std::shared_ptr<Clip>> panels;
    std::vector<std::int64_t> pixels;
    for (auto [sx, sy] : {std::pair{2.5, 1.5}, {2.0, 2.0}, {3.0, 1.0}}) {
        const std::int64_t before = canvas.stage->pixels_kept();
        panels.push_back(rt.create_clip(*rt.movie("test_movie"), "BUTTON"));
        panels.back()->set_scale(sx, sy);
        root->add_child(panels.back());
        ASSERT_TRUE(canvas.check(rt, "a panel added"));
        // The growth since before the panel was added is the size of its picture, so each panel's
        // share is known without working it out from the scales.
        pixels.push_back(canvas.stage->pixels_kept() - before);
        ASSERT_GT(pixels.back(), 0);
    }
    // Were the first and the third equal in size, the total checked below could not tell which of
    // them was dropped.
    ASSERT_NE(pixels[0], pixels[2]);
    // Room for the timeline's pictures and two of the three panels, so exactly the oldest unused
    // one has to go.
    canvas.stage->keep_pictures_up_to(drawn + pixels[1] + pixels[2]);
    for (auto& panel : panels) {  // taken away in turn: the first is unused longest
        root->remove_child(*panel);
        ASSERT_TRUE(canvas.check(rt, "a panel taken away"));
    }
    EXPECT_EQ(canvas.stage->pictures_kept(), timeline + 2);
    EXPECT_EQ(canvas.stage->pixels_kept(), drawn + pixels[1] + pixels[2]) << "the first panel's picture went";

    root->clip("button")->set_visible(false);  // unused now, but the newest of the unused
    // The budget is now short by both remaining panels. They fell out of use before the button, so
    // dropping them reaches it exactly and the button's picture may stay.
    canvas.stage->keep_pictures_up_to(drawn);
    ASSERT_TRUE(canvas.check(rt, "the button hidden, a budget of what the timeline drew"));
    EXPECT_EQ(canvas.stage->pictures_kept(), timeline) << "both panels went, the button's picture stays";

    // A budget of 0 drops the button's unused picture, but those on the stage are still needed for
    // drawing and are kept.
    canvas.stage->keep_pictures_up_to(0);
    ASSERT_TRUE(canvas.check(rt, "no budget"));
    EXPECT_EQ(canvas.stage->pictures_kept(), timeline - 1) << "the pictures drawn stay, whatever the budget";
    EXPECT_EQ(canvas.first_difference, "");
}

TEST(PictureCache, WhileNewPicturesAreReadTheCanvasLetsGoOfTheOnesTheTimelineLeft) {
    TestbedMovie movie;
    Runtime& rt = movie.rt;
    auto& root = movie.root;
    root->goto_and_stop(5);
    root->clip("spinner")->set_scale(1.3, 1.3);  // a picture of its own size
    Canvas canvas(rt);
    ASSERT_TRUE(canvas.check(rt, "with the spinner"));
    // Weak pointers watch the pictures without keeping them alive, so they show whether the canvas
    // and its stage have let go.
    std::vector<std::weak_ptr<const compose::Picture>> left;
    for (const DrawItem& item : canvas.stage->collect_complete(rt, 1).items)
        if (item.object->is_under(*root->clip("spinner"))) left.push_back(item.picture);
    // An empty list would let the loop over expired pictures pass without checking one.
    ASSERT_FALSE(left.empty());

    root->goto_and_stop(9);  // the spinner's layer ends
    auto panel = rt.create_clip(*rt.movie("test_movie"), "BUTTON");
    panel->set_scale(1.7, 1.7);  // a picture not read yet
    root->add_child(panel);
    // False lets the update return while the panel's picture is still being read. The old pictures
    // must be gone already at this point, so that old and new are not held in memory together.
    ASSERT_EQ(canvas.canvas->update(rt, false), StageCanvas::Result::Pending);
    for (const auto& picture : left) EXPECT_TRUE(picture.expired()) << "held until the new pictures are in";
    EXPECT_EQ(canvas.canvas->compare_with_full_redraw(), "new pictures are still being read");
    EXPECT_TRUE(canvas.check(rt, "once they are in"));
    EXPECT_EQ(canvas.first_difference, "");
}

TEST(DamageRegions, MergeOverlappingAndNearbyKeepFarApartCutToTheStage) {
    // Regions are cut to this rectangle, so what lies beyond 960 by 640 must not come back.
    const SDL_Rect stage{0, 0, 960, 640};
    struct Case {
        const char* what;
        std::vector<SDL_Rect> in;
        std::vector<SDL_Rect> out;
    };
    // In the chain, the first two rectangles lie apart and the third, from x 50 to 210, touches
    // both, so merging has to go on until one region from 0 to 260 is left. Off the stage, the
    // first keeps its 20 by 20 corner and the second, starting at x 2000, vanishes.
    const Case cases[] = {
        {"overlapping", {{0, 0, 100, 100}, {50, 50, 100, 100}}, {{0, 0, 150, 150}}},
        {"side by side", {{0, 0, 100, 100}, {100, 0, 100, 100}}, {{0, 0, 200, 100}}},
        {"far apart", {{0, 0, 50, 50}, {800, 500, 50, 50}}, {{0, 0, 50, 50}, {800, 500, 50, 50}}},
        {"a chain that merges into one", {{0, 0, 60, 60}, {200, 0, 60, 60}, {50, 0, 160, 60}}, {{0, 0, 260, 60}}},
        {"off the stage", {{-20, -20, 40, 40}, {2000, 0, 10, 10}}, {{0, 0, 20, 20}}},
        {"nothing", {}, {}},
    };
    auto same = [](const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b); };
    for (const Case& c : cases) {
        auto got = merge_regions(c.in, stage);
        // Equal counts plus a match for each wanted region compare the two lists without asking
        // for an order.
        ASSERT_EQ(got.size(), c.out.size()) << c.what;
        for (const SDL_Rect& want : c.out)
            EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const SDL_Rect& g) { return same(g, want); }))
                << c.what << ": no region " << want.x << "," << want.y << " " << want.w << "x" << want.h;
    }
}

}  // namespace
}  // namespace hrx::test
