#pragma once

// LauncherTimeline, the root of the free edition's launcher movie. It loads
// the game movie, shrinks it to leave a band for banners, lays the mask
// screen over it and runs the ads: a banner rotation every 20 s, one
// interstitial for each appearance of the game's win panel, and the pop-up
// network as fall-back when the zone network reports an error. The game
// movie is not told it runs here; the launcher only looks for its win panel.

#include <memory>
#include <optional>
#include <string>

#include "engine/clip.hpp"
#include "engine/inspect.hpp"
#include "engine/movie_code.hpp"
#include "engine/runtime.hpp"
#include "game/launcher/ad_networks.hpp"
#include "game/launcher/launcher_settings.hpp"
#include "game/launcher/launcher_timer.hpp"

namespace hrx {

constexpr const char* launcher_movie_name = "launcher";
constexpr const char* game_movie_name = "HRX_Android";

class LauncherTimeline : public Inspector {
  public:
    static constexpr double game_scale = 0.84375;  // 960 by 640 becomes 810 by 540
    static constexpr double game_x = 75;

    LauncherTimeline(LauncherSettings settings, AdServices& ads);

    // Fields.
    std::shared_ptr<Clip> inside_movie;
    std::shared_ptr<Clip> mask_screen;
    std::shared_ptr<Clip> link_note;  // made the first time a page cannot be opened
    std::unique_ptr<BannerNetworkClient> banner_client;
    std::unique_ptr<PopupNetworkClient> popup_client;
    std::optional<std::string> banner_status;
    std::optional<std::string> zone_banner_status;
    std::optional<std::string> popup_status;
    LauncherTimer ad_timer{20000};
    int ad_pulse = 0;
    LauncherTimer win_watch_timer{1000};
    int newvol = 100;
    std::string mute_status = "on";

    // Operations.
    void start_up(Clip& root);
    void movie_loaded(std::shared_ptr<Clip> game_root, const std::string& error);
    void initialise_ad_stuff();
    void banner_initiate();
    void show_banner_ad();
    void show_zone_banner_ad();
    void change_ad();
    void check_win_status();
    void statusUpdate(const std::string& code);
    void goto_free_game();
    void goto_wt();
    void goto_store();
    void exit_app(Key key);
    void handleActivate();
    void handleDeactivate();

    // Whether the game movie's win panel is on its display.
    bool game_shows_win_panel() const;

    std::optional<nlohmann::json> field(const std::string& name) const override;
    DisplayObject* field_object(const std::string& name) const override;

  private:
    void hide_banner_ad();
    void show_load_error(const std::string& error);
    void open_page(const std::string& url);

    LauncherSettings settings_;
    AdServices& ads_;
    Clip* root_ = nullptr;
    Runtime* rt_ = nullptr;
};

// The launcher movie's code: the frame scripts of LauncherTimeline, the mask
// screen and the store button, and what they need of the art.
std::shared_ptr<MovieCode> make_launcher_code(LauncherTimeline& launcher);

}  // namespace hrx
