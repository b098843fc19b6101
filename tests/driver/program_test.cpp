// hrx-testbed run as a program: exit codes, messages, the art check, and an
// interactive session over a pipe.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A child process with its standard input, output and error on pipes.
class Program {
  public:
    // Both pipe ends exist before the fork, so parent and child each get a copy of all six
    // descriptors. The child keeps the read end of in and the write ends of out and err, and the
    // parent keeps the opposite ones. A failed pipe throws before there is a child to reap.
    explicit Program(std::vector<std::string> args) {
        int in[2], out[2], err[2];
        if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(err[1], 2);
            // The originals go once their copies sit on 0, 1 and 2. If the child kept in[1], it
            // would hold a writer on its own standard input and would not see that input end when
            // the parent closes its side.
            for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
            // execv wants a null-terminated array of mutable pointers. They point into args, the
            // constructor's own copy, which lives until the new program replaces this one.
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(HRX_TESTBED_EXE));
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(HRX_TESTBED_EXE, argv.data());
            // Reached when execv fails. _exit skips the exit handlers and the stdio buffers copied
            // from the test process, which would otherwise be flushed twice. No test expects 127,
            // so a missing executable shows up as a wrong exit code.
            _exit(127);
        }
        // The parent drops the child's ends. With its own copy of out[1] or err[1] still open,
        // read_rest would wait forever for an end of file.
        close(in[0]);
        close(out[1]);
        close(err[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
        errors_ = fdopen(err[0], "r");
    }
    // wait_exit sets pid_ to -1, so a test that has already waited does not close or reap a second
    // time. A test that leaves early, for instance through a parse exception, still has its child
    // reaped here.
    ~Program() {
        if (pid_ > 0) wait_exit();
    }

    void write_line(const std::string& line) {
        std::fputs((line + "\n").c_str(), to_);
        // A stream on a pipe is fully buffered. Without the flush the line would stay here while
        // the test blocks in read_line for its answer.
        std::fflush(to_);
    }
    // One line of standard output; empty at its end.
    std::string read_line() {
        std::string line;
        // c is an int so that EOF stays distinct from the byte 0xFF. If the child has ended, the
        // loop stops at once and the empty line makes json::parse throw, which fails the test.
        for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) line += static_cast<char>(c);
        return line;
    }
    std::string read_rest(FILE* f) {
        std::string all;
        for (int c; (c = std::fgetc(f)) != EOF;) all += static_cast<char>(c);
        return all;
    }
    // Closes standard input, reads what is left and returns the exit code.
    int wait_exit() {
        // Closing standard input comes first: a child that reads its script from "-" runs until
        // that input ends. The output is then drained before waitpid, because a child blocked on a
        // full pipe cannot exit.
        if (to_) std::fclose(to_);
        to_ = nullptr;
        out_rest = read_rest(from_);
        err_text = read_rest(errors_);
        std::fclose(from_);
        std::fclose(errors_);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        // A child killed by a signal has no exit code and gives -1, which matches none of the
        // expected codes.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Filled by wait_exit and empty until then. out_rest lacks the lines that read_line has
    // already taken.
    std::string out_rest, err_text;

  private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
    FILE* errors_ = nullptr;
};

// The process id keeps suites that run at the same time apart. Removing the folder first clears
// what an earlier process with the same id may have left.
fs::path temp_dir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("hrx_driver_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(Program, InteractiveOverAPipeAnswersEachLineAtOnce) {
    Program p({"--headless", "--script", "-"});
    p.write_line("tap button");
    // Standard input is still open at this point, so an answer that the program held back until
    // its exit would hang the test here.
    EXPECT_EQ(json::parse(p.read_line())["ok"], true);
    p.write_line("field taps");
    EXPECT_EQ(json::parse(p.read_line())["value"], 1);
    p.write_line("# a comment gets no answer");
    p.write_line("sounds");
    // This read also checks the comment line: had that been answered, its answer would come first
    // and lack the expected sounds.
    EXPECT_EQ(json::parse(p.read_line())["sounds"], json({"BEEP"}));
    p.write_line("quit");
    EXPECT_EQ(json::parse(p.read_line()), json({{"ok", true}}));
    EXPECT_EQ(p.wait_exit(), 0);
    // Nothing is left after the answer to quit, so the commands gave one line each.
    EXPECT_EQ(p.out_rest, "");
}

