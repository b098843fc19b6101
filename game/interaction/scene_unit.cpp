/*
 * Turns the tables of scene units into needs on the movie code, frame scripts, hosted puzzles,
 * overlays, rules and scene entries. For one unit, a NameCheck is first filled with the declared
 * fields, puzzles and overlays; the effects of frames, puzzles, rules and entry steps then pass
 * through it. Names that belong to the movie are handed to MovieCode as needs, and those the unit
 * must declare itself are looked up in its tables. State fields get their start values at one of
 * three moments: while declaring, with the initialise effects or with the on_enter effects.
 */
#include "game/interaction/scene_unit.hpp"

#include <algorithm>
#include <limits>
#include <memory>
#include <set>

#include "engine/clip.hpp"
#include "engine/movie_code.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

namespace {

using Kind = Name::Kind;

// Where the names of one row are said: self is the object at `path` below
// `root_cls` ("" for a clip of that class itself).
struct Scope {
    std::string root_cls;
    // Dotted, without the root; empty when self is the root clip.
    std::string path;
    // The unit and the row, for the report: shared by the row's names, of
    // which a unit has thousands.
    std::shared_ptr<const std::string> who;
    // Empty outside a puzzle, where a part() name is then reported as a fault.
    std::string puzzle_cls;  // what part() names: the puzzle of the row, if any
};

std::shared_ptr<const std::string> said(std::string who) { return std::make_shared<const std::string>(std::move(who)); }

// An empty side adds no dot: "" and "door" give "door", while "box" and "door" give "box.door".
std::string joined(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "." + b;
}

// Serves plain string lists and lists of TextKey alike; a TextKey is matched on its key alone.
template <class List>
bool listed(const List& list, const std::string& key) {
    return std::any_of(list.begin(), list.end(), [&](const auto& k) {
        if constexpr (std::is_same_v<std::decay_t<decltype(k)>, TextKey>) return k.key == key;
        else return k == key;
    });
}

// What one unit declares, against which its rows are checked.
class NameCheck {
  public:
    // Holds references to its arguments and pointers to the unit's fields, so the unit must stay
    // alive and unchanged while names are checked. Puzzle fields go into the same tables as the
    // unit's own, so a rule outside the puzzle may name them too.
    NameCheck(MovieCode& code, const Game& g, const SceneUnit& unit) : code_(code), g_(g), unit_(unit) {
        for (const StateField& f : unit.state) declare(f);
        for (const PuzzleUnit& p : unit.puzzles) {
            for (const StateField& f : p.state) declare(f);
            puzzles_[p.host.field] = p.host.cls;
        }
        for (const OverlayClip& o : unit.overlays) overlays_[o.field] = o.cls;
    }

    void check(const Names& names, const Scope& scope) {
        for (const Name& n : names) check(n, scope);
    }
    // The names of each effect in turn, as names_of() lists them, without
    // copying them into one list first: a unit has thousands.
    void check(const Effects& effects, const Scope& scope) {
        for (const Effect& e : effects) check(e.names(), scope);
    }
    // As Rule::names() lists them.
    void check(const Rule& rule, const Scope& scope) {
        check(rule.otherwise, scope);
        for (const Branch& b : rule.branches) {
            check(b.when.names(), scope);
            check(b.then, scope);
        }
    }

    // Where a rule's names are said: its object's path, which may start at a
    // field holding a puzzle clip ("s10_discs_puzzle.s10_key").
    Scope rule_scope(const std::string& object, const std::shared_ptr<const std::string>& who) const {
        // For "s10_discs_puzzle.s10_key", `first` is "s10_discs_puzzle"; if that is a puzzle of
        // the unit, self becomes "s10_key" below the puzzle's class. Without a dot, `first` is the
        // whole object, so a rule on the puzzle field itself stays rooted at the timeline class
        // and gets no puzzle for part().
        std::string first = object.substr(0, object.find('.'));
        auto p = puzzles_.find(first);
        if (first == object || p == puzzles_.end()) return {kRootClass, object, who};
        return {p->second, object.substr(first.size() + 1), who, p->second};
    }

