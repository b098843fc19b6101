/*
 * Builds the values, conditions and list, selection and turning effects that rules are written
 * with. A Value is a constant or a closure, and larger ones capture smaller ones, so reading the
 * outermost at play reads the whole tree against the current Act. A read that fails gives no
 * Datum, and that absence passes up through arithmetic, concat and comparisons, where it makes the
 * condition false. Alongside the closures, the names each part relies on are merged upwards for
 * the load check, and a readable description is built for fault messages.
 */
#include "game/interaction/values.hpp"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "game/interaction/rule_parts.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

using Kind = Name::Kind;

// Datum and Value -----------------------------------------------------------------

std::string Datum::text() const {
    // Whole numbers below 1e15 are written without a decimal point, so 3.0 joins into a concat as
    // "3" and 0.5 as "0.5". The size test comes before the cast to long long, which would be
    // undefined for a double out of its range.
    if (!is_number_) return text_;
    if (std::floor(number_) == number_ && std::fabs(number_) < 1e15)
        return std::to_string(static_cast<long long>(number_));
    std::ostringstream out;
    out.precision(15);
    out << number_;
    return out.str();
}

namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

void fault(const Act& a, const std::string& what) { a.g.rt.report_fault("scene rule: " + what); }

// A text written wholly as a finite number ("12", "-0.5"), as that number.
std::optional<double> as_number(const Datum& d) {
    if (d.is_number()) return d.number();
    const std::string t = d.text();
    // strtod reads nothing from an empty text and stops at its end, so the whole-text test below
    // would pass it as 0 without this check.
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    double n = std::strtod(t.c_str(), &end);
    // Text left over after the number, as in "12px", means it is not a number; "inf" and "nan"
    // parse fully but are turned away as not finite.
    if (end != t.c_str() + t.size() || !std::isfinite(n)) return std::nullopt;
    return n;
}

}  // namespace

Value::Value(Datum d) {
    // Built before `d` is moved into the body. Texts are quoted and numbers are not, so a fault
    // message shows which kind the constant was.
    std::string what = d.is_number() ? d.text() : quoted(d.text());
    body_ = std::make_shared<const Body>(Body{nullptr, {}, std::move(what), std::move(d), ""});
}

Value::Value(Read read, Names names, std::string what, std::string from_list)
    : body_(std::make_shared<const Body>(
          Body{std::move(read), std::move(names), std::move(what), std::nullopt, std::move(from_list)})) {}

std::optional<Datum> Value::read(const Act& a) const {
    if (body_->constant) return body_->constant;
    return body_->read(a);
}

// When the read itself fails, this adds no fault of its own. `use` says what the number was wanted
// for, so the message names both the source and the purpose.
std::optional<double> Value::number(const Act& a, const std::string& use) const {
    std::optional<Datum> d = read(a);
    if (!d) return std::nullopt;
    std::optional<double> n = as_number(*d);
    if (!n) fault(a, what() + " is " + quoted(d->text()) + ", not a number, for " + use);
    return n;
}

// Guards each place that needs a count or a position: 7 / 2 reads as 3.5 and is a fault here, not
// cut to 3. An infinite result of arithmetic passes the floor test and is caught by the size test,
// and both tests come before the cast.
std::optional<long long> Value::whole(const Act& a, const std::string& use) const {
    std::optional<double> n = number(a, use);
    if (!n) return std::nullopt;
    if (std::floor(*n) != *n) {
        fault(a, what() + " is " + Datum(*n).text() + ", not a whole number, for " + use);
        return std::nullopt;
    }
    // Beyond 2^53 a double no longer counts one by one.
    if (std::fabs(*n) > 9007199254740992.0) {
        fault(a, what() + " is " + Datum(*n).text() + ", too large a number for " + use);
        return std::nullopt;
    }
    return static_cast<long long>(*n);
}

