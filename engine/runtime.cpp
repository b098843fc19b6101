/*
 * Keeps one game clock and runs everything as calls made one at a time. advance_to picks the
 * earlier of the next frame tick and the next timer, moves now_ there, runs it, then drains
 * posted_, the queue load_movie fills. Pointer input finds its object through hit_test and copies
 * the handlers concerned before calling them, so a handler that binds or unbinds others does not
 * alter the calls under way. Movies are cached by name in movies_ together with the code found at
 * their first load, so code must be registered before that.
 */
#include "engine/runtime.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "engine/movie_loader.hpp"

namespace hrx {

namespace {

// The stage is a clip like the others and so needs a movie and a class to be built from; this one
// has a single class with nothing in it, and no code.
std::shared_ptr<MovieInstance> make_stage_movie() {
    Movie m;
    m.name = "stage";
    ClipClass stage;
    stage.name = "Stage";
    m.classes["Stage"] = stage;
    m.root_class = "Stage";
    return std::make_shared<MovieInstance>(std::move(m), nullptr);
}

std::string label_of(const DisplayObject& o) {
    if (!o.name().empty()) return o.name();
    if (o.kind() == ObjectKind::Clip) return static_cast<const Clip&>(o).class_name();
    return "(unnamed)";
}

// What a frame tick does to an object on the display: a playing clip of
// more than one frame advances; the object's per-frame handlers run.
bool advances(const Clip& clip) { return clip.playing() && clip.total_frames() > 1; }

bool acts_on_frame_tick(const DisplayObject& o) {
    if (!o.ticks().empty()) return true;
    return o.kind() == ObjectKind::Clip && advances(static_cast<const Clip&>(o));
}

// Asks only what lies below the clip, not the clip itself. Held children are passed over with
// their whole subtree, as collect_display_order does; the two must agree, or next_change_time
// would let a window sleep through ticks that have work.
bool any_acts_on_frame_tick(const Clip& clip) {
    for (auto& c : clip.children()) {
        if (c->held()) continue;
        if (acts_on_frame_tick(*c) ||
            (c->kind() == ObjectKind::Clip && any_acts_on_frame_tick(static_cast<const Clip&>(*c))))
            return true;
    }
    return false;
}

}  // namespace

Runtime::Runtime(Platform& platform, std::string assets_dir, std::uint64_t seed)
    : platform_(platform), assets_dir_(std::move(assets_dir)), random_(seed), stage_movie_(make_stage_movie()) {
    // The initialiser list has already set stage_movie_. The stage is built from references into
    // that movie, so the movie has to live as long as the stage does.
    stage_ = std::make_shared<Clip>(*this, *stage_movie_, *stage_movie_->movie().find_class("Stage"));
    stage_->set_name("stage");
}

Runtime::~Runtime() {
    // Handlers may hold objects; drop them before the tree goes.
    posted_.clear();
    timers_.clear();
}

void Runtime::register_code(std::shared_ptr<const MovieCode> code) { code_[code->movie_name()] = std::move(code); }

// One instance per name: a second load returns the first one, so clips may refer to its movie and
// classes. When loading throws, nothing is stored and a later call tries again.
std::shared_ptr<MovieInstance> Runtime::load_instance(const std::string& name) {
    auto found = movies_.find(name);
    if (found != movies_.end()) return found->second;
    auto code_it = code_.find(name);
    std::shared_ptr<const MovieCode> code = code_it == code_.end() ? nullptr : code_it->second;
    std::shared_ptr<MovieInstance> inst;
    // extract takes the reader out of the map before it is called, so it serves one load at most.
    // If it throws, the next attempt goes to the movie folder.
    if (auto read = movies_read_.extract(name)) {
        Movie m = read.mapped()();
        // The reader knew nothing of the code, so the check is made here; the other branch hands
        // the code to load_movie instead.
        if (code) check_code(m, *code);
        inst = std::make_shared<MovieInstance>(std::move(m), code);
    } else {
        inst = std::make_shared<MovieInstance>(
            hrx::load_movie(movie_folder(assets_dir_, name), code.get(), platform_.asset_files()), code);
    }
    movies_[name] = inst;
    return inst;
}

const MovieInstance* Runtime::movie(const std::string& name) const {
    auto it = movies_.find(name);
    return it == movies_.end() ? nullptr : it->second.get();
}

void Runtime::take_movie_read(const std::string& name, std::function<Movie()> read) {
    movies_read_[name] = std::move(read);
}

std::shared_ptr<Clip> Runtime::start_movie(const std::string& name) {
    auto inst = load_instance(name);
    const Movie& m = inst->movie();
    stage_width_ = m.stage_width;
    stage_height_ = m.stage_height;
    set_frame_rate(m.frame_rate);
    auto root = std::make_shared<Clip>(*this, *inst, *m.find_class(m.root_class));
    root->set_name(m.root_class);
    // The root joins the stage before finish_clip, so its first frame scripts already run on the
    // display. A root from load_movie has run them before `done` gets it, while still off the
    // display.
    stage_->add_child(root);
    finish_clip(*root);
    return root;
}

void Runtime::load_movie(const std::string& relative_name, LoadDone done) {
    posted_.push_back([this, relative_name, done = std::move(done)] {
        if (!is_plain_movie_name(relative_name)) {
            done(nullptr, "movie name \"" + relative_name + "\" is not a plain folder name");
            return;
        }
        std::shared_ptr<MovieInstance> inst;
        // Only the loading is inside the try. An exception thrown while the root is built, or by
        // `done` itself, goes on to whoever is running the posted events.
        try {
            inst = load_instance(relative_name);
        } catch (const MovieError& e) {
            done(nullptr, e.what());
            return;
        }
        const Movie& m = inst->movie();
        auto root = std::make_shared<Clip>(*this, *inst, *m.find_class(m.root_class));
        root->set_name(m.root_class);
        finish_clip(*root);
        done(root, "");
    });
}

std::shared_ptr<Clip> Runtime::create_clip(const MovieInstance& movie, const std::string& cls) {
    const ClipClass* c = movie.movie().find_class(cls);
    if (!c) {
        report_fault("movie " + movie.movie().name + " has no class " + cls);
        // A missing class yields a clip of one empty frame, so callers get a clip in either case.
        // It is static because the clip is built from a reference to it and outlives this call.
        static const ClipClass empty{"(missing)", 1, {}, {}, {}};
        c = &empty;
    }
    auto clip = std::make_shared<Clip>(*this, movie, *c);
    finish_clip(*clip);
    return clip;
}

std::shared_ptr<TextField> Runtime::create_text(TextStyle style) { return std::make_shared<TextField>(*this, style); }

// The same order as in frame_tick: children are constructed first, so that tweens and then scripts
// find them there.
void Runtime::finish_clip(Clip& clip) {
    clip.construct_children();
    clip.update_tweens();
    clip.run_frame_scripts();
}

// Clock ---------------------------------------------------------------

void Runtime::set_frame_rate(double fps) {
    // The floor keeps the division in frame_time away from zero and negative rates.
    fps = std::max(fps, 0.01);
    // Once frames have run, setting the same rate again must not move the epoch, or repeated calls
    // would keep pushing the next tick away.
    if (fps == fps_ && frames_ > 0) return;
    fps_ = fps;
    // Ticks are counted afresh from now. Changing to 25 frames a second at 1000 ms puts the next
    // tick at 1040 ms, whatever was left of the old frame.
    frame_epoch_ = now_;
    frames_since_epoch_ = 0;
}

// The time of tick k is worked out from the epoch rather than by adding a rounded period, so
// rounding does not pile up. At 12 frames a second tick 1 falls at 83,333,333 ns and tick 3 at
// exactly 250,000,000 ns, where three rounded periods would give 249,999,999.
static Nanos frame_time(Nanos epoch, std::int64_t k, double fps) {
    return epoch + static_cast<Nanos>(std::llround(static_cast<double>(k) * 1e9 / fps));
}

// Posted events have no time of their own; they are due at once.
Nanos Runtime::next_event_time() const {
    if (!posted_.empty()) return now_;
    return std::min(frame_time(frame_epoch_, frames_since_epoch_ + 1, fps_), next_timer_due());
}

Nanos Runtime::next_timer_due() const {
    Nanos t = kNever;
    for (auto& timer : timers_) t = std::min(t, timer.due);
    return t;
}

bool Runtime::frame_ticks_act() const { return any_acts_on_frame_tick(*stage_); }

// Idle ticks are passed over, so with nothing posted and no clip or handler to run, only a timer
// counts. The answer holds only until something changes the display or the timers.
Nanos Runtime::next_change_time() const {
    if (!posted_.empty() || frame_ticks_act()) return next_event_time();
    return next_timer_due();
}

// After a frame tick that ran nothing, the ticks that follow it up to the
// next other event would run nothing either: nothing has changed. They are
// counted, with the clock, without walking the display for each.
void Runtime::count_idle_frames(Nanos limit) {
    // An estimate in floating point, which may be off by a tick; the two loops below settle k as
    // the last tick not after `limit`, and never below the ticks already counted. At 12 frames a
    // second from epoch 0, with one tick done and a limit of one second, k becomes 12 and eleven
    // frames are added.
    double span = static_cast<double>(limit - frame_epoch_) * fps_ / 1e9;
    std::int64_t k = std::max(frames_since_epoch_, static_cast<std::int64_t>(span));
    while (frame_time(frame_epoch_, k + 1, fps_) <= limit) ++k;
    while (k > frames_since_epoch_ && frame_time(frame_epoch_, k, fps_) > limit) --k;
    frames_ += k - frames_since_epoch_;
    frames_since_epoch_ = k;
    // The clock stops at the last counted tick, not at `limit`; advance_to goes on from there to
    // the timer or to its end time.
    now_ = frame_time(frame_epoch_, k, fps_);
}

void Runtime::run_posted() {
    while (!posted_.empty()) {
        // Taken off the queue before it runs, since it may post more. Those run in this same loop,
        // after the ones already waiting.
        auto fn = std::move(posted_.front());
        posted_.pop_front();
        fn();
    }
}

void Runtime::advance_to(Nanos t) {
    run_posted();
    for (;;) {
        Nanos next_frame = frame_time(frame_epoch_, frames_since_epoch_ + 1, fps_);
        // Among timers due at the same moment the strict comparison below picks the one started
        // first. A held timer has kNever as its due time and so loses to every frame tick.
        Timer* due = nullptr;
        for (auto& timer : timers_)
            if (!due || timer.due < due->due) due = &timer;
        Nanos next = due ? std::min(next_frame, due->due) : next_frame;
        if (next > t) break;
        now_ = next;
        // On a tie the frame tick goes before the timer. The timer is still due at that time and
        // runs on the next turn of the loop.
        if (next_frame <= next) {
            ++frames_since_epoch_;
            ++frames_;
            // `due` points into timers_ and is read here only when the tick ran nothing, so no
            // handler can have changed that vector. The idle run stops at the next timer, which
            // may give later ticks something to do.
            if (!frame_tick()) count_idle_frames(due ? std::min(t, due->due) : t);
        } else {
            TimerId id = due->id;
            // The next due time is set before the call, so a callback that holds or stops its own
            // timer acts on the coming tick. Counting from the old due time keeps the rhythm
            // exact.
            due->due += due->delay;
            // Copied, because the callback may start or stop timers, which can move or destroy the
            // entry `due` points to.
            auto fn = due->fn;
            emit_trace("timer " + std::to_string(id));
            fn(id);
        }
        run_posted();
    }
    // Reached when nothing more is due by `t`. A `t` in the past leaves the clock where it is.
    now_ = std::max(now_, t);
}

void Runtime::advance_frames(int n) {
    // Each target is worked out anew, since a handler may have changed the frame rate. A timer due
    // at the same moment as the tick runs too.
    for (int i = 0; i < n; ++i) advance_to(frame_time(frame_epoch_, frames_since_epoch_ + 1, fps_));
}

TimerId Runtime::start_timer(double delay_ms, std::function<void(TimerId)> on_tick) {
    // At least one millisecond: with no delay a timer would stay due at the same moment, and the
    // loop in advance_to would not end. 16.5 ms becomes 16,500,000 ns.
    Nanos delay = std::max<Nanos>(static_cast<Nanos>(std::llround(delay_ms * 1e6)), 1'000'000);
    TimerId id = next_timer_++;
    timers_.push_back({id, delay, now_ + delay, std::move(on_tick)});
    return id;
}

void Runtime::stop_timer(TimerId id) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [id](auto& t) { return t.id == id; }), timers_.end());
}

