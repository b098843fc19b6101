// The game as a player meets it twice: the second start, and a scene
// entered again, draw from the kept pictures and rasterise no SVG, where
// without them both rasterise again; both draw the same pixels.

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_units.hpp"
#include "automation/driver.hpp"
#include "game/interaction/game_code.hpp"
#include "game/shell/game.hpp"
#include "platform/imaging/image_decoder.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "platform/sdl/stage_renderer.hpp"
#include "tests/support/host_made_later.hpp"

namespace hrx::test {
namespace {

namespace fs = std::filesystem;

// The driver's clock advanced, then every picture the stage shows asked
// for and waited for, as the window draws; the last picture composed.
class DrawingHost : public DriverHost {
  public:
    explicit DrawingHost(StageRenderer& stage) : stage_(stage) {}
    bool advance_to(Runtime& rt, Nanos t) override {
        rt.advance_to(t);
        DrawList list = stage_.collect_complete(rt, 1);
        const int w = static_cast<int>(rt.stage_width()), h = static_cast<int>(rt.stage_height());
        frame.assign(static_cast<std::size_t>(w) * h, 0);
        compose_items({frame.data(), w, h, w}, list.items, nullptr);
        return true;
    }
    bool screenshot(Runtime&, const std::string&, std::string& error) override {
        error = "no screenshots here";
        return false;
    }
    std::vector<std::string> opened_urls() const override { return {}; }
    std::vector<compose::Pixel> frame;

  private:
    StageRenderer& stage_;
};

const char* const kEnterSceneOne =
    "until GameTimeline label main_screen within 3000\n"
    "tap load_game_btn\n"
    "until scene_connection_screen on_stage within 3000\n"
    "tap scene_connection_screen\n"
    "advance 1500\n";
const char* const kBackToTheMenu = "goto main_screen\nadvance 500\n";

// One start of the game from a save in scene 1: scene 1 entered, left for
// the main menu and entered again. The SVGs rasterised by the start and by
// the entry again, and the last picture.
struct Start {
    std::uint64_t first_entry = 0, entry_again = 0;
    std::vector<compose::Pixel> picture;
};

Start play_a_start(const fs::path& cache_dir) {
    const fs::path store = fs::temp_directory_path() / ("hrx_game_pictures_" + std::to_string(::getpid()));
    fs::remove_all(store);
    fs::create_directories(store);
    std::ofstream(store / "HRX.store.json") << R"({"save_game_state":"saved","save_scene_name":"scene_01"})";
    Start out;
    {
        SdlPlatform platform(SdlPlatform::Options{store, {}, cache_dir});
        EXPECT_EQ(TTF_Init(), 0);
        std::unique_ptr<game::Game> game;
        std::unique_ptr<Runtime> rt;
        std::unique_ptr<StageRenderer> stage;
        std::unique_ptr<DrawingHost> host;
        HostMadeLater<DrawingHost> deferred(host);
        const std::uint64_t before = svg_pictures_rasterised();
        auto start = [&](std::uint64_t seed) {
            rt = std::make_unique<Runtime>(platform, HRX_ASSETS, seed);
            Inspector& inspector = game::register_game(*rt, game, scene_units());
            auto root = rt->start_movie("HRX_Android");
            stage =
                std::make_unique<StageRenderer>(font_path_for(*rt), 2, std::function<void()>{}, picture_cache_of(*rt));
            host = std::make_unique<DrawingHost>(*stage);
            return DrivenGame{rt.get(), root, &inspector};
        };
        std::ostringstream answers, errors;
        Driver driver(deferred, start, 1, answers, errors);
        std::istringstream first(kEnterSceneOne);
        EXPECT_EQ(driver.run(first, "first entry"), 0) << errors.str();
        out.first_entry = svg_pictures_rasterised() - before;
        std::istringstream leave(kBackToTheMenu);
        EXPECT_EQ(driver.run(leave, "back to the menu"), 0) << errors.str();
        const std::uint64_t at_menu = svg_pictures_rasterised();
        std::istringstream again(kEnterSceneOne);
        EXPECT_EQ(driver.run(again, "entry again"), 0) << errors.str();
        out.entry_again = svg_pictures_rasterised() - at_menu;
        out.picture = host->frame;
        host.reset();
        stage.reset();
        rt.reset();
        TTF_Quit();
    }
    fs::remove_all(store);
    return out;
}

TEST(GamePictures, ASecondStartAndASceneEnteredAgainRasteriseNoSvg) {
    const fs::path cache = fs::temp_directory_path() / ("hrx_game_picture_cache_" + std::to_string(::getpid()));
    fs::remove_all(cache);
    const Start uncached = play_a_start({});
    EXPECT_GT(uncached.first_entry, 0u);
    EXPECT_GT(uncached.entry_again, 0u) << "without kept pictures, the scene entered again rasterises again";

    const Start first = play_a_start(cache);
    // Fewer: one picture drawn by two graphics, or at the size of its hit
    // mask, is rasterised once.
    EXPECT_GT(first.first_entry, 0u);
    EXPECT_LE(first.first_entry, uncached.first_entry);
    EXPECT_EQ(first.entry_again, 0u);
    const Start second = play_a_start(cache);
    EXPECT_EQ(second.first_entry, 0u) << "the second start rasterises no SVG";
    EXPECT_EQ(second.entry_again, 0u);
    EXPECT_TRUE(second.picture == uncached.picture && first.picture == uncached.picture)
        << "the kept pictures draw the same pixels";
    fs::remove_all(cache);
}

}  // namespace
}  // namespace hrx::test
