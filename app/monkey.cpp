/*
 * Plays a game with random driver commands and stops at the first fault. run_monkey shares the
 * events out over the starting places; MonkeyRun turns each event into script lines, sends them to
 * the driver and then checks the game. Every line since the last fresh start is kept, so that the
 * lines can be printed as a replay script. One random generator serves the whole run and is never
 * reseeded, so the order in which numbers are drawn is part of what a seed means.
 */
#include "app/monkey.hpp"

#include <algorithm>
#include <climits>
#include <ostream>
#include <random>
#include <set>
#include <sstream>

#include "automation/reach.hpp"
#include "automation/script_words.hpp"

namespace hrx {

namespace {

using nlohmann::json;

// Thrown when a command fails or a check does not hold. It is no std::exception, so run_monkey can
// tell it from a game that cannot start.
struct Fault {
    std::string what;
};

// The game asked to exit (a Back key on the main menu): the run starts anew.
struct Exited {};

// One digit after the point, so 12.34 becomes "12.3". The live game gets this same text through
// send, so a replay touches exactly the same spot.
std::string number_text(double v) {
    std::ostringstream s;
    s.precision(1);
    s << std::fixed << v;
    return s.str();
}

std::string point_text(Point p) { return number_text(p.x) + " " + number_text(p.y); }

// One hidden ancestor is enough to hide the object, so the whole chain of parents is walked.
bool shown_path(const DisplayObject& o) {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return o.on_stage();
}

bool reacts(const DisplayObject& o) {
    return !o.taps().names().empty() || !o.presses().names().empty() || !o.releases().names().empty();
}

// Every object a finger could reach that does something when touched: on
// the display, shown and tappable all the way down from the stage.
void collect_reactive(const DisplayObject& o, std::vector<DisplayObject*>& out) {
    // Returning here drops the whole subtree: nothing inside a hidden or untappable clip is
    // collected, even if it reacts itself.
    if (!o.visible() || !o.tappable()) return;
    if (reacts(o)) out.push_back(const_cast<DisplayObject*>(&o));
    if (o.kind() != ObjectKind::Clip) return;
    for (auto& child : static_cast<const Clip&>(o).children()) collect_reactive(*child, out);
}

// Plays one game at a time. The lines belong to the current game and are cleared by begin, while
// the labels seen add up over all games of the run.
class MonkeyRun {
  public:
    MonkeyRun(const NewDriver& new_driver, const MonkeyHooks& hooks, std::mt19937_64& random)
        : new_driver_(new_driver), hooks_(hooks), random_(random) {}

    // A fresh game brought to `start`: the main menu, or a scene entered from it.
    void begin(const std::string& start) {
        start_ = start;
        // The old driver must be gone before the factory is called, because the factory tears down
        // the game that driver was using. Assigning alone would build the new one first.
        driver_.reset();
        driver_ = new_driver_(answers_, errors_);
        lines_.clear();
        // This pointer leads into the driver and the paths are built on its game's stage, so both
        // are renewed with every driver.
        game_ = &driver_->game();
        paths_ = std::make_unique<NamePaths>(game_->runtime->stage(), *game_->root);
        send("until " + game_->root->name() + " label " + hooks_.menu_label + " within 10000");
        if (start != hooks_.menu_label)
            for (auto& line : hooks_.enter_scene(start)) send(line);
        check();
    }

    // One event and the check after it; throws Fault or Exited.
    void event() {
        // The bounds are running totals out of 100: 22 random taps, 30 taps on something reactive,
        // 8 drags, 6 on the inventory's opener, 8 inside its panel, 6 on closing buttons, 12
        // waits, 3 pauses, 3 Back keys and 2 Home keys. Where no fitting object is found, the tap
        // falls on a random point instead.
        int pick = static_cast<int>(random_() % 100);
        if (pick < 22) tap_at(random_point());
        else if (pick < 52) tap_object(reactive());
        else if (pick < 60) drag();
        else if (pick < 66) tap_object(by_path(hooks_.inventory_opener));
        else if (pick < 74) tap_object(reactive_under(hooks_.inventory_panel));
        else if (pick < 80) tap_object(closers());
        else if (pick < 92) send("advance " + std::to_string(wait_ms()));
        else if (pick < 95) {
            // The three commands belong together, so that the next event meets an active game
            // again.
            send("deactivate");
            send("advance " + std::to_string(wait_ms()));
            send("activate");
        } else if (pick < 98) send("key back");
        else send("key home");
        // From 0 to 249 of the clock's steps pass before the check, so the game has had time to
        // react in most cases.
        send("advance " + std::to_string(random_() % 250));
        check();
    }

    const std::vector<std::string>& lines() const { return lines_; }
    // Every label of the root timeline the game stood on after a check.
    const std::set<std::string>& labels_seen() const { return labels_seen_; }
    const std::string& start() const { return start_; }
    std::vector<std::string> scene_ids() const {
        return hooks_.scene_ids ? hooks_.scene_ids() : std::vector<std::string>{};
    }

