#pragma once

// The launcher's settings: the two web addresses and the ad networks'
// identifiers, read from the game's one settings file, and how our stand-in
// ad networks answer. Every value is checked against its form before the
// launcher starts; the identifiers are never written to a log.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace hrx {

// How the stand-in zone network answers, so that every fall-back of the
// launcher can be seen: normally, or with an error, or never reporting its
// banner as added.
struct PlaceholderAdBehaviour {
    bool fullscreen_fails = false;  // reports "FULLSCREEN_ERROR"
    bool alert_fails = false;       // reports "ALERT_ERROR"
    bool banner_never_added = false;
};

struct LauncherSettings {
    std::string store_page_url;
    std::string walkthrough_video_url;
    std::string banner_ad_unit_id;
    std::string popup_app_id;
    std::string fullscreen_zone;
    std::string banner_zone;
    std::string alert_zone;
    PlaceholderAdBehaviour placeholder_ads;
};

// Every bad or missing setting, one line each, naming the file and the
// setting but never its value.
class SettingsError : public std::runtime_error {
  public:
    explicit SettingsError(std::vector<std::string> faults);
    const std::vector<std::string>& faults() const { return faults_; }

  private:
    std::vector<std::string> faults_;
};

LauncherSettings parse_launcher_settings(const nlohmann::json& doc, const std::string& file_name);
LauncherSettings read_launcher_settings(const std::filesystem::path& file);

}  // namespace hrx