std::vector<TimerId> Runtime::running_timers() const {
    std::vector<TimerId> ids;
    for (auto& t : timers_) ids.push_back(t.id);
    return ids;
}

void Runtime::hold_timer(TimerId id) {
    for (auto& t : timers_) {
        // A timer already held is left alone; working out its remainder again from kNever would
        // lose the real one.
        if (t.id != id || t.due == kNever) continue;
        t.left_when_held = std::max<Nanos>(t.due - now_, 0);
        t.due = kNever;
    }
}

void Runtime::let_go_timer(TimerId id) {
    // A timer due at 100 ms and held at 70 ms keeps 30 ms; let go at 500 ms, it fires at 530 ms. A
    // timer that is not held is untouched.
    for (auto& t : timers_)
        if (t.id == id && t.due == kNever) t.due = now_ + t.left_when_held;
}

bool Runtime::timer_running(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(), [id](auto& t) { return t.id == id; });
}

// Parents come before their children, and siblings in list order. The shared pointers keep each
// object alive through the tick even when a handler removes it.
void Runtime::collect_display_order(Clip& clip, std::vector<std::shared_ptr<DisplayObject>>& out) const {
    for (auto& c : clip.children()) {
        if (c->held()) continue;
        out.push_back(c);
        if (c->kind() == ObjectKind::Clip) collect_display_order(static_cast<Clip&>(*c), out);
    }
}

