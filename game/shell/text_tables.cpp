/*
 * Loads the game's translatable texts from one JSON file and checks them against what the scenes
 * use. text_needs merges the wants of the scenes into one list, and read_game_texts takes that
 * list, parses the file and fills one table after another. For a table, TableReader::read runs
 * first and copies the sound entries, then need tests the required keys on the filled table.
 * Faults gather in the caller's vector, so one run names them together; an unreadable file,
 * invalid JSON or a root that is no object ends the load at once.
 */
#include "game/shell/text_tables.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/file_read.hpp"

namespace hrx::game {

using nlohmann::ordered_json;

// A repeated key replaces the text but keeps its first place, so keys_ holds each key once and
// stays in step with texts_.
void TextTable::add(const std::string& key, std::string text) {
    if (!texts_.count(key)) keys_.push_back(key);
    texts_[key] = std::move(text);
}

// A missing key and an empty text look the same here; has() tells them apart. The shared static
// string lets a reference be returned in both cases.
const std::string& TextTable::get(const std::string& key) const {
    static const std::string none;
    auto it = texts_.find(key);
    return it == texts_.end() ? none : it->second;
}

// Gives one line more than there are newlines: "a\nb\n" gives "a", "b" and "", and an empty text
// gives one empty line. The result is never empty.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // After a closing newline `start` equals the text's size, which substr accepts and answers
    // with an empty string.
    lines.push_back(text.substr(start));
    return lines;
}

const std::vector<std::string>& ui_keys() {
    static const std::vector<std::string> keys = {"game_title",
                                                  "new_game",
                                                  "load_game",
                                                  "how_to_play",
                                                  "more_games",
                                                  "intro1",
                                                  "intro2",
                                                  "intro3",
                                                  "intro4",
                                                  "intro5",
                                                  "intro6",
                                                  "intro7",
                                                  "intro8",
                                                  "how_to_play_text",
                                                  "tap_to_continue",
                                                  "hint_main_menu",
                                                  "hint_back_to_game",
                                                  "lose_title",
                                                  "retry",
                                                  "win_title",
                                                  "next_scene",
                                                  "last_message_1",
                                                  "last_message_2",
                                                  "last_message_3",
                                                  "ending_missing",
                                                  "back_to_menu",
                                                  "inventory_title",
                                                  "inventory_empty_slot",
                                                  "pickup_title",
                                                  "close",
                                                  "ok",
                                                  "save_unreadable",
                                                  "save_failed",
                                                  "language_name",
                                                  "no_browser"};
    return keys;
}

namespace {

// How many lines an entry may have.
struct LineRule {
    // Both ends are included. An empty text counts as one line, so a minimum of 1 does not refuse
    // it.
    int min;
    int max;
};

LineRule exactly(int lines) { return {lines, lines}; }
// A count of 0 in the key means that none was given, so the table's own rule applies.
LineRule or_default(const TextKey& k, LineRule fallback) { return k.lines ? exactly(k.lines) : fallback; }
// The same reading of 0 for objectives and hints: 0 allows one to three lines, 2 demands exactly
// two.
LineRule lines(int n) { return n ? exactly(n) : LineRule{1, 3}; }

// Six characters starting with "intro" fit "intro1" to "intro8"; a key like "intro10" has seven
// and would get the loose rule of the other ui texts.
bool is_intro_page(const std::string& key) { return key.size() == 6 && key.rfind("intro", 0) == 0; }

// Holds references only, so the file name, document and fault list must outlive it. Call need for
// a table only after read has succeeded on it.
struct TableReader {
    const std::string& file;
    const ordered_json& doc;
    std::vector<std::string>& faults;

    // Every entry of the table that is a text, in the file's order.
    const ordered_json* read(const std::string& name, TextTable& out) {
        // contains must come first: on a const document, operator[] with an absent key is
        // undefined behaviour.
        if (!doc.contains(name) || !doc[name].is_object()) {
            faults.push_back(file + ": \"" + name + "\" is missing or is not an object of key: text");
            // Null tells the caller to skip the key checks, so an absent table gives one fault
            // instead of one for every key.
            return nullptr;
        }
        const ordered_json& t = doc[name];
        for (auto& [key, value] : t.items()) {
            if (!value.is_string()) faults.push_back(file + ": " + name + " \"" + key + "\" must be a text");
            else if (value.get_ref<const std::string&>().size() > kMaxTextBytes)
                faults.push_back(file + ": " + name + " \"" + key + "\" is longer than " +
                                 std::to_string(kMaxTextBytes) + " bytes");
            else out.add(key, value.get<std::string>());
        }
        // Refused entries do not make the read fail; the pointer only says that the table itself
        // was there.
        return &t;
    }

    // A needed key: present and of the right length.
    void need(const std::string& name, const TextTable& table, const std::string& key, LineRule rule) {
        auto where = file + ": " + name + " \"" + key + "\"";
        if (!table.has(key)) {
            // A key in the document but not in the table was refused by read, which has already
            // named it, so no second fault is added.
            if (!doc[name].contains(key)) faults.push_back(where + " is missing");
            return;
        }
        int lines = static_cast<int>(split_lines(table.get(key)).size());
        if (lines < rule.min || lines > rule.max) {
            // The wording follows the rule: {2, 2} gives "2", {1, 2} gives "1 or 2" and {1, 3}
            // gives "1 to 3".
            std::string want = rule.min == rule.max
                                   ? std::to_string(rule.min)
                                   : std::to_string(rule.min) + (rule.max == rule.min + 1 ? " or " : " to ") +
                                         std::to_string(rule.max);
            faults.push_back(where + " has " + std::to_string(lines) + " lines, it must have " + want);
        }
    }
};

}  // namespace

