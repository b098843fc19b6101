// Broken movies, written into a temporary folder: each gives one MovieError
// that lists every fault, each naming its file, its class and what is wrong.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/movie_loader.hpp"
#include "engine/runtime.hpp"
#include "platform/headless/headless_platform.hpp"
#include "tests/testbed/testbed.hpp"

namespace hrx::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using Files = std::map<std::string, std::string>;  // file name -> content; "" deletes

// A small movie that loads without a fault, returned as a fresh value so that a case can edit it
// freely. The cases rely on its numbers: ROOT has three frames with the label "go" on 2, its first
// layer has keys at 1 and 3, and KID has a single frame.
json base_library() {
    return json::parse(R"({
      "format": "hrx-movie/1",
      "root": "ROOT",
      "graphics": {"dot": {"file": "dot.svg", "size": [10, 10]}},
      "sounds": {"PING": "ping.wav"},
      "classes": {
        "ROOT": {
          "frames": 3,
          "labels": {"go": 2},
          "layers": [
            {"keys": [{"frame": 1, "instance": "kid", "class": "KID"}, {"frame": 3}]},
            {"keys": [{"frame": 1, "text": "title", "value": "hello"}]}
          ]
        },
        "KID": {"frames": 1, "layers": [{"keys": [{"frame": 1, "graphic": "dot"}]}]}
      }
    })");
}

struct Expected {
    // Relative to the movie folder; the test puts the folder's path in front of it.
    const char* file;  // the file the fault names
    const char* text;  // part of the fault
};

// One way to break the base movie. A case sets edit, needs or both. Without needs the movie is
// loaded with no code to check it against.
struct BrokenCase {
    const char* what;
    // May change the parsed library or the file texts. If it changes the text of library.json,
    // that text is what gets written and edits to lib are dropped, unless the case dumps lib
    // itself.
    std::function<void(json& lib, Files& files)> edit;
    std::function<void(MovieCode&)> needs;
    // The full list, since the test compares the count too: an unexpected extra fault fails the
    // case.
    std::vector<Expected> faults;
};

