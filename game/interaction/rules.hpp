#pragma once

// The rule vocabulary a scene is written in: rows of object, verb,
// condition, effects and otherwise, plus the frame scripts of its clips as
// rows of class, frame and effects. A scene unit then reads like its table:
//
//   Rule{"axe", pickup_item, shown("axe") && at("s1_woodcutter_anim", "end"),
//        {pick_up_panel("axe"), hide("axe"), unbind()},
//        {dialogue("axe_not_available")}},
//
// Objects are named by a Ref: a dotted path from GameTimeline
// ("s3_crate_anim.s3_crate1"; the first name may be a field of GameTimeline
// holding a clip, "s3_puzzle.s3p_btn1"), self() / own("hero") for the
// tapped object, the clip whose frame script runs, or the clip a tick
// handler is bound to, part("s3p_btn1") for a part of the puzzle or
// close-up clip that holds self (or is self), or selected("s12_active_tile")
// for the object a status field holds (values.hpp).
//
// Every condition, effect and handler records the names it reads or acts
// on (objects, labels, frames, text keys, items, state fields, sounds,
// timers, puzzles). Declaring a scene unit checks all of them against the
// art and the unit's declarations at load, so a misspelt name in a branch
// that no play reaches is reported with its unit and row. At play, a name
// the display does not hold is reported as a fault of the runtime; the
// condition reading it fails and the effect does nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace hrx {
class DisplayObject;
class Clip;
}  // namespace hrx

namespace hrx::game {

class Game;

// What a condition reads and an effect acts on.
struct Act {
    Game& g;
    // The tapped object (the one the handler is bound to), the clip whose
    // frame script runs, or the object a tick handler is bound to.
    DisplayObject& self;
    // The handler serving this tap or tick; unbind() takes it off `self`
    // (an empty name in frame scripts, which serve no handler).
    std::string running;
};

// An object named from GameTimeline, from Act::self, from the puzzle that
// holds self, or from the object a status field holds.
struct Ref {
    enum class Base { timeline, self, puzzle, selected };
    Base base = Base::timeline;
    std::string path;   // dot-separated child names; "" with Base::self is self itself
    std::string field;  // Base::selected: the status field holding the object

    Ref(const char* p) : path(p) {}
    Ref(std::string p) : path(std::move(p)) {}
    Ref(Base b, std::string p) : base(b), path(std::move(p)) {}
};
Ref self();
Ref own(std::string child_path);
Ref part(std::string child_path);
// The object a selection field holds (select() in values.hpp), or a child of it.
Ref selected(std::string field, std::string child_path = "");

// The object named, or nullptr with a fault reported.
DisplayObject* resolve(const Act& a, const Ref& r);
Clip* resolve_clip(const Act& a, const Ref& r);

// Names ------------------------------------------------------------------------

// One name a piece of a rule relies on.
struct Name {
    // list: a list of texts; number_list: of numbers; any_list: either;
    // places_in_list: the start entries of list `value`, each a label (texts)
    // or a frame (numbers) of `ref`.
    enum class Kind {
        object,
        label,
        frame,
        dialogue,
        instruction,
        item,
        status,
        number,
        list,
        number_list,
        any_list,
        places_in_list,
        sound,
        timer,
        puzzle,
        lose_cause,
        message
    };
    Kind kind;
    Ref ref = "";       // object, label, frame: the object
    std::string value;  // the label, key, field, sound, timer or puzzle
    int frame = 0;
};
using Names = std::vector<Name>;

// Names said of self, said instead of the object `onto` names.
Names rebased(const Names& names, const Ref& onto);
void add_names(Names& to, const Names& more);

// Values ----------------------------------------------------------------------

// What a value reads at play: a number or a text.
class Datum {
  public:
    Datum(double n) : number_(n), is_number_(true) {}
    Datum(std::string t) : text_(std::move(t)) {}
    bool is_number() const { return is_number_; }
    double number() const { return number_; }
    // The text, or the number written out ("12", "-0.5").
    std::string text() const;
    bool operator==(const Datum&) const = default;