std::optional<std::string> Value::text(const Act& a) const {
    std::optional<Datum> d = read(a);
    if (!d) return std::nullopt;
    return d->text();
}

Names names_of(const std::vector<Value>& values) {
    Names out;
    for (const Value& v : values) add_names(out, v.names());
    return out;
}

// Readers -------------------------------------------------------------------------

namespace {

// A list of numbers or of texts, read where the game keeps it.
struct ListAt {
    // Exactly one pointer is set by list_at. They point into the Game's own maps, so set_entry
    // writes through them, and they hold only while that list stays in its map.
    std::vector<long long>* numbers = nullptr;
    std::vector<std::string>* texts = nullptr;
    std::size_t size() const { return numbers ? numbers->size() : texts->size(); }
};

// Number lists are searched before text lists, so a name present in both reads as numbers. A list
// that is set but empty is found; only a missing name is a fault.
std::optional<ListAt> list_at(const Act& a, const std::string& list) {
    if (auto n = a.g.number_lists.find(list); n != a.g.number_lists.end()) return ListAt{&n->second, nullptr};
    if (auto t = a.g.text_lists.find(list); t != a.g.text_lists.end()) return ListAt{nullptr, &t->second};
    fault(a, "no list " + quoted(list) + " is set");
    return std::nullopt;
}

// The place of entry `i` (from 1) in `list`, or a fault.
std::optional<std::size_t> place_in(const Act& a, const std::string& list, const ListAt& at, const Value& i) {
    std::optional<long long> n = i.whole(a, "an entry of " + list);
    if (!n) return std::nullopt;
    // In a list of 3, entry 3 becomes place 2, while 0 and 4 are faults; an empty list has no
    // valid entry. Testing for below 1 first keeps a negative number from turning into a huge
    // unsigned one.
    if (*n < 1 || static_cast<std::size_t>(*n) > at.size()) {
        fault(a, "list " + quoted(list) + " has no entry " + std::to_string(*n) + " (it holds " +
                     std::to_string(at.size()) + ")");
        return std::nullopt;
    }
    return static_cast<std::size_t>(*n - 1);
}

// A value read from one object of the display.
template <class Fn>
Value of_object(Ref r, std::string what, Fn fn) {
    // The object is looked up on each read, not when the rule is declared, so the value follows
    // what the display holds at that moment.
    return Value(
        [r, fn](const Act& a) -> std::optional<Datum> {
            DisplayObject* o = resolve(a, r);
            if (!o) return std::nullopt;
            return fn(a, *o);
        },
        {object_name(r)}, std::move(what) + " of " + (r.base == Ref::Base::self ? "self." : "") + r.path);
}

template <class Fn>
Value of_clip(Ref r, std::string what, Fn fn) {
    return Value(
        [r, fn](const Act& a) -> std::optional<Datum> {
            Clip* c = resolve_clip(a, r);
            if (!c) return std::nullopt;
            return fn(*c);
        },
        {object_name(r)}, std::move(what) + " of " + (r.base == Ref::Base::self ? "self." : "") + r.path);
}

}  // namespace

Value number(std::string field) {
    return Value(
        [field](const Act& a) -> std::optional<Datum> {
            auto it = a.g.numbers.find(field);
            // An unset number is a fault, not 0, so a lookup by find is used; indexing the map
            // would quietly create the field.
            if (it == a.g.numbers.end()) {
                fault(a, "number " + quoted(field) + " is not set");
                return std::nullopt;
            }
            return Datum(static_cast<double>(it->second));
        },
        {value_name(Kind::number, field)}, "number " + field);
}

// Unlike number(), this gives a Datum on each read and reports nothing itself, so an unset field
// shows up only where its text is then used, for instance as a number.
Value status(std::string field) {
    return Value([field](const Act& a) -> std::optional<Datum> { return Datum(a.g.status_of(field)); },
                 {value_name(Kind::status, field)}, "status " + field);
}

