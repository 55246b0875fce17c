#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "os/language.h"

// The languages every page layout is checked in, and their names in the
// tests' names.
inline auto PageLanguages() {
    return testing::Values(Language::Russian, Language::English);
}

inline std::string LanguageName(const testing::TestParamInfo<Language>& info) {
    return info.param == Language::Russian ? "Russian" : "English";
}

inline void PrintTo(Language language, std::ostream* out) {
    *out << (language == Language::Russian ? "Russian" : "English");
}
