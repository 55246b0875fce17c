/*
 * Checks which language a page is served in, given its query string and the browser's
 * Accept-Language header. Each row of the table runs as a test of its own. A known lang in the
 * query decides, otherwise the header does, and Russian remains when neither settles it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "server/page_language.h"

namespace {

// The query and the browser's Accept-Language, and the page's language.
struct Asked {
    const char* name;
    const char* query;
    // The larger weight wins over position, so "ru;q=0.3, en-GB;q=0.7" expects English; at equal
    // weights the tag named first wins.
    const char* acceptLanguage;
    // Weight 0 refuses a language: "en;q=0" leaves nothing to choose and expects the Russian
    // fallback.
    Language language;
};

void PrintTo(const Asked& c, std::ostream* os) {
    *os << c.name << ": " << c.query << " / " << c.acceptLanguage;
}

const Asked kAsked[] = {
    {"NothingSaid", "", "", Language::Russian},
    {"EnglishBrowser", "", "en-US,en;q=0.9", Language::English},
    {"RussianBrowser", "", "ru-RU,ru;q=0.9,en-US;q=0.8,en;q=0.7", Language::Russian},
    {"WeightsOverOrder", "", "ru;q=0.3, en-GB;q=0.7", Language::English},
    {"FirstOfEqualWeights", "", "en, ru", Language::English},
    {"OtherLanguagesPassedOver", "", "de-DE,de;q=0.9,en;q=0.5", Language::English},
    {"NoneOfOurs", "", "de, fr;q=0.8, *;q=0.1", Language::Russian},
    {"RefusedByWeightZero", "", "en;q=0", Language::Russian},
    {"CaseOfTheTag", "", "EN-us", Language::English},
    {"TheLinksLanguageOverTheBrowsers", "sheets=2&lang=ru", "en-US,en", Language::Russian},
    {"TheLinksEnglish", "lang=en", "ru", Language::English},
    {"AnUnknownLanguageLeavesTheBrowsers", "lang=de", "en", Language::English},
    {"ABrokenQueryLeavesTheBrowsers", "lang=%zz", "en", Language::English},
};

class PageLanguages : public testing::TestWithParam<Asked> {};

}  // namespace

TEST_P(PageLanguages, FollowTheLinkThenTheBrowser) {
    const Asked& c = GetParam();
    EXPECT_EQ(PageLanguage(c.query, c.acceptLanguage), c.language);
}

INSTANTIATE_TEST_SUITE_P(Table, PageLanguages, testing::ValuesIn(kAsked),
                         [](const testing::TestParamInfo<Asked>& param) {
                             // GoogleTest wants these names unique within the table and made of
                             // letters, digits and underscores.
                             return std::string(param.param.name);
                         });
