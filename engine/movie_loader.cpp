/*
 * Turns a movie folder's library.json and the files it includes into a Movie, or throws a
 * MovieError listing the faults found. Reading goes on after a fault: the bad item is reported
 * through a Reader and left out. Each file is read into a Movie of its own and merged, then the
 * extensions add their layers, and only then are references and nesting checked, since a class may
 * name one from a later file. The needs of the movie's code are compared last, with art that has
 * been read without a fault.
 */
#include "engine/movie_loader.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/file_read.hpp"

namespace hrx {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

std::string join_faults(const std::vector<std::string>& faults) {
    std::ostringstream out;
    for (std::size_t i = 0; i < faults.size(); ++i) out << (i ? "\n" : "") << faults[i];
    return out.str();
}

// Positions, sizes and angles beyond these are no art anyone drew.
constexpr double kMaxNumber = 1e6;
constexpr double kMaxScale = 1e4;
// Given as a limit, this refuses only infinity and NaN, and pair then leaves the maximum out of
// its message.
constexpr double kAnyFinite = std::numeric_limits<double>::max();
// Frame counts and numbers, far beyond any timeline and within an int.
constexpr long long kMaxFrames = 1000000;

// Infinity and NaN fail here whatever the limit. The sign does not matter: -5 is within 10.
bool within(double v, double limit) { return std::isfinite(v) && std::fabs(v) <= limit; }

// The cast drops the fraction, and the limit has to fit a long long. kAnyFinite does not, which is
// why pair tests for it before calling this.
std::string limit_text(double limit) { return std::to_string(static_cast<long long>(limit)); }

// Gathers the faults of one library file and holds the checks of single values that the read
// functions share. The checks report and return instead of throwing; number and pair write their
// outputs only when the value fits, so a default set by the caller survives both an absent and a
// refused field.
class Reader {
  public:
    Reader(fs::path dir, std::string file, const AssetFiles& files)
        : dir_(std::move(dir)), file_(std::move(file)), files_(files) {}

    void fault(const std::string& where, const std::string& what) { fault_in(file_, where, what); }
    // Lets a check over the whole movie name the file a class came from instead of the one this
    // Reader stands for.
    void fault_in(const std::string& file, const std::string& where, const std::string& what) {
        faults.push_back(file + ": " + where + (where.empty() ? "" : ": ") + what);
    }

    // A file named by the library: relative, inside the movie folder, present.
    std::optional<std::string> asset_path(const std::string& where, const json& v) {
        // A graphic without "file" arrives here as null and gets the same message as one with a
        // wrong type.
        if (!v.is_string() || v.get<std::string>().empty()) {
            fault(where, "\"file\" must be a relative file name");
            return std::nullopt;
        }
        fs::path rel(v.get<std::string>());
        // Any ".." is refused, even in "a/../b.png", which would stay inside, so no path has to be
        // resolved. An absolute name must be caught before the join below, where it would replace
        // dir_ altogether.
        bool escapes = rel.is_absolute();
        for (auto& part : rel)
            if (part == "..") escapes = true;
        if (escapes) {
            fault(where, "file \"" + rel.string() + "\" lies outside the movie folder");
            return std::nullopt;
        }
        fs::path full = dir_ / rel;
        if (!files_.exists(full.string())) {
            fault(where, "file \"" + rel.string() + "\" not found");
            return std::nullopt;
        }
        return full.string();
    }

    // A number within +-`limit`: a number too large to draw or tap with
    // (1e308 turns sine and cosine into NaN) is a fault, not art.
    bool number(const std::string& where, const json& obj, const char* key, double& out, double limit = kMaxNumber) {
        // Absent counts as success, with `out` left at its default; a field that must be there
        // needs its own test by the caller.
        if (!obj.contains(key)) return true;
        if (!obj[key].is_number() || !within(obj[key].get<double>(), limit)) {
            fault(where, std::string("\"") + key + "\" must be a number from -" + limit_text(limit) + " to " +
                             limit_text(limit));
            return false;
        }
        out = obj[key].get<double>();
        return true;
    }

    // Writes `a` and `b` only after both numbers have passed, so a pair is never half taken. With
    // `positive`, zero is refused too. An absent field counts as success, as in number.
    bool pair(const std::string& where, const json& obj, const char* key, double& a, double& b, bool positive,
              double limit = kMaxNumber) {
        if (!obj.contains(key)) return true;
        const json& v = obj[key];
        auto fits = [&](const json& n) {
            return n.is_number() && within(n.get<double>(), limit) && (!positive || n.get<double>() > 0);
        };
        if (!v.is_array() || v.size() != 2 || !fits(v[0]) || !fits(v[1])) {
            fault(where, std::string("\"") + key + "\" must be two " + (positive ? "positive " : "") + "numbers" +
                             (limit < kAnyFinite ? " of at most " + limit_text(limit) : ""));
            return false;
        }
        a = v[0].get<double>();
        b = v[1].get<double>();
        return true;
    }