// The index is itself a Value, so lookups nest. With maze_room_number at 4, entry("maze_array", 3
// * number("maze_room_number") + 2) reads entry 14, which is place 13 in the vector.
Value entry(std::string list, Value i) {
    Names names = i.names();
    names.push_back(value_name(Kind::any_list, list));
    std::string what = list + "[" + i.what() + "]";
    return Value(
        [list, i](const Act& a) -> std::optional<Datum> {
            std::optional<ListAt> at = list_at(a, list);
            if (!at) return std::nullopt;
            std::optional<std::size_t> place = place_in(a, list, *at, i);
            if (!place) return std::nullopt;
            if (at->numbers) return Datum(static_cast<double>((*at->numbers)[*place]));
            return Datum((*at->texts)[*place]);
        },
        names, what, list);
}

// An empty list gives 0, but a list that is not set is a fault and gives no value.
Value size_of(std::string list) {
    return Value(
        [list](const Act& a) -> std::optional<Datum> {
            std::optional<ListAt> at = list_at(a, list);
            if (!at) return std::nullopt;
            return Datum(static_cast<double>(at->size()));
        },
        {value_name(Kind::any_list, list)}, "size of " + list);
}

Value frame_of(Ref clip) {
    return of_clip(clip, "frame", [](Clip& c) { return Datum(static_cast<double>(c.current_frame())); });
}

Value label_of(Ref clip) {
    return of_clip(clip, "label", [](Clip& c) { return Datum(c.current_label()); });
}

Value text_of(Ref text_field) {
    return of_object(text_field, "text", [](const Act& a, DisplayObject& o) -> std::optional<Datum> {
        // The kind is tested before the static_cast, which would be undefined on an object that is
        // not a TextField.
        if (o.kind() == ObjectKind::Text) return Datum(static_cast<TextField&>(o).text());
        fault(a, quoted(o.name()) + " is not a text field");
        return std::nullopt;
    });
}

Value name_of(Ref obj) {
    return of_object(obj, "name", [](const Act&, DisplayObject& o) { return std::optional<Datum>(o.name()); });
}

Value x_of(Ref obj) {
    return of_object(obj, "x", [](const Act&, DisplayObject& o) { return std::optional<Datum>(o.x()); });
}

Value y_of(Ref obj) {
    return of_object(obj, "y", [](const Act&, DisplayObject& o) { return std::optional<Datum>(o.y()); });
}

Value rotation_of(Ref obj) {
    return of_object(obj, "rotation", [](const Act&, DisplayObject& o) { return std::optional<Datum>(o.rotation()); });
}

// One part that cannot be read makes the whole text unreadable, so a half-built label is never
// handed on. With ypos "2" and xpos "3", {"v", status("ypos"), status("xpos")} gives "v23"; the "
// ~ " appears only in the description.
Value concat(std::vector<Value> parts) {
    std::string what;
    for (const Value& p : parts) what += (what.empty() ? "" : " ~ ") + p.what();
    return Value(
        [parts](const Act& a) -> std::optional<Datum> {
            std::string out;
            for (const Value& p : parts) {
                std::optional<std::string> t = p.text(a);
                if (!t) return std::nullopt;
                out += *t;
            }
            return Datum(out);
        },
        names_of(parts), what);
}

// Arithmetic and comparisons ------------------------------------------------------