// Whether the tick ran anything.
bool Runtime::frame_tick() {
    std::vector<std::shared_ptr<DisplayObject>> order;
    collect_display_order(*stage_, order);

    // Enter: playing clips advance, children leaving their frame go.
    std::vector<std::pair<std::shared_ptr<Clip>, int>> entered;
    for (auto& obj : order) {
        // Entering a frame can take away children that are later in `order`; on_stage is asked
        // again so that those do not advance.
        if (obj->kind() != ObjectKind::Clip || !obj->on_stage()) continue;
        auto clip = std::static_pointer_cast<Clip>(obj);
        if (!advances(*clip)) continue;
        // The last frame is followed by frame 1: a clip of 3 frames goes 1, 2, 3, 1.
        int next = clip->frame_ == clip->total_frames() ? 1 : clip->frame_ + 1;
        clip->enter_frame(next);
        entered.emplace_back(clip, next);
    }
    // Per-frame tick handlers, on what is still on the display.
    bool ran = !entered.empty();
    for (auto& obj : order) {
        if (obj->ticks().empty() || !obj->on_stage()) continue;
        ran = true;
        // A copy, since a handler may add or remove handlers on its own object.
        auto handlers = obj->ticks().entries();
        for (auto& h : handlers) {
            emit_trace("tick " + label_of(*obj) + " " + h.name);
            h.fn(*obj);
        }
    }
    // Construct, then scripts, parent before children. A clip that code has
    // sent elsewhere meanwhile already ran its scripts there; one that code
    // has taken off the display runs nothing more.
    auto still_entering = [](const Clip& clip, int frame) { return clip.frame_ == frame && clip.on_stage(); };
    for (auto& [clip, frame] : entered)
        if (still_entering(*clip, frame)) {
            clip->construct_children();
            clip->update_tweens();
        }
    // A second pass, so that the children of every clip that entered a frame exist before the
    // first script runs. The test is repeated because an earlier script may have moved or removed
    // a later clip.
    for (auto& [clip, frame] : entered)
        if (still_entering(*clip, frame)) clip->run_frame_scripts();
    return ran;
}

