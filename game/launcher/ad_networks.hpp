#pragma once

// The three advertising networks as the launcher sees them: one interface per
// network, holding only what the launcher asks of it. A real network's client
// replaces ours by implementing the same interface; the launcher never knows
// which one it talks to.

#include <functional>
#include <memory>
#include <string>

namespace hrx {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// The banner network: one banner, created once, then shown and hidden.
class BannerNetworkClient {
  public:
    virtual ~BannerNetworkClient() = default;
    virtual void create_banner() = 0;
    virtual void show_banner() = 0;
    virtual void hide_banner() = 0;
};

// The zone network: ads addressed by numeric zone ids, and status events
// telling what became of them ("BANNER_ADDED", "FULLSCREEN_ERROR", ...).
// Events arrive later than the request, as events of their own.
class ZoneNetworkClient {
  public:
    using StatusHandler = std::function<void(const std::string& code)>;
    virtual ~ZoneNetworkClient() = default;
    virtual void on_status(StatusHandler handler) = 0;
    virtual void show_fullscreen(const std::string& zone) = 0;
    // At most one banner at a time: a second request while one is up does nothing.
    virtual void add_banner(const std::string& zone, const std::string& size, const std::string& placement) = 0;
    virtual void remove_banner() = 0;
    virtual void show_alert(const std::string& zone) = 0;
};

// The pop-up network: a pop-up ad and its link to the network's offers.
class PopupNetworkClient {
  public:
    virtual ~PopupNetworkClient() = default;
    virtual void show_popup() = 0;
    virtual void open_ad_link() = 0;
};

// Where the clients come from: the device's ad services.
class AdServices {
  public:
    virtual ~AdServices() = default;
    virtual std::unique_ptr<BannerNetworkClient> create_banner_client(const std::string& ad_unit_id,
                                                                      const std::string& size,
                                                                      HorizontalAlign horizontal,
                                                                      VerticalAlign vertical) = 0;
    virtual ZoneNetworkClient& zone_network() = 0;
    virtual std::unique_ptr<PopupNetworkClient> create_popup_client(const std::string& app_id) = 0;
};

}  // namespace hrx
