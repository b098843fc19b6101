#pragma once

// Our stand-in for the device's three ad network clients, which do not exist
// on desktop or in tests. Each shows a visible placeholder where the real ad
// would appear (bottom banners in the band under the game, a full-screen ad,
// an alert, a pop-up and an offers page the player can close) and reports the
// status codes a real network would. How the zone network answers comes from
// the settings, so every fall-back of the launcher can be seen and tested,
// and any status code can be handed in as if a network had reported it.
//
// The ads lie on two layers of their own on the stage, above the launcher's
// display and the banners below the interstitials, as a device draws its ad
// views over the app. Their art comes from the launcher movie's library.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clip.hpp"
#include "engine/runtime.hpp"
#include "game/launcher/ad_networks.hpp"
#include "game/launcher/launcher_settings.hpp"

namespace hrx {

class PlaceholderAdServices : public AdServices {
  public:
    // How long a network takes to answer a request, in game milliseconds.
    static constexpr double answer_delay_ms = 500;

    // The name of the setting each identifier comes from, by its value: the
    // record names identifiers by these, never by their values.
    using SettingNames = std::map<std::string, std::string>;

    PlaceholderAdServices(Runtime& rt, std::string art_movie, PlaceholderAdBehaviour behaviour,
                          SettingNames setting_names);
    ~PlaceholderAdServices() override;

    std::unique_ptr<BannerNetworkClient> create_banner_client(const std::string& ad_unit_id, const std::string& size,
                                                              HorizontalAlign horizontal,
                                                              VerticalAlign vertical) override;
    ZoneNetworkClient& zone_network() override;
    std::unique_ptr<PopupNetworkClient> create_popup_client(const std::string& app_id) override;

    // What the networks were asked and did, in order, with the arguments
    // ("zone: alert requested in alert_zone", "zone: status handler bound",
    // "zone: status ALERT_ERROR", "popup: popup shown"), for tests and the
    // driver. Identifiers appear by their settings' names only.
    const std::vector<std::string>& record() const { return record_; }

    // `network` ("banner", "zone", "popup") reports `code` now, as its client
    // would: the zone network to its status handler; the other two networks'
    // clients hand the launcher no events, so their codes reach no one. False
    // for an unknown network.
    bool report_status(const std::string& network, const std::string& code);

    // Used by the clients. An ad view is created from the art at first use
    // and kept; a close button in it, when bound, closes it.
    std::shared_ptr<Clip> ad_view(const std::string& cls, const std::string& name);
    void show_banner_view(const std::shared_ptr<Clip>& view, Point at);
    void show_overlay_view(const std::shared_ptr<Clip>& view);
    void on_close(const std::shared_ptr<Clip>& view, std::function<void(Clip& view)> closed);
    // Every ad view made so far, shown or not.
    std::vector<Clip*> views() const;
    void note(const std::string& entry) { record_.push_back(entry); }
    // The setting an identifier comes from, for the record.
    std::string setting_of(const std::string& identifier) const;
    // Runs `fn` once after the answer delay, unless cancelled first.
    TimerId later(std::function<void()> fn);
    void cancel(TimerId id);
    Runtime& runtime() { return rt_; }
    const PlaceholderAdBehaviour& behaviour() const { return behaviour_; }

  private:
    class ZoneNetwork;
    void raise_layers();
    bool close_topmost_overlay();

    Runtime& rt_;
    std::string art_movie_;
    PlaceholderAdBehaviour behaviour_;
    SettingNames setting_names_;
    std::shared_ptr<Clip> banners_;
    std::shared_ptr<Clip> overlays_;
    std::unique_ptr<ZoneNetwork> zone_;
    std::map<std::string, std::shared_ptr<Clip>> views_;
    std::vector<std::string> record_;
    // Timers and tap handlers may outlive us in the runtime; they check this first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Declares the placeholder art that the launcher movie's library must hold.
void declare_placeholder_art(MovieCode& code);

// The size in pixels of a banner size name: "BANNER" or "WIDTHxHEIGHT".
Point banner_size(const std::string& size);
// Where a banner of `size` lies on a stage, by its alignment.
Point banner_position(Point size, double stage_width, double stage_height, HorizontalAlign h, VerticalAlign v);

}  // namespace hrx
