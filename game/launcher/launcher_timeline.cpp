/*
 * Runs the free edition's launcher: it loads the game, frames it with a mask, rotates banners,
 * brings an ad when the game's win panel appears and opens the walkthrough and store pages. The
 * frame scripts built at the end lead into start_up, which makes the clips and asks for the game;
 * movie_loaded then puts the game on the stage and sets up the ads. ad_timer drives change_ad,
 * win_watch_timer drives check_win_status, and the zone network's events reach statusUpdate; they
 * work together through the status fields.
 */
#include "game/launcher/launcher_timeline.hpp"

#include <cmath>

namespace hrx {

using nlohmann::json;

namespace {

constexpr const char* empty_clip_class = "EMPTY_CLIP";
constexpr const char* mask_screen_class = "MASK_SCREEN";
constexpr const char* load_error_class = "LOAD_ERROR_SCREEN";
constexpr const char* link_note_class = "LINK_NOTE";
constexpr const char* banner_size_name = "BANNER";
constexpr const char* zone_banner_size = "320x50";
constexpr const char* zone_banner_placement = "Bottom";

bool holds_named(const Clip& clip, const std::string& name) {
    for (const auto& child : clip.children()) {
        if (child->name() == name) return true;
        if (child->kind() == ObjectKind::Clip && holds_named(static_cast<const Clip&>(*child), name)) return true;
    }
    return false;
}

// A status not yet set becomes JSON null, unlike the nullopt that field() gives for an unknown
// name.
json text_or_null(const std::optional<std::string>& v) { return v ? json(*v) : json(nullptr); }

json clip_json(const std::shared_ptr<Clip>& clip) {
    if (!clip) return nullptr;
    return {{"name", clip->name()}, {"class", clip->class_name()}};
}

json timer_json(const LauncherTimer& t) { return {{"timer", t.running()}}; }

}  // namespace

LauncherTimeline::LauncherTimeline(LauncherSettings settings, AdServices& ads)
    : settings_(std::move(settings)), ads_(ads) {}

void LauncherTimeline::start_up(Clip& root) {
    root_ = &root;
    rt_ = &root.runtime();
    Runtime& rt = *rt_;
    // The stage is drawn from the top-left corner of the screen on every
    // platform, so the display needs no aligning here.
    popup_client = ads_.create_popup_client(settings_.popup_app_id);
    // popup_client must exist before the ads run: check_win_status, statusUpdate and
    // goto_free_game use it without a null test.
    win_watch_timer.bind(rt, [this] { check_win_status(); });
    ad_timer.bind(rt, [this] { change_ad(); });
    ad_pulse = 0;
    ad_timer.start();
    // The load calls back once, so there is nothing to unbind afterwards.
    rt.load_movie(game_movie_name, [this](std::shared_ptr<Clip> game_root, const std::string& error) {
        movie_loaded(game_root, error);
    });
    // An empty clip fills inside_movie until the game arrives. The load must report after both
    // clips here are set, since movie_loaded replaces inside_movie and puts mask_screen on the
    // stage.
    inside_movie = rt.create_clip(root.movie(), empty_clip_class);
    mask_screen = rt.create_clip(root.movie(), mask_screen_class);
    mask_screen->set_name("mask_screen");
    newvol = 100;
    // "on" means that the sound is on: handleActivate turns the volume up only then.
    mute_status = "on";
    if (rt.architecture() == "ARM") {
        rt.on_activate([this] { handleActivate(); });
        rt.on_deactivate([this] { handleDeactivate(); });
        rt.on_key([this](Key key) { exit_app(key); });
    }
}

// A null root means the load failed. Otherwise the game takes the empty clip's place, and the mask
// is added after it so as to lie over it. The ads come last, as win_watch_timer looks for the
// panel in a game that is on the stage.
void LauncherTimeline::movie_loaded(std::shared_ptr<Clip> game_root, const std::string& error) {
    if (!game_root) return show_load_error(error);
    inside_movie = std::move(game_root);
    inside_movie->set_scale(game_scale, game_scale);
    inside_movie->set_x(game_x);
    root_->add_child(inside_movie);
    root_->add_child(mask_screen);
    initialise_ad_stuff();
}

// Without the game there is nothing to frame and no ads to run: the player
// reads that the game is missing, the log says why.
void LauncherTimeline::show_load_error(const std::string& error) {
    rt_->report_fault("the game movie " + std::string(game_movie_name) + " cannot be loaded: " + error);
    auto screen = rt_->create_clip(root_->movie(), load_error_class);
    screen->set_name("load_error_screen");
    root_->add_child(screen);
}

void LauncherTimeline::initialise_ad_stuff() {
    // The handler is set before the first request, so that an answer such as FULLSCREEN_ERROR
    // reaches statusUpdate.
    ads_.zone_network().on_status([this](const std::string& code) { statusUpdate(code); });
    ads_.zone_network().show_fullscreen(settings_.fullscreen_zone);
    win_watch_timer.start();
    banner_initiate();
    mask_screen->clip("free_game_btn")->bind_tap("goto_free_game", [this](DisplayObject&) { goto_free_game(); });
}

void LauncherTimeline::banner_initiate() {
    banner_client = ads_.create_banner_client(settings_.banner_ad_unit_id, banner_size_name, HorizontalAlign::Center,
                                              VerticalAlign::Bottom);
    banner_client->create_banner();
    show_banner_ad();
}

// Before the game has loaded there is no banner client yet; the rotation
// then has no banner to show.
void LauncherTimeline::show_banner_ad() {
    if (!banner_client) return;
    banner_client->show_banner();
    banner_status = "on";
}

void LauncherTimeline::hide_banner_ad() {
    // Only show_banner_ad sets "on", and only with a client, so past this test banner_client is
    // not null.
    if (banner_status != "on") return;
    banner_client->hide_banner();
    banner_status = "off";
}

// Sets no status itself: zone_banner_status turns "on" when the network reports BANNER_ADDED, and
// change_ad removes only a banner so reported.
void LauncherTimeline::show_zone_banner_ad() {
    ads_.zone_network().add_banner(settings_.banner_zone, zone_banner_size, zone_banner_placement);
}

// One step of the rotation per tick of ad_timer, with ad_pulse going 0, 1, 2, 3, 1, 2 and so on.
// Step 1 hides the banner network's banner, step 2 asks for the zone banner, and step 3 takes that
// away and shows the first one again.
void LauncherTimeline::change_ad() {
    ad_pulse = ad_pulse == 3 ? 1 : ad_pulse + 1;
    switch (ad_pulse) {
        case 1: hide_banner_ad(); break;
        case 2:
            show_zone_banner_ad();
            // Step 1 has normally hidden it already; this catches a game that finished loading
            // between the two ticks, when banner_initiate showed the banner.
            hide_banner_ad();
            break;
        default:
            if (zone_banner_status == "on") {
                ads_.zone_network().remove_banner();
                zone_banner_status = "off";
            }
            show_banner_ad();
            break;
    }
}

// popup_status lets one win panel bring one ad, however many ticks it stays up: it goes "on" with
// the ad and back to "off" when a check finds no panel.
void LauncherTimeline::check_win_status() {
    if (!game_shows_win_panel()) {
        popup_status = "off";
        return;
    }
    if (popup_status != "off") return;
    // For random() from 0 up to but not including 1, the result is 1 or 2: 0.3 gives floor(0.6) +
    // 1 = 1, the alert, and 0.7 gives floor(1.4) + 1 = 2, the pop-up.
    int choice = static_cast<int>(std::floor(rt_->random() * 2)) + 1;
    if (choice == 1) ads_.zone_network().show_alert(settings_.alert_zone);
    else popup_client->show_popup();
    popup_status = "on";
}

// The pop-up makes up for a full-screen ad or alert that failed; codes not named here change
// nothing.
void LauncherTimeline::statusUpdate(const std::string& code) {
    if (code == "BANNER_ADDED") zone_banner_status = "on";
    else if (code == "BANNER_CLOSED") zone_banner_status = "off";
    else if (code == "FULLSCREEN_ERROR" || code == "ALERT_ERROR") popup_client->show_popup();
}

void LauncherTimeline::goto_free_game() { popup_client->open_ad_link(); }
void LauncherTimeline::goto_wt() { open_page(settings_.walkthrough_video_url); }
void LauncherTimeline::goto_store() { open_page(settings_.store_page_url); }

// Where no browser takes the address, the note over the game shows it.
void LauncherTimeline::open_page(const std::string& url) {
    if (rt_->open_url(url)) return;
    if (!link_note) {
        link_note = rt_->create_clip(root_->movie(), link_note_class);
        link_note->set_name("link_note");
        link_note->clip("close_btn")->bind_tap("close_link_note", [this](DisplayObject&) {
            // link_note still owns the note once it is off the stage, so the next address reuses
            // it.
            if (link_note->parent()) link_note->parent()->remove_child(*link_note);
        });
    }
    link_note->text("address")->set_text(url);
    root_->add_child(link_note);
}

void LauncherTimeline::exit_app(Key key) {
    if (key == Key::Back || key == Key::Home) rt_->exit();
}

void LauncherTimeline::handleActivate() {
    if (mute_status == "on") rt_->set_volume(1);
    rt_->set_frame_rate(12);
    // ad_pulse keeps its value through the pause, so the rotation goes on with the next step.
    ad_timer.start();
}

void LauncherTimeline::handleDeactivate() {
    rt_->set_volume(0);
    // 0.01 frames a second is one frame in 100 seconds, so the movie all but stands still until
    // handleActivate.
    rt_->set_frame_rate(0.01);
    ad_timer.stop();
}

bool LauncherTimeline::game_shows_win_panel() const {
    // The parent test rules out the time before the game is on the stage, when inside_movie is the
    // empty clip.
    return inside_movie && inside_movie->parent() && holds_named(*inside_movie, "win_panel");
}

std::optional<json> LauncherTimeline::field(const std::string& name) const {
    if (name == "inside_movie") return clip_json(inside_movie);
    if (name == "mask_screen") return clip_json(mask_screen);
    if (name == "banner_client") return banner_client != nullptr;
    if (name == "popup_client") return popup_client != nullptr;
    if (name == "banner_status") return text_or_null(banner_status);
    if (name == "zone_banner_status") return text_or_null(zone_banner_status);
    if (name == "popup_status") return text_or_null(popup_status);
    if (name == "ad_timer") return timer_json(ad_timer);
    if (name == "ad_pulse") return ad_pulse;
    if (name == "win_watch_timer") return timer_json(win_watch_timer);
    if (name == "newvol") return newvol;
    if (name == "mute_status") return mute_status;
    return std::nullopt;
}

// The launcher keeps ownership of the clip; the pointer is null until the clip is made.
DisplayObject* LauncherTimeline::field_object(const std::string& name) const {
    if (name == "inside_movie") return inside_movie.get();
    if (name == "mask_screen") return mask_screen.get();
    if (name == "link_note") return link_note.get();
    return nullptr;
}

// The scripts hold `launcher` by reference, so it must outlive the code made here.
std::shared_ptr<MovieCode> make_launcher_code(LauncherTimeline& launcher) {
    auto code = std::make_shared<MovieCode>(launcher_movie_name);
    code->frame_script("LauncherTimeline", 1, [&launcher](Clip& root) {
        root.stop();
        launcher.start_up(root);
    });
    code->frame_script(mask_screen_class, 1, [&launcher](Clip& mask) {
        mask.stop();
        // Both buttons are of class WT_BTN, and the label is what tells them apart.
        mask.clip("wt_btn")->goto_and_stop("walkthrough");
        mask.clip("free_game_btn")->goto_and_stop("free_games");
        mask.clip("wt_btn")->bind_tap("goto_wt", [&launcher](DisplayObject&) { launcher.goto_wt(); });
    });
    code->frame_script("QUORVEL_BTN_GP", 1, [&launcher](Clip& button) {
        button.stop();
        button.bind_tap("goto_store", [&launcher](DisplayObject&) { launcher.goto_store(); });
    });
    // Names what the code looks up in the art by class, child, label or field; a new lookup should
    // be declared here too.
    code->need_class(empty_clip_class);
    code->need_child(mask_screen_class, "wt_btn", "WT_BTN");
    code->need_child(mask_screen_class, "free_game_btn", "WT_BTN");
    code->need_label("WT_BTN", "walkthrough");
    code->need_label("WT_BTN", "free_games");
    code->need_class("QUORVEL_BTN_GP");
    code->need_class(load_error_class);
    code->need_child(link_note_class, "close_btn", "AD_CLOSE_BTN");
    code->need_text(link_note_class, "address");
    return code;
}

}  // namespace hrx
