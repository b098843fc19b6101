// The device's languages as the desktop tells them: LC_ALL, then
// LC_MESSAGES, before what SDL reads (LANG, LANGUAGE); codes only.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/locale/system_languages.hpp"

namespace hrx {
namespace {

// Only the leading letters count, in lower case, and two or three of them make a code: "x" is too
// short and "abcd" too long. C and POSIX name no language.
TEST(SystemLanguages, ALocaleNameGivesItsLanguageCodeOnly) {
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {{"fr_FR.UTF-8", "fr"}, {"fr-CA", "fr"},   {"DE", "de"}, {"en", "en"}, {"C", ""},
                 {"C.UTF-8", ""},       {"POSIX", ""},     {"", ""},     {"x", ""},    {"../fr", ""},
                 {"fr/../../x", "fr"},  {"ast_ES", "ast"}, {"abcd", ""}};
    for (const auto& c : cases) EXPECT_EQ(language_of_locale(c.locale), c.code) << c.locale;
}

// In the first row LC_ALL hides LC_MESSAGES, so "de" is missing while LANG still adds "en". In the
// third, LANGUAGE repeats "fr", which is listed once.
TEST(SystemLanguages, TheDesktopsVariablesInTheirOrder) {
    const struct {
        const char* lc_all;
        const char* lc_messages;
        const char* lang;
        const char* language;
        std::vector<std::string> codes;
    } cases[] = {
        {"fr_FR.UTF-8", "de_DE", "en_GB", "", {"fr", "en"}},
        {"", "de_DE.UTF-8", "fr_FR", "", {"de", "fr"}},
        {"", "", "fr_CA.UTF-8", "it:fr", {"fr", "it"}},
        {"C", "", "C.UTF-8", "", {}},
    };
    for (const auto& c : cases) {
        // All four variables are overwritten for each row, so nothing carries over from the row
        // before or from the machine.
        setenv("LC_ALL", c.lc_all, 1);
        setenv("LC_MESSAGES", c.lc_messages, 1);
        setenv("LANG", c.lang, 1);
        setenv("LANGUAGE", c.language, 1);
        EXPECT_EQ(system_languages(), c.codes) << c.lc_all << " " << c.lc_messages << " " << c.lang;
    }
}

}  // namespace
}  // namespace hrx
