// The art check of the game against damaged art, texts and settings: each
// fault is named with its file, the check ends with exit code 1, and nothing
// crashes, whatever the damage.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "tests/reliability/program.hpp"

namespace hrx::test {
namespace {

using nlohmann::json;

// The whole file is parsed before the output stream opens it, because opening truncates it. The
// file must still be valid JSON at that moment, or the parse throws. The temporary stream closes
// at the end of its statement, so the program started later reads a finished file.
void edit_json(const fs::path& file, const std::function<void(json&)>& edit) {
    json doc = json::parse(text_of(file));
    edit(doc);
    std::ofstream(file) << doc.dump(1);
}

// The undamaged copy has to pass, so that a failure in the damage cases below can be put down to
// the damage and not to the assets or the copying.
TEST(CheckArt, TheShippedGameIsComplete) {
    AssetsCopy copy("complete");
    EXPECT_EQ(copy.run("--check-art"), 0) << copy.err;
    EXPECT_NE(copy.out.find("the art is complete"), std::string::npos);
}

TEST(CheckArt, EachDamageIsNamedWithItsFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& assets)> damage;
        const char* file;   // relative to the assets folder
        const char* fault;  // part of the line naming the file
    };
    const Case cases[] = {
        {"random bytes for an SVG",
         [](const fs::path& a) { std::ofstream(a / "HRX_Android/graphics/dim.svg") << "\x13\x7f random bytes"; },
         "HRX_Android/library.json", ": graphic dim: cannot read picture"},
        {"an SVG that declares no size",
         [](const fs::path& a) {
             std::ofstream(a / "HRX_Android/graphics/dim.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>";
         },
         "HRX_Android/library.json", "not an SVG picture with a width and height or a viewBox"},
        {"a PNG claiming 20000 by 20000 pixels",
         [](const fs::path& a) {
             // The header part is built with an explicit length of 21, since it begins with a zero
             // byte and a plain literal would end there as an empty string. Width and height are
             // the two 0x4e20 values, 20000 each.
             std::string png =
                 "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 21);
             // Nothing but 150 zero bytes follows the header, so the size the message must quote
             // can come from the header alone, with no picture decoded.
             std::ofstream(a / "HRX_Android/graphics/dim.png", std::ios::binary) << png << std::string(150, '\0');
             edit_json(a / "HRX_Android/parts/shell.json",
                       [](json& d) { d["graphics"]["dim"]["file"] = "graphics/dim.png"; });
         },
         "HRX_Android/parts/shell.json", "graphic dim: the picture is 20000 by 20000 pixels"},
        {"a rotation of 1e308",
         [](const fs::path& a) {
             edit_json(a / "HRX_Android/parts/shell.json", [](json& d) {
                 // 1e308 is still a finite double, so it survives being written and parsed again
                 // as valid JSON; it takes a range check to refuse it.
                 d["classes"]["SCENE_CONNECTION_SCREEN"]["layers"][1]["keys"][0]["rotation"] = 1e308;
             });
         },
         "HRX_Android/parts/shell.json", "\"rotation\" must be a number from -1000000 to 1000000"},
        {"a directory in place of the library",
         [](const fs::path& a) {
             // The file has to go first, as a directory cannot be created under a name a file
             // holds.
             fs::remove(a / "HRX_Android/library.json");
             fs::create_directory(a / "HRX_Android/library.json");
         },
         "HRX_Android/library.json", ": cannot be read (is a directory)"},
        {"a text file cut short",
         [](const fs::path& a) {
             // The text is read before the stream truncates the file. Half of it leaves the outer
             // object unclosed, which makes it invalid JSON rather than a file with texts missing.
             std::string t = text_of(a / "text/en.json");
             std::ofstream(a / "text/en.json") << t.substr(0, t.size() / 2);
         },
         "text/en.json", ": not valid JSON"},
        {"a text missing",
         [](const fs::path& a) { edit_json(a / "text/en.json", [](json& d) { d["ui"].erase("retry"); }); },
         "text/en.json", ": ui \"retry\" is missing"},
        // Texts measured in the fields that show them, in both languages.
        {"a French button label longer than its button",
         [](const fs::path& a) {
             edit_json(a / "text/fr.json",
                       [](json& d) { d["ui"]["new_game"] = "Commencer une toute nouvelle partie"; });
         },
         "text/fr.json",
         "(fr) ui \"new_game\" has more lines than GameTimeline.new_game_btn.label holds: 2 lines, it holds 1"},
        {"an English remark too long for the dialogue panel",
         [](const fs::path& a) {
             edit_json(a / "text/en.json", [](json& d) {
                 std::string remark;
                 // Six sentences of 50 characters and a closing one of 10 make 310 characters,
                 // with spaces to wrap at, so the remark overflows by lines and not by width.
                 for (int n = 0; n < 6; ++n) remark += "There is nothing more to do here, nothing at all. ";
                 d["dialogue_array"]["nothing_more"] = remark + "Let us go.";
             });
         },
         "text/en.json", "(en) dialogue_array \"nothing_more\" has more lines than DIALOGUE_PANEL.dialogue holds"},
        {"a French card word wider than its card",
         [](const fs::path& a) {
             // A single word has no space to break at, so the expected fault speaks of width, not
             // of the number of lines.
             edit_json(a / "text/fr.json",
                       [](json& d) { d["art_texts"]["S13_FIRE_CARD.s13_fire_card_word"] = "Feuuuuuuuuuuuuu"; });
         },
         "text/fr.json",
         "(fr) art_texts \"S13_FIRE_CARD.s13_fire_card_word\" is wider than S13_FIRE_CARD.s13_fire_card_word"},
        {"a character the font cannot draw",
         [](const fs::path& a) {
             edit_json(a / "text/fr.json", [](json& d) { d["ui"]["win_title"] = "Bravo \u4E2D"; });
         },
         "text/fr.json", "(fr) ui \"win_title\": the font has no glyph for U+4E2D"},
        {"a settings file with an invalid UTF-8 byte",
         [](const fs::path& a) {
             // The bad byte is the 35th, counted from 1: 20 bytes up to and including the quote
             // that opens the value, 14 of the address, then this one.
             std::ofstream(a / "settings.json") << "{\"store_page_url\": \"https://a.org/\xff\"}";
         },
         "settings.json", ": not valid JSON (at byte 35)"},
        // What the loader cannot see: a sound or the ending, played only later.
        {"random bytes for a sound",
         [](const fs::path& a) { std::ofstream(a / "HRX_Android/sounds/TADA.wav") << "\x13\x7f random bytes"; },
         "HRX_Android/library.json", ": sound TADA: cannot play the sound"},
        {"an empty sound",
         [](const fs::path& a) { std::ofstream(a / "HRX_Android/sounds/SELECT.wav", std::ios::trunc); },
         "HRX_Android/library.json", ": sound SELECT: cannot play the sound"},
        {"random bytes for the ending movie",
         [](const fs::path& a) { std::ofstream(a / "end_movie/library.json") << "\x13\x7f random bytes"; },
         "end_movie/library.json", ": not valid JSON"},
        {"a picture of the ending that cannot be drawn",
         [](const fs::path& a) {
             // The order of a directory iterator is unspecified, so which picture gets damaged may
             // vary; the expected fault therefore names no picture.
             for (auto& e : fs::directory_iterator(a / "end_movie/graphics")) {
                 std::ofstream(e.path()) << "\x13\x7f random bytes";
                 break;
             }
         },
         "end_movie/library.json", ": cannot read picture"},
        {"the largest PNG a graphic may have in several graphics",
         [](const fs::path& a) {
             // 0x2000 is 8192, so one such picture has 67,108,864 pixels, and four entries using
             // it come to about 268 million, over the movie's limit of 200. The total must count
             // the file once for each graphic that uses it.
             std::string png =
                 "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0dIHDR\0\0\x20\0\0\0\x20\0\x08\x06\0\0\0", 21);
             std::ofstream(a / "HRX_Android/graphics/big.png", std::ios::binary) << png << std::string(150, '\0');
             edit_json(a / "HRX_Android/parts/shell.json", [](json& d) {
                 int n = 0;
                 for (auto& [id, g] : d["graphics"].items())
                     if (n++ < 4) g["file"] = "graphics/big.png";
             });
         },
         "HRX_Android/library.json", "million pixels decoded; a movie may take at most 200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case keeps damage from adding up; the destructor removes the folder
        // before the next round makes it again under the same name.
        AssetsCopy copy("damaged");
        c.damage(copy.assets());
        // A crash cannot pass for exit code 1: a program killed by a signal comes back as 128 plus
        // the signal's number from the shell, or as -1 from run.
        EXPECT_EQ(copy.run("--check-art"), 1) << copy.err;
        EXPECT_NE(copy.err.find((copy.assets() / c.file).string() + ": "), std::string::npos) << copy.err;
        EXPECT_NE(copy.err.find(c.fault), std::string::npos) << copy.err;
        EXPECT_EQ(copy.out, "");
    }
}

}  // namespace
}  // namespace hrx::test