// Input ---------------------------------------------------------------

namespace {

// An invisible or untappable object shuts out its whole subtree. A hit area stands in for both the
// shape and the children. Otherwise children are tried from the last to the first, the last lying
// on top, and a hit on a graphic is reported as its parent clip: a graphic in clip A inside clip B
// gives A.
DisplayObject* find_target(const DisplayObject& o, Point p) {
    if (!o.visible() || !o.tappable()) return nullptr;
    auto* self = const_cast<DisplayObject*>(&o);
    if (auto area = o.hit_area()) return area->contains_stage_point(p) ? self : nullptr;
    if (o.kind() != ObjectKind::Clip) return o.contains_stage_point(p) ? self : nullptr;
    auto& kids = static_cast<const Clip&>(o).children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (DisplayObject* hit = find_target(**it, p)) return hit->kind() == ObjectKind::Graphic ? self : hit;
    return nullptr;
}

// One handler call waiting to run. It owns its object and a copy of the function, so both outlast
// whatever earlier calls do.
template <class Fn>
struct Pending {
    std::shared_ptr<DisplayObject> obj;
    std::string name;
    Fn fn;
};

// The handlers of the target and its ancestors as they stand now (of the
// target alone with `bubbles` false).
template <class List>
auto collect(DisplayObject* target, List pick, bool bubbles = true) {
    using Fn = std::decay_t<decltype(pick(*target).entries()[0].fn)>;
    // Filled in full before anything is called, from the target outward through its parents.
    std::vector<Pending<Fn>> calls;
    for (DisplayObject* o = target; o; o = bubbles ? o->parent() : nullptr)
        for (auto& e : pick(*o).entries()) calls.push_back({o->shared_from_this(), e.name, e.fn});
    return calls;
}

template <class Calls, class Call>
void run_calls(const Calls& calls, const std::string& what, const Runtime& rt, Call call) {
    for (auto& c : calls) {
        rt.emit_trace(what + " " + label_of(*c.obj) + " " + c.name);
        call(c.fn, *c.obj);
    }
}

template <class List, class Call>
void bubble(DisplayObject* target, const std::string& what, const Runtime& rt, List pick, Call call) {
    run_calls(collect(target, pick), what, rt, call);
}

// The object a tap on `target` is for: the nearest that carries taps.
std::weak_ptr<DisplayObject> tap_carrier(DisplayObject* target) {
    for (DisplayObject* o = target; o; o = o->parent())
        if (!o->taps().empty()) return o->weak_from_this();
    return {};
}

}  // namespace