    // A whole number from `low` to `high`; nullopt, with a fault, otherwise.
    std::optional<int> whole(const std::string& where, const json& v, const std::string& what, long long low,
                             long long high) {
        // The parser stores whole numbers without a minus sign as unsigned, so each kind is
        // compared in its own type: 18446744073709551615 would turn into -1 if it were converted
        // to signed before the comparison.
        bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() >= static_cast<std::uint64_t>(std::max(low, 0LL)) &&
                                                 v.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                    : v.is_number_integer() ? v.get<std::int64_t>() >= low && v.get<std::int64_t>() <= high
                                            : false;
        // The callers' upper bounds do not exceed kMaxFrames, so the cast to int loses nothing.
        if (fits) return static_cast<int>(v.get<std::int64_t>());
        fault(where, what + " from " + std::to_string(low) + " to " + std::to_string(high));
        return std::nullopt;
    }

    // Optional fields fall back to their defaults without a word, so a mistyped "rotaton" would go
    // unnoticed if unknown names were not reported.
    void unknown_fields(const std::string& where, const json& obj, std::initializer_list<const char*> known) {
        for (auto& [k, v] : obj.items()) {
            bool ok = false;
            for (const char* name : known) ok = ok || k == name;
            if (!ok) fault(where, "unknown field \"" + k + "\"");
        }
    }

    const AssetFiles& files() const { return files_; }

    std::vector<std::string> faults;
    // Graphics and classes that the library declares but that were refused
    // for a fault already reported; references to them are not faults again.
    std::set<std::string>* refused = nullptr;
    // Does nothing in a Reader without a set, such as those made for extensions. Callers put the
    // kind in front, "graphic x" or "class x", so that a refused graphic does not excuse a missing
    // class of the same name.
    void refuse(const std::string& name) {
        if (refused) refused->insert(name);
    }