  private:
    double number_ = 0;
    std::string text_;
    bool is_number_ = false;
};

// A frame, label, number or text that a word takes: a constant, or read
// from the game as the word acts (values.hpp). A read that fails (a field
// never set, an entry out of range) reports a fault and gives nothing: the
// condition reading it fails, the effect does nothing.
class Value {
  public:
    using Read = std::function<std::optional<Datum>(const Act&)>;
    // Any number: an int, a count of a container, a double.
    template <class N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>,
                                        int> = 0>
    Value(N n) : Value(Datum(static_cast<double>(n))) {}
    Value(const char* t) : Value(Datum(std::string(t))) {}
    Value(std::string t) : Value(Datum(std::move(t))) {}
    Value(Datum d);
    // `what` names it in a fault ("number maze_room_number"); `from_list`
    // is the list it reads an entry of, if it is such an entry.
    Value(Read read, Names names, std::string what, std::string from_list = "");

    std::optional<Datum> read(const Act& a) const;
    // A number, or a fault naming `use` ("the frame of s7_clock") when it is none.
    std::optional<double> number(const Act& a, const std::string& use) const;
    // A whole number, as frames, entries and counters need.
    std::optional<long long> whole(const Act& a, const std::string& use) const;
    std::optional<std::string> text(const Act& a) const;

    const Names& names() const { return body_->names; }
    const std::string& what() const { return body_->what; }
    // The datum of a constant, checked at load where a word can.
    const std::optional<Datum>& constant() const { return body_->constant; }
    // The list this value is an entry of ("" for another value): the load
    // checks the list's start entries where a word can.
    const std::string& from_list() const { return body_->from_list; }

  private:
    struct Body {
        Read read;
        Names names;
        std::string what;
        std::optional<Datum> constant;
        std::string from_list;
    };
    std::shared_ptr<const Body> body_;
};
Names names_of(const std::vector<Value>& values);

// Conditions ------------------------------------------------------------------

// Conditions and effects share what they hold between their copies: a
// scene's tables are copied into each game, its frame scripts and handlers.
class Condition {
  public:
    using Test = std::function<bool(const Act&)>;
    Condition() = default;  // always holds
    Condition(Test t, Names names) : body_(std::make_shared<const Body>(Body{std::move(t), std::move(names)})) {}
    bool holds(const Act& a) const { return !body_ || !body_->test || body_->test(a); }
    const Names& names() const;
    // The same test without its names: what a composite keeps of a part
    // whose names it holds already, so they are not kept once per level.
    Condition bare() const;

  private:
    struct Body {
        Test test;
        Names names;
    };
    std::shared_ptr<const Body> body_;
};
Condition operator&&(Condition a, Condition b);
Condition operator||(Condition a, Condition b);
Condition operator!(Condition a);

Condition always();
Condition item(std::string id);  // item_loaded is id ("empty" for none)
Condition at(Ref clip, std::string label);
Condition not_at(Ref clip, std::string label);
// Every clip at its label ("every button at its colour").
Condition all_at(std::vector<std::pair<Ref, std::string>> clips_at);
Condition at_frame(Ref clip, int frame);
Condition shown(Ref obj);  // its own visibility
Condition hidden(Ref obj);
Condition x_is(Ref obj, double x);
Condition field_is(std::string field, std::string value);  // a status field of GameTimeline
Condition hint_possible_is(std::string value);
Condition number_is(std::string field, long long value);
Condition list_is(std::string field, std::vector<std::string> values);
Condition timer_running(std::string timer);

// Effects ---------------------------------------------------------------------

class Effect {
  public:
    using Run = std::function<void(Act&)>;
    // `detail`: what else tells it apart, such as the values it takes.
    Effect(Run run, Names names, std::string detail = "")
        : body_(std::make_shared<const Body>(Body{std::move(run), std::move(names), std::move(detail)})) {}
    // A piece of the vocabulary's own making that names nothing.
    template <class F,
              class = std::enable_if_t<std::is_invocable_v<F&, Act&> && !std::is_same_v<std::decay_t<F>, Effect>>>
    Effect(F fn) : Effect(Run(std::move(fn)), {}) {}
    void operator()(Act& a) const {
        if (body_->run) body_->run(a);
    }
    const Names& names() const { return body_->names; }
    // What tells this effect apart from others with the same names.
    std::string signature() const;
    // The same run without its names (as Condition::bare).
    Effect bare() const;

