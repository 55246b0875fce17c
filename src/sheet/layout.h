#pragma once

#include <array>
#include <span>

// The A4 page as data: every element with its place in 96-dpi page pixels,
// measured from the page's top-left corner, in the order it is painted.
enum class ElementKind { Band, Label, Shape };

struct LayoutEntry {
    ElementKind kind;
    const char* name;
    int x;
    int y;
    int width;         // stored width; a label's follows its text once one is set
    int height;        // stored height; a label's only ever grows
    const char* text;  // initial text of a label, UTF-8, in the context "Card"
};

std::span<const LayoutEntry> SheetLayout();

// Index of the element with this name in SheetLayout(); -1 when there is none.
int ElementIndex(const char* name);

// The slots the filling writes, as indices into SheetLayout().
struct RowSlot {
    int lead;
    int exponent;
    int tail;
    int answer;
};

struct CardSlot {
    int header;
    int number;
    int answerHeader;
    int answerNumber;
    std::array<RowSlot, 5> rows;
};

const std::array<CardSlot, 4>& CardSlots();

// The page in 96-dpi pixels: A4 is 210 x 297 mm.
inline constexpr int kPageShortSide = 794;
inline constexpr int kPageLongSide = 1123;
// The 10 mm margins, in page pixels.
inline constexpr double kPageMargin = 10.0 * 96.0 / 25.4;
