#include "game/shell/settings.hpp"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

namespace hrx::game {

bool is_https_web_address(const std::string& text) {
    const std::string scheme = "https://";
    if (text.compare(0, scheme.size(), scheme) != 0) return false;
    std::string rest = text.substr(scheme.size());
    std::size_t host_end = rest.find_first_of("/?#");
    std::string host = rest.substr(0, host_end);
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.back() == '.') return false;
    for (unsigned char c : host)
        if (!std::isalnum(c) && c != '.' && c != '-') return false;
    static const std::string allowed = "-._~:/?#[]@!$&()*+,;=%";
    for (unsigned char c : rest)
        if (!std::isalnum(c) && allowed.find(static_cast<char>(c)) == std::string::npos) return false;
    return true;
}

GameSettings read_game_settings(const std::string& file, std::vector<std::string>& faults) {
    GameSettings out;
    const std::string key = "store_page_url";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        faults.push_back(file + ": cannot be read, so the setting \"" + key + "\" is missing");
        return out;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        faults.push_back(file + ": not valid JSON (" + e.what() + "), so the setting \"" + key + "\" is missing");
        return out;
    }
    if (!doc.is_object() || !doc.contains(key)) {
        faults.push_back(file + ": the setting \"" + key + "\" is missing");
        return out;
    }
    const auto& v = doc[key];
    if (!v.is_string() || !is_https_web_address(v.get<std::string>())) {
        faults.push_back(file + ": the setting \"" + key + "\" must be a web address starting with https://");
        return out;
    }
    out.store_page_url = v.get<std::string>();
    return out;
}

}  // namespace hrx::game