  private:
    struct Body {
        Run run;
        Names names;
        std::string detail;
    };
    std::shared_ptr<const Body> body_;
};
using Effects = std::vector<Effect>;
Names names_of(const Effects& effects);
Effects bare(const Effects& effects);
std::string signature_of(const Effects& effects);

// A tap or tick handler bound by name: binding the same name twice counts
// once; a second, different handler under that name is a fault. Its names
// are said of the object it is bound to.
struct Handler {
    std::string name;
    std::function<void(Game&, DisplayObject& bound_to)> run;
    Names names;
    std::string signature;  // what it does, to tell it from another of its name
};
// The handler without its names, as an effect binding it keeps it.
Handler bare(Handler h);

// A verb: a tap handler that plays the select sound, runs the rule it holds
// for the tapped object and, for use_inventory_item, ends the selection.
struct Verb {
    const char* name;
    bool ends_selection = false;
};

struct Branch {
    Condition when;
    Effects then;
};
std::vector<Branch> bare(const std::vector<Branch>& branches);

Effect remove_item(std::string id);    // first equal entry of the inventory
Effect pick_up_panel(std::string id);  // shows the panel and adds the item
Effect dialogue(std::string key);
Effect set_inventory(std::vector<std::string> items);
Effect empty_inventory();
// A number is a frame, a text a label.
Effect to(Ref clip, Value where);  // go there and stop
Effect plays_from(Ref clip, Value where);
Effect stop(Ref clip = self());
// The next label of `labels` after the clip's own, wrapping to the first.
Effect cycle(Ref clip, std::vector<std::string> labels);
// The next frame, wrapping from the last to frame 1.
Effect next_frame(Ref clip);
Effect show(Ref obj);
Effect hide(Ref obj);
Effect tappable(Ref obj);
Effect not_tappable(Ref obj);
Effect alpha(Ref obj, Value a);
Effect move_by(Ref obj, Value dx);
Effect move_to(Ref obj, Value x, Value y);
// The text of a text field: set_text(part("msg"), concat({number("left"), " locks remain"})).
Effect set_text(Ref text_field, Value text);
Effect set_field(std::string field, Value value);
Effect set_hint_possible(std::string value);
Effect set_number(std::string field, Value value);
Effect add_number(std::string field, Value delta);
// A list of texts, and a list of numbers, set whole.
Effect set_list(std::string field, std::vector<Value> values);
Effect set_numbers(std::string field, std::vector<Value> values);
// A seeded shuffle of a list of texts or of numbers, and a draw
// k = floor(r * n) + 1 into a number.
Effect shuffle(std::string list_field);
Effect pick(std::string number_field, Value n);
Effect play_sound(std::string sound);
Effect bind(const Verb& v, Ref obj);
Effect bind(Handler h, Ref obj);
Effect unbind(const Verb& v, Ref obj);
Effect unbind(std::string handler_name, Ref obj);
Effect unbind();  // the tap or tick handler that runs, from the object it serves
// Binds a per-frame tick handler (see wait_for_label).
Effect tick(Handler h, Ref obj);
Effect untick(std::string handler_name, Ref obj);
// Timers the scene owns: leaving its frame stops them, so none fires into
// the main menu or another scene. `after` fires once; `every` until stopped.
// Their effects act with GameTimeline as self. Starting one that runs
// restarts it.
Effect after(std::string timer, double ms, Effects then);
Effect every(std::string timer, double ms, Effects each);
Effect stop_timer(std::string timer);
// Shows a puzzle or close-up clip (by its GameTimeline field) where its
// description sends it (frame 1; a solved status-field clip at frame 2), or at
// the label or frame given whether solved or not, and binds its close button.
Effect open_clip(std::string clip_field);
Effect open_clip(std::string clip_field, std::string label);
Effect open_clip(std::string clip_field, int frame);
Effect instructions(std::string key);
Effect lose_after(double ms);
// The lose panel after `ms`, its line saying why from lose_cause_array.
Effect lose_after(double ms, std::string cause);
Effect win_after(double ms);
// The first branch that holds applies, else `otherwise`.
Effect first_of(std::vector<Branch> branches, Effects otherwise = {});
Effect call(std::function<void(Game&)> fn);

// Hit zones: the zone becomes obj's tappable region; the zone itself is made
// not tappable and hidden.
Effect hit_zone(Ref zone, Ref obj);
// An invisible exit at rest: not tappable and hidden.
Effect closed_exit(Ref zone);
// The exit opens: tappable, shown at opacity 0, with `h` bound to it.
Effect open_exit(Ref zone, Handler h);

// Drags with pointer capture: a press on the object picks it up, it follows
// the pointer, and a release anywhere, on it, on another object or on none,
// drops it and applies `dropped` (self is the object).
Effect draggable(Ref obj, Effects dropped);
Effect not_draggable(Ref obj);

void apply(const Effects& effects, Act& a);
void apply(Game& g, DisplayObject& self, const Effects& effects, const std::string& running = "");

// Handlers --------------------------------------------------------------------

// A scene's own tap handler made of effects (a completion handler).
Handler handler(std::string name, Effects effects);
// A per-frame tick handler that waits until the clip it is bound to stands at
// `label`, then unbinds itself and applies `then` (self is that clip).
Handler wait_for_label(std::string name, std::string label, Effects then);
// An enemy's tap handler: no select sound; applies `alarm` (the enemy to its
// "exclaim" or "woof", unbinding the other enemies), then the lose panel
// comes up after 1500 ms.
inline constexpr double enemy_lose_delay_ms = 1500;
Handler enemy(std::string name, Effects alarm);
Handler enemy(std::string name, std::string cause, Effects alarm);

// Rules -----------------------------------------------------------------------

struct Rule {
    std::string object;
    Verb verb;
    std::vector<Branch> branches;
    Effects otherwise;