  private:
    void check(const Name& n, const Scope& scope) {
        // An empty label and frame 0 mean that none is asked for. There is no default, so a new
        // Kind would pass unchecked until it gets a case here.
        switch (n.kind) {
            case Kind::object: return need(n, scope, "", 0);
            case Kind::label: return need(n, scope, n.value, 0);
            case Kind::frame: return need(n, scope, "", n.frame);
            case Kind::dialogue: return declared(listed(unit_.texts.dialogue, n.value), "dialogue key", n, scope);
            case Kind::instruction: return declared(instruction_declared(n.value), "instruction key", n, scope);
            case Kind::item:
                // "empty" passes without standing among the unit's item texts.
                return declared(n.value == "empty" || listed(unit_.texts.items, n.value), "item", n, scope);
            case Kind::status:
                return declared(state_[StateField::Kind::status].count(n.value) > 0, "status field", n, scope);
            case Kind::number: return declared(state_[StateField::Kind::number].count(n.value) > 0, "number", n, scope);
            case Kind::list: return declared(has(StateField::Kind::list, n.value), "list of texts", n, scope);
            case Kind::number_list:
                return declared(has(StateField::Kind::number_list, n.value), "list of numbers", n, scope);
            case Kind::any_list:
                return declared(has(StateField::Kind::list, n.value) || has(StateField::Kind::number_list, n.value),
                                "list", n, scope);
            case Kind::timer: return declared(listed(unit_.timers, n.value), "timer", n, scope);
            case Kind::puzzle: return declared(puzzles_.count(n.value) > 0, "puzzle", n, scope);
            case Kind::lose_cause: return declared(listed(unit_.texts.lose_causes, n.value), "lose cause", n, scope);
            case Kind::message: return declared(listed(unit_.texts.messages, n.value), "message line", n, scope);
            case Kind::places_in_list: return need_places(n, scope);
            case Kind::sound: return code_.need_sound(n.value, *scope.who);
        }
    }

    void declare(const StateField& f) {
        state_[f.kind].insert(f.name);
        // emplace() keeps the first field of a name, so a later one of the same name adds its kind
        // above but does not change the entries need_places() reads.
        starts_.emplace(f.name, &f);
    }

    // Not const, because operator[] adds an empty set for a kind not met before; the answer is
    // false all the same.
    bool has(StateField::Kind kind, const std::string& field) { return state_[kind].count(field) > 0; }

    // A clip sent to an entry of a list: each start entry must be one of its
    // labels (a list of texts) or frames (of numbers); "" and 0 hold a place
    // that play fills. Whether the list is declared is its own name's check.
    void need_places(const Name& n, const Scope& scope) {
        auto start = starts_.find(n.value);
        if (start == starts_.end()) return;
        const StateField& f = *start->second;
        const Scope in_list{scope.root_cls, scope.path, said(*scope.who + " (list " + f.name + ")"), scope.puzzle_cls};
        // The set drops repeats, so a label that fills five places of the list is needed once.
        for (const std::string& label : std::set<std::string>(f.list.begin(), f.list.end()))
            if (!label.empty()) need(n, in_list, label, 0);
        for (long long frame : std::set<long long>(f.numbers.begin(), f.numbers.end())) {
            if (frame == 0) continue;
            // The range is tested before the cast, so a negative number or one too large for int
            // is reported rather than narrowed to some other frame.
            if (frame >= 1 && frame <= std::numeric_limits<int>::max()) need(n, in_list, "", static_cast<int>(frame));
            else code_.fault(*in_list.who + ": " + std::to_string(frame) + " is no frame");
        }
    }

    // A puzzle's own instruction key counts as declared, since entry_of() adds it to the texts of
    // the scene entry.
    bool instruction_declared(const std::string& key) const {
        if (listed(unit_.texts.instructions, key)) return true;
        return std::any_of(unit_.puzzles.begin(), unit_.puzzles.end(),
                           [&](const PuzzleUnit& p) { return p.host.instruction_key == key; });
    }

    void declared(bool ok, const char* what, const Name& n, const Scope& scope) {
        if (!ok) code_.fault(*scope.who + ": " + what + " \"" + n.value + "\" is not declared by the unit");
    }

