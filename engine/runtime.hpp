#pragma once

// The timeline runtime: one game clock ordering frame ticks, timer ticks,
// taps and lifecycle events, all run one at a time. docs/timeline.md gives
// the semantics.

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clip.hpp"
#include "engine/movie.hpp"
#include "engine/movie_code.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/store.hpp"

namespace hrx {

// A loaded movie with the code that goes with it.
class MovieInstance {
  public:
    MovieInstance(Movie movie, std::shared_ptr<const MovieCode> code)
        : movie_(std::move(movie)), code_(std::move(code)) {}
    const Movie& movie() const { return movie_; }
    const MovieCode* code() const { return code_.get(); }

  private:
    Movie movie_;
    std::shared_ptr<const MovieCode> code_;
};

using TimerId = int;
using Nanos = std::int64_t;

// Reveal: the key held down to show what can be tapped (see on_key_up).
enum class Key { Back, Home, Other, Reveal };

class Runtime {
  public:
    Runtime(Platform& platform, std::string assets_dir, std::uint64_t seed);
    ~Runtime();

    Platform& platform() { return platform_; }
    const Platform& platform() const { return platform_; }
    const std::string& assets_dir() const { return assets_dir_; }

    // Movies. Code is registered per movie name before the movie loads.
    void register_code(std::shared_ptr<const MovieCode> code);
    // Loads the movie folder `assets_dir/name`, checks it against its code,
    // creates its root clip and puts it on the stage. Throws MovieError.
    std::shared_ptr<Clip> start_movie(const std::string& name);
    // Loads a sub-movie by a relative name; `done` runs as an event of its own
    // after the current one, with the root clip (not on the display yet) or
    // with an error text.
    using LoadDone = std::function<void(std::shared_ptr<Clip> root, const std::string& error)>;
    void load_movie(const std::string& relative_name, LoadDone done);
    const MovieInstance* movie(const std::string& name) const;
    // Loads the movie folder `assets_dir/name` with its code, as load_movie
    // would, at once and without showing it (the art check). Throws
    // MovieError.
    const MovieInstance& load_movie_now(const std::string& name) { return *load_instance(name); }
    // Movie `name` read beforehand (read_movie, on a thread of its own while
    // the program waits on something else): its first load takes the movie
    // from `read`, which may throw MovieError, and checks the code
    // registered by then against it instead of reading the files again.
    void take_movie_read(const std::string& name, std::function<Movie()> read);

    std::shared_ptr<Clip> create_clip(const MovieInstance& movie, const std::string& cls);
    std::shared_ptr<TextField> create_text(TextStyle style);

    // The stage: the container of the movie roots, 960 by 640 by default.
    Clip& stage() { return *stage_; }
    double stage_width() const { return stage_width_; }
    double stage_height() const { return stage_height_; }

    // Game clock.
    Nanos now() const { return now_; }
    double now_ms() const { return static_cast<double>(now_) / 1e6; }
    double frame_rate() const { return fps_; }
    void set_frame_rate(double fps);
    std::int64_t frame_count() const { return frames_; }
    Nanos next_event_time() const;
    // The next event that can change anything: as next_event_time(), but
    // passing over frame ticks while they would do nothing (no clip on the
    // display plays through frames, no object on it has per-frame
    // handlers). kNever when nothing is due. A window sleeps until then.
    Nanos next_change_time() const;
    static constexpr Nanos kNever = std::numeric_limits<Nanos>::max();
    // Whether a frame tick now would run anything.
    bool frame_ticks_act() const;
    // Runs every event due up to and including `t`, in clock order.
    void advance_to(Nanos t);
    void advance_ms(double ms) { advance_to(now_ + static_cast<Nanos>(ms * 1e6)); }
    // Runs the next `n` frame ticks, each with the events due up to it.
    void advance_frames(int n);

    // Repeating timers.
    TimerId start_timer(double delay_ms, std::function<void(TimerId)> on_tick);
    void stop_timer(TimerId id);
    // A held timer keeps what was left of its delay and fires only after it
    // is let go; it still counts as running.
    void hold_timer(TimerId id);
    void let_go_timer(TimerId id);
    bool timer_running(TimerId id) const;
    std::vector<TimerId> running_timers() const;

    // Input in stage coordinates.
    DisplayObject* hit_test(Point stage) const;
    void tap(Point stage);
    void press(Point stage);
    void move(Point stage);
    void release(Point stage);
    Point pointer() const { return pointer_; }
    // What a finger holds down now, for the platform to draw pressed: the
    // pressed object's nearest carrier of tap handlers, while the pointer is
    // still on the pressed object; nullptr otherwise.
    const DisplayObject* pressed_object() const;

