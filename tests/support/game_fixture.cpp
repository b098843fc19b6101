/*
 * Runs the real game without a window on a throwaway asset folder, driven by text commands whose
 * JSON answers the tests check. The constructor writes the assets and any save, then builds the
 * platform, the host and a driver, whose start function makes the runtime and the game. script()
 * sends commands through that driver and fails the test on an answer that is not ok; the helpers
 * that play files, enter scenes and check panels build on it. They share one running game, so each
 * call continues from the state the last one left.
 */
#include "tests/support/game_fixture.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>

#include "engine/movie_loader.hpp"
#include "game/interaction/game_code.hpp"
#include "game/scenes/castle/scene01.hpp"

namespace hrx::game::test {

namespace {

const fs::path kAssets = HRX_ASSETS;
// These four go into every asset folder, and whole_game_parts() leaves out the same four. The two
// lists have to agree: a part named twice would be copied twice, and copy_file throws when the
// target exists.
const char* const kShellParts[] = {"parts/hero.json", "parts/items.json", "parts/panels.json", "parts/shell.json"};

// Copies the shell's parts first, then the test's choice, and lists each one in `includes` by its
// path relative to library.json.
void copy_parts(const fs::path& movie, const GameFixtureOptions& o, nlohmann::json& includes) {
    std::vector<std::string> parts(std::begin(kShellParts), std::end(kShellParts));
    parts.insert(parts.end(), o.parts.begin(), o.parts.end());
    for (const std::string& part : parts) {
        fs::copy_file(kAssets / "HRX_Android" / part, movie / part);
        includes.push_back(part);
    }
    // A test's own parts may lie anywhere; only the file name is kept, so it must differ from the
    // names of the other parts copied.
    for (const fs::path& extra : o.test_parts) {
        fs::copy_file(extra, movie / "parts" / extra.filename());
        includes.push_back("parts/" + extra.filename().string());
    }
}

// Parts and settings are real files that can differ from test to test, while graphics, sounds and
// text are links. Removing the folder later deletes the links and leaves what they point to.
void make_assets(const fs::path& dir, const GameFixtureOptions& o) {
    const fs::path movie = dir / "HRX_Android";
    fs::create_directories(movie / "parts");
    nlohmann::json lib;
    {
        std::ifstream in(kAssets / "HRX_Android" / "library.json");
        lib = nlohmann::json::parse(in);
    }
    // The shipped list is emptied because it also names parts that this folder does not hold.
    lib["include"] = nlohmann::json::array();
    copy_parts(movie, o, lib["include"]);
    std::ofstream(movie / "library.json") << lib.dump(1);
    fs::create_directory_symlink(kAssets / "HRX_Android" / "graphics", movie / "graphics");
    fs::create_directory_symlink(kAssets / "HRX_Android" / "sounds", movie / "sounds");
    fs::create_directory_symlink(kAssets / "text", dir / "text");
    if (o.with_ending) fs::create_directory_symlink(kAssets / "end_movie", dir / "end_movie");
    if (o.settings.empty()) fs::copy_file(kAssets / "settings.json", dir / "settings.json");
    else std::ofstream(dir / "settings.json") << o.settings;
}

// Two random numbers in the name keep test programs that run at the same time in separate folders.
fs::path fresh_dir() {
    std::random_device rd;
    fs::path dir = fs::temp_directory_path() / ("hrx-game-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    return dir;
}

bool is_screenshot(const std::string& command) { return command.rfind("screenshot ", 0) == 0; }

// Cuts a "#" comment and the blanks around the command: "  tap x  # note" becomes "tap x". A line
// with nothing else on it gives an empty string, which callers skip.
std::string trimmed_command(const std::string& line) {
    std::string text = line.substr(0, line.find('#'));
    auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// The scenes' frame labels in playing order: those strictly between gui_stuff and credits on
// GameTimeline. The part file is read on the first call and the list is kept.
const std::vector<std::string>& art_scene_frames() {
    static const std::vector<std::string> frames = [] {
        std::ifstream in(kAssets / "HRX_Android" / "parts" / "shell.json");
        auto labels = nlohmann::json::parse(in).at("classes").at("GameTimeline").at("labels");
        int from = labels.at("gui_stuff"), to = labels.at("credits");
        // JSON objects come sorted by label, so the map puts the labels back in frame order.
        std::map<int, std::string> by_frame;
        for (auto& [label, frame] : labels.items())
            if (frame > from && frame < to) by_frame[frame] = label;
        std::vector<std::string> out;
        for (auto& [frame, label] : by_frame) out.push_back(label);
        return out;
    }();
    return frames;
}

// Scenes count from 1, so scene(1) is the first label. at() throws for a number out of range; 0
// turns into a huge index and throws too.
std::string scene(int n) { return art_scene_frames().at(static_cast<std::size_t>(n - 1)); }

// Loads the movie with the game's code but does not start it, and returns what the loader
// complained about; an empty list means it loaded.
std::vector<std::string> load_faults(const GameFixtureOptions& options) {
    fs::path dir = fresh_dir();
    make_assets(dir, options);
    HeadlessPlatform platform;
    std::vector<std::string> faults;
    {
        // The block ends the runtime, the game and its code before the folder they were given is
        // deleted.
        Runtime rt(platform, dir.string(), 1);
        Game game(rt);
        auto code = make_game_code(game, options.scenes);
        try {
            load_movie(dir / "HRX_Android", code.get());
        } catch (const MovieError& e) {
            faults = e.faults();
        }
    }
    // With an error_code, a failed removal does not throw, so the faults still reach the caller.
    std::error_code ec;
    fs::remove_all(dir, ec);
    return faults;
}

GameFixtureOptions scene_01_only() { return {.parts = {"parts/scene01.json"}, .scenes = {scene_01_unit()}}; }

// The parts the shipped library includes beyond the shell's, ready to be passed as the `parts`
// option.
std::vector<std::string> whole_game_parts() {
    std::ifstream in(kAssets / "HRX_Android" / "library.json");
    const std::vector<std::string> shell = {"parts/hero.json", "parts/items.json", "parts/panels.json",
                                            "parts/shell.json"};
    const nlohmann::json library = nlohmann::json::parse(in);
    std::vector<std::string> parts;
    for (const std::string part : library.at("include"))
        if (std::find(shell.begin(), shell.end(), part) == shell.end()) parts.push_back(part);
    return parts;
}

GameFixture::GameFixture(GameFixtureOptions o) : options_(std::move(o)), dir_(fresh_dir()) {
    make_assets(dir_, options_);
    // Has to come before the game starts, since register_game takes its scenes from options_.
    if (options_.stand_in_scenes) add_stand_in_scenes();
    // The destructor deletes only dir_, so a test that names its own store folder can open a
    // second fixture on the same saves.
    fs::path store = options_.store_dir.empty() ? dir_ / "store" : options_.store_dir;
    platform_ = std::make_unique<HeadlessPlatform>(store, options_.arch);
    platform_->languages = options_.languages;
    platform_->browser = options_.browser;
    // Written before the driver exists, so the game finds the save when it starts.
    if (!options_.save.empty()) platform_->stores().write("HRX", options_.save);
    host_ = std::make_unique<HeadlessHost>(*platform_, options_.screenshot);
    auto start = [this](std::uint64_t seed) {
        rt_ = std::make_unique<Runtime>(*platform_, dir_.string(), seed);
        // The fixed draws are in place before the movie starts, so its first random choices
        // already use them.
        rt_->script_random(options_.random_draws);
        register_game(*rt_, game_, options_.scenes);
        auto root = rt_->start_movie("HRX_Android");
        // Plain pointers: the fixture keeps owning the runtime and the game.
        return DrivenGame{rt_.get(), root, game_.get()};
    };
    driver_ = std::make_unique<Driver>(*host_, start, options_.seed, out_, err_);
    // Helpers such as select() use game_ directly, so the start function must have run before a
    // test gets the fixture.
    script("time");
}

GameFixture::~GameFixture() {
    // The runtime's handlers hold the game: the runtime goes first.
    driver_.reset();
    rt_.reset();
    game_.reset();
    // The error_code form again: an exception leaving a destructor would end the whole test
    // program.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

// Replaces the scenes with one unit per art scene whose hooks only write a line to `calls`, so a
// test can read which hooks ran and in what order.
void GameFixture::add_stand_in_scenes() {
    options_.scenes.clear();
    const auto& ids = art_scene_frames();
    for (std::size_t n = 1; n <= ids.size(); ++n) {
        const std::string& id = ids[n - 1];
        // The text is captured by value because the hook runs long after this loop has moved on.
        auto log = [this](std::string what) { return call([this, what](Game&) { calls.push_back(what); }); };
        SceneUnit unit{.id = id,
                       .state = {{"stand_in_status", "", StateField::Reset::never}},
                       .timers = {"stand_in_timer"},
                       .initialise = {log("initialise " + id)}};
        // A few scenes get one more hook: the fourth logs after entering, the eighth on entering,
        // and the last when its instructions close.
        if (n == 4) unit.after_enter = {log("after " + id)};
        if (n == 8) unit.on_enter = {log("before " + id)};
        if (n == ids.size()) unit.instructions_closed = {log("battle starts")};
        options_.scenes.push_back(unit);
    }
}

// Loads the fixture's folder once more with the running game's own code and returns the loader's
// complaints, or nothing if it loads.
std::vector<std::string> GameFixture::art_faults() {
    try {
        load_movie(dir_ / "HRX_Android", game_->movie().code());
    } catch (const MovieError& e) {
        return e.faults();
    }
    return {};
}

std::vector<nlohmann::json> GameFixture::script(const std::string& lines) {
    // Both streams are emptied first, so the answers returned belong to this call alone.
    out_.str("");
    err_.str("");
    std::istringstream in(lines);
    EXPECT_EQ(driver_->run(in, "script" + std::to_string(++runs_)), exit_ok) << err_.str();
    std::vector<nlohmann::json> answers;
    std::istringstream answered(out_.str());
    for (std::string line; std::getline(answered, line);) {
        answers.push_back(nlohmann::json::parse(line));
        // The driver writes one JSON object per line. An answer without "ok" counts as failed,
        // like one where it is false.
        EXPECT_TRUE(answers.back().value("ok", false)) << answers.back().dump();
    }
    return answers;
}

std::vector<std::string> GameFixture::commands_of(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (std::string command = trimmed_command(line); !command.empty() && !is_screenshot(command))
            out.push_back(command);
    return out;
}

// Groups a file's commands by its numbered headings. "# 12 open the door" starts step 12, and the
// commands below are joined under 12 until the next number. Comments that do not begin with a
// digit change nothing, and commands before the first number are left out.
std::map<int, std::string> GameFixture::numbered_steps(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::map<int, std::string> steps;
    int step = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# ", 0) == 0 && line.size() > 2 && std::isdigit(static_cast<unsigned char>(line[2]))) {
            step = std::stoi(line.substr(2));
            continue;
        }
        if (std::string command = trimmed_command(line); step > 0 && !command.empty() && !is_screenshot(command))
            steps[step] += command + "\n";
    }
    return steps;
}

// Asks the game for every object of the scene and for the children declared for its class, as
// "object.child". The result is one JSON value, so two moments of a scene can be compared as a
// whole.
nlohmann::json GameFixture::scene_state(const SceneUnit& unit) {
    std::vector<std::string> paths;
    for (const Object& o : unit.objects) {
        paths.push_back(o.name);
        for (const Child& c : unit.children)
            if (c.cls == o.cls) paths.push_back(o.name + "." + c.name);
    }
    nlohmann::json state;
    for (const std::string& path : paths) {
        nlohmann::json o = run("get " + path);
        state[path] = {o["label"], o["frame"], o["playing"], o["visible"], o["tappable"], o["taps"], o["ticks"]};
    }
    state["inventory"] = game_->inventory_items_array;
    return state;
}

// Sends the commands one at a time, so that each answer can be paired with its command. The first
// failure ends the file, and the failed command is not in the result.
FileAnswers GameFixture::run_file(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << "cannot read " << file;
    FileAnswers answers;
    for (std::string line; std::getline(in, line);) {
        std::string command = trimmed_command(line);
        if (command.empty() || is_screenshot(command)) continue;
        auto answer = script(command + "\n");
        if (answer.empty() || !answer[0].value("ok", false)) {
            ADD_FAILURE() << file.filename() << ": " << command << " ends the run";
            break;
        }
        answers.emplace_back(command, answer[0]);
    }
    return answers;
}

std::string GameFixture::failing(const std::string& command) {
    // A failed command ends a driver's run, so it runs on a driver of its own
    // over the same game.
    std::ostringstream out, err;
    Driver probe(
        *host_,
        [this](std::uint64_t) {
            // The seed is ignored and the game already running is handed over, so the command
            // meets the state the test has built up.
            return DrivenGame{rt_.get(), game_->timeline, game_.get()};
        },
        1, out, err);
    std::istringstream in(command + "\n");
    int code = probe.run(in, "probe");
    EXPECT_NE(code, exit_ok) << command << " should fail";
    // One command gives one answer, so the whole output parses as a single JSON object.
    auto answer = nlohmann::json::parse(out.str());
    return answer.value("error", "");
}

std::vector<std::string> GameFixture::sounds() { return run("sounds").at("sounds").get<std::vector<std::string>>(); }

std::string GameFixture::stored(const std::string& key) {
    auto values = platform_->stores().read("HRX").values;
    auto it = values.find(key);
    // "(none)" tells a key that was not saved from one saved with an empty value.
    return it == values.end() ? "(none)" : it->second;
}

void GameFixture::enter_scene_01() {
    script(
        "until GameTimeline label main_screen within 2000\n"
        "tap new_game_btn\ngoto gui_stuff\ntap scene_connection_screen\n");
    sounds();
}

// Both ends are included and missing numbers are passed over: with steps 1, 2 and 4 in the file,
// asking for 2 to 4 gives 2 and 4.
std::string GameFixture::steps_of(const fs::path& file, int first, int last) {
    const std::map<int, std::string> steps = numbered_steps(file);
    std::string out;
    for (auto at = steps.lower_bound(first); at != steps.end() && at->first <= last; ++at) out += at->second;
    return out;
}

std::string times(const std::string& command, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += command + "\n";
    return out;
}

// `ready` is the condition of an "until" command; the connection screen is tapped only once it
// holds.
void GameFixture::enter_from_save(const fs::path& scene_dir, const std::string& ready) {
    run_file(scene_dir / "from_save.txt");
    script("until " + ready + "\ntap scene_connection_screen\n");
    sounds();
}

void GameFixture::select(const std::string& item) {
    // The item goes straight into the inventory instead of being found in a scene, but it is
    // chosen through the real panel; the check below makes sure the panel picked this one.
    game_->inventory_items_array.push_back(item);
    script("tap inv_icon_btn\ntap inventory_panel.use_btn\n");
    EXPECT_EQ(game_->item_loaded, item);
    sounds();
}

// Returns the first answer whose command starts with the prefix, so a prefix shared by several
// commands finds the earliest.
nlohmann::json answer_to(const FileAnswers& answers, const std::string& prefix) {
    for (auto& [command, answer] : answers)
        if (command.rfind(prefix, 0) == 0) return answer;
    ADD_FAILURE() << "no command " << prefix;
    return nullptr;
}

void expect_win_panel_after(const FileAnswers& win_path, int ms) {
    // Without four rows, end() - 4 would point before the start of the list.
    ASSERT_GE(win_path.size(), 4u) << "a win path ends with the win panel's rows";
    const auto end = win_path.end() - 4;
    // With ms at 1500 the file must end with "advance 1499", a look, "advance 1" and a second
    // look. The panel has to be absent at the first look and present at the second, which pins its
    // arrival to the millisecond.
    const std::vector<std::string> rows = {"advance " + std::to_string(ms - 1), "field win_panel", "advance 1",
                                           "field win_panel"};
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(end[i].first, rows[i]) << "the win path's last rows";
    EXPECT_FALSE(end[1].second["value"]["on_stage"]) << ms - 1 << " ms after the winning step";
    EXPECT_TRUE(end[3].second["value"]["on_stage"]) << ms << " ms after the winning step";
}

// `n` is the scene arrived at, counted from 1. The timeline, the game's own field and the saved
// value must all name it.
void expect_next_scene(GameFixture& s, int n) {
    s.run("tap win_panel.next_scene_btn");
    EXPECT_EQ(s.label(), scene(n));
    EXPECT_EQ(s.field("scene_name"), scene(n));
    EXPECT_EQ(s.stored("save_scene_name"), scene(n));
    EXPECT_TRUE(s.on_stage("scene_connection_screen"));
}

namespace {

// Plays the lose paths; each path's cause line, read as its retry is tapped,
// goes into `causes_shown`.
FileAnswers play_lose_paths_reading(GameFixture& s, const fs::path& file, std::vector<std::string>& causes_shown) {
    FileAnswers answers;
    int paths = 0;
    std::vector<bool> read;  // the panel as this path's "field lose_panel" rows found it
    for (const std::string& command : GameFixture::commands_of(file)) {
        // Everything about the lose panel is read before the retry tap is sent, because the tap
        // closes the panel.
        if (command == "tap lose_panel.retry_btn") {
            ++paths;
            EXPECT_TRUE(s.on_stage("lose_panel")) << file.filename() << ": path " << paths << " ends in the lose panel";
            // Looks at the panel come in pairs, the first before it is due and the second after,
            // so rows 1 and 3 expect it absent and rows 2 and 4 present.
            for (std::size_t i = 0; i < read.size(); ++i)
                EXPECT_EQ(read[i], i % 2 == 1) << file.filename() << ": path " << paths << ", lose_panel row " << i + 1;
            read.clear();
            causes_shown.push_back(s.run("get lose_panel.lose_cause")["text"]);
        }
        nlohmann::json answer = s.run(command);
        if (command == "field lose_panel") read.push_back(answer["value"]["on_stage"]);
        answers.emplace_back(command, answer);
    }
    EXPECT_GE(paths, 1) << file.filename() << " plays no path to its lose panel";
    // Each retry empties the list, so anything left here was read after the last path had ended.
    EXPECT_TRUE(read.empty()) << file.filename() << ": rows after its last retry";
    EXPECT_FALSE(s.on_stage("lose_panel")) << file.filename() << ": its last path retried";
    return answers;
}

}  // namespace

FileAnswers play_lose_paths(GameFixture& s, const fs::path& file) {
    std::vector<std::string> causes_shown;
    return play_lose_paths_reading(s, file, causes_shown);
}

// `causes` holds one key per path, in the order the file plays them. Each key must be declared by
// the current scene and have a text in lose_cause_array.
FileAnswers play_lose_paths(GameFixture& s, const fs::path& file, const std::vector<std::string>& causes) {
    std::vector<std::string> causes_shown, wanted;
    FileAnswers answers = play_lose_paths_reading(s, file, causes_shown);
    const SceneEntry* scene = s.game().current_scene();
    for (const std::string& key : causes) {
        EXPECT_TRUE(scene && std::count(scene->texts.lose_causes.begin(), scene->texts.lose_causes.end(), key))
            << file.filename() << ": " << key << " is not declared by the scene";
        wanted.push_back(s.game().lose_cause_array.get(key));
        EXPECT_FALSE(wanted.back().empty()) << file.filename() << ": lose_cause_array has no " << key;
    }
    // Whole lists are compared, so a path too many or too few fails as well as a wrong text.
    EXPECT_EQ(causes_shown, wanted) << file.filename() << ": the lose panel's cause line, path by path";
    return answers;
}

}  // namespace hrx::game::test