class MovieFolder {
  public:
    // One folder per process: several builds may run the suite at once.
    explicit MovieFolder(const std::string& name)
        : dir_(fs::temp_directory_path() / ("hrx_broken_" + std::to_string(getpid()) + "_" + name)) {
        // Process ids come round again, so a folder left by a run that was killed may still be
        // here and would mix its files into this one.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // Takes the folder and its contents away at the end of the scope, also when an assertion
    // leaves the test early.
    ~MovieFolder() { fs::remove_all(dir_); }
    const fs::path& dir() const { return dir_; }
    // Content "" deletes the file (but for the library), kDirectory and
    // kPipe put a directory or a named pipe in its place.
    void write(const Files& files) const {
        for (auto& [name, content] : files) {
            fs::path p = dir_ / name;
            // An empty library is a case of its own, so it is written as an empty file. A case
            // that wants no library at all takes the entry out of the map instead.
            if (content.empty() && name != "library.json") {
                fs::remove(p);
                continue;
            }
            fs::create_directories(p.parent_path());
            // Whatever is there must go first: a directory or a pipe cannot be made under a name
            // already in use.
            fs::remove(p);
            if (content == kDirectory) fs::create_directory(p);
            else if (content == kPipe) ::mkfifo(p.c_str(), 0644);
            else std::ofstream(p, std::ios::binary) << content;
        }
    }
    static constexpr const char* kDirectory = "<a directory>";
    // Opening a pipe for reading blocks until someone opens it for writing, and nobody does here.
    // The loader has to find out what kind of file it is before it opens it, or the test would
    // hang.
    static constexpr const char* kPipe = "<a named pipe>";

  private:
    fs::path dir_;
};

// A PNG file's signature and header chunk, claiming the given size.
std::string png_header(std::uint32_t w, std::uint32_t h) {
    std::string s = "\x89PNG\r\n\x1a\n";
    // The length is passed because the literal contains zero bytes; without it the string would
    // end at the first one.
    s += std::string("\0\0\0\x0d", 4) + "IHDR";
    // The numbers go in with the highest byte first, as PNG stores them: 20000 is 0x4E20 and
    // becomes 00 00 4E 20.
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
    // The file ends after this chunk, with four zero bytes where its checksum goes and no picture
    // data. That is enough for a check that reads the claimed size before decoding anything.
    return s + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

// The texts are the same for the same library, which the main test relies on to see whether a case
// changed library.json. The sound is just four bytes, and the base movie loads with it all the
// same.
Files base_files(const json& lib) {
    return {{"library.json", lib.dump(2)},
            {"dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)"},
            {"ping.wav", "RIFF"}};
}

// The keys of ROOT's first layer: [0] places "kid" at frame 1, [1] is the key at frame 3. The
// return type must be written out, as a plain auto would return a copy and the edits would be
// lost.
auto root_layer0 = [](json& lib) -> json& { return lib["classes"]["ROOT"]["layers"][0]["keys"]; };

const std::vector<BrokenCase>& cases() {
    // Built on the first call and kept. An initializer list of this form copies its elements, so
    // the lambdas capture nothing and work only on what they are handed.
    static const std::vector<BrokenCase> all = {
        {"malformed JSON",
         [](json&, Files& f) { f["library.json"] = R"({"format": "hrx-movie/1", "root": })"; },
         nullptr,
         {{"library.json", "not valid JSON"}}},
        {"truncated file",
         [](json&, Files& f) { f["library.json"] = f["library.json"].substr(0, f["library.json"].size() / 2); },
         nullptr,
         {{"library.json", "not valid JSON"}}},
        {"empty file", [](json&, Files& f) { f["library.json"] = ""; }, nullptr, {{"library.json", "not valid JSON"}}},
        {"a directory in place of the library",
         [](json&, Files& f) { f["library.json"] = MovieFolder::kDirectory; },
         nullptr,
         {{"library.json", "cannot be read (is a directory)"}}},
        {"a named pipe in place of the library",
         [](json&, Files& f) { f["library.json"] = MovieFolder::kPipe; },
         nullptr,
         {{"library.json", "cannot be read (is a named pipe)"}}},
        {"an invalid UTF-8 byte",
         [](json&, Files& f) { f["library.json"] = "{\"format\": \"hrx\xff\"}"; },
         nullptr,
         {{"library.json",
           "not valid JSON, at line 1, column 16: syntax error while parsing value - invalid string: "
           "ill-formed UTF-8 byte"}}},
        {"deeply nested JSON",
         [](json&, Files& f) { f["library.json"] = std::string(100000, '[') + std::string(100000, ']'); },
         nullptr,
         {{"library.json", "must be a JSON object"}}},
        {"not an object",
         [](json&, Files& f) { f["library.json"] = "[1, 2]"; },
         nullptr,
         {{"library.json", "must be a JSON object"}}},
        {"no library at all",
         [](json&, Files& f) { f.erase("library.json"); },
         nullptr,
         {{"library.json", "cannot be read"}}},
        {"wrong format",
         [](json& l, Files&) { l["format"] = "hrx-movie/9"; },
         nullptr,
         {{"library.json", "\"format\" must be \"hrx-movie/1\""}}},
        {"missing root",
         [](json& l, Files&) { l.erase("root"); },
         nullptr,
         {{"library.json", "\"root\" must name the root class"}}},
        {"root not in the library",
         [](json& l, Files&) { l["root"] = "NOPE"; },
         nullptr,
         {{"library.json", "root class \"NOPE\" is not in the library"}}},
        {"unknown class reference",
         [](json& l, Files&) { root_layer0(l)[0]["class"] = "GHOST"; },
         nullptr,
         {{"library.json", "class ROOT: frame 1: instance \"kid\" of unknown class \"GHOST\""}}},
        {"unknown graphic",
         [](json& l, Files&) { l["classes"]["KID"]["layers"][0]["keys"][0]["graphic"] = "blob"; },
         nullptr,
         {{"library.json", "class KID: frame 1: unknown graphic \"blob\""}}},
        {"missing graphic file",
         [](json&, Files& f) { f["dot.svg"] = ""; },
         nullptr,
         {{"library.json", "graphic dot: file \"dot.svg\" not found"}}},
        {"missing sound file",
         [](json&, Files& f) { f["ping.wav"] = ""; },
         nullptr,
         {{"library.json", "sound PING: file \"ping.wav\" not found"}}},
        {"a path escaping the folder",
         [](json& l, Files&) { l["graphics"]["dot"]["file"] = "../dot.svg"; },
         nullptr,
         {{"library.json", "graphic dot: file \"../dot.svg\" lies outside the movie folder"}}},
        {"an absolute path",
         [](json& l, Files&) { l["sounds"]["PING"] = "/etc/hostname"; },
         nullptr,
         {{"library.json", "sound PING: file \"/etc/hostname\" lies outside the movie folder"}}},
        {"graphic without a size",
         [](json& l, Files&) { l["graphics"]["dot"].erase("size"); },
         nullptr,
         {{"library.json", "graphic dot: \"size\" is missing"}}},
        {"a graphic too large to decode",
         [](json& l, Files&) {
             // The size is checked as the library states it, before the picture file matters:
             // dot.svg itself is unchanged and small.
             l["graphics"]["dot"]["size"] = {1e12, 10};
         },
         nullptr,
         {{"library.json", "graphic dot: \"size\" must be at most 8192 stage pixels a side"}}},
        {"a PNG whose header claims a huge picture",
         [](json& l, Files& f) {
             l["graphics"]["dot"]["file"] = "dot.png";
             // The library still says 10 by 10, so the size check on "size" passes and only the
             // file's own header gives the huge picture away.
             f["dot.png"] = png_header(20000, 20000);
         },
         nullptr,
         {{"library.json", "graphic dot: the picture is 20000 by 20000 pixels; at most 8192 a side"}}},
        {"a PNG that is none",
         [](json& l, Files& f) {
             l["graphics"]["dot"]["file"] = "dot.png";
             // The name ends in .png, so it is the content that has to be found wrong. The next
             // case is the reverse: the ending alone is refused.
             f["dot.png"] = "GIF89a, not a PNG at all";
         },
         nullptr,
         {{"library.json", "graphic dot: the picture is not a PNG file"}}},
        {"a picture of another kind",
         [](json& l, Files& f) {
             l["graphics"]["dot"]["file"] = "dot.gif";
             f["dot.gif"] = "GIF89a";
         },
         nullptr,
         {{"library.json", "graphic dot: the picture must be an .svg or a .png file"}}},
        {"a rotation too large to turn by",
         [](json& l, Files&) { root_layer0(l)[0]["rotation"] = 1e308; },
         nullptr,
         {{"library.json", "class ROOT: layer 1: key 1: \"rotation\" must be a number from -1000000 to 1000000"}}},
        {"a position beyond any stage",
         [](json& l, Files&) { root_layer0(l)[0]["x"] = -1e300; },
         nullptr,
         {{"library.json", "key 1: \"x\" must be a number from -1000000 to 1000000"}}},
        {"a scale of infinity",
         [](json& l, Files& f) {
             // JSON has no way to write infinity, so 12345 marks the place and the text is then
             // patched to 1e999, a number too large for a double. The digits must not occur
             // anywhere earlier in the text, as find takes the first match.
             root_layer0(l)[0]["scale"] = 12345;
             f["library.json"] = l.dump(2);
             f["library.json"].replace(f["library.json"].find("12345"), 5, "1e999");
         },
         nullptr,
         {{"library.json", "not valid JSON, number overflow parsing"}}},
        {"a text too large to draw",
         [](json& l, Files&) { l["classes"]["ROOT"]["layers"][1]["keys"][0]["size"] = 1e5; },
         nullptr,
         {{"library.json", "layer 2: key 1: \"size\" must be a number from -1000 to 1000"}}},
        {"a stage too large to draw",
         [](json& l, Files&) {
             l["stage"] = {1e9, 640};
         },
         nullptr,
         {{"library.json", "\"stage\" must be two positive numbers of at most 8192"}}},
        {"a stage too small to tap",
         [](json& l, Files&) {
             // Positive, so the rule that a stage must have two positive numbers lets it through
             // and the lower limit of 64 has to catch it.
             l["stage"] = {1e-9, 1e-9};
         },
         nullptr,
         {{"library.json", "\"stage\" must be at least 64 pixels a side"}}},
        {"a frame rate too slow to play",
         [](json& l, Files&) { l["frame_rate"] = 1e-6; },
         nullptr,
         {{"library.json", "\"frame_rate\" must be from 1 to 120 frames a second"}}},
        {"a frame rate beyond any screen",
         [](json& l, Files&) { l["frame_rate"] = 1000; },
         nullptr,
         {{"library.json", "\"frame_rate\" must be from 1 to 120 frames a second"}}},
        {"a frame count beyond an int",
         [](json& l, Files&) { l["classes"]["KID"]["frames"] = 4294967328ULL; },
         nullptr,
         {{"library.json", "class KID: \"frames\" must be a whole number from 1 to 1000000"}}},
        {"a key frame beyond an int",
         [](json& l, Files&) { root_layer0(l)[1]["frame"] = 4294967298LL; },
         nullptr,
         {{"library.json", "layer 1: key 2: \"frame\" must be a whole number from 1 to 1000000"}}},
        {"a label frame beyond an int",
         [](json& l, Files&) { l["classes"]["ROOT"]["labels"]["go"] = 4294967298LL; },
         nullptr,
         {{"library.json", "class ROOT: label \"go\" must name a frame from 1 to 3"}}},
        {"a goto beyond an int",
         [](json& l, Files&) {
             // 4294967297 is 2^32 + 1. Cut down to 32 bits it would be 1, a frame ROOT has, so the
             // range must be checked on the full number. The counts and frames of the cases above
             // are chosen the same way: 4294967298 would turn into 2.
             l["classes"]["ROOT"]["actions"] = {{"3", {{"goto_and_stop", 4294967297LL}}}};
         },
         nullptr,
         {{"library.json", "class ROOT: action at frame 3 goes to frame 4294967297, outside the timeline"}}},
        {"label out of range",
         [](json& l, Files&) { l["classes"]["ROOT"]["labels"]["go"] = 9; },
         nullptr,
         {{"library.json", "class ROOT: label \"go\" must name a frame from 1 to 3"}}},
        {"two labels on one frame",
         [](json& l, Files&) { l["classes"]["ROOT"]["labels"]["again"] = 2; },
         nullptr,
         {{"library.json", "class ROOT: labels \"again\" and \"go\" share frame 2"}}},
        {"no frames",
         [](json& l, Files&) { l["classes"]["KID"]["frames"] = 0; },
         nullptr,
         {{"library.json", "class KID: \"frames\" must be a whole number from 1"}}},
        {"backward keys",
         [](json& l, Files&) {
             // Both keys stay inside the timeline, 2 and then 1, so their order is the one thing
             // wrong.
             root_layer0(l)[1]["frame"] = 1;
             root_layer0(l)[0]["frame"] = 2;
         },
         nullptr,
         {{"library.json", "class ROOT: layer 1: keys must go forward in frames (frame 1 after 2)"}}},
        {"overlapping keys",
         [](json& l, Files&) { root_layer0(l)[1]["frame"] = 1; },
         nullptr,
         {{"library.json", "class ROOT: layer 1: keys must go forward in frames (frame 1 after 1)"}}},
        {"key beyond the timeline",
         [](json& l, Files&) { root_layer0(l)[1]["frame"] = 7; },
         nullptr,
         {{"library.json", "class ROOT: layer 1: key 2: frame 7 is outside 1 to 3"}}},
        {"a fractional frame",
         [](json& l, Files&) { root_layer0(l)[1]["frame"] = 2.5; },
         nullptr,
         {{"library.json", "class ROOT: layer 1: key 2: \"frame\" must be a whole number"}}},
        {"a scale given as text",
         [](json& l, Files&) { root_layer0(l)[0]["scale"] = "big"; },
         nullptr,
         {{"library.json", "class ROOT: layer 1: key 1: \"scale\" must be two numbers"}}},
        {"key placing two things",
         [](json& l, Files&) { root_layer0(l)[0]["graphic"] = "dot"; },
         nullptr,
         {{"library.json", "class ROOT: layer 1: key 1: places more than one of graphic, instance and text"}}},
        {"instance without a class",
         [](json& l, Files&) { root_layer0(l)[0].erase("class"); },
         nullptr,
         {{"library.json", "class ROOT: layer 1: key 1: instance \"kid\" has no \"class\""}}},
        {"a misspelt field",
         [](json& l, Files&) { l["classes"]["KID"]["frams"] = 2; },
         nullptr,
         {{"library.json", "class KID: unknown field \"frams\""}}},
        {"a bad action",
         [](json& l, Files&) {
             l["classes"]["ROOT"]["actions"] = {{"2", "halt"}};
         },
         nullptr,
         {{"library.json", "class ROOT: action at frame 2 must be \"stop\""}}},
        {"an action to an unknown label",
         [](json& l, Files&) {
             l["classes"]["ROOT"]["actions"] = {{"3", {{"goto_and_play", "gone"}}}};
         },
         nullptr,
         {{"library.json", "class ROOT: action at frame 3 goes to unknown label \"gone\""}}},
        {"goto actions going round without end",
         [](json& l, Files&) {
             // Frame 1 goes to "go" on frame 2, that goes to 3, and 3 goes back to 1. The circle
             // mixes a label, a stopping goto and a list with "play" before the goto, and the
             // check has to follow all of them.
             l["classes"]["ROOT"]["actions"] = {{"1", {{"goto_and_play", "go"}}},
                                                {"2", {{"goto_and_stop", 3}}},
                                                {"3", {"play", {{"goto_and_play", 1}}}}};
         },
         nullptr,
         {{"library.json", "class ROOT: the goto actions from frame 1 come back to it without end"}}},
        {"a class containing itself",
         [](json& l, Files&) {
             l["classes"]["KID"]["layers"].push_back(
                 {{"keys", {{{"frame", 1}, {"instance", "me"}, {"class", "KID"}}}}});
         },
         nullptr,
         {{"library.json", "class KID: contains itself"}}},
        {"a class containing itself through another",
         [](json& l, Files&) {
             // ROOT already holds KID, so KID holding ROOT closes a circle of two classes. The
             // expected text does not say which of the two the fault names.
             l["classes"]["KID"]["layers"].push_back(
                 {{"keys", {{{"frame", 1}, {"instance", "back"}, {"class", "ROOT"}}}}});
         },
         nullptr,
         {{"library.json", "contains itself through its instances"}}},
        {"include of a missing file",
         [](json& l, Files&) { l["include"] = {"parts/more.json"}; },
         nullptr,
         {{"library.json", "include: file \"parts/more.json\" not found"}}},
        {"include escaping the folder",
         [](json& l, Files&) { l["include"] = {"../more.json"}; },
         nullptr,
         {{"library.json", "include: file \"../more.json\" lies outside the movie folder"}}},
        {"include not a list",
         [](json& l, Files&) { l["include"] = "more.json"; },
         nullptr,
         {{"library.json", "\"include\" must be a list of file names"}}},
        {"include of malformed JSON",
         [](json& l, Files& f) {
             l["include"] = {"more.json"};
             f["more.json"] = "{\"classes\": {";
         },
         nullptr,
         {{"more.json", "not valid JSON"}}},
        {"an included file defining a class twice",
         [](json& l, Files& f) {
             l["include"] = {"more.json"};
             // The second definition is the fault, so the included file is named and not the
             // library.
             f["more.json"] = R"({"classes": {"KID": {"frames": 2}}})";
         },
         nullptr,
         {{"more.json", "class KID: is defined twice in the library"}}},
        {"an included file setting the root",
         [](json& l, Files& f) {
             l["include"] = {"more.json"};
             f["more.json"] = R"({"root": "KID"})";
         },
         nullptr,
         {{"more.json", "unknown field \"root\""}}},
        {"a fault inside an included class names the included file",
         [](json& l, Files& f) {
             l["include"] = {"more.json"};
             // The fault is found when class references are checked, after the files have been
             // joined, so each class must remember the file it came from.
             f["more.json"] =
                 R"({"classes": {"DOOR": {"frames": 2, "layers": [{"keys": [{"frame": 1, "instance": "x", "class": "NOPE"}]}]}}})";
         },
         nullptr,
         {{"more.json", "class DOOR: frame 1: instance \"x\" of unknown class \"NOPE\""}}},
        {"extend of an unknown class",
         [](json& l, Files& f) {
             l["include"] = {"more.json"};
             f["more.json"] = R"({"extend": {"NOPE": {"layers": []}}})";
         },
         nullptr,
         {{"more.json", "extend NOPE: no such class in the library"}}},
        {"extend with a bad key",
         [](json& l, Files& f) {
             l["include"] = {"more.json"};
             // ROOT has two layers of its own, yet the fault says layer 1: layers are counted
             // within the extending file, where the reader has to look. The frame is checked
             // against ROOT's three.
             f["more.json"] = R"({"extend": {"ROOT": {"layers": [{"keys": [{"frame": 5, "graphic": "dot"}]}]}}})";
         },
         nullptr,
         {{"more.json", "extend ROOT: layer 1: key 1: frame 5 is outside 1 to 3"}}},
        {"extend that is not a layer list",
         [](json& l, Files&) {
             l["extend"] = {{"ROOT", {{"frames", 4}}}};
         },
         nullptr,
         {{"library.json", "extend ROOT: unknown field \"frames\""}}},
        {"every fault at once",
         [](json& l, Files& f) {
             // Three unrelated faults, in a class, a graphic and a sound. Loading must go on after
             // the first and report them together.
             l["classes"]["ROOT"]["labels"]["go"] = 0;
             l["graphics"]["dot"]["file"] = "../x.svg";
             f["ping.wav"] = "";
         },
         nullptr,
         {{"library.json", "class ROOT: label \"go\""},
          {"library.json", "graphic dot: file \"../x.svg\" lies outside"},
          {"library.json", "sound PING: file \"ping.wav\" not found"}}},
        // What the code needs of the art.
        {"label at the wrong frame",
         nullptr,
         [](MovieCode& c) { c.need_label("ROOT", "go", 3); },
         {{"library.json", "class ROOT: label \"go\" is at frame 2, the code needs it at frame 3"}}},
        {"label missing",
         nullptr,
         [](MovieCode& c) { c.need_label("KID", "open"); },
         {{"library.json", "class KID: no label \"open\""}}},
        {"missing child",
         nullptr,
         [](MovieCode& c) { c.need_child("ROOT", "door", "KID"); },
         {{"library.json", "class ROOT: no child \"door\" of class KID"}}},
        {"wrong child class",
         nullptr,
         [](MovieCode& c) { c.need_child("ROOT", "kid", "ROOT"); },
         {{"library.json", "class ROOT: child \"kid\" is of class KID, the code needs ROOT"}}},
        {"missing text field",
         nullptr,
         [](MovieCode& c) { c.need_text("ROOT", "score"); },
         {{"library.json", "class ROOT: no child \"score\" (a text field)"}}},
        {"a clip where a text field is needed",
         nullptr,
         [](MovieCode& c) { c.need_text("ROOT", "kid"); },
         {{"library.json", "class ROOT: child \"kid\" must be a text field"}}},
        {"scripted frame beyond the end",
         nullptr,
         [](MovieCode& c) { c.frame_script("KID", 2, [](Clip&) {}); },
         {{"library.json", "class KID: has 1 frames; the code scripts frame 2"}}},
        {"missing sound",
         nullptr,
         [](MovieCode& c) { c.need_sound("BANG"); },
         {{"library.json", "sound BANG: missing"}}},
        {"missing class",
         nullptr,
         [](MovieCode& c) { c.need_class("MENU"); },
         {{"library.json", "class MENU: missing"}}},
        {"a need of a class in an included file names that file",
         [](json& l, Files& f) {
             // DOOR exists but has no labels, so the need fails on a class that the library file
             // itself does not contain; the fault must point to more.json.
             l["include"] = {"more.json"};
             f["more.json"] = R"({"classes": {"DOOR": {"frames": 2}}})";
         },
         [](MovieCode& c) { c.need_label("DOOR", "open", 2); },
         {{"more.json", "class DOOR: no label \"open\""}}},
        {"every need at once",
         nullptr,
         [](MovieCode& c) {
             // A need that fails does not hide the others: a label on another frame, a child of
             // another class, a script past frame 3 and an unknown sound each give their own
             // fault.
             c.need_label("ROOT", "go", 1);
             c.need_child("ROOT", "kid", "ROOT");
             c.frame_script("ROOT", 4, [](Clip&) {});
             c.need_sound("BANG");
         },
         {{"library.json", "label \"go\" is at frame 2"},
          {"library.json", "child \"kid\" is of class KID"},
          {"library.json", "the code scripts frame 4"},
          {"library.json", "sound BANG: missing"}}},
    };
    return all;
}

TEST(BrokenMovies, EachGivesOneErrorListingEveryFault) {
    int n = 0;
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.what);
        // A folder of its own for each case, so no file of one case can be seen by the next.
        MovieFolder folder("case" + std::to_string(++n));
        json lib = base_library();
        Files files = base_files(lib);
        if (c.edit) {
            c.edit(lib, files);
            // True when the case left the text alone, and then the edited lib is written. The
            // count is asked first because operator[] would put back an entry the case erased, as
            // an empty file. A case that edits nothing but other files gets the base text again.
            if (files.count("library.json") && files["library.json"] == base_files(base_library())["library.json"])
                files["library.json"] = lib.dump(2);
        }
        folder.write(files);
        MovieCode code("m");
        if (c.needs) c.needs(code);
        try {
            load_movie(folder.dir(), c.needs ? &code : nullptr);
            ADD_FAILURE() << "loaded";
            // ADD_FAILURE only records the failure, so the loop goes on with the remaining cases.
            continue;
        } catch (const MovieError& e) {
            EXPECT_EQ(e.faults().size(), c.faults.size()) << e.what();
            // dump throws on a string that is not UTF-8. The case with the bad byte in
            // library.json would fail here if the parser's message were passed on with that byte
            // in it.
            EXPECT_NO_THROW((void)json(e.what()).dump()) << "a message that cannot be sent as JSON";
            for (const auto& want : c.faults) {
                const std::string prefix = (folder.dir() / want.file).string() + ": ";
                bool found = false;
                // The prefix must stand at the very start, so the fault names the right file by
                // its full path; the expected text may be anywhere in it.
                for (auto& f : e.faults()) found = found || (f.rfind(prefix, 0) == 0 && f.find(want.text) != f.npos);
                EXPECT_TRUE(found) << "no fault \"" << prefix << "..." << want.text << "\" in:\n" << e.what();
            }
        }
    }
}

