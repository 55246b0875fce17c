/*
 * Turns a named case into the class set a document is made from, and gives GoogleTest the case's
 * name to print and to end the test's name with.
 */
#pragma once

// Sets to write as documents, made afresh from settings as the program does.

#include <gtest/gtest.h>

#include <ostream>

#include "common/ranges.h"
#include "sheet/card_sheet.h"
#include "sheet/class_set.h"
#include "sheet/layout.h"

struct SetCase {
    const char* name;
    int sheets;
    SetChoices choices;
    PageOrientation orientation;
    GeneratorSettings settings = {};
    Language language = Language::Russian;
};

inline void PrintTo(const SetCase& c, std::ostream* os) {
    *os << c.name;
}

// GoogleTest takes only letters, digits and underscores here, and no name twice in a suite.
inline std::string SetCaseName(const testing::TestParamInfo<SetCase>& param) {
    return param.param.name;
}

inline ClassSet MakeSet(const SetCase& c) {
    std::optional<ClassSet> set = MakeClassSet({c.settings, c.sheets, c.choices, c.language}, ",");
    // Callers go on with an empty set after this fails.
    EXPECT_TRUE(set.has_value());
    return set ? *set : ClassSet{};
}

inline QSize PagePixels(PageOrientation orientation) {
    return orientation == PageOrientation::Portrait ? QSize(kPageShortSide, kPageLongSide)
                                                    : QSize(kPageLongSide, kPageShortSide);
}
