/*
 * Plays the ad networks with clips on the stage. Each client keeps a reference to the
 * PlaceholderAdServices that made it and takes views, layers, timers and record from it, so it
 * must not outlive it. Banner and pop-up requests act at once; a zone request waits in later(),
 * then, by the behaviour flags, shows a view, reports an error or stays silent. ad_view() has to
 * run before a view is shown, because it also makes the two layers.
 */
#include "game/launcher/placeholder_ads.hpp"

#include <charconv>

#include "engine/movie_code.hpp"

namespace hrx {

namespace {

constexpr const char* close_button = "close_btn";

// cls picks the art in the library; view is the key in views_ and the clip's name, so requests for
// the same art share one clip.
struct AdArt {
    const char* cls;
    const char* view;
};
constexpr AdArt banner_art{"AD_BANNER", "banner_network_banner"};
constexpr AdArt zone_banner_art{"AD_ZONE_BANNER", "zone_banner"};
constexpr AdArt fullscreen_art{"AD_FULLSCREEN", "fullscreen_ad"};
constexpr AdArt alert_art{"AD_ALERT", "alert_ad"};
constexpr AdArt popup_art{"AD_POPUP", "popup_ad"};
constexpr AdArt offers_art{"AD_OFFERS", "offers"};
constexpr const char* layer_class = "EMPTY_CLIP";

// A closed or hidden ad is only detached, and views_ keeps its clip for the next showing, so the
// parent tells whether it is up, not the pointer.
bool shown(const std::shared_ptr<Clip>& view) { return view && view->parent(); }

const char* align_name(HorizontalAlign h) {
    switch (h) {
        case HorizontalAlign::Left: return "left";
        case HorizontalAlign::Center: return "centre";
        case HorizontalAlign::Right: return "right";
    }
    return "centre";
}

const char* align_name(VerticalAlign v) {
    switch (v) {
        case VerticalAlign::Top: return "top";
        case VerticalAlign::Middle: return "middle";
        case VerticalAlign::Bottom: return "bottom";
    }
    return "bottom";
}

void remove_from_layer(Clip& view) {
    if (Clip* layer = view.parent()) layer->remove_child(view);
}

// Expects create, show, hide in that order; a show or hide that does not fit the present state is
// noted as ignored and changes nothing.
class PlaceholderBanner : public BannerNetworkClient {
  public:
    PlaceholderBanner(PlaceholderAdServices& ads, Point size, HorizontalAlign h, VerticalAlign v)
        : ads_(ads), size_(size), h_(h), v_(v) {}

    void create_banner() override {
        view_ = ads_.ad_view(banner_art.cls, banner_art.view);
        ads_.note("banner: banner created");
    }
    void show_banner() override {
        if (!view_) return ads_.note("banner: show requested (ignored: no banner was created)");
        if (shown(view_)) return ads_.note("banner: show requested (ignored: the banner is shown)");
        Runtime& rt = ads_.runtime();
        ads_.show_banner_view(view_, banner_position(size_, rt.stage_width(), rt.stage_height(), h_, v_));
        ads_.note("banner: banner shown");
    }
    void hide_banner() override {
        if (!shown(view_)) return ads_.note("banner: hide requested (ignored: no banner is shown)");
        remove_from_layer(*view_);
        ads_.note("banner: banner hidden");
    }

  private:
    PlaceholderAdServices& ads_;
    Point size_;
    HorizontalAlign h_;
    VerticalAlign v_;
    std::shared_ptr<Clip> view_;
};

class PlaceholderPopup : public PopupNetworkClient {
  public:
    explicit PlaceholderPopup(PlaceholderAdServices& ads) : ads_(ads) {}

    void show_popup() override { show(popup_art, "popup: popup shown"); }
    void open_ad_link() override { show(offers_art, "popup: ad link opened"); }

