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
// handler is bound to, or part("s3p_btn1") for a part of the puzzle or
// close-up clip that holds self (or is self).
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

// An object named from GameTimeline, or from Act::self.
struct Ref {
    enum class Base { timeline, self, puzzle };
    Base base = Base::timeline;
    std::string path;  // dot-separated child names; "" with Base::self is self itself

    Ref(const char* p) : path(p) {}
    Ref(std::string p) : path(std::move(p)) {}
    Ref(Base b, std::string p) : base(b), path(std::move(p)) {}
};
Ref self();
Ref own(std::string child_path);
Ref part(std::string child_path);

// The object named, or nullptr with a fault reported.
DisplayObject* resolve(const Act& a, const Ref& r);
Clip* resolve_clip(const Act& a, const Ref& r);

// Names ------------------------------------------------------------------------

// One name a piece of a rule relies on.
struct Name {
    enum class Kind { object, label, frame, dialogue, instruction, item, status, number, list, sound, timer, puzzle };
    Kind kind;
    Ref ref = "";       // object, label, frame: the object
    std::string value;  // the label, key, field, sound, timer or puzzle
    int frame = 0;
};
using Names = std::vector<Name>;

// Names said of self, said instead of the object `onto` names.
Names rebased(const Names& names, const Ref& onto);
void add_names(Names& to, const Names& more);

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
    Effect(Run run, Names names) : body_(std::make_shared<const Body>(Body{std::move(run), std::move(names)})) {}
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

  private:
    struct Body {
        Run run;
        Names names;
    };
    std::shared_ptr<const Body> body_;
};
using Effects = std::vector<Effect>;
Names names_of(const Effects& effects);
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

Effect remove_item(std::string id);    // first equal entry of the inventory
Effect pick_up_panel(std::string id);  // shows the panel and adds the item
Effect dialogue(std::string key);
Effect set_inventory(std::vector<std::string> items);
Effect empty_inventory();
Effect to(Ref clip, std::string label);  // go there and stop
Effect to(Ref clip, int frame);
Effect plays_from(Ref clip, std::string label);
Effect plays_from(Ref clip, int frame);
Effect stop(Ref clip = self());
// The next label of `labels` after the clip's own, wrapping to the first.
Effect cycle(Ref clip, std::vector<std::string> labels);
// The next frame, wrapping from the last to frame 1.
Effect next_frame(Ref clip);
Effect show(Ref obj);
Effect hide(Ref obj);
Effect tappable(Ref obj);
Effect not_tappable(Ref obj);
Effect alpha(Ref obj, double a);
Effect move_by(Ref obj, double dx);
Effect move_to(Ref obj, double x, double y);
// The text of a text field, given or made from the game's state as the
// effect runs ("8 locks remain").
Effect set_text(Ref text_field, std::string text);
Effect set_text(Ref text_field, std::function<std::string(const Game&)> text);
Effect set_field(std::string field, std::string value);
Effect set_hint_possible(std::string value);
Effect set_number(std::string field, long long value);
Effect add_number(std::string field, long long delta);
Effect set_list(std::string field, std::vector<std::string> values);
// A seeded shuffle of a list, and a draw k = floor(r * n) + 1 into a number.
Effect shuffle(std::string list_field);
Effect pick(std::string number_field, long long n);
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
// Shows a puzzle or close-up clip (by its GameTimeline field) at frame 1, or
// at the label or frame given, and binds its close button.
Effect open_clip(std::string clip_field);
Effect open_clip(std::string clip_field, std::string label);
Effect open_clip(std::string clip_field, int frame);
Effect instructions(std::string key);
Effect lose_after(double ms);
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
// Applies the first branch whose condition holds, else the otherwise effects.
void apply_rule(const Rule& rule, Act& a);

// Frame scripts ---------------------------------------------------------------

struct FrameRow {
    std::string cls;
    int frame;
    Effects effects;  // self is the clip entering the frame
};

// The puzzle host: how open_clip shows a clip. `label` empty means `frame`.
struct ClipTarget {
    std::string label;
    int frame = 1;
};

}  // namespace hrx::game
