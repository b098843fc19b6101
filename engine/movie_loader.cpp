#include "engine/movie_loader.hpp"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace hrx {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

std::string join_faults(const std::vector<std::string>& faults) {
    std::ostringstream out;
    for (std::size_t i = 0; i < faults.size(); ++i) out << (i ? "\n" : "") << faults[i];
    return out.str();
}

class Reader {
  public:
    Reader(fs::path dir, std::string file) : dir_(std::move(dir)), file_(std::move(file)) {}

    void fault(const std::string& where, const std::string& what) { fault_in(file_, where, what); }
    void fault_in(const std::string& file, const std::string& where, const std::string& what) {
        faults.push_back(file + ": " + where + (where.empty() ? "" : ": ") + what);
    }

    // A file named by the library: relative, inside the movie folder, present.
    std::optional<std::string> asset_path(const std::string& where, const json& v) {
        if (!v.is_string() || v.get<std::string>().empty()) {
            fault(where, "\"file\" must be a relative file name");
            return std::nullopt;
        }
        fs::path rel(v.get<std::string>());
        bool escapes = rel.is_absolute();
        for (auto& part : rel)
            if (part == "..") escapes = true;
        if (escapes) {
            fault(where, "file \"" + rel.string() + "\" lies outside the movie folder");
            return std::nullopt;
        }
        fs::path full = dir_ / rel;
        std::error_code ec;
        if (!fs::is_regular_file(full, ec)) {
            fault(where, "file \"" + rel.string() + "\" not found");
            return std::nullopt;
        }
        return full.string();
    }

    bool number(const std::string& where, const json& obj, const char* key, double& out) {
        if (!obj.contains(key)) return true;
        if (!obj[key].is_number()) {
            fault(where, std::string("\"") + key + "\" must be a number");
            return false;
        }
        out = obj[key].get<double>();
        return true;
    }

    bool pair(const std::string& where, const json& obj, const char* key, double& a, double& b, bool positive) {
        if (!obj.contains(key)) return true;
        const json& v = obj[key];
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() ||
            (positive && (v[0].get<double>() <= 0 || v[1].get<double>() <= 0))) {
            fault(where, std::string("\"") + key + "\" must be two " + (positive ? "positive " : "") + "numbers");
            return false;
        }
        a = v[0].get<double>();
        b = v[1].get<double>();
        return true;
    }

    void unknown_fields(const std::string& where, const json& obj, std::initializer_list<const char*> known) {
        for (auto& [k, v] : obj.items()) {
            bool ok = false;
            for (const char* name : known) ok = ok || k == name;
            if (!ok) fault(where, "unknown field \"" + k + "\"");
        }
    }

    std::vector<std::string> faults;
    // Graphics and classes that the library declares but that were refused
    // for a fault already reported; references to them are not faults again.
    std::set<std::string>* refused = nullptr;
    void refuse(const std::string& name) {
        if (refused) refused->insert(name);
    }

  private:
    fs::path dir_;
    std::string file_;
};

std::optional<std::uint32_t> parse_color(const std::string& s) {
    if (s.size() != 7 && s.size() != 9) return std::nullopt;
    if (s[0] != '#') return std::nullopt;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    std::uint32_t v = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    return s.size() == 7 ? (v << 8) | 0xffu : v;
}

// The hit shape is decoded at the graphic's size; a mistyped size must not
// ask for gigabytes.
constexpr double kMaxGraphicSide = 8192;

bool within_picture_limit(Reader& r, const std::string& where, const GraphicAsset& a) {
    if (a.width <= kMaxGraphicSide && a.height <= kMaxGraphicSide) return true;
    r.fault(where, "\"size\" must be at most 8192 stage pixels a side");
    return false;
}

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
        auto path = r.asset_path(where, g.value("file", json()));
        if (!g.contains("size")) r.fault(where, "\"size\" is missing");
        bool ok = path && g.contains("size") && r.pair(where, g, "size", a.width, a.height, true) &&
                  r.pair(where, g, "origin", a.origin_x, a.origin_y, false) && within_picture_limit(r, where, a);
        if (!ok) {
            r.refuse("graphic " + id);
            continue;
        }
        a.path = *path;
        m.graphics[id] = a;
    }
}

