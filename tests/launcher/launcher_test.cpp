#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "game/launcher/free_edition.hpp"
#include "platform/headless/headless_platform.hpp"
#include "tests/launcher/fixture_game.hpp"

namespace hrx {
namespace {

namespace fs = std::filesystem;

// Each identifier is a string of its own that no recorded line should contain, because one test
// searches the whole record for them.
LauncherSettings test_settings(PlaceholderAdBehaviour behaviour = {}) {
    LauncherSettings s;
    s.store_page_url = "https://play.example.com/store/apps/dev?id=4711";
    s.walkthrough_video_url = "https://video.example.com/watch?v=hrx-walkthrough";
    s.banner_ad_unit_id = "a1b2c3d4e5f6a7b";
    s.popup_app_id = "0123456789abcdef01234567";
    s.fullscreen_zone = "10001";
    s.banner_zone = "10002";
    s.alert_zone = "10003";
    s.placeholder_ads = behaviour;
    return s;
}

// An assets folder holding the launcher movie and, unless told otherwise, the
// stand-in game movie under its real name.
fs::path make_assets(bool with_game) {
    // The process id keeps test programs running side by side apart, and the counter keeps apart
    // the folders of one process.
    static int serial = 0;
    fs::path dir = fs::temp_directory_path() /
                   ("hrx_launcher_test_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    // A process id can come round again, so a folder left by an earlier run is cleared first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::create_directory_symlink(fs::path(HRX_ASSETS) / "launcher", dir / "launcher");
    fs::create_directory_symlink(fs::path(HRX_ASSETS) / "text", dir / "text");
    // Without this link the launcher finds no game movie, which is how the load error is brought
    // about.
    if (with_game) fs::create_directory_symlink(fs::path(HRX_LAUNCHER_TEST_DATA) / "HRX_Android", dir / "HRX_Android");
    return dir;
}

// Meant for designated initializers such as {.seed = 3}, which must name members in the order
// declared here.
struct Options {
    PlaceholderAdBehaviour behaviour;
    // The launcher binds its key and activation handlers on "ARM"; another value leaves them out.
    std::string arch = "ARM";
    // Decides the draw between a zone alert and a popup at each win panel, so that a run can be
    // repeated.
    std::uint64_t seed = 1;
    bool with_game = true;
    std::vector<std::string> languages;  // the device's
};

// A running launcher with its game not yet loaded. Much of the state tests look at is in place
// only after load().
class Rig {
  public:
    explicit Rig(Options o = {})
        : assets_(make_assets(o.with_game)),
          platform_({}, o.arch),
          rt(platform_, assets_.string(), o.seed),
          free(rt, test_settings(o.behaviour)) {
        // Must come before start_movie, as the loading text is already in the player's language
        // when the constructor returns.
        platform_.languages = o.languages;
        // Both movies' code is registered before the launcher movie starts, so it is there when
        // the movies need it.
        free.register_launcher_code(rt);
        rt.register_code(make_fixture_game_code(game));
        root = rt.start_movie(launcher_movie_name);
    }
    // Deletes the folder and the links in it. remove_all does not follow symbolic links, so the
    // shared assets stay.
    ~Rig() { fs::remove_all(assets_); }

    // Runs the game movie's load, which completes as an event of its own.
    void load() { rt.advance_to(rt.now()); }
    void advance_s(double s) { rt.advance_ms(s * 1000); }
    LauncherTimeline& launcher() { return free.launcher(); }
    const std::vector<std::string>& record() const { return free.ads().record(); }
    // Compares whole entries. A request recorded with a note such as "(ignored: ...)" is a
    // different entry and has to be counted by its full text.
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(record().begin(), record().end(), entry));
    }
    // Counts alerts requested and popups shown. An alert that fails and falls back to a popup
    // would count twice, so the test of that fallback counts the two apart.
    int interstitials() const { return count("zone: alert requested in alert_zone") + count("popup: popup shown"); }

