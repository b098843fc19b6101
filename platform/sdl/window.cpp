#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "platform/sdl/display_probe.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "platform/sdl/session_recorder.hpp"
#include "platform/sdl/stage_canvas.hpp"
#include "platform/sdl/stage_renderer.hpp"

namespace hrx {

namespace {

using Clock = std::chrono::steady_clock;
constexpr Nanos kMs = 1'000'000;
// After a stall (a suspended app, a slow load) the game resumes rather than
// racing through the missed time.
constexpr Nanos kMaxCatchUp = 250 * kMs;
constexpr int kMaxWaitMs = 10'000;

std::string point_text(const char* command, int x, int y) {
    return std::string(command) + ' ' + std::to_string(x) + ' ' + std::to_string(y);
}

Key key_of(SDL_Keycode k) {
    switch (k) {
        case SDLK_AC_BACK:
        case SDLK_ESCAPE: return Key::Back;
        case SDLK_HOME:
        case SDLK_AC_HOME: return Key::Home;
        case SDLK_h:
        case SDLK_SPACE: return Key::Reveal;
        default: return Key::Other;
    }
}

const char* key_name(Key k) {
    switch (k) {
        case Key::Back: return "back";
        case Key::Home: return "home";
        case Key::Reveal: return "reveal";
        case Key::Other: break;
    }
    return "other";
}

}  // namespace

struct SdlWindow::Impl {
    Runtime& rt;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool ttf = false;
    std::unique_ptr<StageRenderer> stage;
    std::unique_ptr<StageCanvas> canvas;
    SessionRecorder recorder;
    FrameObserver frame_observer;

    bool closed = false;
    bool player_input = true;
    bool pressed = false;
    int fingers = 0;  // on the screen now
    bool active = true;
    bool background = false;
    bool redraw = true;
    bool stale = true;  // the target is behind the game
    std::int64_t frames_presented = 0;
    std::int64_t frame_last_checked = -1;

    // Game time follows real time from the moment a run starts.
    Nanos base_game = 0;
    Clock::time_point base_real;
    Nanos limit = 0;
    // The game time the loop last meant to sleep until: waking then, however
    // long after the last event, is on time and no stall.
    Nanos sleep_end = 0;

    explicit Impl(Runtime& r) : rt(r) {}
    ~Impl() {
        canvas.reset();
        stage.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (ttf) TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void rebase() {
        base_game = rt.now();
        base_real = Clock::now();
        sleep_end = 0;
    }

    // The game time real time has reached, in whole milliseconds so a
    // recording's times replay exactly.
    Nanos real_time_reached() const {
        Nanos elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - base_real).count();
        return base_game + elapsed / kMs * kMs;
    }

    // Where the game clock goes next: where real time has reached, never
    // past the run's limit.
    Nanos clock_target() {
        Nanos target = real_time_reached();
        Nanos latest = std::max(rt.now(), sleep_end) + kMaxCatchUp;
        if (target > latest) {
            base_real += std::chrono::nanoseconds(target - latest);
            target = latest;
        }
        return std::min(target, limit);
    }

    bool finished() const { return closed || rt.exit_requested(); }

    void catch_up() {
        Nanos target = clock_target();
        if (target > rt.now()) rt.advance_to(target);
    }

    // The picture changes at the game's frame rate: what input or a timer
    // changed shows with the next frame tick, so a drag's hundred pointer
    // events a second cost no hundred redraws. Window events redraw at once.
    // While new pictures are rasterised the last picture stays up; the
    // first picture, and one asked for by the window, waits for them.
    // Returns whether a picture was presented.
    bool present_if_needed() {
        bool frame_passed = rt.frame_count() != frame_last_checked;
        frame_last_checked = rt.frame_count();
        if (background) return false;
        if ((frame_passed || redraw) && rt.take_dirty()) stale = true;
        if (!stale && !redraw) return false;
        if (stale) {
            auto result = canvas->update(rt, redraw || !canvas->has_picture());
            if (result == StageCanvas::Result::Pending) return false;
            stale = false;
            // Changes that leave every pixel as it was need no new picture.
            if (result == StageCanvas::Result::Unchanged && !redraw) return false;
        }
        canvas->present(redraw);
        ++frames_presented;
        redraw = false;
        return true;
    }

    void lose_picture() {
        canvas->lose_target();
        stale = true;
        redraw = true;
    }