// A chain of classes, each holding the next, `length` long; with `cycle`
// the last holds the first.
json chain_library(int length, bool cycle) {
    json lib = base_library();
    auto& classes = lib["classes"];
    // A class with one layer that places one instance of cls. It gives no "frames", which the
    // loader accepts, as the chain that loads is made of these.
    auto holding = [](const std::string& cls) {
        return json{{"layers", {{{"keys", {{{"frame", 1}, {"instance", "next"}, {"class", cls}}}}}}}};
    };
    classes["ROOT"] = holding("C0");
    // With length 3, C0 holds C1 and C1 holds C2. C2 then is a plain class of one frame or, with
    // cycle, holds C0 again. ROOT holds C0 in both cases.
    for (int i = 0; i < length; ++i)
        classes["C" + std::to_string(i)] = i + 1 < length ? holding("C" + std::to_string(i + 1))
                                           : cycle        ? holding("C0")
                                                          : json{{"frames", 1}};
    return lib;
}

TEST(BrokenMovies, LongChainsOfClassesAreCheckedInOnePass) {
    struct Case {
        int length;
        bool cycle;
        const char* fault;  // nullptr: it loads
    };
    // 150 stays below the limit of 200 levels. 30000 is far beyond it, deep enough to exhaust the
    // stack of a check that calls itself per level, and slow for one that walks the chain anew
    // from each class.
    const Case cases[] = {
        {150, false, nullptr},
        {30000, false, "levels deep; at most 200 can be built"},
        {30000, true, "contains itself through its instances"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.cycle ? " in a circle" : ""));
        MovieFolder folder("chain");
        folder.write(base_files(chain_library(c.length, c.cycle)));
        if (!c.fault) {
            EXPECT_NO_THROW(load_movie(folder.dir(), nullptr));
            continue;
        }
        try {
            load_movie(folder.dir(), nullptr);
            ADD_FAILURE() << "loaded";
        } catch (const MovieError& e) {
            // One fault for the whole chain, not one for each of its classes. ASSERT leaves the
            // test here if the list is empty, before its first entry is read.
            ASSERT_EQ(e.faults().size(), 1u) << e.what();
            EXPECT_NE(e.faults()[0].find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(BrokenMovies, AHitShapeCoversNoPointOfABrokenTransform) {
    const std::uint8_t alpha[] = {255, 255, 255, 255};
    // All four alpha values are full, so a point inside is covered, and a false below can only be
    // due to the coordinate.
    AlphaMask mask(2, 2, alpha, 1, 2);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(mask.covers(1, 1));
    // Converting NaN or infinity to an integer is undefined in C++, so covers must turn such a
    // point away before it computes an index. Comparisons with NaN are false, so a test written as
    // "x < 0" would let it pass.
    EXPECT_FALSE(mask.covers(nan, 1));
    EXPECT_FALSE(mask.covers(1, nan));
    EXPECT_FALSE(mask.covers(std::numeric_limits<double>::infinity(), 0));
}

TEST(BrokenMovies, TheBaseMovieLoadsAndTheTestMovieMeetsItsCode) {
    MovieFolder folder("base");
    // The control for the cases above: if the base movie had a fault of its own, each of them
    // would report one too many.
    folder.write(base_files(base_library()));
    MovieCode code("m");
    // The needs match the library, in the same kinds the broken cases get wrong, so a check that
    // refused everything would be noticed.
    code.need_label("ROOT", "go", 2);
    code.need_child("ROOT", "kid", "KID");
    code.need_text("ROOT", "title");
    code.need_sound("PING");
    EXPECT_NO_THROW(load_movie(folder.dir(), &code));

    TestbedState state;
    auto testbed = make_testbed_code(state);
    // load_movie gets a plain pointer, so testbed has to stay in scope during the call, and state
    // with it.
    Movie m = load_movie(std::string(HRX_TEST_DATA) + "/test_movie", testbed.get());
    EXPECT_TRUE(m.find_class("PROBE")) << "from the included file";
    EXPECT_EQ(m.find_class("TestRoot")->layers.back().name, "badge") << "extended by the included file";
}

TEST(BrokenMovies, TheRuntimeReportsThemWithoutStartingAnything) {
    MovieFolder folder("runtime");
    json lib = base_library();
    lib["root"] = "NOPE";
    folder.write(base_files(lib));
    HeadlessPlatform platform;
    // The runtime looks movies up by name below its assets folder, so the parent is passed here
    // and the folder's own name to start_movie.
    Runtime rt(platform, folder.dir().parent_path().string(), 1);
    EXPECT_THROW(rt.start_movie(folder.dir().filename().string()), MovieError);
    // The load failed before anything was placed, so no half-built root is left on the stage.
    EXPECT_TRUE(rt.stage().children().empty());
    std::string error;
    // This way of loading reports through the callback and does not throw: the root is null and
    // the text says why. A name that is a path is refused as a name, whether or not such a folder
    // exists.
    rt.load_movie("../etc", [&](std::shared_ptr<Clip> root, const std::string& e) {
        EXPECT_EQ(root, nullptr);
        error = e;
    });
    // The error is looked at after a frame has run, which gives the runtime the chance to deliver
    // it.
    rt.advance_frames(1);
    EXPECT_NE(error.find("not a plain folder name"), std::string::npos) << error;
    // The same broken movie as above, now through the callback. It overwrites error, so the check
    // after the next frame cannot pass on the earlier message.
    rt.load_movie(folder.dir().filename().string(), [&](std::shared_ptr<Clip> root, const std::string& e) {
        EXPECT_EQ(root, nullptr);
        error = e;
    });
    rt.advance_frames(1);
    EXPECT_NE(error.find("root class \"NOPE\""), std::string::npos) << error;
}

// A movie read beforehand (on another thread while a program waits) is
// checked against the code registered when it loads, as a movie read then
// would be; its faults come as they would; a later runtime reads the files.
TEST(BrokenMovies, AMovieReadBeforehandIsCheckedAgainstItsCodeAtLoad) {
    MovieFolder folder("beforehand");
    folder.write(base_files(base_library()));
    const std::string assets = folder.dir().parent_path().string(), name = folder.dir().filename().string();
    HeadlessPlatform platform;
    struct Case {
        const char* what;
        // Stands for the work done beforehand. It returns the movie without having seen any code,
        // or throws as a failed read does.
        std::function<Movie()> read;
        std::string wanted_label;
        const char* fault;  // "" when it starts
    };
    const Case cases[] = {
        {"read whole", [&] { return read_movie(movie_folder(assets, name)); }, "go", ""},
        {"the code needs a label the art lacks", [&] { return read_movie(movie_folder(assets, name)); }, "gone",
         "no label \"gone\""},
        {"the read failed", []() -> Movie { throw MovieError({"library.json: not valid JSON"}); }, "go",
         "not valid JSON"},
    };
    for (const Case& c : cases) {
        Runtime rt(platform, assets, 1);
        // Registered before the movie starts but unknown to the read, so a missing label can be
        // found only when the two meet in start_movie.
        auto code = std::make_shared<MovieCode>(name);
        code->need_label("ROOT", c.wanted_label);
        rt.register_code(code);
        int reads = 0;
        // The function captures reads and c by reference; both live until the end of this round of
        // the loop, after start_movie has used it.
        rt.take_movie_read(name, [&] {
            ++reads;
            return c.read();
        });
        std::string fault;
        try {
            rt.start_movie(name);
        } catch (const MovieError& e) {
            fault = e.faults().front();
        }
        // Exactly once, also when it throws: the runtime takes the result it was handed and does
        // not try again.
        EXPECT_EQ(reads, 1) << c.what;
        if (*c.fault) EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
        else EXPECT_EQ(fault, "") << c.what;
    }
    // No read is handed to this runtime, so a movie taken by an earlier one must not be needed or
    // expected here.
    Runtime later(platform, assets, 1);
    EXPECT_NO_THROW(later.start_movie(name)) << "reads its files itself";
}

}  // namespace
}  // namespace hrx::test