DisplayObject* Runtime::hit_test(Point stage) const {
    // A graphic lying directly on the stage is reported as the stage itself, which counts as
    // nothing hit.
    DisplayObject* hit = find_target(*stage_, stage);
    return hit == stage_.get() ? nullptr : hit;
}

void Runtime::press(Point p) {
    run_posted();
    pointer_ = p;
    DisplayObject* target = hit_test(p);
    // Weak references, so that a press does not keep alive an object that is removed before the
    // release.
    pressed_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
    pressed_shown_ = tap_carrier(target);
    pointer_on_pressed_ = true;
    if (!pressed_shown_.expired()) mark_dirty();
    if (!target) return;
    bubble(
        target, "press", *this, [](DisplayObject & o) -> auto& { return o.presses(); },
        [](auto& fn, DisplayObject& o) { fn(o, o.global_to_local(o.runtime().pointer())); });
}

void Runtime::move(Point p) {
    pointer_ = p;
    mark_dirty();
    // No handlers run on a move. The pointer counts as on the pressed object only while hit_test
    // finds that very object, not one of its children; moving back onto it restores the pressed
    // look.
    if (auto pressed = pressed_.lock()) pointer_on_pressed_ = hit_test(p) == pressed.get();
}

const DisplayObject* Runtime::pressed_object() const {
    if (!pointer_on_pressed_ || pressed_.expired()) return nullptr;
    return pressed_shown_.lock().get();
}

void Runtime::release(Point p) {
    run_posted();
    pointer_ = p;
    DisplayObject* target = hit_test(p);
    auto pressed = pressed_.lock();
    // The press is over before any handler runs, so handlers that ask pressed_object get nullptr.
    pressed_.reset();
    if (!pressed_shown_.expired()) mark_dirty();
    pressed_shown_.reset();
    auto release_handlers = [](DisplayObject & o) -> auto& { return o.releases(); };
    auto at_pointer = [](auto& fn, DisplayObject& o) { fn(o, o.global_to_local(o.runtime().pointer())); };
    // The pressed object keeps the pointer: its own release handlers hear a
    // release anywhere, so a drag always ends. A release off every object
    // (beyond the stage) is heard through the pressed object's ancestors too,
    // as if it had landed on it.
    if (pressed && !(target && target->is_under(*pressed)))
        run_calls(collect(pressed.get(), release_handlers, !target), "release", *this, at_pointer);
    if (!target) return;
    auto keep = target->shared_from_this();
    // The tap arrives with the release: its handlers are those bound before
    // any release handler runs.
    auto taps = collect(
        target, [](DisplayObject & o) -> auto& { return o.taps(); });
    // A tap needs press and release on the same object. Pressing A and releasing on an unrelated B
    // runs A's own release handlers, then those of B and its ancestors, and no tap. The same holds
    // when the pressed object is gone by now.
    if (pressed.get() != target) taps.clear();
    bubble(target, "release", *this, release_handlers, at_pointer);
    run_calls(taps, "tap", *this, [](auto& fn, DisplayObject& o) { fn(o); });
}