  private:
    void send(const std::string& line) {
        // Emptied first, so that what is read below can only be the answer to this command.
        answers_.str("");
        errors_.str("");
        // Recorded before it runs, so a failing command is still the last line of the replay
        // script.
        lines_.push_back(line);
        std::istringstream in(line + "\n");
        driver_->run(in, "monkey");
        std::string text = answers_.str();
        // Finds the last answer line by searching from before the closing newline: in "a\nb\n" the
        // search starts at index 2, finds the newline at 1 and leaves "b\n". With no text the
        // result is npos and the empty string fails to parse.
        std::size_t last = text.find_last_of('\n', text.size() - 2);
        // The last argument turns parse errors into a discarded value instead of an exception, and
        // the next test makes that a Fault.
        json a = json::parse(text.substr(last == std::string::npos ? 0 : last + 1), nullptr, false);
        if (a.is_discarded() || !a.value("ok", false))
            throw Fault{a.is_discarded() ? "no answer to '" + line + "'" : a.value("error", std::string("failed"))};
        // Tested after "ok", so an exit counts only when the command itself succeeded.
        if (a.value("exited", false)) throw Exited{};
    }

    void check() {
        const Clip& root = *game_->root;
        auto& labels = root.clip_class().labels;
        // The labels map names to frames, so the root stands well if some label's frame equals the
        // current one.
        bool labelled =
            std::any_of(labels.begin(), labels.end(), [&](auto& l) { return l.second == root.current_frame(); });
        if (!labelled)
            throw Fault{"the root timeline stands on frame " + std::to_string(root.current_frame()) +
                        ", which has no label"};
        // A missing hook skips this test. The label is noted only after both tests pass, so
        // labels_seen_ never holds one from a faulty state.
        if (hooks_.broken_invariant)
            if (std::string broken = hooks_.broken_invariant(); !broken.empty()) throw Fault{broken};
        labels_seen_.insert(root.current_label());
    }

    Point random_point() {
        Runtime& rt = *game_->runtime;
        std::uniform_real_distribution<double> x(0, rt.stage_width()), y(0, rt.stage_height());
        // Values in braces are evaluated from left to right, so x is always drawn before y and a
        // seed keeps giving the same points.
        return {x(random_), y(random_)};
    }

    // Half the waits are 0 to 499, four in ten are 500 to 4999 and one in ten is 5000 to 29999, so
    // both hasty play and long idling occur.
    long long wait_ms() {
        int kind = static_cast<int>(random_() % 10);
        if (kind < 5) return static_cast<long long>(random_() % 500);
        if (kind < 9) return 500 + static_cast<long long>(random_() % 4500);
        return 5000 + static_cast<long long>(random_() % 25000);
    }

    DisplayObject* pick_of(const std::vector<DisplayObject*>& objects) {
        // With no objects no random number is drawn and null is returned, which touch_point turns
        // into a random point.
        return objects.empty() ? nullptr : objects[random_() % objects.size()];
    }

    DisplayObject* reactive() {
        std::vector<DisplayObject*> all;
        collect_reactive(game_->runtime->stage(), all);
        return pick_of(all);
    }

    DisplayObject* by_path(const std::string& path) {
        DisplayObject* o = path.empty() ? nullptr : paths_->find(path);
        // Null for an empty path, for one that finds nothing and for an object that is not shown,
        // so callers need only one test.
        return o && shown_path(*o) ? o : nullptr;
    }

    DisplayObject* reactive_under(const std::string& path) {
        DisplayObject* panel = by_path(path);
        if (!panel) return nullptr;
        std::vector<DisplayObject*> all;
        collect_reactive(*panel, all);
        return pick_of(all);
    }

    DisplayObject* closers() {
        std::vector<DisplayObject*> all, close;
        collect_reactive(game_->runtime->stage(), all);
        // Goes by the name alone: any reactive object whose name contains "close" in lower case
        // counts.
        for (DisplayObject* o : all)
            if (o->name().find("close") != std::string::npos) close.push_back(o);
        return pick_of(close);
    }

    // Where a finger would touch the object; a random point when there is no
    // object or it cannot be reached.
    Point touch_point(DisplayObject* target) {
        // An object that cannot be tapped where it stands is no fault; the ScriptError is
        // swallowed and a random point is used.
        if (target) try {
                return find_tap_point(*game_->runtime, *paths_, *target);
            } catch (const ScriptError&) {}
        return random_point();
    }

    void tap_at(Point p) { send("tap_at " + point_text(p)); }
    void tap_object(DisplayObject* target) { tap_at(touch_point(target)); }