void read_sounds(Reader& r, const json& doc, Movie& m) {
    if (!doc.contains("sounds")) return;
    if (!doc["sounds"].is_object()) return r.fault("", "\"sounds\" must be an object");
    for (auto& [id, file] : doc["sounds"].items())
        if (auto path = r.asset_path("sound " + id, file)) m.sounds[id] = *path;
}

bool read_transform(Reader& r, const std::string& where, const json& k, Transform& t) {
    bool ok = r.number(where, k, "x", t.x) && r.number(where, k, "y", t.y) &&
              r.number(where, k, "rotation", t.rotation) && r.number(where, k, "alpha", t.alpha);
    if (k.contains("scale")) {
        if (k["scale"].is_number()) {
            t.scale_x = t.scale_y = k["scale"].get<double>();
        } else {
            ok = r.pair(where, k, "scale", t.scale_x, t.scale_y, false) && ok;
        }
    }
    return ok;
}

bool read_text_style(Reader& r, const std::string& where, const json& k, Placement& p) {
    bool ok = r.number(where, k, "width", p.style.width) && r.number(where, k, "height", p.style.height) &&
              r.number(where, k, "size", p.style.size);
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
    if (p.style.width <= 0 || p.style.height <= 0 || p.style.size <= 0)
        ok = (r.fault(where, "text width, height and size must be positive"), false);
    return ok;
}

std::optional<Keyframe> read_key(Reader& r, const std::string& where, const json& k, const ClipClass& cls) {
    if (!k.is_object()) return r.fault(where, "must be an object"), std::nullopt;
    r.unknown_fields(where, k,
                     {"frame", "graphic", "instance", "class", "text", "value", "x", "y", "scale", "rotation",
                      "alpha", "tween", "width", "height", "size", "color", "align", "bold"});
    Keyframe key;
    if (!k.contains("frame") || !k["frame"].is_number_integer())
        return r.fault(where, "\"frame\" must be a whole number"), std::nullopt;
    key.frame = k["frame"].get<int>();
    if (key.frame < 1 || key.frame > cls.frames)
        return r.fault(where, "frame " + std::to_string(key.frame) + " is outside 1 to " + std::to_string(cls.frames)),
               std::nullopt;
    Placement& p = key.placement;
    int kinds = k.contains("graphic") + k.contains("instance") + k.contains("text");
    if (kinds > 1) return r.fault(where, "places more than one of graphic, instance and text"), std::nullopt;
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

bool same_object(const Placement& a, const Placement& b) {
    return a.kind != Placement::Kind::Empty && a.kind == b.kind && a.ref == b.ref && a.name == b.name;
}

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
            key.last = i + 1 < layer.keys.size() ? layer.keys[i + 1].frame - 1 : cls.frames;
            bool continues = i > 0 && same_object(layer.keys[i - 1].placement, key.placement);
            key.span = continues ? layer.keys[i - 1].span : next_span++;
        }
        cls.layers.push_back(std::move(layer));
    }
}

std::optional<FrameAction> read_action(const json& a) {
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
    else if (target.is_number_integer()) act.frame = target.get<int>();
    else return std::nullopt;
    return act;
}

void read_actions(Reader& r, const std::string& where, const json& c, ClipClass& cls) {
    if (!c.contains("actions")) return;
    if (!c["actions"].is_object()) return r.fault(where, "\"actions\" must be an object of frame numbers");
    for (auto& [frame_text, list] : c["actions"].items()) {
        int frame = 0;
        try {
            std::size_t used = 0;
            frame = std::stoi(frame_text, &used);
            if (used != frame_text.size()) frame = 0;
        } catch (...) {
            frame = 0;
        }
        if (frame < 1 || frame > cls.frames) {
            r.fault(where, "action frame \"" + frame_text + "\" is outside 1 to " + std::to_string(cls.frames));
            continue;
        }
        json items = list.is_array() ? list : json::array({list});
        for (const json& a : items) {
            auto act = read_action(a);
            if (!act) {
                r.fault(where, "action at frame " + frame_text +
                                   " must be \"stop\", \"play\", {\"goto_and_stop\": target} or {\"goto_and_play\": target}");
                continue;
            }
            if (!act->label.empty() && !cls.labels.count(act->label))
                r.fault(where, "action at frame " + frame_text + " goes to unknown label \"" + act->label + "\"");
            else if (act->kind >= FrameAction::Kind::GotoAndStop && act->label.empty() &&
                     (act->frame < 1 || act->frame > cls.frames))
                r.fault(where, "action at frame " + frame_text + " goes to frame " + std::to_string(act->frame) +
                                   ", outside the timeline");
            else
                cls.actions[frame].push_back(*act);
        }
    }
}

