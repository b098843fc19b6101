/*
 * Reads the store_page_url setting from a JSON file through the given AssetFiles. Reading,
 * parsing, finding the key and checking its value follow in turn, and the first to fail adds one
 * fault and returns with the field unset.
 */
#include "game/shell/settings.hpp"

#include <nlohmann/json.hpp>

#include "engine/file_read.hpp"
#include "game/settings_syntax.hpp"
#include "game/web_address.hpp"

namespace hrx::game {

GameSettings read_game_settings(const std::string& file, std::vector<std::string>& faults, const AssetFiles& files) {
    GameSettings out;
    const std::string key = "store_page_url";
    std::string text, why;
    FileRead r = files.read(file, text, why);
    if (r != FileRead::Ok) {
        faults.push_back(file + ": cannot be read (" + (r == FileRead::Missing ? "no such file" : why) +
                         "), so the setting \"" + key + "\" is missing");
        return out;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        faults.push_back(file + ": " + settings_syntax_fault(e) + ", so the setting \"" + key + "\" is missing");
        return out;
    }
    // The object test guards doc[key] below, which is outside the try and would throw for a
    // document such as [1].
    if (!doc.is_object() || !doc.contains(key)) {
        faults.push_back(file + ": the setting \"" + key + "\" is missing");
        return out;
    }
    const auto& v = doc[key];
    // is_string comes first because get<std::string>() throws on a number or null.
    if (!v.is_string() || !is_https_address(v.get<std::string>())) {
        faults.push_back(file + ": the setting \"" + key + "\" must be a web address starting with https://");
        return out;
    }
    out.store_page_url = v.get<std::string>();
    return out;
}

}  // namespace hrx::game