    // The object a name means: below the scope's self, below GameTimeline,
    // or below the clip a field of GameTimeline holds.
    void need(const Name& n, const Scope& scope, const std::string& label, int frame) {
        // What a selection holds is known only at play; its field is known now.
        if (n.ref.base == Ref::Base::selected)
            return declared(has(StateField::Kind::status, n.ref.field), "status field", {Kind::status, "", n.ref.field},
                            scope);
        // The default reading, below self: self "box" and a ref to "lid" give "box.lid". The
        // puzzle and timeline cases below replace both root and path, so the scope's path plays no
        // part in them.
        std::string root = scope.root_cls, path = joined(scope.path, n.ref.path);
        if (n.ref.base == Ref::Base::puzzle) {
            if (scope.puzzle_cls.empty())
                return code_.fault(*scope.who + ": part \"" + n.ref.path + "\" outside a puzzle");
            root = scope.puzzle_cls;
            path = n.ref.path;
        }
        if (n.ref.base == Ref::Base::timeline) {
            root = kRootClass;
            path = n.ref.path;
            // A timeline field that holds a known clip becomes the new root:
            // "s10_discs_puzzle.s10_key" turns into "s10_key" below the puzzle's class, and
            // "s10_discs_puzzle" alone into an empty path. Otherwise the whole path stays below
            // the timeline class.
            std::string first = path.substr(0, path.find('.'));
            std::string cls = field_class(first);
            if (!cls.empty()) {
                root = cls;
                path = path.size() > first.size() ? path.substr(first.size() + 1) : "";
            }
        }
        code_.need_path({root, path, label, frame, scope.who});
    }

    // Puzzles win over overlays, and both over the shell's fields. An empty result tells need() to
    // leave the path whole.
    std::string field_class(const std::string& field) const {
        if (auto p = puzzles_.find(field); p != puzzles_.end()) return p->second;
        if (auto o = overlays_.find(field); o != overlays_.end()) return o->second;
        return g_.shell_field_class(field);
    }