  private:
    fs::path dir_;
    std::string file_;
    // Held by reference: the AssetFiles must outlive the Reader.
    const AssetFiles& files_;
};

// Packs the digits as red, green, blue and alpha: "#ff8000" becomes 0xff8000ff, full alpha being
// added, while "#ff800080" is taken as it stands. Length and digits are tested first, so stoul
// gets at most 32 bits of valid hex and has no cause to throw.
std::optional<std::uint32_t> parse_color(const std::string& s) {
    if (s.size() != 7 && s.size() != 9) return std::nullopt;
    if (s[0] != '#') return std::nullopt;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    std::uint32_t v = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    return s.size() == 7 ? (v << 8) | 0xffu : v;
}

// Pictures are decoded at the graphic's size, PNGs first at their own: a
// mistyped size or a PNG header claiming a huge picture must not ask for
// gigabytes.
constexpr double kMaxGraphicSide = 8192;
constexpr double kMaxTextSize = 1000;
// Pictures at 8192 a side in every graphic would take gigabytes: the whole
// movie's, decoded, are bounded too, at several times the game's own art.
constexpr double kMaxMoviePixels = 200e6;
constexpr double kMinStageSide = 64;
constexpr double kMinFrameRate = 1;
constexpr double kMaxFrameRate = 120;

// Width and height come from pair with kAnyFinite as the limit, so this is the test that bounds a
// declared size from above.
bool within_picture_limit(Reader& r, const std::string& where, const GraphicAsset& a) {
    if (a.width <= kMaxGraphicSide && a.height <= kMaxGraphicSide) return true;
    r.fault(where, "\"size\" must be at most 8192 stage pixels a side");
    return false;
}

// Case counts: "A.PNG" does not end with ".png". The length is tested first because size() - n
// would wrap round for a shorter name.
bool ends_with(const std::string& s, const char* tail) {
    std::size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Each of the upper bytes is widened before its shift, as an int could not hold a top byte of 0x80
// or more moved up by 24. The bytes 00 00 02 80 give 640.
std::uint32_t big_endian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The picture's own size, from its file's header, against the same limit;
// pictures other than PNG and SVG are faults. `own_pixels` is what a PNG
// takes decoded at its own size, before it is scaled.
bool picture_file_fits(Reader& r, const std::string& where, const std::string& path, double& own_pixels) {
    own_pixels = 0;
    // An SVG is not opened here and leaves own_pixels at 0, so it counts only at the size the
    // graphic declares.
    if (ends_with(path, ".svg")) return true;
    if (!ends_with(path, ".png")) {
        r.fault(where, "the picture must be an .svg or a .png file");
        return false;
    }
    std::string bytes, why;
    if (r.files().read(path, bytes, why) != FileRead::Ok) {
        r.fault(where, "the picture cannot be read (" + why + ")");
        return false;
    }
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // Eight bytes of signature, four of length and four of type come before the width at 16 and
    // the height at 20, hence the 24. The size is tested first so that neither memcmp reads past
    // the end.
    if (bytes.size() < 24 || std::memcmp(b, signature, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) {
        r.fault(where, "the picture is not a PNG file");
        return false;
    }
    std::uint32_t w = big_endian(b + 16), h = big_endian(b + 20);
    if (w == 0 || h == 0 || w > kMaxGraphicSide || h > kMaxGraphicSide) {
        r.fault(where, "the picture is " + std::to_string(w) + " by " + std::to_string(h) +
                           " pixels; at most 8192 a side can be drawn");
        return false;
    }
    own_pixels = double(w) * double(h);
    return true;
}

// A graphic enters the movie only when the tests of its file, size, origin and picture have all
// passed. An unknown field is reported without refusing the graphic.
void read_graphics(Reader& r, const json& doc, Movie& m) {
    if (!doc.contains("graphics")) return;
    if (!doc["graphics"].is_object()) return r.fault("", "\"graphics\" must be an object");
    for (auto& [id, g] : doc["graphics"].items()) {
        std::string where = "graphic " + id;
        if (!g.is_object()) {
            r.fault(where, "must be an object");
            r.refuse("graphic " + id);
            continue;
        }
        r.unknown_fields(where, g, {"file", "size", "origin"});
        GraphicAsset a;
        a.id = id;
        double own_pixels = 0;
        auto path = r.asset_path(where, g.value("file", json()));
        // pair takes an absent field for success, so a missing size needs its own test, here for
        // the message and below for the result.
        if (!g.contains("size")) r.fault(where, "\"size\" is missing");
        // The order matters: `path` is tested before *path is used, and picture_file_fits comes
        // last because it may have to read the picture. An absent origin stays at (0, 0).
        bool ok = path && g.contains("size") && r.pair(where, g, "size", a.width, a.height, true, kAnyFinite) &&
                  r.pair(where, g, "origin", a.origin_x, a.origin_y, false) && within_picture_limit(r, where, a) &&
                  picture_file_fits(r, where, *path, own_pixels);
        if (!ok) {
            r.refuse("graphic " + id);
            continue;
        }
        // Counts the larger of the two decodings: a PNG of 2000 by 1000 shown at 100 by 50 adds
        // 2,000,000 pixels, not 5,000.
        m.picture_pixels += std::max(a.width * a.height, own_pixels);
        a.path = *path;
        m.graphics[id] = a;
    }
}

// Sounds are checked for place and presence; their contents are not looked at here. A refused
// sound is not remembered, since check_references asks only about graphics and classes.
void read_sounds(Reader& r, const json& doc, Movie& m) {
    if (!doc.contains("sounds")) return;
    if (!doc["sounds"].is_object()) return r.fault("", "\"sounds\" must be an object");
    for (auto& [id, file] : doc["sounds"].items())
        if (auto path = r.asset_path("sound " + id, file)) m.sounds[id] = *path;
}

// The chain stops at the first bad field of the four, but scale is looked at all the same: `ok`
// stands last in those lines so that the call before it runs whatever came earlier. A single
// number serves both axes.
bool read_transform(Reader& r, const std::string& where, const json& k, Transform& t) {
    bool ok = r.number(where, k, "x", t.x) && r.number(where, k, "y", t.y) &&
              r.number(where, k, "rotation", t.rotation) && r.number(where, k, "alpha", t.alpha);
    if (k.contains("scale")) {
        if (k["scale"].is_number()) {
            ok = r.number(where, k, "scale", t.scale_x, kMaxScale) && ok;
            t.scale_y = t.scale_x;
        } else {
            ok = r.pair(where, k, "scale", t.scale_x, t.scale_y, false, kMaxScale) && ok;
        }
    }
    return ok;
}

// Fields left out keep the defaults of TextStyle. The form (fault, false) reports and yields false
// in one expression, so the fields after a bad one are still examined.
bool read_text_style(Reader& r, const std::string& where, const json& k, Placement& p) {
    bool ok = r.number(where, k, "width", p.style.width, kMaxGraphicSide) &&
              r.number(where, k, "height", p.style.height, kMaxGraphicSide) &&
              r.number(where, k, "size", p.style.size, kMaxTextSize);
    if (k.contains("value")) {
        if (k["value"].is_string()) p.text = k["value"].get<std::string>();
        else ok = (r.fault(where, "\"value\" must be a text"), false);
    }
    if (k.contains("color")) {
        auto c = k["color"].is_string() ? parse_color(k["color"].get<std::string>()) : std::nullopt;
        if (c) p.style.color = *c;
        else ok = (r.fault(where, "\"color\" must be #rrggbb or #rrggbbaa"), false);
    }
    if (k.contains("align")) {
        std::string a = k["align"].is_string() ? k["align"].get<std::string>() : "";
        if (a == "left") p.style.align = TextAlign::Left;
        else if (a == "center") p.style.align = TextAlign::Center;
        else if (a == "right") p.style.align = TextAlign::Right;
        else ok = (r.fault(where, "\"align\" must be left, center or right"), false);
    }
    if (k.contains("bold")) {
        if (k["bold"].is_boolean()) p.style.bold = k["bold"].get<bool>();
        else ok = (r.fault(where, "\"bold\" must be true or false"), false);
    }
    // number lets zero and negative values through, so the sign is tested here. A refused field
    // has kept its positive default and is not reported a second time.
    if (p.style.width <= 0 || p.style.height <= 0 || p.style.size <= 0)
        ok = (r.fault(where, "text width, height and size must be positive"), false);
    return ok;
}

// The clip's frame count must be in `cls` already, as the key's frame is held against it. Each
// `return r.fault(...), std::nullopt` reports and gives the key up in one statement.
std::optional<Keyframe> read_key(Reader& r, const std::string& where, const json& k, const ClipClass& cls) {
    if (!k.is_object()) return r.fault(where, "must be an object"), std::nullopt;
    r.unknown_fields(where, k,
                     {"frame", "graphic", "instance", "class", "text", "value", "x", "y", "scale", "rotation", "alpha",
                      "tween", "width", "height", "size", "color", "align", "bold"});
    Keyframe key;
    if (!k.contains("frame") || !k["frame"].is_number_integer())
        return r.fault(where, "\"frame\" must be a whole number"), std::nullopt;
    auto frame = r.whole(where, k["frame"], "\"frame\" must be a whole number", 1, kMaxFrames);
    if (!frame) return std::nullopt;
    key.frame = *frame;
    if (key.frame < 1 || key.frame > cls.frames)
        return r.fault(where, "frame " + std::to_string(key.frame) + " is outside 1 to " + std::to_string(cls.frames)),
               std::nullopt;
    Placement& p = key.placement;
    // Each contains adds 0 or 1. A key with none of the three stays Empty, so its layer places
    // nothing until the next key.
    int kinds = k.contains("graphic") + k.contains("instance") + k.contains("text");
    if (kinds > 1) return r.fault(where, "places more than one of graphic, instance and text"), std::nullopt;
    // Reads k[field] without asking whether it is there, so each caller tests with contains first:
    // on a const object a missing key is undefined behaviour.
    auto text_of = [&](const char* field) -> std::optional<std::string> {
        if (!k[field].is_string() || k[field].get<std::string>().empty())
            return r.fault(where, std::string("\"") + field + "\" must be a name"), std::nullopt;
        return k[field].get<std::string>();
    };
    if (k.contains("graphic")) {
        p.kind = Placement::Kind::Graphic;
        auto g = text_of("graphic");
        if (!g) return std::nullopt;
        p.ref = *g;
    } else if (k.contains("instance")) {
        p.kind = Placement::Kind::Instance;
        auto n = text_of("instance");
        if (!n) return std::nullopt;
        if (!k.contains("class")) return r.fault(where, "instance \"" + *n + "\" has no \"class\""), std::nullopt;
        auto c = text_of("class");
        if (!c) return std::nullopt;
        p.name = *n;
        p.ref = *c;
    } else if (k.contains("text")) {
        p.kind = Placement::Kind::Text;
        auto n = text_of("text");
        if (!n) return std::nullopt;
        p.name = *n;
        if (!read_text_style(r, where, k, p)) return std::nullopt;
    }
    if (!read_transform(r, where, k, p.transform)) return std::nullopt;
    if (k.contains("tween")) {
        if (!k["tween"].is_boolean()) return r.fault(where, "\"tween\" must be true or false"), std::nullopt;
        p.tween = k["tween"].get<bool>();
    }
    return key;
}

// Empty keys never match, so a gap between two equal placements ends the object and the second
// placement starts a new one. Transform, style and initial text may differ between keys of one
// object.
bool same_object(const Placement& a, const Placement& b) {
    return a.kind != Placement::Kind::Empty && a.kind == b.kind && a.ref == b.ref && a.name == b.name;
}

// Layers are appended, so the same function serves a class body and later an extension, whose
// layers land above those already there. A layer with a bad key is dropped whole, but only after
// its other keys have been read for their faults.
void read_layers(Reader& r, const std::string& where, const json& c, ClipClass& cls, int& next_span) {
    if (!c.contains("layers")) return;
    if (!c["layers"].is_array()) return r.fault(where, "\"layers\" must be a list");
    int index = 0;
    for (const json& l : c["layers"]) {
        std::string lw = where + ": layer " + std::to_string(++index);
        if (!l.is_object() || !l.contains("keys") || !l["keys"].is_array()) {
            r.fault(lw, "must be an object with a list \"keys\"");
            continue;
        }
        r.unknown_fields(lw, l, {"name", "keys"});
        Layer layer;
        if (l.contains("name") && l["name"].is_string()) layer.name = l["name"].get<std::string>();
        bool ok = true;
        for (const json& k : l["keys"]) {
            auto key = read_key(r, lw + ": key " + std::to_string(layer.keys.size() + 1), k, cls);
            if (!key) {
                ok = false;
                continue;
            }
            // Strictly rising frames keep the ranges worked out below from being empty or
            // overlapping.
            if (!layer.keys.empty() && key->frame <= layer.keys.back().frame) {
                r.fault(lw, "keys must go forward in frames (frame " + std::to_string(key->frame) + " after " +
                                std::to_string(layer.keys.back().frame) + ")");
                ok = false;
                continue;
            }
            layer.keys.push_back(*key);
        }
        if (!ok) continue;
        for (std::size_t i = 0; i < layer.keys.size(); ++i) {
            Keyframe& key = layer.keys[i];
            // A key lasts until the frame before the next one, the final key until the end of the
            // clip. In a clip of 20 frames, let keys at 1 and 5 place the same object, 9 be empty
            // and 12 place that object again: they end at 4, 8, 11 and 20, with spans 0, 0, 1 and
            // 2 if next_span began at 0.
            key.last = i + 1 < layer.keys.size() ? layer.keys[i + 1].frame - 1 : cls.frames;
            bool continues = i > 0 && same_object(layer.keys[i - 1].placement, key.placement);
            // next_span is one counter for the whole library, so objects in different layers,
            // classes or files do not share an id.
            key.span = continues ? layer.keys[i - 1].span : next_span++;
        }
        cls.layers.push_back(std::move(layer));
    }
}

// Takes "stop", "play" or an object with exactly one known verb; nothing else yields an action.
// Whether a label exists is left to read_actions, which can name the place in its message.
std::optional<FrameAction> read_action(const json& a, int frames) {
    FrameAction act;
    if (a.is_string()) {
        if (a == "stop") act.kind = FrameAction::Kind::Stop;
        else if (a == "play") act.kind = FrameAction::Kind::Play;
        else return std::nullopt;
        return act;
    }
    if (!a.is_object() || a.size() != 1) return std::nullopt;
    auto [verb, target] = *a.items().begin();
    if (verb == "goto_and_stop") act.kind = FrameAction::Kind::GotoAndStop;
    else if (verb == "goto_and_play") act.kind = FrameAction::Kind::GotoAndPlay;
    else return std::nullopt;
    if (target.is_string()) act.label = target.get<std::string>();
    else if (target.is_number_integer()) {
        // Out of range, it keeps 0 and is reported as outside the timeline.
        if (target.is_number_unsigned() ? target.get<std::uint64_t>() <= static_cast<std::uint64_t>(frames)
                                        : target.get<std::int64_t>() >= 1 && target.get<std::int64_t>() <= frames)
            act.frame = target.get<int>();
    } else return std::nullopt;
    return act;
}

// Needs the labels and the frame count already in `cls`. A goto is stored only when its target
// exists, and action_exit relies on that when it looks labels up with at().
void read_actions(Reader& r, const std::string& where, const json& c, ClipClass& cls) {
    if (!c.contains("actions")) return;
    if (!c["actions"].is_object()) return r.fault(where, "\"actions\" must be an object of frame numbers");
    for (auto& [frame_text, list] : c["actions"].items()) {
        int frame = 0;
        try {
            std::size_t used = 0;
            // stoi stops at the first character that does not belong to the number: "12a" gives 12
            // with 2 of 3 characters used, which is turned down. It throws on "a" and on values
            // beyond an int. In each case 0 remains and fails the range test below.
            frame = std::stoi(frame_text, &used);
            if (used != frame_text.size()) frame = 0;
        } catch (...) {
            frame = 0;
        }
        if (frame < 1 || frame > cls.frames) {
            r.fault(where, "action frame \"" + frame_text + "\" is outside 1 to " + std::to_string(cls.frames));
            continue;
        }
        // A single action may stand without a list; wrapped here, both forms take the same path.
        json items = list.is_array() ? list : json::array({list});
        for (const json& a : items) {
            auto act = read_action(a, cls.frames);
            if (!act) {
                r.fault(where,
                        "action at frame " + frame_text +
                            " must be \"stop\", \"play\", {\"goto_and_stop\": target} or {\"goto_and_play\": target}");
                continue;
            }
            // The comparison with GotoAndStop relies on the order of the enum, where both gotos
            // follow Stop and Play. An empty label means a frame number was given; one out of
            // range was left at 0, so the message prints the value as it was written.
            if (!act->label.empty() && !cls.labels.count(act->label))
                r.fault(where, "action at frame " + frame_text + " goes to unknown label \"" + act->label + "\"");
            else if (act->kind >= FrameAction::Kind::GotoAndStop && act->label.empty() &&
                     (act->frame < 1 || act->frame > cls.frames))
                r.fault(where, "action at frame " + frame_text + " goes to frame " + a.begin().value().dump() +
                                   ", outside the timeline");
            else cls.actions[frame].push_back(*act);
        }
    }
}

// The frame that entering `frame` sends the clip on to by its actions, or 0
// when it rests there.
int action_exit(const ClipClass& cls, int frame) {
    auto it = cls.actions.find(frame);
    if (it == cls.actions.end()) return 0;
    // The first goto that leads to another frame decides. Stop, play and a goto to the frame
    // itself do not move the clip, so the search passes over them.
    for (const FrameAction& a : it->second) {
        if (a.kind != FrameAction::Kind::GotoAndStop && a.kind != FrameAction::Kind::GotoAndPlay) continue;
        int target = a.label.empty() ? a.frame : cls.labels.at(a.label);
        if (target != frame) return target;
    }
    return 0;
}

// Goto actions that send a clip round in a circle would never let it rest.
void check_action_loops(Reader& r, const std::string& where, const ClipClass& cls) {
    // Take 3 going to 5, 5 to 8 and 8 to 5. The walk from 3 meets 5 twice and breaks off, as the
    // circle does not pass through 3; without `seen` it would run for ever. The walk from 5 then
    // comes back to its own start and is reported.
    for (auto& [start, list] : cls.actions) {
        std::set<int> seen{start};
        for (int f = action_exit(cls, start); f; f = action_exit(cls, f)) {
            if (f == start) {
                r.fault(where, "the goto actions from frame " + std::to_string(start) + " come back to it without end");
                // Leaving here keeps the same circle from being reported again from each of its
                // other frames.
                return;
            }
            if (!seen.insert(f).second) break;
        }
    }
}

bool read_class_body(Reader& r, const std::string& name, const json& c, Movie& m, int& next_span);

// Turns each early false of the body into a refusal, so that instances of a class left out here
// raise no faults of their own.
void read_class(Reader& r, const std::string& name, const json& c, Movie& m, int& next_span) {
    if (!read_class_body(r, name, c, m, next_span)) r.refuse("class " + name);
}

bool read_class_body(Reader& r, const std::string& name, const json& c, Movie& m, int& next_span) {
    std::string where = "class " + name;
    if (!c.is_object()) return r.fault(where, "must be an object"), false;
    r.unknown_fields(where, c, {"frames", "labels", "actions", "layers"});
    ClipClass cls;
    cls.name = name;
    if (c.contains("frames")) {
        auto frames = r.whole(where, c["frames"], "\"frames\" must be a whole number", 1, kMaxFrames);
        if (!frames) return false;
        cls.frames = *frames;
    }
    if (c.contains("labels")) {
        if (!c["labels"].is_object()) return r.fault(where, "\"labels\" must be an object of label: frame"), false;
        // Frame to label, the reverse of cls.labels: it finds a second label on a frame and names
        // the first one in the message. A bad label is left out without refusing the class.
        std::map<int, std::string> used;
        for (auto& [label, f] : c["labels"].items()) {
            auto at = r.whole(where, f, "label \"" + label + "\" must name a frame", 1, cls.frames);
            if (!at) continue;
            int frame = *at;
            if (used.count(frame)) {
                r.fault(where,
                        "labels \"" + used[frame] + "\" and \"" + label + "\" share frame " + std::to_string(frame));
                continue;
            }
            used[frame] = label;
            cls.labels[label] = frame;
        }
    }
    // The order is needed: actions look up the labels read above, the loop check follows only
    // actions whose targets were found, and both actions and layers use the frame count.
    read_actions(r, where, c, cls);
    check_action_loops(r, where, cls);
    read_layers(r, where, c, cls, next_span);
    m.classes[name] = std::move(cls);
    return true;
}

// The classes a class holds instances of, each once.
std::vector<const ClipClass*> held_classes(const Movie& m, const ClipClass& cls) {
    // A reference to an unknown class is passed over here, because check_references reports it.
    // Without `seen`, a class placed by many keys would be listed once for each of them.
    std::vector<const ClipClass*> out;
    std::set<const ClipClass*> seen;
    for (auto& layer : cls.layers)
        for (auto& key : layer.keys)
            if (key.placement.kind == Placement::Kind::Instance)
                if (const ClipClass* held = m.find_class(key.placement.ref); held && seen.insert(held).second)
                    out.push_back(held);
    return out;
}

// Clips are built child inside parent; a deeper nesting is no art anyone drew
// and would exhaust the stack.
constexpr int kMaxNesting = 200;

// Classes that contain themselves, which would build without end, and
// nestings too deep to build: one walk over the classes, with a stack of its
// own, so that a long chain of classes costs neither time nor stack.
void check_nesting(Reader& r, const Movie& m) {
    // One class on the way down, with the classes it holds and the index of the next one to look
    // at; it does the work of a stack frame in a recursive walk.
    struct Visit {
        const ClipClass* cls;
        std::vector<const ClipClass*> held;
        std::size_t next = 0;
    };
    enum class State { Visiting, Done };
    std::map<const ClipClass*, State> state;
    std::map<const ClipClass*, int> depth;  // levels of clips it builds, itself included
    for (auto& [name, top] : m.classes) {
        if (state.count(&top)) continue;
        std::vector<Visit> stack;
        stack.push_back({&top, held_classes(m, top)});
        state[&top] = State::Visiting;
        while (!stack.empty()) {
            // Not used again after the push below, which may move the stack's entries; the next
            // turn takes a new reference.
            Visit& v = stack.back();
            if (v.next < v.held.size()) {
                const ClipClass* held = v.held[v.next++];
                auto s = state.find(held);
                if (s == state.end()) {
                    state[held] = State::Visiting;
                    stack.push_back({held, held_classes(m, *held)});
                } else if (s->second == State::Visiting) {
                    // A class still being visited lies further down the stack, so the way leads
                    // from it back to itself. Meeting a finished class again is no circle, and its
                    // stored depth is reused.
                    r.fault_in(held->file, "class " + held->name, "contains itself through its instances");
                    return;
                }
                continue;
            }
            // The held classes are all finished by now, so their depths are known. With A holding
            // B and B holding C, C gets 1, B 2 and A 3.
            int d = 1;
            for (const ClipClass* held : v.held) d = std::max(d, depth[held] + 1);
            depth[v.cls] = d;
            state[v.cls] = State::Done;
            if (d > kMaxNesting) {
                r.fault_in(v.cls->file, "class " + v.cls->name,
                           "nests instances " + std::to_string(d) + " levels deep; at most " +
                               std::to_string(kMaxNesting) + " can be built");
                // The walk ends at the first class to pass the limit, since the classes that hold
                // it would only repeat the fault.
                return;
            }
            stack.pop_back();
        }
    }
}

// References between classes and graphics, and classes that contain
// themselves, which would build without end.
void check_references(Reader& r, const Movie& m, const std::set<std::string>& refused) {
    for (auto& [name, cls] : m.classes)
        for (auto& layer : cls.layers)
            for (auto& key : layer.keys) {
                // Empty and text placements refer to nothing outside their class and fall through
                // both tests.
                const Placement& p = key.placement;
                std::string where = "class " + name + ": frame " + std::to_string(key.frame);
                if (p.kind == Placement::Kind::Graphic && !m.graphics.count(p.ref) &&
                    !refused.count("graphic " + p.ref))
                    r.fault_in(cls.file, where, "unknown graphic \"" + p.ref + "\"");
                if (p.kind == Placement::Kind::Instance && !m.classes.count(p.ref) && !refused.count("class " + p.ref))
                    r.fault_in(cls.file, where, "instance \"" + p.name + "\" of unknown class \"" + p.ref + "\"");
            }
    check_nesting(r, m);
}

}  // namespace

// The base class is built before faults_, so the text is joined while the list is still whole;
// only then is the list moved.
MovieError::MovieError(std::vector<std::string> faults)
    : std::runtime_error(join_faults(faults)), faults_(std::move(faults)) {}

// Without dots and separators a name can be neither ".." nor "a/b", only a single folder name. The
// cast is needed because isalnum is undefined for negative values of char.
bool is_plain_movie_name(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

namespace {

// An "extend" entry set aside until all files are read, with the file it came from so that its
// faults are reported there. The body is a copy, since the parsed document of an included file is
// gone by then.
struct Extension {
    std::string file;
    std::string cls;
    json body;
};

// Whenever it returns nothing it has added one line to `faults`, so a caller has only to skip the
// file or give up.
std::optional<json> parse_file(const fs::path& file, const AssetFiles& files, std::vector<std::string>& faults) {
    std::string text, why;
    switch (files.read(file.string(), text, why)) {
        case FileRead::Missing:
            faults.push_back(file.string() + ": cannot be read (no such file)");
            return std::nullopt;
        case FileRead::Unreadable:
            faults.push_back(file.string() + ": cannot be read (" + why + ")");
            return std::nullopt;
        case FileRead::Ok: break;
    }
    try {
        json doc = json::parse(text);
        if (doc.is_object()) return doc;
        faults.push_back(file.string() + ": must be a JSON object");
    } catch (const json::exception& e) {
        faults.push_back(file.string() + ": not valid JSON, " + describe_json_error(e));
    }
    return std::nullopt;
}

// The graphics, sounds and classes of one file of the library. Names must be
// unique across the files; "extend" adds layers to a class of another file.
void read_content(Reader& r, const std::string& file, const json& doc, Movie& m, int& next_span,
                  std::vector<Extension>& extensions) {
    // A Movie of its own lets merge see which names the library already holds. Read straight into
    // `m`, a second definition would overwrite the first unnoticed; this way the first stays and
    // the second is reported.
    Movie part;
    read_graphics(r, doc, part);
    read_sounds(r, doc, part);
    if (doc.contains("classes")) {
        if (!doc["classes"].is_object()) r.fault("", "\"classes\" must be an object of clip classes");
        else
            for (auto& [name, c] : doc["classes"].items()) read_class(r, name, c, part, next_span);
    }
    auto merge = [&](auto& into, auto& from, const char* what) {
        for (auto& [name, v] : from) {
            if (into.count(name)) r.fault(std::string(what) + " " + name, "is defined twice in the library");
            else into.emplace(name, std::move(v));
        }
    };
    // Set before the merge moves the classes out of `part`; faults found later, by
    // check_references or by MovieCode::check, name this file.
    for (auto& [name, cls] : part.classes) cls.file = file;
    m.picture_pixels += part.picture_pixels;
    merge(m.graphics, part.graphics, "graphic");
    merge(m.sounds, part.sounds, "sound");
    merge(m.classes, part.classes, "class");
    if (doc.contains("extend")) {
        if (!doc["extend"].is_object())
            return r.fault("", "\"extend\" must be an object of class: {\"layers\": [...]}");
        for (auto& [name, body] : doc["extend"].items()) extensions.push_back({file, name, body});
    }
}

}  // namespace

// A null `code` reads the art alone. read_movie throws on faults of its own, so the code's needs
// are compared only with art that holds together.
Movie load_movie(const fs::path& dir, const MovieCode* code, const AssetFiles& files) {
    Movie m = read_movie(dir, files);
    if (code) check_code(m, *code);
    return m;
}

void check_code(const Movie& movie, const MovieCode& code) {
    std::vector<std::string> faults = code.check(movie);
    if (!faults.empty()) throw MovieError(faults);
}

// Works on the text of the path without asking the disk: "data/../assets" and "intro" give
// "assets/intro".
fs::path movie_folder(const std::string& assets_dir, const std::string& name) {
    return (fs::path(assets_dir) / name).lexically_normal();
}

// Throws at once only when library.json itself cannot be read as a JSON object. Later faults
// gather and are thrown together at the end, so one run can show many of them.
Movie read_movie(const fs::path& dir, const AssetFiles& files) {
    const fs::path file = dir / "library.json";
    std::vector<std::string> faults;
    auto doc = parse_file(file, files, faults);
    if (!doc) throw MovieError(faults);
    Reader r(dir, file.string(), files);
    std::set<std::string> refused;
    // The Readers of the included files get the same set, so a class refused in one file is known
    // when another file refers to it.
    r.refused = &refused;
    r.unknown_fields("", *doc,
                     {"format", "stage", "frame_rate", "root", "graphics", "sounds", "classes", "include", "extend"});
    // A missing "format" becomes null, which equals no string, and so fails like a wrong one.
    if (doc->value("format", json()) != "hrx-movie/1") r.fault("", "\"format\" must be \"hrx-movie/1\"");

    Movie m;
    m.name = dir.filename().string();
    m.dir = dir.string();
    // What a phone can show and play: a stage of a few pixels takes no tap,
    // and at a frame a minute the menu would never come.
    if (r.pair("", *doc, "stage", m.stage_width, m.stage_height, true, kMaxGraphicSide) &&
        std::min(m.stage_width, m.stage_height) < kMinStageSide)
        r.fault("", "\"stage\" must be at least " + limit_text(kMinStageSide) + " pixels a side");
    // Absent or refused, the rate keeps its default of 12 and passes the range test below, so a
    // bad value is reported once.
    r.number("", *doc, "frame_rate", m.frame_rate);
    if (!(m.frame_rate >= kMinFrameRate && m.frame_rate <= kMaxFrameRate))
        r.fault("", "\"frame_rate\" must be from " + limit_text(kMinFrameRate) + " to " + limit_text(kMaxFrameRate) +
                        " frames a second");
    if (!doc->contains("root") || !(*doc)["root"].is_string()) r.fault("", "\"root\" must name the root class");
    else m.root_class = (*doc)["root"].get<std::string>();

    int next_span = 0;
    std::vector<Extension> extensions;
    read_content(r, file.string(), *doc, m, next_span, extensions);
    // Kept until their faults have been gathered below. back() is called anew each time, because
    // growing the vector may move the Readers.
    std::vector<Reader> parts;
    if (doc->contains("include")) {
        const json& inc = (*doc)["include"];
        if (!inc.is_array()) r.fault("", "\"include\" must be a list of file names");
        else
            for (const json& name : inc) {
                auto path = r.asset_path("include", name);
                if (!path) continue;
                // The part has no Reader yet, so a failure to read or parse it is added to the
                // main file's faults.
                auto part_doc = parse_file(*path, files, r.faults);
                if (!part_doc) continue;
                parts.emplace_back(dir, *path, files);
                parts.back().refused = &refused;
                // "include" is not among the known fields, so an included file that names further
                // files gets a fault: inclusion goes one level deep.
                parts.back().unknown_fields("", *part_doc, {"graphics", "sounds", "classes", "extend"});
                read_content(parts.back(), *path, *part_doc, m, next_span, extensions);
            }
    }
    // Runs after every file has been merged, so a file may extend a class from one listed after
    // it. The span counter goes on from where the files left it.
    for (auto& ext : extensions) {
        Reader er(dir, ext.file, files);
        auto it = m.classes.find(ext.cls);
        if (it == m.classes.end()) er.fault("extend " + ext.cls, "no such class in the library");
        else if (!ext.body.is_object()) er.fault("extend " + ext.cls, "must be an object with \"layers\"");
        else {
            er.unknown_fields("extend " + ext.cls, ext.body, {"layers"});
            read_layers(er, "extend " + ext.cls, ext.body, it->second, next_span);
        }
        parts.push_back(std::move(er));
    }
    // Joined before the checks of the whole movie, so that faults within the files stand ahead of
    // those found in their combination.
    for (auto& p : parts) r.faults.insert(r.faults.end(), p.faults.begin(), p.faults.end());
    if (m.picture_pixels > kMaxMoviePixels)
        r.fault("", "its pictures take " + limit_text(m.picture_pixels / 1e6) +
                        " million pixels decoded; a movie may take at most " + limit_text(kMaxMoviePixels / 1e6));
    if (m.classes.empty()) r.fault("", "the library holds no clip classes");
    // Stays silent when the cause has been reported already: no root named, no classes at all, or
    // a root class that was refused.
    if (!m.root_class.empty() && !m.classes.empty() && !m.find_class(m.root_class) &&
        !refused.count("class " + m.root_class))
        r.fault("", "root class \"" + m.root_class + "\" is not in the library");
    // Comes last because it needs the classes of all files and the layers added by extensions.
    check_references(r, m, refused);
    if (!r.faults.empty()) throw MovieError(r.faults);
    return m;
}

}  // namespace hrx