    // Until the next event that can change anything: while nothing plays, no
    // frame tick wakes the loop (the ticks it slept through are counted at
    // the next catch-up), but a change waiting for the next frame tick to be
    // shown does.
    Nanos next_wake() const {
        bool picture_waits = rt.dirty() && !background;
        return picture_waits ? rt.next_event_time() : rt.next_change_time();
    }

    void wait_for_events(Nanos until) {
        Nanos wait = std::clamp<Nanos>(until - rt.now(), 0, kMaxWaitMs * kMs);
        int ms = static_cast<int>((wait + kMs - 1) / kMs);
        sleep_end = rt.now() + ms * kMs;
        SDL_Event e;
        bool woken = SDL_WaitEventTimeout(&e, ms);
        sleep_end = std::min(sleep_end, real_time_reached());
        if (!woken) return;
        handle(e);
        while (!finished() && SDL_PollEvent(&e)) handle(e);
    }

    // Inputs happen at the game time real time has reached.
    void input(const std::string& command) {
        catch_up();
        recorder.input(rt.now(), command);
    }

    void set_active(bool on) {
        if (on == active) return;
        active = on;
        input(on ? "activate" : "deactivate");
        if (on) rt.activate();
        else rt.deactivate();
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: closed = true; return;
            case SDL_WINDOWEVENT: handle_window(e.window); return;
            case SDL_APP_WILLENTERBACKGROUND:
                background = true;
                if (player_input) set_active(false);
                return;
            case SDL_APP_DIDENTERFOREGROUND:
                background = false;
                redraw = true;
                if (player_input) set_active(true);
                return;
            case SDL_APP_LOWMEMORY:  // cached pictures come back as they are drawn
                stage->forget_pictures();
                return;
            case SDL_RENDER_DEVICE_RESET:
            case SDL_RENDER_TARGETS_RESET: lose_picture(); return;
            default: break;
        }
        if (player_input) handle_input(e);
    }

    void handle_window(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_CLOSE: closed = true; break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (player_input) set_active(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                if (player_input) set_active(true);
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED: redraw = true; break;
            // A new size needs a target of its size, drawn whole.
            case SDL_WINDOWEVENT_SIZE_CHANGED: lose_picture(); break;
            default: break;
        }
    }

    // Touch reaches the game as SDL's mouse events made from the first
    // finger; finger events only count the fingers down, so a tap counts
    // once and a second finger down holds the reveal key.
    // Mouse events in stage coordinates: a renderer maps them itself.
    SDL_Point on_stage(int x, int y) const {
        return canvas->on_window_surface() ? canvas->to_stage(x, y) : SDL_Point{x, y};
    }

    void handle_input(const SDL_Event& e) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                // A release lost to another window must not block the next press.
                if (e.button.button != SDL_BUTTON_LEFT) return;
                pressed = true;
                press(on_stage(e.button.x, e.button.y));
                return;
            case SDL_MOUSEMOTION:
                if (!pressed) return;
                move(on_stage(e.motion.x, e.motion.y));
                return;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || !pressed) return;
                pressed = false;
                release(on_stage(e.button.x, e.button.y));
                return;
            case SDL_KEYDOWN:
                if (e.key.repeat) return;
                input(std::string("key ") + key_name(key_of(e.key.keysym.sym)));
                rt.key(key_of(e.key.keysym.sym));
                return;
            case SDL_KEYUP:
                if (key_of(e.key.keysym.sym) != Key::Reveal) return;
                reveal_up();
                return;
            case SDL_FINGERDOWN:
                if (++fingers != 2) return;
                // The first finger's press was the start of the reveal, not a
                // tap: let go of it off the stage, where it taps nothing.
                if (pressed) {
                    pressed = false;
                    release({-1, -1});
                }
                input("key reveal");
                rt.key(Key::Reveal);
                return;
            case SDL_FINGERUP:
                if (fingers == 2) reveal_up();
                if (fingers > 0) --fingers;
                return;
            default: return;
        }
    }

    void reveal_up() {
        input("key_up reveal");
        rt.key_up(Key::Reveal);
    }

    void press(SDL_Point p) {
        input(point_text("press_at", p.x, p.y));
        rt.press({static_cast<double>(p.x), static_cast<double>(p.y)});
    }
    void move(SDL_Point p) {
        input(point_text("move_to", p.x, p.y));
        rt.move({static_cast<double>(p.x), static_cast<double>(p.y)});
    }
    void release(SDL_Point p) {
        input(point_text("release_at", p.x, p.y));
        rt.release({static_cast<double>(p.x), static_cast<double>(p.y)});
    }

    bool run_until(Nanos t) {
        if (finished()) return false;
        limit = t;
        rebase();
        for (;;) {
            auto woke = Clock::now();
            std::int64_t frames_before = rt.frame_count();
            catch_up();
            if (finished()) return false;
            bool presented = present_if_needed();
            if (frame_observer && (presented || rt.frame_count() != frames_before))
                frame_observer({rt.now(), std::chrono::duration<double, std::milli>(Clock::now() - woke).count(),
                                presented, canvas->last_update().share});
            if (rt.now() >= t) return true;
            wait_for_events(std::min(t, next_wake()));
            if (finished()) return false;
        }
    }
};