// Keeps the order of first use, which is also the order in which missing keys are later reported.
TextNeeds text_needs(const std::vector<SceneEntry>& scenes) {
    TextNeeds needs;
    needs.items.push_back("empty");
    // Compares keys alone: when two scenes name the same key with different line counts, the first
    // scene's count is the one checked.
    auto add_key = [](std::vector<TextKey>& to, const TextKey& k) {
        for (auto& have : to)
            if (have.key == k.key) return;
        to.push_back(k);
    };
    for (const SceneEntry& s : scenes) {
        for (auto& k : s.texts.dialogue) add_key(needs.dialogue, k);
        for (auto& k : s.texts.instructions) add_key(needs.instructions, k);
        for (auto& i : s.texts.items)
            if (std::find(needs.items.begin(), needs.items.end(), i) == needs.items.end()) needs.items.push_back(i);
        for (auto& c : s.texts.lose_causes)
            if (std::find(needs.lose_causes.begin(), needs.lose_causes.end(), c) == needs.lose_causes.end())
                needs.lose_causes.push_back(c);
        for (auto& m : s.texts.messages)
            if (std::find(needs.messages.begin(), needs.messages.end(), m) == needs.messages.end())
                needs.messages.push_back(m);
        // Scenes are added without a search for duplicates; a count of 0 passes through and is
        // read later as "not given".
        needs.scenes.push_back({s.id, s.texts.objective_lines, s.texts.hint_lines});
    }
    return needs;
}

GameTexts read_game_texts(const std::string& file, const TextNeeds& needs, std::vector<std::string>& faults,
                          const AssetFiles& files) {
    GameTexts out;
    std::string text, why;
    FileRead read = files.read(file, text, why);
    if (read != FileRead::Ok) {
        faults.push_back(file + ": cannot be read (" + (read == FileRead::Missing ? "no such file" : why) + ")");
        return out;
    }
    // The ordered kind of JSON keeps entries as the file lists them; the plain kind would sort
    // them by key, and TextTable::keys() with them.
    ordered_json doc;
    try {
        doc = ordered_json::parse(text);
    } catch (const ordered_json::exception& e) {
        faults.push_back(file + ": not valid JSON, " + describe_json_error(e));
        return out;
    }
    if (!doc.is_object()) {
        faults.push_back(file + ": must be a JSON object");
        return out;
    }
    TableReader r{file, doc, faults};
    if (r.read("dialogue_array", out.dialogue_array))
        for (auto& k : needs.dialogue) r.need("dialogue_array", out.dialogue_array, k.key, or_default(k, {1, 2}));
    if (r.read("inventory_item_info", out.inventory_item_info))
        for (auto& i : needs.items) r.need("inventory_item_info", out.inventory_item_info, i, exactly(1));
    // These three tables are read before the loop so that it can check them scene by scene; each
    // flag silences the checks of a table that could not be read.
    bool titles = r.read("scene_title_array", out.scene_title_array);
    bool objectives = r.read("scene_objectives_array", out.scene_objectives_array);
    bool hints = r.read("hints_array", out.hints_array);
    for (auto& s : needs.scenes) {
        if (titles) r.need("scene_title_array", out.scene_title_array, s.id, exactly(1));
        if (objectives) r.need("scene_objectives_array", out.scene_objectives_array, s.id, lines(s.objective_lines));
        if (hints) r.need("hints_array", out.hints_array, s.id, lines(s.hint_lines));
    }
    if (r.read("instructions_array", out.instructions_array))
        for (auto& k : needs.instructions)
            r.need("instructions_array", out.instructions_array, k.key, or_default(k, exactly(2)));
    // Older text files have no causes; a game that loses with none needs none.
    if ((!needs.lose_causes.empty() || doc.contains("lose_cause_array")) &&
        r.read("lose_cause_array", out.lose_cause_array))
        for (auto& c : needs.lose_causes) r.need("lose_cause_array", out.lose_cause_array, c, exactly(1));
    // As with the causes, an absent table is a fault only when some scene needs a message, but one
    // that is present is read and checked for malformed entries even if none does.
    if ((!needs.messages.empty() || doc.contains("message_array")) && r.read("message_array", out.message_array))
        for (auto& m : needs.messages) r.need("message_array", out.message_array, m, exactly(1));
    // The English table has none: the art's own words are English.
    if (doc.contains("art_texts")) r.read("art_texts", out.art_texts);
    // Intro pages are held to the caption's fields, while other ui texts, such as the long
    // how-to-play text, may run to 1000 lines.
    if (r.read("ui", out.ui))
        for (auto& k : ui_keys())
            r.need("ui", out.ui, k, is_intro_page(k) ? LineRule{1, kIntroCaptionLines} : LineRule{1, 1000});
    return out;
}

}  // namespace hrx::game