TEST(Program, BadScriptLineExitsNonZeroNamingTheLine) {
    fs::path dir = temp_dir("bad");
    fs::path script = dir / "script.txt";
    std::ofstream(script) << "# taps\ntap button\ntap foo\ntap button\n";
    Program p({"--headless", "--script", script.string()});
    EXPECT_EQ(p.wait_exit(), 1);
    EXPECT_EQ(p.err_text, script.string() + ":3: no object 'foo' under 'TestRoot'\n");
    // Compared as exact text. The keys stand in alphabetical order, as nlohmann::json stores them
    // by default. The fourth line has no answer, since the run stops at the first failure.
    EXPECT_EQ(p.out_rest, "{\"ok\":true,\"x\":150.0,\"y\":150.0}\n{\"error\":\"" + script.string() +
                              ":3: no object 'foo' under 'TestRoot'\",\"line\":3,\"ok\":false}\n");
    fs::remove_all(dir);
}

TEST(Program, KeepGoingAnswersEveryLineAndExitsWithOne) {
    fs::path dir = temp_dir("keep_going");
    fs::path script = dir / "script.txt";
    std::ofstream(script) << "tap button\ntap foo\nfield taps\nadvance_frames some\ntime\n";
    Program p({"--headless", "--keep-going", "--script", script.string()});
    EXPECT_EQ(p.wait_exit(), 1);
    std::vector<json> answers;
    std::istringstream lines(p.out_rest);
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    // An assertion, because the indexes below would run past the end of a shorter list.
    ASSERT_EQ(answers.size(), 5u) << p.out_rest;
    EXPECT_EQ(answers[1]["line"], 2);
    EXPECT_EQ(answers[2]["value"], 1);
    EXPECT_EQ(answers[3]["line"], 4);
    EXPECT_EQ(answers[4]["ok"], true);
    EXPECT_EQ(p.err_text, script.string() + ":2: no object 'foo' under 'TestRoot'\n" + script.string() +
                              ":4: the frame count must be a whole number, not 'some'\n");

    // A movie that cannot start leaves nothing to go on with.
    Program unstarted({"--headless", "--keep-going", "--assets", "/nonexistent", "--script", script.string()});
    EXPECT_EQ(unstarted.wait_exit(), 1);
    // One newline means one answer, although the script has five lines and --keep-going is set.
    EXPECT_EQ(std::count(unstarted.out_rest.begin(), unstarted.out_rest.end(), '\n'), 1) << unstarted.out_rest;
    fs::remove_all(dir);
}

// Bytes that are not UTF-8 in a command are answered with the bytes escaped.
TEST(Program, ACommandThatIsNotUtf8IsAnsweredWithItsBytesEscaped) {
    Program p({"--headless", "--script", "-"});
    p.write_line("tap \xFF\xFE");
    // The doubled backslashes make \xFF four plain characters in the message. The raw bytes could
    // not stand in a JSON string, which must be valid UTF-8.
    const std::string message = "stdin:1: no object '\\xFF\\xFE' under 'TestRoot'";
    EXPECT_EQ(json::parse(p.read_line()), json({{"ok", false}, {"error", message}, {"line", 1}}));
    EXPECT_EQ(p.wait_exit(), 1);
    EXPECT_EQ(p.err_text, message + "\n");
}

TEST(Program, CommandLineErrors) {
    // In this table code 2 goes with a command line that is refused, and code 1 with a movie that
    // fails to start. The message is matched as a part of standard error.
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    } cases[] = {
        {{"--bogus"}, 2, "unknown option '--bogus'"},
        {{"--headless"}, 2, "--headless needs --script"},
        {{"--headless", "--script", "-", "--seed", "x"}, 2, "--seed needs a whole number, not 'x'"},
        {{"--headless", "--script", "/nonexistent/s.txt"}, 2, "/nonexistent/s.txt: cannot read the script"},
        {{"--headless", "--script", "-", "--assets", "/nonexistent"}, 1, "stdin: "},
        {{"--check-art", "/nonexistent/movie"}, 2, "/nonexistent/movie: no such movie folder"},
        {{"--headless", "--keep-going"}, 2, "--headless needs --script"},
        {{"--keep-going"}, 2, "--keep-going goes with --script"},
    };
    for (auto& c : cases) {
        Program p(c.args);
        EXPECT_EQ(p.wait_exit(), c.code) << c.args[0];
        EXPECT_NE(p.err_text.find(c.message), std::string::npos) << p.err_text;
    }
    Program help({"--help"});
    EXPECT_EQ(help.wait_exit(), 0);
    EXPECT_NE(help.out_rest.find("--check-art"), std::string::npos);
}