    // Lifecycle.
    void on_activate(std::function<void()> fn) { activate_handlers_.push_back(std::move(fn)); }
    void on_deactivate(std::function<void()> fn) { deactivate_handlers_.push_back(std::move(fn)); }
    void on_key(std::function<void(Key)> fn) { key_handlers_.push_back(std::move(fn)); }
    // A key let go: only keys that act while held report it.
    void on_key_up(std::function<void(Key)> fn) { key_up_handlers_.push_back(std::move(fn)); }
    // Sees each key before the on_key handlers; true keeps the key from them,
    // as a view drawn over the app takes its own keys.
    void on_key_first(std::function<bool(Key)> fn) { key_takers_.push_back(std::move(fn)); }
    void activate();
    void deactivate();
    void key(Key k);
    void key_up(Key k);
    void exit();
    bool exit_requested() const { return exit_requested_; }
    std::string architecture() const { return platform_.architecture(); }

    // Services.
    double random() { return random_.next(); }
    // The next draws, for tests; the seeded sequence follows them.
    void script_random(const std::vector<double>& draws) { random_.script(draws); }
    KeyValueStore& open_store(const std::string& name);
    // False when no browser could take the address (the game then shows it).
    bool open_url(const std::string& url);
    SoundChannel play_sound(const std::string& movie, const std::string& sound, long long times = 1);
    void stop_sound(SoundChannel channel);
    void set_volume(double v);
    double volume() const { return volume_; }
    // Sounds played since the last call, by id.
    std::vector<std::string> take_sound_log();

    // Redraw bookkeeping: anything that changes the picture marks it.
    void mark_dirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    bool take_dirty() {
        bool d = dirty_;
        dirty_ = false;
        return d;
    }

    // Faults of code against art (an unknown label, say) are reported, never
    // fatal; the driver turns them into errors.
    void report_fault(const std::string& text);
    std::vector<std::string> take_faults();

    // Trace hook for golden tests: every script, handler and timer tick.
    std::function<void(const std::string&)> trace;
    void emit_trace(const std::string& line) const {
        if (trace) trace(line);
    }

    const std::shared_ptr<const AlphaMask>& mask_of(const GraphicAsset& g);

  private:
    friend class Clip;
    struct Timer {
        TimerId id;
        Nanos delay;
        Nanos due;  // kNever while held
        std::function<void(TimerId)> fn;
        Nanos left_when_held = 0;
    };

    bool frame_tick();
    Nanos next_timer_due() const;  // kNever without timers
    void count_idle_frames(Nanos limit);
    void run_posted();
    void dispatch_pointer(Point stage, bool press);
    void collect_display_order(Clip& clip, std::vector<std::shared_ptr<DisplayObject>>& out) const;
    std::shared_ptr<MovieInstance> load_instance(const std::string& name);
    void finish_clip(Clip& clip);

    Platform& platform_;
    std::string assets_dir_;
    Random random_;
    std::map<std::string, std::shared_ptr<const MovieCode>> code_;
    std::map<std::string, std::shared_ptr<MovieInstance>> movies_;
    std::map<std::string, std::function<Movie()>> movies_read_;
    std::shared_ptr<MovieInstance> stage_movie_;
    std::shared_ptr<Clip> stage_;
    double stage_width_ = 960, stage_height_ = 640;

    Nanos now_ = 0;
    double fps_ = 12;
    Nanos frame_epoch_ = 0;
    std::int64_t frames_since_epoch_ = 0;
    std::int64_t frames_ = 0;
    std::vector<Timer> timers_;
    TimerId next_timer_ = 1;
    std::deque<std::function<void()>> posted_;

    Point pointer_;
    std::weak_ptr<DisplayObject> pressed_;
    std::weak_ptr<DisplayObject> pressed_shown_;
    bool pointer_on_pressed_ = false;

    std::vector<std::function<void()>> activate_handlers_;
    std::vector<std::function<void()>> deactivate_handlers_;
    std::vector<std::function<void(Key)>> key_handlers_;
    std::vector<std::function<void(Key)>> key_up_handlers_;
    std::vector<std::function<bool(Key)>> key_takers_;
    bool exit_requested_ = false;

    std::map<std::string, std::unique_ptr<KeyValueStore>> stores_;
    std::map<std::string, bool> sounds_loaded_;
    std::vector<std::string> sound_log_;
    double volume_ = 1;
    bool dirty_ = true;
    std::vector<std::string> faults_;
    std::map<const GraphicAsset*, std::shared_ptr<const AlphaMask>> masks_;
};

}  // namespace hrx
