/*
 * Turns the settings file into a LauncherSettings or throws one SettingsError carrying the faults
 * found. read_launcher_settings reads and parses the file; parse_launcher_settings then holds each
 * required value against the table in forms() and lets read_placeholder_behaviour take the
 * optional answers of the placeholder ads. Faults in the values are gathered rather than thrown
 * one by one, and settings are returned only when there are none.
 */
#include "game/launcher/launcher_settings.hpp"

#include <cctype>
#include <functional>
#include <sstream>

#include "engine/file_read.hpp"
#include "game/settings_syntax.hpp"
#include "game/web_address.hpp"

namespace hrx {

using nlohmann::json;

namespace {

std::string join_lines(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (std::size_t i = 0; i < lines.size(); ++i) out << (i ? "\n" : "") << lines[i];
    return out.str();
}

// True for an empty string, so the forms below test the length as well.
bool all_of(const std::string& s, const std::function<bool(unsigned char)>& pred) {
    for (unsigned char c : s)
        if (!pred(c)) return false;
    return true;
}

// Unlike is_hex it refuses capitals: 'b' fits, 'B' does not.
bool is_lower_hex(unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); }
bool is_hex(unsigned char c) { return std::isxdigit(c) != 0; }
bool is_digit(unsigned char c) { return std::isdigit(c) != 0; }

// One required setting: its key in the file, the member it fills, the test its text must pass and
// the words that tell the form in a fault. A new row in forms() is enough to have a text setting
// read and checked.
struct Form {
    const char* key;
    std::string LauncherSettings::*field;
    std::function<bool(const std::string&)> fits;
    const char* description;
};

// Built on the first call and shared afterwards. Length and characters are tested together:
// "12345" fits a zone, "1234" and "12a45" do not.
const std::vector<Form>& forms() {
    static const std::vector<Form> table = {
        {"store_page_url", &LauncherSettings::store_page_url, is_https_address, "a web address starting with https://"},
        {"walkthrough_video_url", &LauncherSettings::walkthrough_video_url, is_https_address,
         "a web address starting with https://"},
        {"banner_ad_unit_id", &LauncherSettings::banner_ad_unit_id,
         [](const std::string& s) { return s.size() == 15 && all_of(s, is_lower_hex); },
         "15 characters, digits and the letters a to f"},
        {"popup_app_id", &LauncherSettings::popup_app_id,
         [](const std::string& s) { return s.size() == 24 && all_of(s, is_hex); }, "24 hexadecimal digits"},
        {"fullscreen_zone", &LauncherSettings::fullscreen_zone,
         [](const std::string& s) { return s.size() == 5 && all_of(s, is_digit); }, "five decimal digits"},
        {"banner_zone", &LauncherSettings::banner_zone,
         [](const std::string& s) { return s.size() == 5 && all_of(s, is_digit); }, "five decimal digits"},
        {"alert_zone", &LauncherSettings::alert_zone,
         [](const std::string& s) { return s.size() == 5 && all_of(s, is_digit); }, "five decimal digits"},
    };
    return table;
}

// An optional setting with two allowed answers; the flag becomes true for `failing` and false for
// `normal`.
struct Choice {
    const char* key;
    bool PlaceholderAdBehaviour::*flag;
    const char* normal;
    const char* failing;
};

void read_placeholder_behaviour(const json& doc, const std::string& file, LauncherSettings& out,
                                std::vector<std::string>& faults) {
    static const std::vector<Choice> choices = {
        {"fullscreen", &PlaceholderAdBehaviour::fullscreen_fails, "show", "error"},
        {"alert", &PlaceholderAdBehaviour::alert_fails, "show", "error"},
        {"zone_banner", &PlaceholderAdBehaviour::banner_never_added, "show", "never_added"},
    };
    // The whole object, or any key in it, may be left out; the flags concerned then keep their
    // false defaults.
    if (!doc.contains("placeholder_ads")) return;
    const json& p = doc["placeholder_ads"];
    if (!p.is_object()) {
        faults.push_back(file + ": the setting \"placeholder_ads\" must be an object");
        return;
    }
    for (const Choice& c : choices) {
        if (!p.contains(c.key)) continue;
        std::string name = std::string("placeholder_ads.") + c.key;
        // A value that is no string becomes an empty text, which matches neither answer and so is
        // told as a fault.
        std::string value = p[c.key].is_string() ? p[c.key].get<std::string>() : "";
        if (value == c.normal || value == c.failing) out.placeholder_ads.*c.flag = value == c.failing;
        else
            faults.push_back(file + ": the setting \"" + name + "\" must be \"" + c.normal + "\" or \"" + c.failing +
                             "\"");
    }
}

}  // namespace

// The base class is initialised first, so the lines are joined for what() before the list is moved
// into faults_.
SettingsError::SettingsError(std::vector<std::string> faults)
    : std::runtime_error(join_lines(faults)), faults_(std::move(faults)) {}

LauncherSettings parse_launcher_settings(const json& doc, const std::string& file) {
    if (!doc.is_object()) throw SettingsError({file + ": must be a JSON object of settings"});
    LauncherSettings out;
    std::vector<std::string> faults;
    for (const Form& f : forms()) {
        if (!doc.contains(f.key)) {
            faults.push_back(file + ": the setting \"" + f.key + "\" is missing");
            continue;
        }
        // The test for the key above must come first: reading a missing key of a const json object
        // with [] is undefined.
        const json& v = doc[f.key];
        if (!v.is_string() || !f.fits(v.get<std::string>())) {
            faults.push_back(file + ": the setting \"" + f.key + "\" must be " + f.description);
            continue;
        }
        out.*f.field = v.get<std::string>();
    }
    read_placeholder_behaviour(doc, file, out, faults);
    // Thrown only after the whole document is read, so a file with three bad settings has all
    // three told at once.
    if (!faults.empty()) throw SettingsError(faults);
    return out;
}

LauncherSettings read_launcher_settings(const std::filesystem::path& file) {
    std::string text, why;
    switch (read_file(file, text, why)) {
        case FileRead::Missing: throw SettingsError({file.string() + ": cannot be read (no such file)"});
        case FileRead::Unreadable: throw SettingsError({file.string() + ": cannot be read (" + why + ")"});
        case FileRead::Ok: break;
    }
    json doc;
    try {
        // Broken syntax makes parse throw its own type; it is turned into a SettingsError, so that
        // callers handle one kind of failure.
        doc = json::parse(text);
    } catch (const json::exception& e) {
        throw SettingsError({file.string() + ": " + settings_syntax_fault(e)});
    }
    return parse_launcher_settings(doc, file.string());
}

}  // namespace hrx
