// The pixel check reads what the screen shows back from the X server: on
// the window's own surface and through a renderer's texture, every picture
// of a drag, a tween and a fade equals the stage drawn whole, and so does a
// change put on the screen between frame ticks; and what it reads is the
// server's, not SDL's copy of what it sent.

#include "tests/sdl/sdl_fixture.hpp"

namespace hrx::test {
namespace {

struct Shown {
    bool texture;
    int width, height;  // 1280 by 800 letterboxes the stage at 1.25
};
const Shown kWays[] = {{false, 960, 640}, {true, 960, 640}, {false, 1280, 800}, {true, 1280, 800}};

std::string way(const Shown& s) {
    return std::string(s.texture ? "texture" : "window surface") + " at " + std::to_string(s.width) + "x" +
           std::to_string(s.height);
}

// A window past its own first events whose screen the X server can give back.
std::unique_ptr<SdlWindow> open_on_x(SdlMovie& movie, const Shown& s) {
    auto window = open_window(movie.rt, {.width = s.width, .height = s.height, .texture = s.texture});
    if (window && window->can_read_screen() && !window->run_until(ms(200))) window.reset();
    return window;
}

bool on_x11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string(driver) == "x11";
}

TEST(ScreenCheck, EveryPictureOnTheScreenEqualsAWholeRedrawOnBothPaths) {
    for (const Shown& s : kWays) {
        SCOPED_TRACE(way(s));
        TempDir dir("screen_check");
        SdlMovie movie(dir.path);
        auto window = open_on_x(movie, s);
        ASSERT_TRUE(window);
        if (!on_x11()) GTEST_SKIP() << "the screen is read back from an X server, not " << SDL_GetCurrentVideoDriver();
        ASSERT_TRUE(window->can_read_screen());
        int checked = 0;
        std::string first;
        window->observe_frames([&](const SdlWindow::FrameWork& f) {
            if (!f.presented) return;
            ++checked;
            std::string diff = window->check_screen();
            if (!diff.empty() && first.empty())
                first = "at " + std::to_string(f.game_time / 1'000'000) + " ms: " + diff;
        });
        movie.root->goto_and_play("play");  // the spinner turns on its tween
        movie.rt.press({150, 450});
        for (int i = 1; i <= 5; ++i) {
            movie.root->clip("ghost")->set_alpha(0.2 * i);
            movie.rt.move({150.0 + 40 * i, 450.0 - 20 * i});
            ASSERT_TRUE(window->run_until(movie.rt.now() + ms(84)));
        }
        movie.rt.release({350, 350});
        ASSERT_TRUE(window->run_until(movie.rt.now() + ms(600)));
        EXPECT_EQ(first, "");
        EXPECT_GE(checked, 6) << "the drag, the fade and the tween were drawn picture by picture";
        // Between frame ticks: shown at once, then read back.
        movie.root->clip("ghost")->set_alpha(0.5);
        EXPECT_EQ(window->show_and_check_screen(), "");
    }
}

TEST(ScreenCheck, WhatIsReadIsTheServersPictureNotSdlsCopy) {
    const SDL_Rect daub{300, 200, 40, 30};
    for (const Shown& s : {kWays[0], kWays[1]}) {
        SCOPED_TRACE(way(s));
        TempDir dir("screen_read");
        SdlMovie movie(dir.path);
        auto window = open_on_x(movie, s);
        ASSERT_TRUE(window);
        if (!on_x11()) GTEST_SKIP() << "the screen is read back from an X server, not " << SDL_GetCurrentVideoDriver();
        ASSERT_EQ(window->check_screen(), "");
        if (!s.texture) {
            // Changed in SDL's surface, never sent: the screen still shows the game.
            SDL_Surface* surface = SDL_GetWindowSurface(window->sdl_window());
            ASSERT_TRUE(surface);
            SDL_FillRect(surface, &daub, SDL_MapRGB(surface->format, 255, 0, 0));
            EXPECT_EQ(window->check_screen(), "");
            EXPECT_NE(window->check_picture().find("1200 pixels differ"), std::string::npos);
            continue;
        }
        // Drawn on the screen behind the game's back.
        SDL_Renderer* renderer = SDL_GetRenderer(window->sdl_window());
        ASSERT_TRUE(renderer);
        SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
        SDL_RenderFillRect(renderer, &daub);
        SDL_RenderPresent(renderer);
        EXPECT_NE(window->check_screen().find("pixels differ"), std::string::npos);
        EXPECT_EQ(window->check_picture(), "") << "the renderer drawn anew from the game's texture";
        EXPECT_EQ(window->check_screen(), "") << "and so the screen again";
    }
}

}  // namespace
}  // namespace hrx::test
