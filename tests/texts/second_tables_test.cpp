// The tables of the other languages hold what the English one holds: every
// key of every table in its order, each text with the English text's line
// count and numbering, so that a key added to English alone fails here. The
// art's words (art_texts) are checked against the art by the art check.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/shell/text_tables.hpp"

namespace {

using hrx::game::split_lines;
namespace fs = std::filesystem;
using nlohmann::ordered_json;

ordered_json read_table(const fs::path& file) {
    std::ifstream in(file);
    return ordered_json::parse(in);
}

std::vector<std::string> keys_of(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// "1. " or "1) " where a line starts with its number.
std::string numbering(const std::string& line) {
    std::size_t digits = 0;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
    return digits && digits + 1 < line.size() ? line.substr(0, digits + 2) : "";
}

std::vector<fs::path> other_tables() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(HRX_TEXTS_DIR))
        if (e.path().extension() == ".json" && e.path().filename() != "en.json") files.push_back(e.path());
    return files;
}

TEST(SecondTables, ThereIsOneBesideEnglish) { EXPECT_FALSE(other_tables().empty()); }

TEST(SecondTables, HoldEveryEnglishKeyInOrderWithItsLinesAndNumbering) {
    const ordered_json english = read_table(fs::path(HRX_TEXTS_DIR) / "en.json");
    for (const fs::path& file : other_tables()) {
        SCOPED_TRACE(file.filename().string());
        const ordered_json other = read_table(file);
        // Beside the English tables, the words the art draws in English.
        auto tables = keys_of(english);
        tables.push_back("art_texts");
        EXPECT_EQ(keys_of(other), tables);
        for (const auto& [name, table] : english.items()) {
            if (!other.contains(name)) continue;
            EXPECT_EQ(keys_of(other[name]), keys_of(table)) << name;
            for (const auto& [key, text] : table.items()) {
                SCOPED_TRACE(name + "." + key);
                if (!other[name].contains(key)) continue;
                ASSERT_TRUE(other[name][key].is_string());
                const auto theirs = split_lines(other[name][key].get<std::string>());
                const auto ours = split_lines(text.get<std::string>());
                ASSERT_EQ(theirs.size(), ours.size());
                for (std::size_t i = 0; i < ours.size(); ++i) {
                    EXPECT_EQ(theirs[i].empty(), ours[i].empty()) << theirs[i];
                    EXPECT_EQ(numbering(theirs[i]), numbering(ours[i])) << theirs[i];
                }
            }
        }
    }
}

}  // namespace