namespace {

template <class Op>
Value arithmetic(Value a, Value b, const char* sign, Op op) {
    std::string what = "(" + a.what() + " " + sign + " " + b.what() + ")";
    Names names = names_of(std::vector<Value>{a, b});
    return Value(
        [a, b, op, what](const Act& act) -> std::optional<Datum> {
            // Both sides are read before either is tested, so if both are at fault both get
            // reported. The use passed down is the whole expression, which places the fault within
            // a longer formula.
            std::optional<double> x = a.number(act, what), y = b.number(act, what);
            if (!x || !y) return std::nullopt;
            return op(act, *x, *y);
        },
        names, what);
}

template <class Test>
Condition comparison(Value a, Value b, Test test) {
    Names names = names_of(std::vector<Value>{a, b});
    return Condition(
        [a, b, test](const Act& act) {
            std::optional<Datum> x = a.read(act), y = b.read(act);
            // A side that cannot be read makes the condition false for each operator, != included.
            // So a != b is not simply the opposite of a == b: with an unset number on one side,
            // both are false.
            return x && y && test(act, *x, *y);
        },
        names);
}

bool same(const Datum& x, const Datum& y) {
    // One number is enough to compare as numbers: 3 equals the text "3.0", and 3 against "abc" is
    // unequal without a fault. Two texts compare letter by letter, so "3" and "3.0" differ.
    if (x.is_number() || y.is_number()) {
        std::optional<double> nx = as_number(x), ny = as_number(y);
        return nx && ny && *nx == *ny;
    }
    return x.text() == y.text();
}

// Both as numbers, else a fault naming the comparison.
template <class Order>
Condition ordering(Value a, Value b, const char* sign, Order order) {
    std::string what = a.what() + " " + sign + " " + b.what();
    return comparison(std::move(a), std::move(b), [what, order](const Act& act, const Datum& x, const Datum& y) {
        std::optional<double> nx = as_number(x), ny = as_number(y);
        if (!nx || !ny) {
            fault(act, what + " compares " + quoted(x.text()) + " with " + quoted(y.text()) + ", not two numbers");
            return false;
        }
        return order(*nx, *ny);
    });
}

}  // namespace

Value operator+(Value a, Value b) {
    return arithmetic(std::move(a), std::move(b), "+", [](const Act&, double x, double y) { return Datum(x + y); });
}

Value operator-(Value a, Value b) {
    return arithmetic(std::move(a), std::move(b), "-", [](const Act&, double x, double y) { return Datum(x - y); });
}

Value operator*(Value a, Value b) {
    return arithmetic(std::move(a), std::move(b), "*", [](const Act&, double x, double y) { return Datum(x * y); });
}

// Division keeps fractions: 7 / 2 is 3.5. A zero divisor is reported and gives no value, so no
// infinity flows into the rest of the expression.
Value operator/(Value a, Value b) {
    return arithmetic(std::move(a), std::move(b), "/", [](const Act& act, double x, double y) -> std::optional<Datum> {
        if (y == 0) {
            fault(act, "a division by zero");
            return std::nullopt;
        }
        return Datum(x / y);
    });
}

Condition operator==(Value a, Value b) {
    return comparison(std::move(a), std::move(b),
                      [](const Act&, const Datum& x, const Datum& y) { return same(x, y); });
}

Condition operator!=(Value a, Value b) {
    return comparison(std::move(a), std::move(b),
                      [](const Act&, const Datum& x, const Datum& y) { return !same(x, y); });
}

Condition operator<(Value a, Value b) {
    return ordering(std::move(a), std::move(b), "<", [](double x, double y) { return x < y; });
}

Condition operator<=(Value a, Value b) {
    return ordering(std::move(a), std::move(b), "<=", [](double x, double y) { return x <= y; });
}

Condition operator>(Value a, Value b) {
    return ordering(std::move(a), std::move(b), ">", [](double x, double y) { return x > y; });
}

Condition operator>=(Value a, Value b) {
    return ordering(std::move(a), std::move(b), ">=", [](double x, double y) { return x >= y; });
}

// Lists ---------------------------------------------------------------------------

Effect set_entry(std::string list, Value i, Value v) {
    Names names = names_of(std::vector<Value>{i, v});
    names.push_back(value_name(Kind::any_list, list));
    std::string detail = i.what() + "=" + v.what();
    return Effect(
        [list, i, v](Act& a) {
            std::optional<ListAt> at = list_at(a, list);
            if (!at) return;
            std::optional<std::size_t> place = place_in(a, list, *at, i);
            if (!place) return;
            // The list keeps its kind: a number list takes only a whole number, a text list takes
            // whatever text `v` reads as. If `v` cannot be read, the entry stays as it was.
            if (at->numbers) {
                if (std::optional<long long> n = v.whole(a, "an entry of " + list)) (*at->numbers)[*place] = *n;
            } else if (std::optional<std::string> t = v.text(a)) {
                (*at->texts)[*place] = *t;
            }
        },
        names, detail);
}

