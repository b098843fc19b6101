/*
 * Plays a script against the game, one command a line, and answers each with one line of JSON.
 * `run` splits a line into words and `execute` finds the handler in a table, starting the game
 * first if it is not yet running. A handler returns its answer or throws, and `run` turns what was
 * thrown into a failure line and, where the script cannot go on, an exit code. Handlers that let
 * game time pass do so through `run_to`, which asks the host to move the clock. The game starts
 * once, with the seed known at that moment, so a seed command has to come first.
 */
#include "automation/driver.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <ostream>

#include "automation/reach.hpp"
#include "automation/script_words.hpp"
#include "engine/movie_loader.hpp"

namespace hrx {

using nlohmann::json;
using Words = std::vector<std::string>;

namespace {

// The game can run no further: its window was closed, or it asked to exit.
struct HostStopped {};
// Like HostStopped, this does not derive from std::exception, so the general handler in `run`
// cannot mistake it for a failed command.
struct GameExited {};

// The movie did not start: there is nothing to drive.
class StartFailed : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A drag runs one frame after each of these moves, so it takes four frames of game time.
constexpr int drag_steps = 4;

// `w` holds the command word as well as its arguments, hence n + 1.
void need_args(const Words& w, std::size_t n, const char* usage) {
    if (w.size() != n + 1) throw ScriptError(std::string("usage: ") + usage);
}

double number(const std::string& word, const char* what) {
    double v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // from_chars accepts "inf" and "nan" as doubles, so finiteness is tested apart. An empty word
    // already fails through `ec`.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v))
        throw ScriptError(std::string(what) + " must be a number, not '" + word + "'");
    return v;
}

long long whole(const std::string& word, const char* what) {
    long long v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // "1.5" stops at the dot and is refused by the end test; a number beyond 64 bits is refused by
    // `ec`.
    if (ec != std::errc() || end != word.data() + word.size())
        throw ScriptError(std::string(what) + " must be a whole number, not '" + word + "'");
    return v;
}

// A time in ms, from 0 up to `max` ("a day" or "the clock's end").
double milliseconds(const std::string& word, double max, const char* max_name) {
    double ms = number(word, "a time in ms");
    if (ms < 0) throw ScriptError("a time in ms cannot be negative: '" + word + "'");
    if (ms > max)
        throw ScriptError("a time in ms must be at most " + json(static_cast<long long>(max)).dump() + " (" + max_name +
                          "): '" + word + "'");
    return ms;
}

// The length of a run: at most a day.
double run_length(const std::string& word) { return milliseconds(word, ClockBounds::max_run_ms, "a day"); }

// Whole milliseconds print without a fraction.
std::string ms_text(double ms) {
    // 1500.0 prints as "1500" and 12.5 as "12.5". The 1e15 limit keeps the cast well inside the
    // range of long long.
    if (ms == std::floor(ms) && std::fabs(ms) < 1e15) return std::to_string(static_cast<long long>(ms));
    return json(ms).dump();
}

// Rounds to the nearest nanosecond instead of cutting off, so 1.1 ms is 1100000 ns even when the
// floating-point product lands a hair below it.
Nanos to_nanos(double ms) { return static_cast<Nanos>(std::llround(ms * 1e6)); }

// Every string of `a` with what is not UTF-8 escaped, so that it can be written.
json with_bytes_escaped(const json& a) {
    if (a.is_string()) return escape_invalid_utf8(a.get_ref<const std::string&>());
    if (a.is_array()) {
        json out = json::array();
        for (const json& e : a) out.push_back(with_bytes_escaped(e));
        return out;
    }
    if (a.is_object()) {
        json out = json::object();
        // Keys are escaped as well as values, since the JSON library's dump throws on invalid
        // UTF-8 in either.
        for (const auto& [key, value] : a.items()) out[escape_invalid_utf8(key)] = with_bytes_escaped(value);
        return out;
    }
    return a;
}

Point point_of(const std::string& x, const std::string& y) { return {number(x, "x"), number(y, "y")}; }

json names(const std::vector<std::string>& v) { return json(v); }

const char* kind_name(ObjectKind k) {
    switch (k) {
        case ObjectKind::Clip: return "clip";
        case ObjectKind::Graphic: return "graphic";
        case ObjectKind::Text: return "text";
    }
    return "clip";
}

Clip& as_clip(DisplayObject& obj, const NamePaths& paths) {
    // The kind is tested before the cast because a static_cast checks nothing at run time.
    if (obj.kind() != ObjectKind::Clip) throw ScriptError("'" + paths.path_of(obj) + "' is not a clip");
    return static_cast<Clip&>(obj);
}

json label_or_null(const std::string& label) { return label.empty() ? json(nullptr) : json(label); }

// The object's place among its parent's children, 0 at the bottom.
json index_in_parent(const DisplayObject& obj) {
    const Clip* parent = obj.parent();
    if (!parent) return nullptr;
    const auto& kids = parent->children();
    // Children are matched by address, so two alike siblings keep separate places. The root of the
    // tree has no parent and got null above.
    auto at = std::find_if(kids.begin(), kids.end(), [&](const auto& kid) { return kid.get() == &obj; });
    return json(at - kids.begin());
}

json bounds_json(const DisplayObject& obj) {
    // Null stands for two cases: the object is off the stage, or it has no tappable bounds.
    auto box = obj.on_stage() ? tappable_bounds(obj) : std::nullopt;
    if (!box) return nullptr;
    return json::array({box->x, box->y, box->width, box->height});
}

}  // namespace

// An object counts as shown only if it and each of its ancestors are visible: a visible button in
// a hidden panel is not shown. Alpha is not read, so a transparent object can still count.
bool shown(const DisplayObject& obj) {
    if (!obj.on_stage()) return false;
    for (const DisplayObject* o = &obj; o; o = o->parent())
        if (!o->visible()) return false;
    return true;
}

Driver::Driver(DriverHost& host, StartGame start, std::uint64_t seed, std::ostream& out, std::ostream& err,
               DriverOptions options)
    : host_(host), start_(std::move(start)), seed_(seed), out_(out), err_(err), options_(options) {}

DrivenGame& Driver::game() {
    if (!started_) {
        // Set before the start is tried, so a start that throws is not tried again. StartFailed
        // then ends the run, as `game_` has no runtime to drive.
        started_ = true;
        try {
            game_ = start_(seed_);
        } catch (const std::exception& e) {
            throw StartFailed(e.what());
        }
        // Made after the start because it needs the stage, root and inspector of the running game.
        paths_ = std::make_unique<NamePaths>(game_.runtime->stage(), *game_.root, game_.inspector);
    }
    return game_;
}

int Driver::run(std::istream& in, const std::string& script_name) {
    std::string line;
    int line_no = 0;
    bool first = true;
    bool failed = false;
    while (!stop_ && std::getline(in, line)) {
        ++line_no;
        // Some editors begin a UTF-8 file with a byte-order mark.
        if (line_no == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        try {
            Words words = split_script_line(line);
            if (words.empty()) continue;
            // Lines without words were skipped above and leave `first` alone, so seed may follow
            // blank lines.
            if (words[0] == "seed" && !first)
                throw ScriptError("seed must be the first command: the game has already started");
            first = false;
            answer(execute(words));
        } catch (const GameExited&) {
            // A game that asks to exit ends the script well: the command it cut short answers ok.
            // An earlier failure passed over by `keep_going` still decides the exit code.
            answer({{"ok", true}, {"exited", true}});
            return failed ? exit_script_error : exit_ok;
        } catch (const HostStopped&) {
            fail(script_name, line_no, "the game window was closed");
            return exit_script_error;
        } catch (const StartFailed& e) {
            // This handler has to stand before the one for std::exception, its base; otherwise
            // `keep_going` would read on with no game to drive.
            fail(script_name, line_no, e.what());
            return exit_script_error;
        } catch (const std::exception& e) {
            fail(script_name, line_no, e.what());
            if (!options_.keep_going) return exit_script_error;
            failed = true;
        }
    }
    if (failed) return exit_script_error;
    // Reached at the end of the input or after a command set `stop_`. If no command started the
    // game, it is started now, so that a script without commands still reports a movie that cannot
    // start.
    return start_for_empty_script(script_name);
}

int Driver::start_for_empty_script(const std::string& script_name) {
    if (started_) return exit_ok;
    try {
        game();
        check_faults();
    } catch (const std::exception& e) {
        // No script line is to blame here, so the message and the answer carry no line number,
        // unlike those of `fail`. A good start writes no answer at all.
        std::string msg = escape_invalid_utf8(script_name + ": " + e.what());
        err_ << msg << '\n';
        answer({{"ok", false}, {"error", msg}});
        return exit_script_error;
    }
    return exit_ok;
}

void Driver::fail(const std::string& script_name, int line_no, const std::string& error) {
    std::string msg = escape_invalid_utf8(script_name + ":" + std::to_string(line_no) + ": " + error);
    err_ << msg << '\n';
    err_.flush();
    answer({{"ok", false}, {"error", msg}, {"line", line_no}});
}

// Script words come back in answers (a screenshot's file), and may not be UTF-8.
void Driver::answer(const json& a) {
    out_ << with_bytes_escaped(a).dump() << '\n';
    // Flushed after each answer, so that a program driving the game through a pipe can read it
    // before sending its next command.
    out_.flush();
}

void Driver::check_faults() {
    // `execute` also calls this ahead of a first seed command, when there is no runtime yet to
    // ask.
    if (!started_) return;
    auto faults = game_.runtime->take_faults();
    if (faults.empty()) return;
    std::string text = "runtime fault: " + faults[0];
    // Several faults become one error, as in "runtime fault: a; b", because a command gives a
    // single answer.
    for (std::size_t i = 1; i < faults.size(); ++i) text += "; " + faults[i];
    throw ScriptError(text);
}

json Driver::execute(const Words& w) {
    using Command = json (Driver::*)(const Words&);
    // Some handlers serve several words and tell them apart by w[0], so a word added to such a row
    // needs its own branch in the handler too.
    static const std::map<std::string, Command> commands = {
        {"seed", &Driver::seed},
        {"tap", &Driver::tap},
        {"press", &Driver::press},
        {"drag", &Driver::drag},
        {"tap_at", &Driver::pointer_at},
        {"press_at", &Driver::pointer_at},
        {"move_to", &Driver::pointer_at},
        {"release_at", &Driver::pointer_at},
        {"advance", &Driver::advance},
        {"advance_frames", &Driver::advance},
        {"advance_to", &Driver::advance},
        {"time", &Driver::advance},
        {"until", &Driver::until},
        {"get", &Driver::get},
        {"hit", &Driver::hit},
        {"ad_status", &Driver::ad_status},
        {"field", &Driver::read},
        {"inventory", &Driver::read},
        {"sounds", &Driver::read},
        {"urls", &Driver::read},
        {"store", &Driver::read},
        {"marks", &Driver::read},
        {"activate", &Driver::lifecycle},
        {"deactivate", &Driver::lifecycle},
        {"key", &Driver::lifecycle},
        {"key_up", &Driver::lifecycle},
        {"quit", &Driver::lifecycle},
        {"goto", &Driver::go_to},
        {"screenshot", &Driver::screenshot},
    };
    auto it = commands.find(w[0]);
    if (it == commands.end()) throw ScriptError("unknown command '" + w[0] + "'");
    // Seed is left out because it must set `seed_` before the game starts; its handler then starts
    // the game itself. An unknown command was refused above without starting anything.
    if (w[0] != "seed") game();
    // Faults left by the start stop the command before it runs. The second check catches those it
    // caused itself: its effects stay, but its answer gives way to the error.
    check_faults();
    json a = (this->*(it->second))(w);
    check_faults();
    // Covers an exit asked for while the handler still finished normally, such as by a tap. An
    // exit that keeps the clock from reaching its target comes as GameExited from `run_to`
    // instead.
    if (started_ && game_.runtime->exit_requested()) {
        a["exited"] = true;
        stop_ = true;
    }
    return a;
}

json Driver::seed(const Words& w) {
    need_args(w, 1, "seed N");
    long long n = whole(w[1], "the seed");
    if (n < 0) throw ScriptError("the seed cannot be negative");
    seed_ = static_cast<std::uint64_t>(n);
    // Starting at once means that a movie that fails to start is reported on the seed's own line.
    game();
    return {{"ok", true}, {"seed", n}};
}

Point Driver::reachable_point(const std::string& path) {
    return find_tap_point(*game_.runtime, *paths_, paths_->resolve(path));
}

json Driver::tap(const Words& w) {
    need_args(w, 1, "tap PATH");
    Point p = reachable_point(w[1]);
    game_.runtime->tap(p);
    return {{"ok", true}, {"x", p.x}, {"y", p.y}};
}

json Driver::press(const Words& w) {
    need_args(w, 1, "press PATH");
    Point p = reachable_point(w[1]);
    game_.runtime->press(p);
    return {{"ok", true}, {"x", p.x}, {"y", p.y}};
}

json Driver::drag(const Words& w) {
    need_args(w, 3, "drag PATH X Y");
    // The target is read before the path is resolved, and both before the press, so a bad number
    // or path fails with no input sent.
    Point to = point_of(w[2], w[3]);
    Point from = reachable_point(w[1]);
    Runtime& rt = *game_.runtime;
    rt.press(from);
    for (int i = 1; i <= drag_steps; ++i) {
        // `f` takes the values 0.25, 0.5, 0.75 and 1. From (100, 40) to (200, 80) the pointer
        // visits (125, 50), (150, 60), (175, 70) and (200, 80), where it is then released.
        double f = static_cast<double>(i) / drag_steps;
        rt.move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        // A frame between moves lets the game's per-frame code see each position, not just the
        // last.
        run_frames(1, "drag");
    }
    rt.release(to);
    return {{"ok", true}, {"from", {from.x, from.y}}, {"to", {to.x, to.y}}};
}

json Driver::pointer_at(const Words& w) {
    need_args(w, 2, (w[0] + " X Y").c_str());
    Point p = point_of(w[1], w[2]);
    Runtime& rt = *game_.runtime;
    // The point is used as given, with no search for an object there, unlike tap and press. The
    // final else serves release_at, the only other word the table sends here.
    if (w[0] == "tap_at") rt.tap(p);
    else if (w[0] == "press_at") rt.press(p);
    else if (w[0] == "move_to") rt.move(p);
    else rt.release(p);
    return {{"ok", true}};
}

void Driver::run_to(Nanos t) {
    // False means the host could not bring the clock to `t`. The game's own exit request is tested
    // first, because it is a good end, while a closed window is a failure.
    if (host_.advance_to(*game_.runtime, t)) return;
    if (game_.runtime->exit_requested()) throw GameExited{};
    throw HostStopped{};
}

// At a low frame rate (deactivated, say) the frames may take longer than a
// command may run; they then stop at that bound.
void Driver::run_frames(long long n, const std::string& command) {
    Runtime& rt = *game_.runtime;
    std::int64_t start = rt.frame_count();
    const Nanos clock_end = to_nanos(ClockBounds::max_clock_ms);
    // The deadline is a day from now or the clock's end, whichever comes first; the outer max
    // keeps it from lying before the present.
    Nanos deadline = std::max(rt.now(), std::min(rt.now() + to_nanos(ClockBounds::max_run_ms), clock_end));
    while (rt.frame_count() - start < n) {
        // Moves from event to event and counts again after each, since an event need not complete
        // a frame.
        Nanos next = rt.next_event_time();
        if (next > deadline) {
            // The clock is still taken to the deadline before the command fails, so that the frame
            // count in the message covers the whole time allowed.
            run_to(deadline);
            std::string bound = deadline == clock_end ? "before the game clock's end"
                                                      : "in a day of game time, the most a command runs";
            throw ScriptError(command + ": only " + std::to_string(rt.frame_count() - start) + " frames ran " + bound +
                              " (the frame rate is " + json(rt.frame_rate()).dump() + ")");
        }
        run_to(next);
    }
}

// `t` if the game clock can go there in one command: at most a day on, and
// never past the clock's end.
Nanos Driver::run_bound(Nanos t, const std::string& command) const {
    const Runtime& rt = *game_.runtime;
    // The clock's end is tested before the length of the run, so a target beyond both gets this
    // message. A target in the past is not refused here; advance_to does that itself.
    if (t > to_nanos(ClockBounds::max_clock_ms))
        throw ScriptError(command + ": the game clock cannot pass " +
                          json(static_cast<long long>(ClockBounds::max_clock_ms)).dump() + " ms; it is at " +
                          ms_text(rt.now_ms()) + " ms");
    if (t - rt.now() > to_nanos(ClockBounds::max_run_ms))
        throw ScriptError(command + ": that is more than a day of game time on from " + ms_text(rt.now_ms()) +
                          " ms, the most a command runs");
    return t;
}

json Driver::clock_answer() {
    return {{"ok", true}, {"ms", game_.runtime->now_ms()}, {"frames", game_.runtime->frame_count()}};
}

json Driver::advance(const Words& w) {
    Runtime& rt = *game_.runtime;
    if (w[0] == "time") {
        need_args(w, 0, "time");
    } else if (w[0] == "advance") {
        need_args(w, 1, "advance MS");
        // `run_length` already holds the step to a day, so here `run_bound` can refuse only for
        // the clock's end.
        run_to(run_bound(rt.now() + to_nanos(run_length(w[1])), "advance " + w[1]));
    } else if (w[0] == "advance_frames") {
        need_args(w, 1, "advance_frames N");
        long long n = whole(w[1], "the frame count");
        if (n < 0) throw ScriptError("the frame count cannot be negative");
        if (n > ClockBounds::max_frames)
            throw ScriptError("the frame count must be at most " + std::to_string(ClockBounds::max_frames) +
                              " (a day at 12 frames a second): '" + w[1] + "'");
        run_frames(n, "advance_frames " + w[1]);
    } else {
        need_args(w, 1, "advance_to MS");
        Nanos t = to_nanos(milliseconds(w[1], ClockBounds::max_clock_ms, "the clock's end"));
        // A target equal to the present time is accepted; only going back is refused.
        if (t < rt.now())
            throw ScriptError("advance_to " + w[1] + ": the game clock is already at " + ms_text(rt.now_ms()) + " ms");
        run_to(run_bound(t, "advance_to " + w[1]));
    }
    return clock_answer();
}

json Driver::until(const Words& w) {
    static const char* usage = "until PATH label L|frame N|shown|hidden|on_stage|off_stage within MS";
    // A label or frame condition has one word more: "until door label open within 500" has five
    // arguments, "until door shown within 500" four. The size test guards the reading of w[2].
    bool with_arg = w.size() > 2 && (w[2] == "label" || w[2] == "frame");
    need_args(w, with_arg ? 5 : 4, usage);
    const std::string& path = w[1];
    NamePaths::check_bounds(path);
    const std::string& what = w[2];
    std::string arg = with_arg ? w[3] : "";
    if (w[w.size() - 2] != "within") throw ScriptError(std::string("usage: ") + usage);
    if (!with_arg && what != "shown" && what != "hidden" && what != "on_stage" && what != "off_stage")
        throw ScriptError("until: unknown condition '" + what + "'");
    // Read before any time passes, so a bad frame number fails at once and not after a wait.
    long long frame = what == "frame" ? whole(arg, "the frame") : 0;
    Runtime& rt = *game_.runtime;
    Nanos deadline = run_bound(rt.now() + to_nanos(run_length(w.back())), "until");

    auto reached = [&]() {
        // Looked up afresh each time, since the object may appear or go while time runs. A missing
        // object satisfies hidden and off_stage and fails the other conditions. Waiting for a
        // label or frame on something that is not a clip throws, which ends the wait at once.
        DisplayObject* obj = paths_->find(path);
        if (what == "off_stage") return !obj || !obj->on_stage();
        if (what == "hidden") return !obj || !shown(*obj);
        if (!obj) return false;
        if (what == "on_stage") return obj->on_stage();
        if (what == "shown") return shown(*obj);
        Clip& clip = as_clip(*obj, *paths_);
        return what == "label" ? clip.current_label() == arg : clip.current_frame() == frame;
    };
    for (;;) {
        // Tested before the clock moves, so a condition that already holds costs no time.
        // Otherwise the clock stops at the first event after which it holds.
        if (reached()) return clock_answer();
        Nanos next = rt.next_event_time();
        if (next > deadline) break;
        run_to(next);
    }
    // No event is left up to the deadline, but the clock is still taken there, and the condition
    // gets a last test before the command fails.
    run_to(deadline);
    if (reached()) return clock_answer();
    std::string goal = with_arg ? what + " " + arg : what;
    std::string state;
    if (DisplayObject* obj = paths_->find(path)) {
        std::string facts = obj->on_stage() ? "" : "it is not on the display";
        if (obj->kind() == ObjectKind::Clip) {
            auto& c = static_cast<Clip&>(*obj);
            facts += (facts.empty() ? "" : "; ") + std::string("it is at frame ") + std::to_string(c.current_frame()) +
                     ", label '" + c.current_label() + "'";
        }
        if (!facts.empty()) state = " (" + facts + ")";
    } else {
        // `find` gives only null for a missing object, so `resolve` is called for the text of its
        // error, which says why the path leads nowhere.
        state = " (" + [&] {
            try {
                paths_->resolve(path);
            } catch (const ScriptError& e) {
                return std::string(e.what());
            }
            return std::string();
        }() + ")";
    }
    throw ScriptError("until: '" + path + "' did not reach " + goal + " within " + w.back() + " ms" + state);
}

json Driver::get(const Words& w) {
    need_args(w, 1, "get PATH");
    DisplayObject& obj = paths_->resolve(w[1]);
    // The clip fields start as null so that each kind of object answers with the same keys;
    // "playing" and "text" are added only for the kinds that have them.
    json a = {{"ok", true},
              {"kind", kind_name(obj.kind())},
              {"class", nullptr},
              {"label", nullptr},
              {"frame", nullptr},
              {"frames", nullptr},
              {"visible", obj.visible()},
              {"tappable", obj.tappable()},
              {"x", obj.x()},
              {"y", obj.y()},
              {"scale_x", obj.scale_x()},
              {"scale_y", obj.scale_y()},
              {"rotation", obj.rotation()},
              {"alpha", obj.alpha()},
              {"on_stage", obj.on_stage()},
              {"index", index_in_parent(obj)},
              {"bounds", bounds_json(obj)},
              {"taps", names(obj.taps().names())},
              {"presses", names(obj.presses().names())},
              {"releases", names(obj.releases().names())},
              {"ticks", names(obj.ticks().names())}};
    if (obj.kind() == ObjectKind::Clip) {
        auto& c = static_cast<Clip&>(obj);
        a["class"] = c.class_name();
        a["label"] = label_or_null(c.current_label());
        a["frame"] = c.current_frame();
        a["frames"] = c.total_frames();
        a["playing"] = c.playing();
    } else if (obj.kind() == ObjectKind::Text) {
        a["text"] = static_cast<TextField&>(obj).text();
    }
    return a;
}

json Driver::hit(const Words& w) {
    need_args(w, 2, "hit X Y");
    DisplayObject* reached = game_.runtime->hit_test(point_of(w[1], w[2]));
    // A point that reaches nothing is a good answer with a null path, not an error.
    return {{"ok", true}, {"path", reached ? json(paths_->path_of(*reached)) : json(nullptr)}};
}

json Driver::ad_status(const Words& w) {
    need_args(w, 2, "ad_status NETWORK CODE");
    if (!game_.inspector->ad_status(w[1], w[2]))
        throw ScriptError("no ad network '" + w[1] + "' in the movie '" + game_.root->name() + "'");
    return {{"ok", true}};
}

json Driver::read(const Words& w) {
    if (w[0] == "field") {
        need_args(w, 1, "field NAME");
        auto value = game_.inspector->field(w[1]);
        if (!value) throw ScriptError("no field '" + w[1] + "' on '" + game_.root->name() + "'");
        return {{"ok", true}, {"value", *value}};
    }
    if (w[0] == "inventory") {
        need_args(w, 0, "inventory");
        json inv = game_.inspector->inventory();
        // Tested before "ok" is set, because indexing a null JSON value by key would quietly turn
        // it into an object.
        if (!inv.is_object()) throw ScriptError("the movie '" + game_.root->name() + "' has no inventory");
        inv["ok"] = true;
        return inv;
    }
    if (w[0] == "sounds") {
        need_args(w, 0, "sounds");
        return {{"ok", true}, {"sounds", game_.runtime->take_sound_log()}};
    }
    if (w[0] == "marks") {
        need_args(w, 0, "marks");
        json marks = json::array();
        for (const Mark& m : game_.inspector->marks())
            marks.push_back({{"path", paths_->path_of(*m.object)}, {"x", m.at.x}, {"y", m.at.y}});
        return {{"ok", true}, {"marks", marks}};
    }
    if (w[0] == "urls") {
        need_args(w, 0, "urls");
        return {{"ok", true}, {"urls", host_.opened_urls()}};
    }
    // Only store is left here. A key with no value answers null and does not fail.
    need_args(w, 2, "store NAME KEY");
    auto value = game_.runtime->open_store(w[1]).get(w[2]);
    return {{"ok", true}, {"value", value ? json(*value) : json(nullptr)}};
}

json Driver::lifecycle(const Words& w) {
    Runtime& rt = *game_.runtime;
    if (w[0] == "key" || w[0] == "key_up") {
        need_args(w, 1, (w[0] + " back|home|other|reveal").c_str());
        static const std::map<std::string, Key> keys = {
            {"back", Key::Back}, {"home", Key::Home}, {"other", Key::Other}, {"reveal", Key::Reveal}};
        auto it = keys.find(w[1]);
        if (it == keys.end()) throw ScriptError("unknown key '" + w[1] + "' (back, home, other or reveal)");
        if (w[0] == "key") rt.key(it->second);
        else rt.key_up(it->second);
        return {{"ok", true}};
    }
    need_args(w, 0, w[0].c_str());
    // The else is quit: it leaves the game alone and only sets `stop_`, so the loop in `run` ends
    // once this answer is written.
    if (w[0] == "activate") rt.activate();
    else if (w[0] == "deactivate") rt.deactivate();
    else stop_ = true;
    return {{"ok", true}};
}

json Driver::go_to(const Words& w) {
    if (w.size() != 2 && w.size() != 3) throw ScriptError("usage: goto [PATH] LABEL");
    // Without a path the label is sought on the root movie.
    Clip& clip = w.size() == 2 ? *game_.root : as_clip(paths_->resolve(w[1]), *paths_);
    const std::string& label = w.back();
    // Checked first so that a misspelt label fails the command before the clip is moved.
    if (!clip.clip_class().frame_of(label))
        throw ScriptError("no label '" + label + "' on '" + paths_->path_of(clip) + "'");
    clip.goto_and_stop(label);
    return {{"ok", true}, {"label", label_or_null(clip.current_label())}, {"frame", clip.current_frame()}};
}

json Driver::screenshot(const Words& w) {
    need_args(w, 1, "screenshot FILE.png");
    std::string error;
    // The host does the drawing and, on failure, supplies the text that becomes the command's
    // error.
    if (!host_.screenshot(*game_.runtime, w[1], error)) throw ScriptError(error);
    return {{"ok", true}, {"file", w[1]}};
}

}  // namespace hrx
