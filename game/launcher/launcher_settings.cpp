#include "game/launcher/launcher_settings.hpp"

#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>

namespace hrx {

using nlohmann::json;

namespace {

std::string join_lines(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (std::size_t i = 0; i < lines.size(); ++i) out << (i ? "\n" : "") << lines[i];
    return out.str();
}

bool all_of(const std::string& s, const std::function<bool(unsigned char)>& pred) {
    for (unsigned char c : s)
        if (!pred(c)) return false;
    return true;
}

bool is_lower_hex(unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); }
bool is_hex(unsigned char c) { return std::isxdigit(c) != 0; }
bool is_digit(unsigned char c) { return std::isdigit(c) != 0; }

bool is_host(const std::string& host) {
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.back() == '.') return false;
    return all_of(host, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

// The characters of a path, query and fragment, quotes and spaces excluded.
bool is_url_rest(const std::string& rest) {
    static const std::string allowed = "-._~:/?#[]@!$&()*+,;=%";
    return all_of(rest, [](unsigned char c) {
        return std::isalnum(c) || allowed.find(static_cast<char>(c)) != std::string::npos;
    });
}

struct Form {
    const char* key;
    std::string LauncherSettings::*field;
    std::function<bool(const std::string&)> fits;
    const char* description;
};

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
    if (!doc.contains("placeholder_ads")) return;
    const json& p = doc["placeholder_ads"];
    if (!p.is_object()) {
        faults.push_back(file + ": the setting \"placeholder_ads\" must be an object");
        return;
    }
    for (const Choice& c : choices) {
        if (!p.contains(c.key)) continue;
        std::string name = std::string("placeholder_ads.") + c.key;
        std::string value = p[c.key].is_string() ? p[c.key].get<std::string>() : "";
        if (value == c.normal || value == c.failing)
            out.placeholder_ads.*c.flag = value == c.failing;
        else
            faults.push_back(file + ": the setting \"" + name + "\" must be \"" + c.normal + "\" or \"" + c.failing +
                             "\"");
    }
}

}  // namespace

SettingsError::SettingsError(std::vector<std::string> faults)
    : std::runtime_error(join_lines(faults)), faults_(std::move(faults)) {}

bool is_https_address(const std::string& text) {
    static const std::string scheme = "https://";
    if (text.compare(0, scheme.size(), scheme) != 0) return false;
    std::string rest = text.substr(scheme.size());
    std::size_t end = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, end);
    std::string tail = end == std::string::npos ? "" : rest.substr(end);
    std::size_t colon = authority.find(':');
    if (colon != std::string::npos) {
        std::string port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5 || !all_of(port, is_digit) || std::stoi(port) > 65535) return false;
        authority.resize(colon);
    }
    return is_host(authority) && is_url_rest(tail);
}

LauncherSettings parse_launcher_settings(const json& doc, const std::string& file) {
    if (!doc.is_object()) throw SettingsError({file + ": must be a JSON object of settings"});
    LauncherSettings out;
    std::vector<std::string> faults;
    for (const Form& f : forms()) {
        if (!doc.contains(f.key)) {
            faults.push_back(file + ": the setting \"" + f.key + "\" is missing");
            continue;
        }
        const json& v = doc[f.key];
        if (!v.is_string() || !f.fits(v.get<std::string>())) {
            faults.push_back(file + ": the setting \"" + f.key + "\" must be " + f.description);
            continue;
        }
        out.*f.field = v.get<std::string>();
    }
    read_placeholder_behaviour(doc, file, out, faults);
    if (!faults.empty()) throw SettingsError(faults);
    return out;
}

LauncherSettings read_launcher_settings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SettingsError({file.string() + ": cannot be read"});
    json doc;
    try {
        doc = json::parse(in);
    } catch (const json::parse_error& e) {
        // The parser's own message quotes the text around the fault, which may
        // hold an identifier; the position alone is enough to find it.
        throw SettingsError({file.string() + ": not valid JSON (at byte " + std::to_string(e.byte) + ")"});
    }
    return parse_launcher_settings(doc, file.string());
}

}  // namespace hrx
