/*
 * Turns the command line into an AppOptions in two steps: a loop fills the fields word by word,
 * then a row of checks refuses combinations that do not go together. Each refusal is a UsageError,
 * which run_app catches to print the message with the usage text and leave with exit_usage.
 * Numbers pass through helpers that take a word only if all of it was read.
 */
#include "app/options.hpp"

#include <charconv>

namespace hrx {

namespace {

std::uint64_t parse_seed(const std::string& v) {
    std::uint64_t seed = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
    // from_chars stops at the first character it cannot use, so the end is compared too: "12x"
    // reads as 12 and is still refused. An unsigned target takes no minus sign, and a number too
    // large for 64 bits sets `ec`.
    if (v.empty() || ec != std::errc() || end != v.data() + v.size())
        throw UsageError("--seed needs a whole number, not '" + v + "'");
    return seed;
}

// The monkey's events: the clock and the counts bound what a run can do.
long long parse_count(const std::string& v) {
    long long n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // Zero is refused because a `monkey_events` of 0 means that no monkey was asked for.
    if (v.empty() || ec != std::errc() || end != v.data() + v.size() || n < 1 || n > 1'000'000'000)
        throw UsageError("--monkey needs a count of events from 1 to 1000000000, not '" + v + "'");
    return n;
}

}  // namespace

AppOptions parse_options(const std::vector<std::string>& args) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps `i` onto the value, so the loop does not read it again as an option. The word is
        // taken whatever it looks like: "--script --headless" names a script file "--headless".
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--script") o.script = value();
        else if (a == "--keep-going") o.keep_going = true;
        else if (a == "--seed") o.seed = parse_seed(value());
        else if (a == "--store-dir") o.store_dir = value();
        else if (a == "--arch") o.arch = value();
        else if (a == "--assets") o.assets_dir = value();
        else if (a == "--record") o.record_path = value();
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--texture") o.texture = true;
        else if (a == "--monkey") o.monkey_events = parse_count(value());
        else if (a == "--scene") o.monkey_scene = value();
        else if (a == "--check-art") {
            o.check_art = true;
            // The folder is optional: in "--check-art --seed 5" the next word begins with "--", so
            // it stays an option and `check_dir` stays empty.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.check_dir = args[++i];
        } else throw UsageError("unknown option '" + a + "'");
    }
    // These checks wait until every word is read, so the options may come in any order.
    if (o.monkey_events && (!o.headless || o.script || o.check_art))
        throw UsageError("--monkey EVENTS runs headless, without --script or --check-art");
    if (!o.monkey_scene.empty() && !o.monkey_events) throw UsageError("--scene ID goes with --monkey EVENTS");
    if (o.headless && !o.script && !o.check_art && !o.monkey_events)
        throw UsageError("--headless needs --script FILE (or - for standard input)");
    if (o.keep_going && !o.script) throw UsageError("--keep-going goes with --script");
    if (o.headless && !o.record_path.empty()) throw UsageError("--record records a player in a window, not --headless");
    if (o.headless && o.texture) throw UsageError("--texture is how a window shows the game, not --headless");
    return o;
}

std::string usage_text(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  (no options)          play in a window\n"
           "  --headless            run without a window or sound (needs --script)\n"
           "  --script FILE|-       run a driver script (- reads standard input); see docs/automation.md\n"
           "  --keep-going          answer a failed script command and read on; exit 1 at the end\n"
           "  --seed N              seed of the random source (default 1)\n"
           "  --store-dir DIR       keep saved data in DIR (headless default: in memory)\n"
           "  --arch NAME           the processor architecture the game sees\n"
           "  --assets DIR          the folder holding the movies\n"
           "  --check-art [DIR]     check a movie folder against the game's code and exit\n"
           "  --record FILE         write the player's inputs to FILE as a driver script\n"
           "  --fullscreen          start in full screen\n"
           "  --texture             show the picture through a renderer's texture, as on a phone, even where\n"
           "                        the window has a surface of its own\n"
           "  --monkey EVENTS       headless: send EVENTS random inputs, checking the game after each\n"
           "  --scene ID            with --monkey: start in this scene (default: the menu, then every scene)\n"
           "  --help                show this text\n"
           "exit codes: 0 done, 1 a script command failed or the art is incomplete, 2 bad options or the game "
           "could not start\n";
}

std::string build_arch_name() {
#if defined(__arm__) || defined(__aarch64__)
    return "ARM";
#else
    return "x86_64";
#endif
}

}  // namespace hrx