namespace {

// Wakes the loop when a picture is rasterised; an event type of our own.
void wake_loop() {
    static const Uint32 type = SDL_RegisterEvents(1);
    if (type == static_cast<Uint32>(-1)) return;
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

int picture_threads() {
    int cores = SDL_GetCPUCount();
    return std::clamp(cores - 1, 1, 3);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(Runtime& rt, const WindowOptions& options, std::string& error) {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A window surface only when the system draws it without a GPU context.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!start_video(options.program, error)) return nullptr;
    auto impl = std::make_unique<Impl>(rt);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!impl->window) {
        error = "cannot open a window: " + std::string(SDL_GetError());
        return nullptr;
    }
    int stage_w = static_cast<int>(std::lround(rt.stage_width())),
        stage_h = static_cast<int>(std::lround(rt.stage_height()));
    impl->ttf = TTF_Init() == 0;
    if (!impl->ttf) {
        error = std::string("cannot start the text renderer: ") + TTF_GetError();
        return nullptr;
    }
    impl->stage =
        std::make_unique<StageRenderer>(font_path_for(rt), picture_threads(), wake_loop, picture_cache_of(rt));
    // The window's own surface where the system has one (X11): changed
    // rectangles go straight to the screen. Else a renderer shows a texture.
    if (!options.texture && SDL_GetWindowSurface(impl->window)) {
        impl->canvas = std::make_unique<StageCanvas>(impl->window, stage_w, stage_h, *impl->stage);
    } else {
        // The stage is one texture copied as it is: the desktop GL renderer
        // would compile shader programs it never uses (colour keys, video
        // formats), and page in their compiler. A phone's GL ES renderer
        // compiles only what it draws anyway.
        SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
        impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
        if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
        if (!impl->renderer) {
            error = std::string("cannot draw in the window: ") + SDL_GetError();
            return nullptr;
        }
        SDL_RenderSetLogicalSize(impl->renderer, stage_w, stage_h);
        impl->canvas = std::make_unique<StageCanvas>(impl->renderer, *impl->stage);
    }
    if (!options.record_path.empty() && !impl->recorder.open(options.record_path, options.seed, error)) return nullptr;
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(impl)));
}

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlWindow::~SdlWindow() { impl_->recorder.finish(impl_->rt.now()); }

bool SdlWindow::run_until(Nanos t) { return impl_->run_until(t); }

void SdlWindow::run_until_exit() {
    impl_->run_until(std::numeric_limits<Nanos>::max());
    impl_->recorder.finish(impl_->rt.now());
}

bool SdlWindow::closed() const { return impl_->closed; }
void SdlWindow::observe_frames(FrameObserver observer) { impl_->frame_observer = std::move(observer); }
std::string SdlWindow::check_picture() { return impl_->canvas->compare_with_full_redraw(); }
std::string SdlWindow::check_screen() { return impl_->canvas->compare_screen_with_full_redraw(); }

std::string SdlWindow::show_and_check_screen() {
    Impl& w = *impl_;
    if (w.canvas->update(w.rt, true) != StageCanvas::Result::Pending) w.stale = false;
    w.canvas->present(false);
    ++w.frames_presented;
    return w.canvas->compare_screen_with_full_redraw();
}
bool SdlWindow::can_read_screen() const { return impl_->canvas->can_read_screen(); }
void SdlWindow::set_player_input(bool on) { impl_->player_input = on; }
std::int64_t SdlWindow::frames_presented() const { return impl_->frames_presented; }
SDL_Window* SdlWindow::sdl_window() const { return impl_->window; }

bool SdlWindow::save_window_picture(const std::string& png, std::string& error) {
    Impl& w = *impl_;
    if (w.canvas->update(w.rt, true) != StageCanvas::Result::Pending) w.stale = false;
    return w.canvas->save_shown(png, error);
}

}  // namespace hrx