// The frame that entering `frame` sends the clip on to by its actions, or 0
// when it rests there.
int action_exit(const ClipClass& cls, int frame) {
    auto it = cls.actions.find(frame);
    if (it == cls.actions.end()) return 0;
    for (const FrameAction& a : it->second) {
        if (a.kind != FrameAction::Kind::GotoAndStop && a.kind != FrameAction::Kind::GotoAndPlay) continue;
        int target = a.label.empty() ? a.frame : cls.labels.at(a.label);
        if (target != frame) return target;
    }
    return 0;
}

// Goto actions that send a clip round in a circle would never let it rest.
void check_action_loops(Reader& r, const std::string& where, const ClipClass& cls) {
    for (auto& [start, list] : cls.actions) {
        std::set<int> seen{start};
        for (int f = action_exit(cls, start); f; f = action_exit(cls, f)) {
            if (f == start) {
                r.fault(where, "the goto actions from frame " + std::to_string(start) + " come back to it without end");
                return;
            }
            if (!seen.insert(f).second) break;
        }
    }
}

bool read_class_body(Reader& r, const std::string& name, const json& c, Movie& m, int& next_span);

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
        if (!c["frames"].is_number_integer() || c["frames"].get<int>() < 1)
            return r.fault(where, "\"frames\" must be a whole number from 1"), false;
        cls.frames = c["frames"].get<int>();
    }
    if (c.contains("labels")) {
        if (!c["labels"].is_object()) return r.fault(where, "\"labels\" must be an object of label: frame"), false;
        std::map<int, std::string> used;
        for (auto& [label, f] : c["labels"].items()) {
            if (!f.is_number_integer() || f.get<int>() < 1 || f.get<int>() > cls.frames) {
                r.fault(where, "label \"" + label + "\" must name a frame from 1 to " + std::to_string(cls.frames));
                continue;
            }
            int frame = f.get<int>();
            if (used.count(frame)) {
                r.fault(where, "labels \"" + used[frame] + "\" and \"" + label + "\" share frame " + std::to_string(frame));
                continue;
            }
            used[frame] = label;
            cls.labels[label] = frame;
        }
    }
    read_actions(r, where, c, cls);
    check_action_loops(r, where, cls);
    read_layers(r, where, c, cls, next_span);
    m.classes[name] = std::move(cls);
    return true;
}

// References between classes and graphics, and classes that contain
// themselves, which would build without end.
void check_references(Reader& r, const Movie& m, const std::set<std::string>& refused) {
    for (auto& [name, cls] : m.classes)
        for (auto& layer : cls.layers)
            for (auto& key : layer.keys) {
                const Placement& p = key.placement;
                std::string where = "class " + name + ": frame " + std::to_string(key.frame);
                if (p.kind == Placement::Kind::Graphic && !m.graphics.count(p.ref) && !refused.count("graphic " + p.ref))
                    r.fault_in(cls.file, where, "unknown graphic \"" + p.ref + "\"");
                if (p.kind == Placement::Kind::Instance && !m.classes.count(p.ref) && !refused.count("class " + p.ref))
                    r.fault_in(cls.file, where, "instance \"" + p.name + "\" of unknown class \"" + p.ref + "\"");
            }
    std::map<std::string, int> state;  // 1: visiting, 2: done
    std::function<bool(const std::string&)> cyclic = [&](const std::string& name) {
        int& s = state[name];
        if (s == 1) return true;
        if (s == 2) return false;
        s = 1;
        const ClipClass* cls = m.find_class(name);
        if (cls)
            for (auto& layer : cls->layers)
                for (auto& key : layer.keys)
                    if (key.placement.kind == Placement::Kind::Instance && cyclic(key.placement.ref)) {
                        state[name] = 2;
                        return true;
                    }
        state[name] = 2;
        return false;
    };
    for (auto& [name, cls] : m.classes) {
        state.clear();
        if (cyclic(name)) {
            r.fault_in(cls.file, "class " + name, "contains itself through its instances");
            return;
        }
    }
}

}  // namespace

MovieError::MovieError(std::vector<std::string> faults) : std::runtime_error(join_faults(faults)), faults_(std::move(faults)) {}