    void drag() {
        Point from = touch_point(reactive());
        // Half the drags aim at another reactive object, the rest end anywhere.
        Point to = random_() % 2 ? touch_point(reactive()) : random_point();
        send("press_at " + point_text(from));
        const int steps = 1 + static_cast<int>(random_() % 4);
        for (int i = 1; i <= steps; ++i) {
            // With 4 steps from x 0 to x 100 the moves go to 25, 50, 75 and 100. The last move is
            // at the release point, and a frame passes after each one.
            double f = static_cast<double>(i) / steps;
            send("move_to " + point_text({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}));
            send("advance_frames 1");
        }
        send("release_at " + point_text(to));
    }

    const NewDriver& new_driver_;
    const MonkeyHooks& hooks_;
    std::mt19937_64& random_;
    // Declared before driver_ and so destroyed after it, since the driver holds on to these
    // streams for its answers.
    std::ostringstream answers_, errors_;
    std::unique_ptr<Driver> driver_;
    DrivenGame* game_ = nullptr;
    std::unique_ptr<NamePaths> paths_;
    std::vector<std::string> lines_;
    std::string start_;
    std::set<std::string> labels_seen_;
};

void print_replay(const MonkeyOptions& o, const MonkeyRun& run, long long event, long long in_all,
                  const std::string& what, std::ostream& out) {
    out << "# The monkey's run to a fault: seed " << o.seed << ", event " << event << " of the run from " << run.start()
        << " (event " << in_all << " in all).\n"
        << "# Fault: " << what << "\n"
        << "# Replay: " << o.program << " --headless --seed " << o.seed << " --script THIS_FILE\n"
        << "# The last command";
    // send runs its lines under the name "monkey", so a fault beginning with "monkey:" is taken as
    // a failed command. Otherwise the sentence becomes "The last commands bring the game to the
    // state checked."
    out << (what.rfind("monkey:", 0) == 0 ? " fails as the fault did.\n" : "s bring the game to the state checked.\n");
    // A seed above the signed 64-bit maximum gets no seed command; the replay line in the header
    // still names it.
    if (o.seed <= static_cast<std::uint64_t>(LLONG_MAX)) out << "seed " << o.seed << "\n";
    for (auto& line : run.lines()) out << line << "\n";
}

}  // namespace

int run_monkey(const MonkeyOptions& o, const NewDriver& new_driver, const MonkeyHooks& hooks, std::ostream& out,
               std::ostream& err) {
    std::mt19937_64 random(o.seed);
    MonkeyRun run(new_driver, hooks, random);
    long long in_all = 0, event = 0;
    try {
        // The scene ids are read from a running game, so one is brought to the menu before the
        // starts are known.
        run.begin(hooks.menu_label);
        std::vector<std::string> starts;
        if (o.start.empty()) {
            starts.push_back(hooks.menu_label);
            for (auto& id : run.scene_ids()) starts.push_back(id);
        } else {
            auto ids = run.scene_ids();
            if (o.start != hooks.menu_label && std::find(ids.begin(), ids.end(), o.start) == ids.end()) {
                err << o.program << ": --scene " << o.start << ": no such scene is built (";
                for (std::size_t i = 0; i < ids.size(); ++i) err << (i ? ", " : "") << ids[i];
                err << ")\n";
                return 2;
            }
            starts.push_back(o.start);
        }
        // The first start takes the remainder: 100 events over 3 starts give 34, 33 and 33. With
        // fewer events than starts the share is 0, and the later starts are entered and checked
        // but get no events.
        const long long share = o.events / static_cast<long long>(starts.size());
        for (std::size_t s = 0; s < starts.size(); ++s) {
            long long count = share + (s == 0 ? o.events % static_cast<long long>(starts.size()) : 0);
            run.begin(starts[s]);
            for (event = 1; event <= count; ++event, ++in_all) {
                try {
                    run.event();
                } catch (const Exited&) {
                    // The event that made the game exit still counts. A second exit while starting
                    // again is thrown out of this handler and ends the run below.
                    run.begin(starts[s]);
                }
            }
        }
        out << o.program << " monkey: " << o.events << " events over " << starts.size() << " starts (";
        for (std::size_t i = 0; i < starts.size(); ++i) out << (i ? ", " : "") << starts[i];
        out << "), seed " << o.seed << ": no fault; the game stood on";
        for (auto& label : run.labels_seen()) out << " " << label;
        out << "\n";
        return 0;
    } catch (const Fault& f) {
        err << o.program << " monkey: fault at event " << event << " from " << run.start() << " (seed " << o.seed
            << "): " << f.what << "\n"
            << o.program << " monkey: the script replaying the run is on standard output\n";
        // in_all counts the events already finished, so the one that failed is the next.
        print_replay(o, run, event, in_all + 1, f.what, out);
        return 1;
    } catch (const Exited&) {
        err << o.program << " monkey: the game exited while starting\n";
        return 1;
    } catch (const std::exception& e) {
        // A movie that cannot start: the art does not meet the code.
        err << o.program << " monkey: the game cannot start: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace hrx