    MovieCode& code_;
    const Game& g_;
    const SceneUnit& unit_;
    std::map<StateField::Kind, std::set<std::string>> state_;
    // Points into the state lists of the unit and its puzzles; owns nothing.
    std::map<std::string, const StateField*> starts_;
    // From the timeline's field to the class of the clip it holds, as in overlays_.
    std::map<std::string, std::string> puzzles_;
    std::map<std::string, std::string> overlays_;
};

// An empty status is kept as no entry at all, so resetting one erases what play has left there.
// The other kinds overwrite their entry.
void set_start(Game& g, const StateField& f) {
    switch (f.kind) {
        case StateField::Kind::status:
            if (f.text.empty()) g.status.erase(f.name);
            else g.status[f.name] = f.text;
            return;
        case StateField::Kind::number: g.numbers[f.name] = f.number; return;
        case StateField::Kind::list: g.text_lists[f.name] = f.list; return;
        case StateField::Kind::number_list: g.number_lists[f.name] = f.numbers; return;
    }
}

// The effect carries its own copy of the fields, so it does not need the unit later. It picks the
// fields by `when` each time it runs and leaves those of another reset alone.
Effect start_values(std::vector<StateField> fields, StateField::Reset when) {
    return [fields, when](Act& a) {
        for (const StateField& f : fields)
            if (f.reset == when) set_start(a.g, f);
    };
}

// Rows are counted from 1 in reports: index 0 reads as "rule 1".
std::string rule_who(const std::string& unit, std::size_t row, const Rule& r) {
    return unit + " rule " + std::to_string(row + 1) + " (" + r.object + ", " + r.verb.name + ")";
}

std::string frame_who(const std::string& unit, const FrameRow& row) {
    return unit + " frame script " + row.cls + " " + std::to_string(row.frame);
}

// Objects are needed below the timeline class, while each child or label row names the class it
// belongs to.
void declare_art(MovieCode& code, const std::vector<Object>& objects, const std::vector<Child>& children,
                 const std::vector<Label>& labels) {
    for (const Object& o : objects) code.need_child(kRootClass, o.name, o.cls);
    for (const Child& c : children) code.need_child(c.cls, c.name, c.child_cls);
    for (const Label& l : labels) code.need_label(l.cls, l.label, l.frame);
}

// Self is the clip that runs the script, hence the empty path. The script keeps a copy of the
// effects but only a reference to the game, which must outlive it.
void declare_frames(MovieCode& code, Game& g, const std::vector<FrameRow>& rows, NameCheck& names,
                    const std::string& unit, const std::string& puzzle_cls = "") {
    for (const FrameRow& row : rows) {
        names.check(row.effects, {row.cls, "", said(frame_who(unit, row)), puzzle_cls});
        code.frame_script(row.cls, row.frame, [&g, effects = row.effects](Clip& c) { apply(g, c, effects); });
    }
}

void declare_rule_table(MovieCode& code, Game& g, const SceneUnit& unit, NameCheck& names) {
    for (std::size_t i = 0; i < unit.rules.size(); ++i) {
        const Rule& r = unit.rules[i];
        auto who = said(rule_who(unit.id, i, r));
        // The object is itself a name, checked from the timeline class; the rule's other names are
        // then checked with that object as self.
        names.check({{Kind::object, r.object}}, {kRootClass, "", who});
        names.check(r, names.rule_scope(r.object, who));
        // Looks only at earlier rows, so the report falls on the repeat: the same object and verb
        // in rows 1, 4 and 6 give one fault for row 4 and two for row 6.
        for (std::size_t j = 0; j < i; ++j)
            if (unit.rules[j].object == r.object && std::string(unit.rules[j].verb.name) == r.verb.name)
                code.fault(*who + ": a second " + r.verb.name + " rule for \"" + r.object + "\"");
    }
    declare_rules(g, unit.id, unit.rules);
}

void declare_puzzle(MovieCode& code, Game& g, const PuzzleUnit& p, NameCheck& names, const std::string& unit) {
    const std::string who = unit + " puzzle " + p.host.field;
    for (const std::string& fault : p.faults) code.fault(who + ": " + fault);
    declare_art(code, {}, p.children, p.labels);
    // A copy, since the start values are added to it and the unit is const.
    std::vector<FrameRow> rows = p.frames;
    auto first = std::find_if(rows.begin(), rows.end(), [](const FrameRow& r) { return r.frame == 1; });
    // insert() may move the vector's storage, so `first` is taken from its result.
    if (first == rows.end()) first = rows.insert(rows.end(), FrameRow{p.host.cls, 1, {}});
    // Placed ahead of the row's own effects, so these find the puzzle's fields already set and may
    // change them.
    first->effects.insert(first->effects.begin(), start_values(p.state, StateField::Reset::initialise));
    declare_frames(code, g, rows, names, unit, p.host.cls);
    // A clip that closes itself applies its solve's consequences as itself.
    std::string solved_by = p.host.kind == PuzzleKind::closes_itself ? "" : "solved_puzzle_btn";
    // Self differs between the two lists: solved effects run as the clip or its solved button,
    // closed effects as its close button. Paths relative to self are therefore checked from
    // different places.
    names.check(p.host.solved, {p.host.cls, solved_by, said(who + " solved"), p.host.cls});
    names.check(p.host.closed, {p.host.cls, "close_btn", said(who + " closed"), p.host.cls});
    host_puzzle(code, g, p.host);
    g.hosted_clips.push_back({p.host.field, p.host.cls});
}

// No effects give an empty function, which must be tested before it is called. Otherwise the
// timeline is looked up at each call, so it need not exist while units are declared but must by
// the time the function runs.
std::function<void(Game&)> run_on_timeline(Effects effects) {
    if (effects.empty()) return nullptr;
    return [effects](Game& g) { apply(g, *g.timeline, effects); };
}

// Its hero clip: the object whose class is a hero clip's ("S6_HERO_ANIM").
bool is_hero_class(const std::string& cls) {
    const std::string tail = "HERO_ANIM";
    // The length test comes first because the subtraction would wrap round for a shorter name.
    // "S6_HERO_ANIM" has 12 characters and the tail 9, so the comparison starts at 3.
    return cls.size() >= tail.size() && cls.compare(cls.size() - tail.size(), tail.size(), tail) == 0;
}

// The first match in table order, or "" for a unit without a hero clip.
std::string hero_of(const SceneUnit& unit) {
    for (const Object& o : unit.objects)
        if (is_hero_class(o.cls)) return o.name;
    return "";
}

SceneEntry entry_of(const SceneUnit& unit) {
    Effects initialise = unit.initialise, on_enter = unit.on_enter;
    // Start values go in front, so the unit's own effects find the fields set. As one effect is
    // added even without state, these two lists are not empty and their functions are always set,
    // unlike after_enter and instructions_closed.
    initialise.insert(initialise.begin(), start_values(unit.state, StateField::Reset::initialise));
    on_enter.insert(on_enter.begin(), start_values(unit.state, StateField::Reset::enter));
    SceneTexts texts = unit.texts;
    // The test reads the growing list, so two puzzles that share a key add it once.
    for (const PuzzleUnit& p : unit.puzzles)
        if (!p.host.instruction_key.empty() && !listed(texts.instructions, p.host.instruction_key))
            texts.instructions.push_back(p.host.instruction_key);
    std::vector<std::string> fields = unit.timers;
    for (const StateField& f : unit.state) fields.push_back(f.name);
    for (const PuzzleUnit& p : unit.puzzles)
        for (const StateField& f : p.state) fields.push_back(f.name);
    // The four functions have the same type and are told apart by position alone; swapping two
    // would still compile.
    return {unit.id,
            hero_of(unit),
            run_on_timeline(initialise),
            run_on_timeline(on_enter),
            run_on_timeline(unit.after_enter),
            run_on_timeline(unit.instructions_closed),
            texts,
            fields};
}

// The NameCheck comes first because the checks of frames, puzzles and rules all need the whole
// unit's declarations, including those of puzzles further down the table.
void declare_unit(MovieCode& code, Game& g, const SceneUnit& unit) {
    NameCheck names(code, g, unit);
    // The unit's id is also a label that the timeline class must have.
    code.need_label(kRootClass, unit.id);
    declare_art(code, unit.objects, unit.children, unit.labels);
    if (std::count_if(unit.objects.begin(), unit.objects.end(), [](const Object& o) { return is_hero_class(o.cls); }) >
        1)
        code.fault("scene unit " + unit.id + " declares two hero clips; the signs over the hero follow the first");
    for (const std::string& s : unit.sounds) code.need_sound(s);
    for (const PuzzleUnit& p : unit.puzzles) declare_puzzle(code, g, p, names, unit.id);
    for (const OverlayClip& o : unit.overlays) declare_overlay(code, g, o, unit.id + " overlay " + o.field);
    declare_frames(code, g, unit.frames, names, unit.id);
    declare_rule_table(code, g, unit, names);
    // Each list is paired with the name its reports use; self is the timeline for all four.
    const std::pair<const char*, const Effects*> steps[] = {{"initialise", &unit.initialise},
                                                            {"on_enter", &unit.on_enter},
                                                            {"after_enter", &unit.after_enter},
                                                            {"instructions_closed", &unit.instructions_closed}};
    for (auto& [step, effects] : steps) names.check(*effects, {kRootClass, "", said(unit.id + " " + step)});
    // These fields are set here, while declaring; the effects made by entry_of() pass them over,
    // so entering the scene does not reset them.
    for (const StateField& f : unit.state)
        if (f.reset == StateField::Reset::game_start) set_start(g, f);
    g.scenes.push_back(entry_of(unit));
}

}  // namespace

void declare_units(MovieCode& code, Game& g, const std::vector<SceneUnit>& units) {
    for (const SceneUnit& unit : units) {
        // A repeated id is reported and its unit skipped whole, so its rules, scripts and start
        // values are not laid over the first one's. Each entry is added before the next unit is
        // looked at, so repeats within `units` are met as well.
        if (g.scene_entry(unit.id)) code.fault("scene unit " + unit.id + " is declared twice");
        else declare_unit(code, g, unit);
    }
}

}  // namespace hrx::game
