#pragma once

// The languages the device's user prefers, best first.

#include <string>
#include <vector>

namespace hrx {

// Two-letter codes in lower case ("fr", "en"), best first, each once. On a
// desktop LC_ALL and LC_MESSAGES come before what SDL reads (LANG,
// LANGUAGE), as they do for every other program; on Android it is the
// phone's list. "C" and "POSIX" name no language.
std::vector<std::string> system_languages();

// The language part of one locale name: "fr_FR.UTF-8" and "fr-CA" give
// "fr"; "" when it names none.
std::string language_of_locale(const std::string& locale);

}  // namespace hrx