bool is_plain_movie_name(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

namespace {

struct Extension {
    std::string file;
    std::string cls;
    json body;
};

std::optional<json> parse_file(const fs::path& file, std::vector<std::string>& faults) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        faults.push_back(file.string() + ": cannot be read");
        return std::nullopt;
    }
    try {
        json doc = json::parse(in);
        if (doc.is_object()) return doc;
        faults.push_back(file.string() + ": must be a JSON object");
    } catch (const json::parse_error& e) {
        faults.push_back(file.string() + ": not valid JSON, " + std::string(e.what()));
    }
    return std::nullopt;
}

// The graphics, sounds and classes of one file of the library. Names must be
// unique across the files; "extend" adds layers to a class of another file.
void read_content(Reader& r, const std::string& file, const json& doc, Movie& m, int& next_span,
                  std::vector<Extension>& extensions) {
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
    for (auto& [name, cls] : part.classes) cls.file = file;
    merge(m.graphics, part.graphics, "graphic");
    merge(m.sounds, part.sounds, "sound");
    merge(m.classes, part.classes, "class");
    if (doc.contains("extend")) {
        if (!doc["extend"].is_object()) return r.fault("", "\"extend\" must be an object of class: {\"layers\": [...]}");
        for (auto& [name, body] : doc["extend"].items()) extensions.push_back({file, name, body});
    }
}

}  // namespace

Movie load_movie(const fs::path& dir, const MovieCode* code) {
    const fs::path file = dir / "library.json";
    std::vector<std::string> faults;
    auto doc = parse_file(file, faults);
    if (!doc) throw MovieError(faults);
    Reader r(dir, file.string());
    std::set<std::string> refused;
    r.refused = &refused;
    r.unknown_fields("", *doc,
                     {"format", "stage", "frame_rate", "root", "graphics", "sounds", "classes", "include", "extend"});
    if (doc->value("format", json()) != "hrx-movie/1") r.fault("", "\"format\" must be \"hrx-movie/1\"");

    Movie m;
    m.name = dir.filename().string();
    m.dir = dir.string();
    r.pair("", *doc, "stage", m.stage_width, m.stage_height, true);
    r.number("", *doc, "frame_rate", m.frame_rate);
    if (m.frame_rate <= 0) r.fault("", "\"frame_rate\" must be positive");
    if (!doc->contains("root") || !(*doc)["root"].is_string()) r.fault("", "\"root\" must name the root class");
    else m.root_class = (*doc)["root"].get<std::string>();

    int next_span = 0;
    std::vector<Extension> extensions;
    read_content(r, file.string(), *doc, m, next_span, extensions);
    std::vector<Reader> parts;
    if (doc->contains("include")) {
        const json& inc = (*doc)["include"];
        if (!inc.is_array()) r.fault("", "\"include\" must be a list of file names");
        else
            for (const json& name : inc) {
                auto path = r.asset_path("include", name);
                if (!path) continue;
                auto part_doc = parse_file(*path, r.faults);
                if (!part_doc) continue;
                parts.emplace_back(dir, *path);
                parts.back().refused = &refused;
                parts.back().unknown_fields("", *part_doc, {"graphics", "sounds", "classes", "extend"});
                read_content(parts.back(), *path, *part_doc, m, next_span, extensions);
            }
    }
    for (auto& ext : extensions) {
        Reader er(dir, ext.file);
        auto it = m.classes.find(ext.cls);
        if (it == m.classes.end()) er.fault("extend " + ext.cls, "no such class in the library");
        else if (!ext.body.is_object()) er.fault("extend " + ext.cls, "must be an object with \"layers\"");
        else {
            er.unknown_fields("extend " + ext.cls, ext.body, {"layers"});
            read_layers(er, "extend " + ext.cls, ext.body, it->second, next_span);
        }
        parts.push_back(std::move(er));
    }
    for (auto& p : parts) r.faults.insert(r.faults.end(), p.faults.begin(), p.faults.end());
    if (m.classes.empty()) r.fault("", "the library holds no clip classes");
    if (!m.root_class.empty() && !m.classes.empty() && !m.find_class(m.root_class) &&
        !refused.count("class " + m.root_class))
        r.fault("", "root class \"" + m.root_class + "\" is not in the library");
    check_references(r, m, refused);
    if (code && r.faults.empty())
        for (auto& f : code->check(m)) r.faults.push_back(f);
    if (!r.faults.empty()) throw MovieError(r.faults);
    return m;
}

}  // namespace hrx