TEST(Program, HeadlessOptionsReachTheGame) {
    fs::path dir = temp_dir("store");
    Program p({"--headless", "--script", "-", "--store-dir", dir.string(), "--seed", "9"});
    p.write_line("time");
    // No command has advanced the clock yet, so it still stands at zero.
    EXPECT_EQ(json::parse(p.read_line())["ms"], 0.0);
    EXPECT_EQ(p.wait_exit(), 0);
    Program late({"--headless", "--script", "-"});
    late.write_line("time");
    late.read_line();
    late.write_line("seed 3");
    EXPECT_EQ(late.wait_exit(), 1);
    EXPECT_NE(late.err_text.find("stdin:2: seed must be the first command"), std::string::npos);
    fs::remove_all(dir);
}

TEST(Program, CheckArtReportsEveryMismatchOrCompleteArt) {
    Program good({"--check-art"});
    EXPECT_EQ(good.wait_exit(), 0) << good.err_text;
    EXPECT_NE(good.out_rest.find("the art is complete"), std::string::npos);

    fs::path dir = temp_dir("art");
    // The edits below go to a copy, so the test data that other tests load stays as it is.
    fs::copy(fs::path(HRX_TEST_DATA) / "test_movie", dir / "test_movie", fs::copy_options::recursive);
    fs::path lib = dir / "test_movie" / "library.json";
    // The temporary input stream is closed when this statement ends, before the same file is
    // written again below.
    json art = json::parse(std::ifstream(lib));
    art["classes"]["BUTTON"]["labels"].erase("down");
    // The index counts from zero, so this removes the seventh layer. A layer added ahead of the
    // bell in the test movie would shift it and break the check below.
    art["classes"]["TestRoot"]["layers"].erase(art["classes"]["TestRoot"]["layers"].begin() + 6);  // the bell
    std::ofstream(lib) << art.dump(2);
    // With the trailing slash the last component of the path is empty, so the program has to cope
    // with a folder given in that form.
    Program bad({"--check-art", (dir / "test_movie").string() + "/"});
    EXPECT_EQ(bad.wait_exit(), 1);
    EXPECT_NE(bad.err_text.find("down"), std::string::npos) << bad.err_text;
    // The lost label and the lost layer must both be reported by the same run, not just the first
    // one found.
    EXPECT_NE(bad.err_text.find("bell"), std::string::npos) << bad.err_text;
    EXPECT_EQ(bad.out_rest, "");
    fs::remove_all(dir);
}

#ifdef HRX_HAVE_SDL
TEST(Program, ScreenshotDrawsThePngHeadless) {
    fs::path dir = temp_dir("shot");
    fs::path png = dir / "stage.png";
    Program p({"--headless", "--script", "-"});
    p.write_line("screenshot \"" + png.string() + "\"");
    EXPECT_EQ(json::parse(p.read_line())["ok"], true);
    EXPECT_EQ(p.wait_exit(), 0) << p.err_text;
    std::ifstream file(png, std::ios::binary);
    // Starts as eight zero bytes, so a file that is missing or too short fails the comparison with
    // the PNG signature.
    std::string magic(8, '\0');
    file.read(magic.data(), 8);
    EXPECT_EQ(magic, "\x89PNG\r\n\x1a\n");
    fs::remove_all(dir);
}

// The same script in a window, where the game clock follows real time.
TEST(Program, ScriptPlaysInAWindow) {
    // Without an X display there is no window to open, so the test is skipped and does not count
    // as a failure.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    Program p({"--script", "-"});
    p.write_line("tap button");
    p.write_line("advance 200");
    p.write_line("get status");
    // The three commands were sent together, so their answers are read back in the order of the
    // commands: the tap, the advance of two frames, then the text.
    EXPECT_EQ(json::parse(p.read_line())["ok"], true);
    EXPECT_EQ(json::parse(p.read_line())["frames"], 2);
    EXPECT_EQ(json::parse(p.read_line())["text"], "taps 1");
    EXPECT_EQ(p.wait_exit(), 0) << p.err_text;
}
#endif

}  // namespace