  private:
    void show(const AdArt& art, const std::string& entry) {
        auto view = ads_.ad_view(art.cls, art.view);
        ads_.on_close(view, [](Clip& closed) { remove_from_layer(closed); });
        ads_.show_overlay_view(view);
        ads_.note(entry);
    }
    PlaceholderAdServices& ads_;
};

}  // namespace

// The zone network answers each request after a short delay, as a real one
// does once its ad has loaded, and tells what became of it by status codes.
class PlaceholderAdServices::ZoneNetwork : public ZoneNetworkClient {
  public:
    explicit ZoneNetwork(PlaceholderAdServices& ads) : ads_(ads) {}

    void on_status(StatusHandler handler) override {
        handler_ = std::move(handler);
        ads_.note("zone: status handler bound");
    }

    void show_fullscreen(const std::string& zone) override {
        ads_.note("zone: fullscreen requested in " + ads_.setting_of(zone));
        // The bare this is usable here because later() drops the call once the services are gone,
        // and they own this network.
        ads_.later([this] {
            if (ads_.behaviour().fullscreen_fails) return report("FULLSCREEN_ERROR");
            show_interstitial(fullscreen_art, "FULLSCREEN");
        });
    }

    void add_banner(const std::string& zone, const std::string& size, const std::string& placement) override {
        const std::string request =
            "zone: banner requested in " + ads_.setting_of(zone) + ", size " + size + ", placement " + placement;
        // At most one banner exists, on its way or shown. Both checks come before size_ is set, so
        // an ignored request cannot resize the one on its way.
        if (banner_pending_) return ads_.note(request + " (ignored: a banner is on its way)");
        if (shown(banner_)) return ads_.note(request + " (ignored: a banner is shown)");
        ads_.note(request);
        size_ = banner_size(size);
        banner_pending_ = ads_.later([this] {
            // Cleared first: the handler called from show_banner() may remove the banner at once,
            // and must find it shown, not pending. It also lets a new request through when no
            // banner was added.
            banner_pending_ = 0;
            if (ads_.behaviour().banner_never_added) return;
            show_banner();
        });
    }

    void remove_banner() override {
        if (banner_pending_) {
            // exchange() forgets the timer as it is cancelled, so the next request is accepted. No
            // status is reported for a removal.
            ads_.cancel(std::exchange(banner_pending_, 0));
            return ads_.note("zone: banner removal requested (the banner on its way is called off)");
        }
        if (!shown(banner_)) return ads_.note("zone: banner removal requested (ignored: no banner is shown)");
        remove_from_layer(*banner_);
        ads_.note("zone: banner removed");
    }

    void show_alert(const std::string& zone) override {
        ads_.note("zone: alert requested in " + ads_.setting_of(zone));
        ads_.later([this] {
            if (ads_.behaviour().alert_fails) return report("ALERT_ERROR");
            show_interstitial(alert_art, "ALERT");
        });
    }

    // Also the entry for codes handed in through report_status(). The code is noted before the
    // handler runs, so it stands ahead of whatever the handler asks for in answer.
    void report(const std::string& code) {
        if (!handler_) return ads_.note("zone: status " + code + ", no handler bound");
        ads_.note("zone: status " + code);
        handler_(code);
    }

  private:
    void show_banner() {
        banner_ = ads_.ad_view(zone_banner_art.cls, zone_banner_art.view);
        ads_.on_close(banner_, [this](Clip& closed) {
            // Off the stage before the report, so a handler that asks for a new banner at once is
            // not refused because this one is still shown.
            remove_from_layer(closed);
            report("BANNER_CLOSED");
        });
        Runtime& rt = ads_.runtime();
        ads_.show_banner_view(banner_, banner_position(size_, rt.stage_width(), rt.stage_height(),
                                                       HorizontalAlign::Center, VerticalAlign::Bottom));
        report("BANNER_ADDED");
    }

    // kind is the stem of both codes: "ALERT" gives ALERT_SHOWN once the view is up and
    // ALERT_CLOSED after its close button is tapped.
    void show_interstitial(const AdArt& art, const std::string& kind) {
        auto view = ads_.ad_view(art.cls, art.view);
        ads_.on_close(view, [this, kind](Clip& closed) {
            remove_from_layer(closed);
            report(kind + "_CLOSED");
        });
        ads_.show_overlay_view(view);
        report(kind + "_SHOWN");
    }