    // Null when the ad is not up, whether its layer is missing or just the clip. The pointer owns
    // nothing, so fetch it again once an ad may have closed.
    Clip* ad(const std::string& layer, const std::string& name) {
        Clip* l = rt.stage().clip(layer);
        return l ? l->clip(name) : nullptr;
    }
    bool banner_network_banner_shown() { return ad("ad_banners", "banner_network_banner") != nullptr; }
    bool zone_banner_shown() { return ad("ad_banners", "zone_banner") != nullptr; }
    // `w` and `h` are the object's size in its own pixels: 180 by 64 gives the point 90, 32, which
    // is then carried to the stage, scaling included.
    void tap_centre_of(DisplayObject& obj, double w, double h) { rt.tap(obj.local_to_global({w / 2, h / 2})); }
    std::vector<std::string> urls() const { return platform_.urls; }
    bool exited() const { return platform_.exited; }
    void take_the_browser_away() { platform_.browser = false; }
    double volume() const { return platform_.audio_.volume; }

  private:
    // Order matters from here to the end of the class. Members are built as declared, the runtime
    // needs the folder and the platform, and the edition needs the runtime; they are destroyed the
    // other way round.
    fs::path assets_;
    HeadlessPlatform platform_;

  public:
    Runtime rt;
    FixtureGame game;
    FreeEdition free;
    std::shared_ptr<Clip> root;
};

// Tells a status never set, "unset", from one set to "off".
std::string status(const std::optional<std::string>& s) { return s ? *s : "unset"; }

// Gives the number of children when `child` is not among them, so a result is a position only if
// it is less than that.
std::size_t index_in(const Clip& parent, const DisplayObject& child) {
    auto& kids = parent.children();
    return std::find_if(kids.begin(), kids.end(), [&](auto& c) { return c.get() == &child; }) - kids.begin();
}

TEST(Launcher, StartsTheRotationAndTheLoadBeforeTheGameIsThere) {
    Rig rig;
    LauncherTimeline& l = rig.launcher();
    // Until the load, an empty clip off the stage holds the game's place.
    EXPECT_EQ(l.inside_movie->class_name(), "EMPTY_CLIP");
    EXPECT_FALSE(l.inside_movie->parent());
    EXPECT_FALSE(l.mask_screen->parent());
    EXPECT_TRUE(l.ad_timer.running());
    EXPECT_FALSE(l.win_watch_timer.running());
    EXPECT_EQ(l.ad_pulse, 0);
    EXPECT_EQ(l.newvol, 100);
    EXPECT_EQ(l.mute_status, "on");
    EXPECT_TRUE(l.popup_client);
    EXPECT_FALSE(l.banner_client);
    // The popup client exists from the start; the banner client waits for the game.
    EXPECT_EQ(rig.record(), std::vector<std::string>{"popup: client created with popup_app_id"});
}

TEST(Launcher, FramesTheGameUnderTheMaskScreenOnceLoaded) {
    Rig rig;
    rig.load();
    LauncherTimeline& l = rig.launcher();
    ASSERT_EQ(l.inside_movie.get(), rig.game.root);
    EXPECT_EQ(l.inside_movie->name(), "GameTimeline");
    // 540 / 640 = 0.84375. The game's 960 by 640 becomes 810 by 540, and an x of 75 leaves equal
    // borders, as 75 + 810 + 75 = 960.
    EXPECT_DOUBLE_EQ(l.inside_movie->scale_x(), 0.84375);
    EXPECT_DOUBLE_EQ(l.inside_movie->scale_y(), 0.84375);
    EXPECT_DOUBLE_EQ(l.inside_movie->x(), 75);
    EXPECT_DOUBLE_EQ(l.inside_movie->y(), 0);
    ASSERT_EQ(l.inside_movie->parent(), rig.root.get());
    ASSERT_EQ(l.mask_screen->parent(), rig.root.get());
    // The mask lies directly over the game and is the topmost child, so its frame covers the
    // game's edges.
    EXPECT_EQ(index_in(*rig.root, *l.mask_screen), index_in(*rig.root, *l.inside_movie) + 1);
    EXPECT_EQ(index_in(*rig.root, *l.mask_screen), rig.root->children().size() - 1);

    // The game's far corner lands at 885, 540: borders of 75, a band of 100.
    Point corner = l.inside_movie->local_to_global({960, 640});
    EXPECT_DOUBLE_EQ(corner.x, 885);
    EXPECT_DOUBLE_EQ(corner.y, 540);

    // The banner network's banner at the bottom centre, in the band.
    Clip* banner = rig.ad("ad_banners", "banner_network_banner");
    ASSERT_TRUE(banner);
    // On a stage of 960 by 640, 320 px are left free on either side of a banner 320 wide, and 590
    // leaves 50 px below its top edge, inside the band that starts at 540.
    EXPECT_DOUBLE_EQ(banner->x(), 320);
    EXPECT_DOUBLE_EQ(banner->y(), 590);
    EXPECT_EQ(status(l.banner_status), "on");
    EXPECT_TRUE(l.win_watch_timer.running());
    EXPECT_TRUE(l.mask_screen->clip("free_game_btn")->taps().has("goto_free_game"));
    EXPECT_TRUE(l.mask_screen->clip("wt_btn")->taps().has("goto_wt"));
    // The whole record in order. The status handler is bound before the full-screen ad is
    // requested, so the answer finds it in place.
    EXPECT_EQ(rig.record(),
              (std::vector<std::string>{"popup: client created with popup_app_id", "zone: status handler bound",
                                        "zone: fullscreen requested in fullscreen_zone",
                                        "banner: client created with banner_ad_unit_id, size BANNER, "
                                        "centre bottom",
                                        "banner: banner created", "banner: banner shown"}));
    // The game still takes taps through the open middle of the frame.
    rig.tap_centre_of(*rig.game.root->clip("win_btn"), 180, 64);
    // No time has passed since the load, so the full-screen ad has not come up to catch this tap.
    EXPECT_TRUE(rig.game.win_panel->parent());
}

TEST(Launcher, TheFullScreenAdShowsAfterTheLoadAndClosesOnItsCross) {
    Rig rig;
    rig.load();
    // The network's answer, and with it the ad, comes this long after the request.
    rig.rt.advance_ms(PlaceholderAdServices::answer_delay_ms);
    Clip* fullscreen = rig.ad("ad_overlays", "fullscreen_ad");
    ASSERT_TRUE(fullscreen);
    // It lies over the game: a tap on the game's button does not reach it.
    rig.tap_centre_of(*rig.game.root->clip("win_btn"), 180, 64);
    EXPECT_FALSE(rig.game.win_panel->parent());
    rig.tap_centre_of(*fullscreen->clip("close_btn"), 70, 70);
    EXPECT_FALSE(rig.ad("ad_overlays", "fullscreen_ad"));
    EXPECT_EQ(rig.count("zone: status FULLSCREEN_SHOWN"), 1);
    EXPECT_EQ(rig.count("zone: status FULLSCREEN_CLOSED"), 1);
}

// Each tick of the rotation, 20 s apart, with what is shown after it.
TEST(Launcher, RotatesTheBannersEveryTwentySeconds) {
    Rig rig;
    rig.load();
    LauncherTimeline& l = rig.launcher();
    // What must hold shortly after one tick of the rotation.
    struct Step {
        int pulse;
        const char* banner_status;
        const char* zone_status;
        bool banner_shown;
        bool zone_shown;
    };
    // Step 1 takes the network banner down, step 2 brings the zone banner, step 3 swaps them back,
    // and then the count returns to 1. Row four differs from row one because the zone status, once
    // set, goes back to "off" and not to "unset".
    const Step steps[] = {
        {1, "off", "unset", false, false}, {2, "off", "on", false, true}, {3, "on", "off", true, false},
        {1, "off", "off", false, false},   {2, "off", "on", false, true}, {3, "on", "off", true, false},
    };
    // Just short of the first tick at 20 s. The load took no time, so the clock still agrees with
    // the timer started before it.
    rig.advance_s(19.9);
    EXPECT_EQ(l.ad_pulse, 0);
    EXPECT_TRUE(rig.banner_network_banner_shown());
    double tick_s = 20;
    for (const Step& s : steps) {
        // Just after the tick and the zone network's answer to it.
        double after_s = tick_s + PlaceholderAdServices::answer_delay_ms / 1000 + 0.1;
        // Goes to an absolute time, so the margin after each tick does not add up over the six
        // steps.
        rig.rt.advance_to(static_cast<Nanos>(after_s * 1e9));
        tick_s += 20;
        SCOPED_TRACE("at " + std::to_string(after_s) + " s");
        EXPECT_EQ(l.ad_pulse, s.pulse);
        EXPECT_EQ(status(l.banner_status), s.banner_status);
        EXPECT_EQ(status(l.zone_banner_status), s.zone_status);
        EXPECT_EQ(rig.banner_network_banner_shown(), s.banner_shown);
        EXPECT_EQ(rig.zone_banner_shown(), s.zone_shown);
    }
    // One removal at each of the two third steps.
    EXPECT_EQ(rig.count("zone: banner removed"), 2);
}

TEST(Launcher, AfterDeactivateAndActivateTheRotationGoesOnWithTheNextStep) {
    Rig rig;
    rig.load();
    LauncherTimeline& l = rig.launcher();
    rig.advance_s(45);  // steps 1 and 2 have run
    ASSERT_EQ(l.ad_pulse, 2);
    rig.rt.deactivate();
    // Deactivation stops the rotation but leaves the win watch running.
    EXPECT_FALSE(l.ad_timer.running());
    EXPECT_TRUE(l.win_watch_timer.running());
    EXPECT_DOUBLE_EQ(rig.volume(), 0);
    EXPECT_DOUBLE_EQ(rig.rt.frame_rate(), 0.01);
    // Long enough for 15 ticks, none of which may happen.
    rig.advance_s(300);
    EXPECT_EQ(l.ad_pulse, 2);
    rig.rt.activate();
    EXPECT_TRUE(l.ad_timer.running());
    EXPECT_DOUBLE_EQ(rig.rt.frame_rate(), 12);
    // Activation starts a full interval afresh. The 5 s already run since the tick at 40 s do not
    // count, so the next step comes 20 s from here: not after 19.9, but after 20.1.
    rig.advance_s(19.9);
    EXPECT_EQ(l.ad_pulse, 2);
    rig.advance_s(0.2);
    EXPECT_EQ(l.ad_pulse, 3);
    EXPECT_EQ(status(l.banner_status), "on");
    EXPECT_EQ(status(l.zone_banner_status), "off");
    // An activation while the rotation runs does not start a second one.
    rig.rt.activate();
    // One tick falls into these 20 s and takes the count from 3 round to 1. A second timer would
    // have carried it further.
    rig.advance_s(20);
    EXPECT_EQ(l.ad_pulse, 1);
}

TEST(Launcher, TheGamesActivationHandlerSetsTheFinalVolume) {
    Rig rig;
    rig.load();
    rig.rt.deactivate();
    rig.rt.activate();
    EXPECT_DOUBLE_EQ(rig.volume(), FixtureGame::game_volume);
}

TEST(Launcher, BackAndHomeExitOnArm) {
    const struct {
        Key key;
        bool exits;
    } cases[] = {{Key::Back, true}, {Key::Home, true}, {Key::Other, false}};
    for (auto c : cases) {
        // A new Rig for each key, since an exit cannot be taken back. There is no load(): the key
        // handler is in place from the start.
        Rig rig;
        rig.rt.key(c.key);
        EXPECT_EQ(rig.exited(), c.exits);
    }
}

// Back on the start-up full-screen ad closes the ad, and only the ad; the
// next Back goes where it would have gone without it.
TEST(Launcher, BackClosesTheTopmostAdBeforeTheAppTakesIt) {
    const struct {
        const char* arch;
        bool second_back_exits;
    } cases[] = {{"ARM", true}, {"x86_64", false}};
    for (auto c : cases) {
        Rig rig({.arch = c.arch});
        int reached_app = 0;
        // Counts the keys that get past the ads. The first Back must stop at the ad, the second
        // must arrive here on either architecture, though it exits on ARM alone.
        rig.rt.on_key([&](Key) { ++reached_app; });
        rig.load();
        rig.rt.advance_ms(PlaceholderAdServices::answer_delay_ms);
        ASSERT_TRUE(rig.ad("ad_overlays", "fullscreen_ad")) << c.arch;
        rig.rt.key(Key::Back);
        EXPECT_FALSE(rig.ad("ad_overlays", "fullscreen_ad")) << c.arch;
        EXPECT_EQ(rig.count("zone: status FULLSCREEN_CLOSED"), 1) << c.arch;
        EXPECT_FALSE(rig.exited()) << c.arch;
        EXPECT_EQ(reached_app, 0) << c.arch;
        rig.rt.key(Key::Back);
        EXPECT_EQ(reached_app, 1) << c.arch;
        EXPECT_EQ(rig.exited(), c.second_back_exits) << c.arch;
    }
}

TEST(Launcher, InstallsNoLifecycleHandlersOffArm) {
    Rig rig({.arch = "x86_64"});
    rig.load();
    rig.rt.key(Key::Back);
    EXPECT_FALSE(rig.exited());
    rig.rt.deactivate();
    // Deactivation changes nothing here: the rotation goes on and the frame rate stays at 12.
    EXPECT_TRUE(rig.launcher().ad_timer.running());
    EXPECT_DOUBLE_EQ(rig.rt.frame_rate(), 12);
}

// A win panel held up brings one interstitial, not one a second; the next
// appearance brings another, within about a second.
TEST(Launcher, OneInterstitialForEachAppearanceOfTheWinPanel) {
    Rig rig({.seed = 3});
    rig.load();
    // The watch has to see the panel down once before an appearance counts.
    rig.advance_s(2);
    for (int appearance = 1; appearance <= 4; ++appearance) {
        rig.game.show_win_panel();
        // The watch looks about once a second, so one second is enough for it to notice either
        // change.
        rig.advance_s(1);
        EXPECT_EQ(rig.interstitials(), appearance);
        EXPECT_EQ(status(rig.launcher().popup_status), "on");
        rig.advance_s(30);
        EXPECT_EQ(rig.interstitials(), appearance);
        // Once the panel is seen gone, the status turns "off", and the next appearance can bring
        // an ad again.
        rig.game.hide_win_panel();
        rig.advance_s(1);
        EXPECT_EQ(status(rig.launcher().popup_status), "off");
    }
    // Both kinds come up over four draws of this seed.
    EXPECT_GT(rig.count("zone: alert requested in alert_zone"), 0);
    // The seed was picked so that these four draws include both kinds; another seed may fail here.
    EXPECT_GT(rig.count("popup: popup shown"), 0);
}

TEST(Launcher, AWinPanelShownBeforeTheWatchFirstLooksBringsNone) {
    Rig rig;
    rig.load();
    // Shown straight after the load, so the watch's first look already finds the panel up. It
    // never sees it appear, and the status stays unset.
    rig.game.show_win_panel();
    rig.advance_s(5);
    EXPECT_EQ(rig.interstitials(), 0);
    EXPECT_EQ(status(rig.launcher().popup_status), "unset");
}

TEST(Launcher, FullScreenErrorFallsBackToThePopup) {
    Rig rig({.behaviour = {.fullscreen_fails = true}});
    rig.load();
    rig.rt.advance_ms(PlaceholderAdServices::answer_delay_ms);
    // The plain entry means that a handler took the error; without one the entry would say so at
    // its end.
    EXPECT_EQ(rig.count("zone: status FULLSCREEN_ERROR"), 1);
    EXPECT_EQ(rig.count("popup: popup shown"), 1);
    EXPECT_FALSE(rig.ad("ad_overlays", "fullscreen_ad"));
    Clip* popup = rig.ad("ad_overlays", "popup_ad");
    ASSERT_TRUE(popup);
    rig.tap_centre_of(*popup->clip("close_btn"), 70, 70);
    EXPECT_FALSE(rig.ad("ad_overlays", "popup_ad"));
}

TEST(Launcher, AlertErrorFallsBackToThePopup) {
    Rig rig({.behaviour = {.alert_fails = true}});
    rig.load();
    rig.advance_s(2);
    // How many of the six turn out to be alerts depends on the seed. With two, say, there would be
    // two alert errors, and 4 direct popups + 2 fallbacks = 6.
    const int appearances = 6;
    for (int i = 0; i < appearances; ++i) {
        rig.game.show_win_panel();
        rig.advance_s(2);
        rig.game.hide_win_panel();
        rig.advance_s(2);
    }
    int alerts = rig.count("zone: alert requested in alert_zone");
    // Without at least one alert, the comparisons below would hold without the fallback having
    // been tried.
    EXPECT_GT(alerts, 0);
    EXPECT_EQ(rig.count("zone: status ALERT_ERROR"), alerts);
    EXPECT_EQ(rig.count("popup: popup shown"), appearances);
    EXPECT_FALSE(rig.ad("ad_overlays", "alert_ad"));
}

TEST(Launcher, AZoneBannerClosedByThePlayerIsNotRemovedAgain) {
    Rig rig;
    rig.load();
    rig.advance_s(1);
    // The full-screen ad lies over the stage and would take the tap meant for the zone banner.
    rig.tap_centre_of(*rig.ad("ad_overlays", "fullscreen_ad")->clip("close_btn"), 70, 70);
    // Now at 40.5 s, after the second tick at 40 s and the network's answer to it.
    rig.advance_s(39.5);
    Clip* zone = rig.ad("ad_banners", "zone_banner");
    ASSERT_TRUE(zone);
    rig.tap_centre_of(*zone->clip("close_btn"), 70, 70);
    EXPECT_EQ(status(rig.launcher().zone_banner_status), "off");
    EXPECT_FALSE(rig.zone_banner_shown());
    // Past the third tick, which brings the network banner back. It asks for no removal, since the
    // status is already "off".
    rig.advance_s(20);
    EXPECT_EQ(rig.count("zone: banner removed"), 0);
    EXPECT_TRUE(rig.banner_network_banner_shown());
}

TEST(Launcher, AZoneBannerNeverReportedAsAddedIsNeverRemoved) {
    Rig rig({.behaviour = {.banner_never_added = true}});
    rig.load();
    // Past the second tick: the zone banner has been requested, but the report that would turn the
    // status "on" never comes.
    rig.advance_s(41);
    EXPECT_EQ(status(rig.launcher().zone_banner_status), "unset");
    EXPECT_FALSE(rig.zone_banner_shown());
    // The third step removes a zone banner only when its status is "on", so here it just shows the
    // network banner.
    rig.advance_s(20);
    EXPECT_EQ(rig.count("zone: banner removed"), 0);
    EXPECT_EQ(status(rig.launcher().banner_status), "on");
}

// What the placeholder does not act on is still recorded, with the word that
// it was ignored, so that a test sees every request the launcher makes.
TEST(Launcher, ThePlaceholderRecordsTheRequestsItIgnores) {
    Rig rig;
    rig.load();
    // Speaks to the placeholder directly, past the launcher. The clock stands still through the
    // four calls, so the first banner is still on its way when the second is asked for and when
    // the removal calls it off.
    ZoneNetworkClient& zone = rig.free.ads().zone_network();
    zone.remove_banner();
    zone.add_banner("a zone", "320x50", "Bottom");
    zone.add_banner("a zone", "320x50", "Bottom");
    zone.remove_banner();
    // A zone that matches no setting is described in words, not quoted.
    const std::string request = "zone: banner requested in an identifier of no setting, size 320x50, placement Bottom";
    EXPECT_EQ(rig.count("zone: banner removal requested (ignored: no banner is shown)"), 1);
    EXPECT_EQ(rig.count(request), 1);
    EXPECT_EQ(rig.count(request + " (ignored: a banner is on its way)"), 1);
    EXPECT_EQ(rig.count("zone: banner removal requested (the banner on its way is called off)"), 1);
}

TEST(Launcher, WithoutABrowserTheLinkButtonsShowTheirAddressUntilClosed) {
    Rig rig;
    rig.load();
    rig.take_the_browser_away();
    Clip& mask = *rig.launcher().mask_screen;
    struct Case {
        const char* button;
        double width;
        const char* address;
    } cases[] = {{"wt_btn", 164, "https://video.example.com/watch?v=hrx-walkthrough"},
                 {"store_btn", 136, "https://play.example.com/store/apps/dev?id=4711"}};
    for (const Case& c : cases) {
        rig.tap_centre_of(*mask.clip(c.button), c.width, 64);
        // Held by shared pointer, so the note can still be asked for its parent after closing has
        // taken it off the stage.
        std::shared_ptr<Clip> note = rig.launcher().link_note;
        ASSERT_TRUE(note) << c.button;
        EXPECT_EQ(note->parent(), rig.root.get()) << c.button;
        EXPECT_EQ(index_in(*rig.root, *note), rig.root->children().size() - 1) << c.button << ": over the game";
        EXPECT_EQ(note->text("address")->text(), c.address) << c.button;
        rig.tap_centre_of(*note->clip("close_btn"), 70, 70);
        EXPECT_FALSE(note->parent()) << c.button;
    }
    // Both attempts reach the platform and are recorded even though no browser takes them.
    EXPECT_EQ(rig.urls().size(), 2u);
}

TEST(Launcher, TheLinkButtonsOpenTheirPages) {
    Rig rig;
    rig.load();
    Clip& mask = *rig.launcher().mask_screen;
    rig.tap_centre_of(*mask.clip("wt_btn"), 164, 64);
    rig.tap_centre_of(*mask.clip("store_btn"), 136, 64);
    EXPECT_EQ(rig.urls(), (std::vector<std::string>{"https://video.example.com/watch?v=hrx-walkthrough",
                                                    "https://play.example.com/store/apps/dev?id=4711"}));
    EXPECT_FALSE(rig.launcher().link_note) << "a browser took both";
    // This button opens the popup network's offers on the stage and not a page in the browser.
    rig.tap_centre_of(*mask.clip("free_game_btn"), 164, 64);
    EXPECT_EQ(rig.count("popup: ad link opened"), 1);
    Clip* offers = rig.ad("ad_overlays", "offers");
    ASSERT_TRUE(offers);
    rig.tap_centre_of(*offers->clip("close_btn"), 70, 70);
    EXPECT_FALSE(rig.ad("ad_overlays", "offers"));
    EXPECT_EQ(mask.clip("free_game_btn")->current_label(), "free_games");
    EXPECT_EQ(mask.clip("wt_btn")->current_label(), "walkthrough");
}

// The longest run of pixels a tap reaches along the middle row (`across`)
// or the middle column of a graphic, in stage pixels.
double reach_through_middle(Runtime& rt, const GraphicAsset& g, bool across) {
    const auto& mask = rt.mask_of(g);
    // A graphic without a mask takes taps over its whole rectangle.
    if (!mask) return across ? g.width : g.height;
    const int n = across ? mask->width() : mask->height();
    int run = 0, longest = 0;
    // Tests the middle of each mask pixel, hence the 0.5. A gap sets the run back to 0, so two
    // touchable parts with a hole between them do not add up.
    for (int i = 0; i < n; ++i) {
        const bool covered =
            across ? mask->covers(i + 0.5, mask->height() / 2.0) : mask->covers(mask->width() / 2.0, i + 0.5);
        run = covered ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    // The mask may be coarser than the graphic. A run of 30 on a mask 50 wide, for a graphic 100
    // wide, is 30 * 100 / 50 = 60 stage pixels.
    return longest * (across ? g.width / mask->width() : g.height / mask->height());
}

// What the launcher asks a finger to tap is a finger wide both ways.
TEST(Launcher, ItsButtonsAreAFingerAcross) {
    Rig rig;
    const Movie& movie = rig.rt.movie(launcher_movie_name)->movie();
    // Measured from the launcher movie's own graphics, which are there without loading the game.
    for (const char* name : {"ad_close", "wt_btn_bg", "store_btn_bg"}) {
        const auto g = movie.graphics.find(name);
        ASSERT_NE(g, movie.graphics.end()) << name;
        EXPECT_GE(reach_through_middle(rig.rt, g->second, true), 56) << name;
        EXPECT_GE(reach_through_middle(rig.rt, g->second, false), 56) << name;
    }
}

TEST(Launcher, AMissingGameMovieIsShownAndStartsNoAds) {
    Rig rig({.with_game = false});
    rig.load();
    auto faults = rig.rt.take_faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("the game movie HRX_Android cannot be loaded"), std::string::npos) << faults[0];
    EXPECT_TRUE(rig.root->clip("load_error_screen"));
    EXPECT_FALSE(rig.launcher().mask_screen->parent());
    EXPECT_FALSE(rig.launcher().win_watch_timer.running());
    // The rotation runs on but has no banner client to show.
    rig.advance_s(61);
    // Ticks at 20, 40 and 60 s make 3, the step that would otherwise put the network banner back.
    EXPECT_EQ(rig.launcher().ad_pulse, 3);
    EXPECT_FALSE(rig.banner_network_banner_shown());
}

TEST(Launcher, FieldsAreReadable) {
    Rig rig;
    rig.load();
    const Inspector& fields = rig.free;
    EXPECT_EQ(*fields.field("ad_pulse"), 0);
    EXPECT_EQ(*fields.field("banner_status"), "on");
    // A status not yet set reads as a JSON null, while a name that is no field gives no value at
    // all, as the last check shows.
    EXPECT_EQ(*fields.field("popup_status"), nullptr);
    EXPECT_EQ(*fields.field("ad_timer"), (nlohmann::json{{"timer", true}}));
    EXPECT_EQ((*fields.field("inside_movie"))["name"], "GameTimeline");
    // As many entries as the ad record holds right after a load.
    EXPECT_EQ((*fields.field("placeholder_ads")).size(), 6u);
    EXPECT_FALSE(fields.field("no_such_field"));
}

// Each call to a network is recorded with its arguments; identifiers appear
// by the names of their settings, never by their values.
TEST(Launcher, TheRecordNamesEachCallsArgumentsButNoIdentifier) {
    // With this seed the four win panels include at least one zone alert, which the list below
    // needs.
    Rig rig({.seed = 3});
    rig.load();
    // Covers the tick at 40 s, which asks for the zone banner.
    rig.advance_s(45);
    for (int appearance = 0; appearance < 4; ++appearance) {
        rig.game.show_win_panel();
        rig.advance_s(2);
        rig.game.hide_win_panel();
        rig.advance_s(2);
    }
    for (const char* entry : {"popup: client created with popup_app_id", "zone: status handler bound",
                              "zone: fullscreen requested in fullscreen_zone",
                              "banner: client created with banner_ad_unit_id, size BANNER, centre bottom",
                              "zone: banner requested in banner_zone, size 320x50, placement Bottom",
                              "zone: alert requested in alert_zone"})
        EXPECT_GE(rig.count(entry), 1) << entry;
    LauncherSettings settings = test_settings();
    // Looks for each identifier anywhere within an entry, so one buried in a longer line is found
    // too.
    for (const std::string& entry : rig.record())
        for (const std::string* id : {&settings.banner_ad_unit_id, &settings.popup_app_id, &settings.fullscreen_zone,
                                      &settings.banner_zone, &settings.alert_zone})
            EXPECT_EQ(entry.find(*id), std::string::npos) << entry;
}

TEST(Launcher, StatusCodesHandedInGoWhereTheNetworkWouldSendThem) {
    Rig rig;
    // True means that the network is known, not that anyone handled the code: no handler is bound
    // yet, and the record says so.
    EXPECT_TRUE(rig.free.ad_status("zone", "FULLSCREEN_ERROR"));
    EXPECT_EQ(rig.count("zone: status FULLSCREEN_ERROR, no handler bound"), 1) << "bound only once loaded";
    rig.load();
    EXPECT_TRUE(rig.free.ad_status("zone", "BANNER_ADDED"));
    EXPECT_EQ(status(rig.launcher().zone_banner_status), "on");
    EXPECT_TRUE(rig.free.ad_status("popup", "ANY"));
    EXPECT_EQ(rig.record().back(), "popup: status ANY, no handler bound");
    // An unknown network gives false and leaves the record as it was, so its last entry is still
    // the popup's.
    EXPECT_FALSE(rig.free.ad_status("video", "ANY"));
    EXPECT_EQ(rig.record().back(), "popup: status ANY, no handler bound");
}

TEST(Launcher, TheRegistrationPutsTheLauncherOverTheGameAndReadsBoth) {
    fs::path assets = make_assets(true);
    HeadlessPlatform platform({}, "ARM");
    Runtime rt(platform, assets.string(), 1);
    FixtureGame game;
    // Receives the edition that the registration creates and so decides how long it lives.
    std::unique_ptr<FreeEdition> holder;
    // Stands for the game's own registration: it registers the movie's code and hands back the
    // object its fields are read from.
    RegisterCode register_game = [&game](Runtime& r) -> Inspector& {
        r.register_code(make_fixture_game_code(game));
        return game;
    };
    // The first call only builds the registration; calling the result with the runtime carries it
    // out.
    Inspector& fields = free_edition_registration(test_settings(), register_game, holder)(rt);
    rt.start_movie(launcher_movie_name);
    rt.advance_to(rt.now());
    EXPECT_EQ(*fields.field("banner_status"), "on");
    // Names that begin with "GameTimeline." go to the game and plain names to the launcher. The
    // check after this one shows that a launcher field is not found under the game's prefix.
    EXPECT_EQ(*fields.field("GameTimeline.win_panel_shown"), false);
    EXPECT_FALSE(fields.field("GameTimeline.banner_status"));
    // Ends the edition while the runtime is still alive. Reads through `fields` belong before
    // this.
    holder.reset();
    fs::remove_all(assets);
}

// The launcher's own words come in the player's language, like the game's.
TEST(Launcher, ItsOwnWordsAreInThePlayersLanguage) {
    // No language at all and one without a translation both fall back to English.
    const struct {
        std::vector<std::string> languages;
        const char* loading;
    } cases[] = {{{"fr"}, "Chargement du jeu…"}, {{}, "Loading the game..."}, {{"de"}, "Loading the game..."}};
    for (const auto& c : cases) {
        Rig rig({.languages = c.languages});
        ASSERT_TRUE(rig.root->text("loading_text"));
        EXPECT_EQ(rig.root->text("loading_text")->text(), c.loading);
    }
}

}  // namespace
}  // namespace hrx
