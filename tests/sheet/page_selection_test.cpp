/*
 * Checks the page arithmetic behind choosing what to print: which span a choice of everything,
 * cards, key or page numbers gives for known counts of pages, and what two spans share. The
 * choices are a table run as one parameterised test with a name for each row; the spans have plain
 * tests.
 */
#include <gtest/gtest.h>

#include <optional>

#include "sheet/page_selection.h"

namespace {

using Part = PageSelection::Part;

struct SelectionCase {
    const char* name;
    PageSelection selection;
    int cardPages;
    int keyPages;
    std::optional<PageSpan> pages;  // from 0
};

// Key pages follow the cards, so 8 and 3 pages put the key at 8 to 10. Numbers count from 1 and
// spans from 0: {5, 10} gives {4, 9}. A range reaching past page 11 gives nothing; it is not cut
// short.
const SelectionCase kCases[] = {
    {"AllOfASetWithItsKey", {Part::All}, 8, 3, PageSpan{0, 10}},
    {"TheCards", {Part::Cards}, 8, 3, PageSpan{0, 7}},
    {"TheKey", {Part::Key}, 8, 3, PageSpan{8, 10}},
    {"NoKeyBesideTheAnswers", {Part::Key}, 8, 0, std::nullopt},
    {"TheCardsOfASetWithoutKey", {Part::Cards}, 2, 0, PageSpan{0, 1}},
    {"PagesFiveToTen", {Part::Numbers, 5, 10}, 8, 3, PageSpan{4, 9}},
    {"OnePage", {Part::Numbers, 3, 3}, 8, 3, PageSpan{2, 2}},
    {"TheLastPage", {Part::Numbers, 11, 11}, 8, 3, PageSpan{10, 10}},
    {"PastTheLastPage", {Part::Numbers, 10, 12}, 8, 3, std::nullopt},
    {"NoPageZero", {Part::Numbers, 0, 2}, 8, 3, std::nullopt},
};

class SelectedPagesOf : public testing::TestWithParam<SelectionCase> {};

}  // namespace

TEST_P(SelectedPagesOf, Set) {
    const SelectionCase& c = GetParam();
    EXPECT_EQ(SelectedPages(c.selection, c.cardPages, c.keyPages), c.pages);
}

// Names become part of the test's name, so each must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, SelectedPagesOf, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SelectionCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(PageSpan, TheDefaultHoldsEveryPage) {
    const PageSpan every;
    for (const int page : {0, 1, 999, 1 << 30}) EXPECT_TRUE(every.Holds(page)) << page;
    EXPECT_FALSE(every.Holds(-1));
}

TEST(PageSpan, OverlapIsWhatBothHold) {
    EXPECT_EQ(Overlap({0, 7}, {4, 9}), (PageSpan{4, 7}));
    EXPECT_EQ(Overlap({8, 10}, {4, 9}), (PageSpan{8, 9}));
    EXPECT_EQ(Overlap({2, 2}, {}), (PageSpan{2, 2}));
    EXPECT_EQ(Overlap({8, 10}, {0, 7}), std::nullopt);
    // Neighbouring spans share no page, since both ends are inclusive.
    EXPECT_EQ(Overlap({0, 3}, {4, 5}), std::nullopt);
}
