#pragma once

// Launcher settings that pass every check, for tests to spoil one at a time.

#include <nlohmann/json.hpp>

namespace hrx::test {

inline nlohmann::json good_launcher_settings() {
    return {{"store_page_url", "https://play.example.com/store/apps/dev?id=4711"},
            {"walkthrough_video_url", "https://video.example.com/watch?v=hrx-walkthrough"},
            {"banner_ad_unit_id", "a1b2c3d4e5f6a7b"},
            {"popup_app_id", "0123456789abcdef01234567"},
            {"fullscreen_zone", "10001"},
            {"banner_zone", "10002"},
            {"alert_zone", "10003"}};
}

}  // namespace hrx::test