    Rule(std::string obj, Verb v, Condition when, Effects then, Effects otherwise_ = {})
        : object(std::move(obj)),
          verb(v),
          branches{{std::move(when), std::move(then)}},
          otherwise(std::move(otherwise_)) {}
    Rule(std::string obj, Verb v, std::vector<Branch> bs, Effects otherwise_ = {})
        : object(std::move(obj)), verb(v), branches(std::move(bs)), otherwise(std::move(otherwise_)) {}

    // Everything its branches read and do, said of the tapped object.
    Names names() const;
};
using RuleTable = std::vector<Rule>;

// The rules of a scene ("scene_01"), replacing any declared before. Each verb
// holds at most one rule per object: a second row is reported as a fault.
void declare_rules(Game& g, const std::string& scene, RuleTable rules);
// The rule `verb` holds for `object` in `scene`, or nullptr.
const Rule* find_rule(const Game& g, const std::string& scene, const std::string& verb, const std::string& object);
// Applies the first branch whose condition holds, else the otherwise
// effects; false when no effect applied (the tap changed and said nothing).
bool apply_rule(const Rule& rule, Act& a);

// Frame scripts ---------------------------------------------------------------

struct FrameRow {
    std::string cls;
    int frame;
    Effects effects;  // self is the clip entering the frame
};

// The puzzle host: how open_clip shows a clip. `label` empty means `frame`;
// frame 0 means where the clip's description sends it.
struct ClipTarget {
    std::string label;
    int frame = 0;
};

}  // namespace hrx::game