void Runtime::tap(Point p) {
    press(p);
    release(p);
    run_posted();
}

// Lifecycle -------------------------------------------------------------

void Runtime::activate() {
    // Copied, so that a handler may register another one; the new one is first called next time.
    auto handlers = activate_handlers_;
    for (auto& h : handlers) h();
}

void Runtime::deactivate() {
    auto handlers = deactivate_handlers_;
    for (auto& h : handlers) h();
}

void Runtime::key(Key k) {
    auto takers = key_takers_;
    // The first taker to return true ends the key: later takers and the ordinary handlers do not
    // see it.
    for (auto& t : takers)
        if (t(k)) return;
    auto handlers = key_handlers_;
    for (auto& h : handlers) h(k);
}

void Runtime::key_up(Key k) {
    auto handlers = key_up_handlers_;
    for (auto& h : handlers) h(k);
}

void Runtime::exit() {
    exit_requested_ = true;
    platform_.request_exit();
}

// Services ----------------------------------------------------------------

KeyValueStore& Runtime::open_store(const std::string& name) {
    auto& slot = stores_[name];
    if (!slot) slot = std::make_unique<KeyValueStore>(platform_.stores(), name);
    return *slot;
}

bool Runtime::open_url(const std::string& url) { return platform_.open_url(url); }

SoundChannel Runtime::play_sound(const std::string& movie_name, const std::string& sound, long long times) {
    // Looks only among movies already loaded; playing a sound does not load its movie.
    const MovieInstance* inst = movie(movie_name);
    auto path = inst ? inst->movie().sounds.find(sound) : decltype(inst->movie().sounds.end()){};
    if (!inst || path == inst->movie().sounds.end()) {
        report_fault("movie " + movie_name + " has no sound " + sound);
        return 0;
    }
    std::string id = movie_name + "/" + sound;
    auto loaded = sounds_loaded_.find(id);
    // The result of loading is kept even when it is false, so a sound that failed is not loaded
    // again. It is still logged and traced, and 0 is returned.
    if (loaded == sounds_loaded_.end())
        loaded = sounds_loaded_.emplace(id, platform_.audio().load(id, path->second)).first;
    sound_log_.push_back(sound);
    emit_trace("sound " + sound);
    return loaded->second ? platform_.audio().play(id, times) : 0;
}

void Runtime::stop_sound(SoundChannel channel) {
    if (channel) platform_.audio().stop(channel);
}

void Runtime::set_volume(double v) {
    volume_ = std::clamp(v, 0.0, 1.0);
    platform_.audio().set_volume(volume_);
}

std::vector<std::string> Runtime::take_sound_log() { return std::exchange(sound_log_, {}); }

void Runtime::report_fault(const std::string& text) {
    platform_.report_fault(text);
    faults_.push_back(text);
}

void Platform::report_fault(const std::string& text) { std::cerr << "hrx: " << text << '\n'; }

std::vector<std::string> Runtime::take_faults() { return std::exchange(faults_, {}); }

// Keyed by the asset's address, so an asset must stay in place as long as its entry. A failed
// decode is stored as a null mask and not tried again; callers must expect null.
const std::shared_ptr<const AlphaMask>& Runtime::mask_of(const GraphicAsset& g) {
    auto it = masks_.find(&g);
    if (it != masks_.end()) return it->second;
    std::shared_ptr<const AlphaMask> mask;
    if (auto decoded = platform_.decode_mask(g)) mask = std::make_shared<const AlphaMask>(std::move(*decoded));
    return masks_.emplace(&g, std::move(mask)).first->second;
}

}  // namespace hrx