    PlaceholderAdServices& ads_;
    StatusHandler handler_;
    std::shared_ptr<Clip> banner_;
    Point size_;
    TimerId banner_pending_ = 0;
};

// zone_ is built while views_, record_ and alive_ do not exist yet, since they are declared after
// it; ZoneNetwork's constructor may therefore store the reference but not call note() or later().
PlaceholderAdServices::PlaceholderAdServices(Runtime& rt, std::string art_movie, PlaceholderAdBehaviour behaviour,
                                             SettingNames setting_names)
    : rt_(rt),
      art_movie_(std::move(art_movie)),
      behaviour_(behaviour),
      setting_names_(std::move(setting_names)),
      zone_(std::make_unique<ZoneNetwork>(*this)) {
    // As on a device, Back closes the ad over the app before the app sees it.
    std::weak_ptr<bool> alive = alive_;
    // alive is tested before the member call, which needs a living object. The result is true only
    // when Back closed an overlay.
    rt_.on_key_first([alive, this](Key k) { return alive.lock() && k == Key::Back && close_topmost_overlay(); });
}

PlaceholderAdServices::~PlaceholderAdServices() = default;

std::unique_ptr<BannerNetworkClient> PlaceholderAdServices::create_banner_client(const std::string& ad_unit_id,
                                                                                 const std::string& size,
                                                                                 HorizontalAlign horizontal,
                                                                                 VerticalAlign vertical) {
    note("banner: client created with " + setting_of(ad_unit_id) + ", size " + size + ", " + align_name(horizontal) +
         " " + align_name(vertical));
    return std::make_unique<PlaceholderBanner>(*this, banner_size(size), horizontal, vertical);
}

ZoneNetworkClient& PlaceholderAdServices::zone_network() { return *zone_; }

std::unique_ptr<PopupNetworkClient> PlaceholderAdServices::create_popup_client(const std::string& app_id) {
    note("popup: client created with " + setting_of(app_id));
    return std::make_unique<PlaceholderPopup>(*this);
}

bool PlaceholderAdServices::report_status(const std::string& network, const std::string& code) {
    if (network == "zone") zone_->report(code);
    else if (network == "banner" || network == "popup") note(network + ": status " + code + ", no handler bound");
    else return false;
    return true;
}

std::string PlaceholderAdServices::setting_of(const std::string& identifier) const {
    auto it = setting_names_.find(identifier);
    return it == setting_names_.end() ? "an identifier of no setting" : it->second;
}

std::shared_ptr<Clip> PlaceholderAdServices::ad_view(const std::string& cls, const std::string& name) {
    const MovieInstance* art = rt_.movie(art_movie_);
    // Both layers are made together at the first ad, so banners_ answers for overlays_ too. The
    // art movie must be loaded by then.
    if (!banners_) {
        banners_ = rt_.create_clip(*art, layer_class);
        banners_->set_name("ad_banners");
        overlays_ = rt_.create_clip(*art, layer_class);
        overlays_->set_name("ad_overlays");
    }
    auto& view = views_[name];
    if (!view) {
        view = rt_.create_clip(*art, cls);
        view->set_name(name);
    }
    return view;
}

std::vector<Clip*> PlaceholderAdServices::views() const {
    std::vector<Clip*> made;
    for (const auto& [name, view] : views_) made.push_back(view.get());
    return made;
}

// The order of the two calls puts the overlays on top. Repeated at each showing, because the app
// may have added to the stage since.
void PlaceholderAdServices::raise_layers() {
    rt_.stage().add_child(banners_);
    rt_.stage().add_child(overlays_);
}

void PlaceholderAdServices::show_banner_view(const std::shared_ptr<Clip>& view, Point at) {
    view->set_position(at.x, at.y);
    banners_->add_child(view);
    raise_layers();
}

void PlaceholderAdServices::show_overlay_view(const std::shared_ptr<Clip>& view) {
    overlays_->add_child(view);
    raise_layers();
}

// Closes the topmost overlay as its close button would; false with none up.
bool PlaceholderAdServices::close_topmost_overlay() {
    if (!overlays_ || overlays_->children().empty()) return false;
    auto& top = overlays_->children().back();
    if (top->kind() != ObjectKind::Clip) return false;
    Clip* button = static_cast<Clip&>(*top).clip(close_button);
    if (!button) return false;
    // A copy: a handler may lead to the same ad being shown again, and on_close() would then
    // change the button's list while it is being walked.
    auto closes = button->taps().entries();
    for (auto& e : closes) e.fn(*button);
    return true;
}

void PlaceholderAdServices::on_close(const std::shared_ptr<Clip>& view, std::function<void(Clip& view)> closed) {
    Clip* button = view->clip(close_button);
    std::weak_ptr<bool> alive = alive_;
    // The view holds its button, and the button this handler: the handler
    // must not hold the view.
    std::weak_ptr<Clip> weak_view = view;
    // Views are reused, so the handler of the last showing is still on the button; without this,
    // one tap could report the closing twice.
    button->taps().unbind("close_ad");
    button->bind_tap("close_ad", [alive, weak_view, closed = std::move(closed)](DisplayObject&) {
        auto shown_view = weak_view.lock();
        // closed may point into the services, so it runs only while they live; the lock also holds
        // the view for the length of the call.
        if (alive.lock() && shown_view) closed(*shown_view);
    });
}

// Makes a single call out of a repeating timer: the first tick stops it, before the alive check,
// or an orphaned timer would go on ticking every 500 ms. For that it captures the runtime itself,
// not this.
TimerId PlaceholderAdServices::later(std::function<void()> fn) {
    std::weak_ptr<bool> alive = alive_;
    Runtime& rt = rt_;
    return rt_.start_timer(answer_delay_ms, [alive, &rt, fn = std::move(fn)](TimerId id) {
        rt.stop_timer(id);
        if (alive.lock()) fn();
    });
}

void PlaceholderAdServices::cancel(TimerId id) { rt_.stop_timer(id); }

// banner_art needs no close button: that banner goes away through hide_banner(), not by a tap on
// it.
void declare_placeholder_art(MovieCode& code) {
    code.need_class(layer_class);
    code.need_class(banner_art.cls);
    for (const AdArt& art : {zone_banner_art, fullscreen_art, alert_art, popup_art, offers_art})
        code.need_child(art.cls, close_button, "AD_CLOSE_BTN");
}

// Splits at the first "x": "728x90" gives 728 by 90. Whatever cannot be read whole as two positive
// numbers, such as "728x", "0x90" or "728x90px", becomes 320 by 50.
Point banner_size(const std::string& size) {
    if (size == "BANNER") return {320, 50};
    int w = 0, h = 0;
    std::size_t x = size.find('x');
    if (x == std::string::npos) return {320, 50};
    auto first = std::from_chars(size.data(), size.data() + x, w);
    auto second = std::from_chars(size.data() + x + 1, size.data() + size.size(), h);
    // from_chars() stops without an error at a character after the digits, so the end pointers are
    // compared too; an empty or overflowing number sets ec.
    bool whole = first.ec == std::errc() && first.ptr == size.data() + x && second.ec == std::errc() &&
                 second.ptr == size.data() + size.size();
    return whole && w > 0 && h > 0 ? Point{double(w), double(h)} : Point{320, 50};
}

// A banner of 320 by 50 on a stage of 960 by 640, centred at the bottom, lies at x = (960 - 320) /
// 2 = 320 and y = 640 - 50 = 590.
Point banner_position(Point size, double stage_width, double stage_height, HorizontalAlign h, VerticalAlign v) {
    double x = h == HorizontalAlign::Left     ? 0
               : h == HorizontalAlign::Center ? (stage_width - size.x) / 2
                                              : stage_width - size.x;
    double y = v == VerticalAlign::Top      ? 0
               : v == VerticalAlign::Middle ? (stage_height - size.y) / 2
                                            : stage_height - size.y;
    return {x, y};
}

}  // namespace hrx