Effect copy_list(std::string to, std::string from) {
    return Effect(
        [to, from](Act& a) {
            // `from` is looked up before `to` is changed, so a missing source leaves the target
            // alone.
            std::optional<ListAt> at = list_at(a, from);
            if (!at) return;
            if (at->numbers) {
                std::vector<long long> copy = *at->numbers;
                // Drops any list of the other kind under the same name. Otherwise, copying texts
                // over a former number list would leave the old numbers in place, and list_at
                // would find those first.
                a.g.text_lists.erase(to);
                a.g.number_lists[to] = std::move(copy);
            } else {
                std::vector<std::string> copy = *at->texts;
                a.g.number_lists.erase(to);
                a.g.text_lists[to] = std::move(copy);
            }
        },
        {value_name(Kind::any_list, to), value_name(Kind::any_list, from)});
}

// Selection -----------------------------------------------------------------------

Effect select(std::string field, Ref obj) {
    return on_object(obj,
                     [field](Act& a, DisplayObject& o) {
                         // Stores the object's path, not a pointer, so is_selected looks it up
                         // afresh. If no path can be made, the fault leaves the earlier selection
                         // standing.
                         if (std::optional<std::string> path = path_from_timeline(a.g, o)) a.g.status[field] = *path;
                         else fault(a, quoted(o.name()) + " is off the display and cannot be selected");
                     },
                     {value_name(Kind::status, field)});
}

Effect deselect(std::string field) {
    return Effect([field](Act& a) { a.g.status[field] = ""; }, {value_name(Kind::status, field)});
}

Condition nothing_selected(std::string field) {
    return Condition([field](const Act& a) { return a.g.status_of(field).empty(); }, {value_name(Kind::status, field)});
}

Condition is_selected(std::string field, Ref obj) {
    return Condition(
        [field, obj](const Act& a) {
            // With nothing selected there is no path to resolve, so this answers before any
            // lookup.
            if (a.g.status_of(field).empty()) return false;
            DisplayObject* held = resolve(a, selected(field));
            // Compares the objects themselves, not their paths, so two different ways of naming
            // one object still match. The test of `held` keeps two failed lookups from counting as
            // a match.
            return held && held == resolve(a, obj);
        },
        {value_name(Kind::status, field), object_name(obj)});
}

// Turning -------------------------------------------------------------------------

double wrapped_degrees(double degrees) {
    // fmod keeps the sign and leaves a value strictly between -360 and 360, so a single turn
    // either way is enough: 630 becomes 270, then -90, and -270 becomes 90. The uneven bounds give
    // a half turn one form, as -180 becomes 180.
    double d = std::fmod(degrees, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

Effect rotate_to(Ref obj, Value degrees) {
    std::string detail = degrees.what();
    return on_object(
        obj,
        [degrees](Act& a, DisplayObject& o) {
            if (std::optional<double> d = degrees.number(a, "a rotation")) o.set_rotation(wrapped_degrees(*d));
        },
        degrees.names(), detail);
}

Effect rotate_by(Ref obj, Value step) {
    std::string detail = step.what();
    return on_object(
        obj,
        [step](Act& a, DisplayObject& o) {
            // Wrapping the sum at each step keeps the angle in range however often the object is
            // turned, so a rule can compare rotation_of with a fixed angle.
            if (std::optional<double> d = step.number(a, "a turn")) o.set_rotation(wrapped_degrees(o.rotation() + *d));
        },
        step.names(), detail);
}

}  // namespace hrx::game
