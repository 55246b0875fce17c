/*
 * Holds the printed page as a fixed table in paint order and resolves the labels that each card's
 * filling writes into positions in that table. An index from CardSlots() is meant for the span
 * from SheetLayout(). The indices are found by element name, so an entry may be moved or inserted
 * for the sake of painting without touching the card table. What must hold is that the names the
 * cards use stand in the table and that the row labels keep their numbering, which is computed.
 * The slots are built at the first asking and shared from then on.
 */
#include "sheet/layout.h"

#include <QtGlobal>

#include <cstring>
#include <string>

namespace {

// Painted in this order; a later label's white box covers the lines before
// it, and every text is painted over every box.
constexpr LayoutEntry kElements[] = {
    {ElementKind::Band, "QRBand1", 38, 38, 718, 40, ""},
    {ElementKind::Shape, "QRShape8", 38, 38, 713, 1, ""},
    {ElementKind::Label, "QRLabel1", 136, 80, 77, 25, QT_TRANSLATE_NOOP("Card", "Карточка")},
    {ElementKind::Label, "QRLabel2", 122, 112, 6, 25, " "},
    {ElementKind::Label, "QRLabel3", 152, 96, 10, 22, "2"},
    {ElementKind::Label, "QRLabel4", 176, 112, 6, 25, " "},
    {ElementKind::Label, "QRLabel5", 408, 112, 6, 41, " "},
    {ElementKind::Label, "QRLabel6", 120, 152, 6, 22, " "},
    {ElementKind::Label, "QRLabel7", 152, 136, 10, 22, "2"},
    {ElementKind::Label, "QRLabel8", 176, 152, 6, 25, " "},
    {ElementKind::Label, "QRLabel9", 408, 152, 6, 41, " "},
    {ElementKind::Label, "QRLabel10", 120, 192, 6, 25, " "},
    {ElementKind::Label, "QRLabel11", 152, 176, 10, 22, "2"},
    {ElementKind::Label, "QRLabel12", 176, 192, 6, 22, " "},
    {ElementKind::Label, "QRLabel13", 408, 192, 6, 25, " "},
    {ElementKind::Label, "QRLabel14", 120, 232, 6, 25, " "},
    {ElementKind::Label, "QRLabel15", 152, 216, 10, 22, "2"},
    {ElementKind::Label, "QRLabel16", 176, 232, 6, 22, " "},
    {ElementKind::Label, "QRLabel17", 408, 232, 6, 33, " "},
    {ElementKind::Label, "QRLabel18", 120, 264, 6, 33, " "},
    {ElementKind::Label, "QRLabel19", 152, 248, 10, 22, "2"},
    {ElementKind::Label, "QRLabel20", 176, 264, 6, 33, " "},
    {ElementKind::Label, "QRLabel21", 408, 264, 6, 33, " "},
    {ElementKind::Label, "QRLabel22", 128, 328, 77, 33, QT_TRANSLATE_NOOP("Card", "Карточка")},
    {ElementKind::Shape, "QRShape1", 360, 40, 1, 1049, ""},
    {ElementKind::Shape, "QRShape2", 40, 320, 713, 1, ""},
    {ElementKind::Label, "QRLabel23", 120, 368, 6, 33, " "},
    {ElementKind::Label, "QRLabel24", 152, 352, 10, 22, "2"},
    {ElementKind::Label, "QRLabel25", 176, 368, 6, 33, " "},
    {ElementKind::Label, "QRLabel26", 408, 368, 6, 33, " "},
    {ElementKind::Label, "QRLabel27", 120, 408, 6, 33, " "},
    {ElementKind::Label, "QRLabel28", 152, 392, 10, 22, "2"},
    {ElementKind::Label, "QRLabel29", 176, 408, 6, 33, " "},
    {ElementKind::Label, "QRLabel30", 408, 408, 6, 33, " "},
    {ElementKind::Label, "QRLabel31", 120, 448, 6, 33, " "},
    {ElementKind::Label, "QRLabel32", 152, 432, 10, 22, "2"},
    {ElementKind::Label, "QRLabel33", 176, 448, 6, 33, " "},
    {ElementKind::Label, "QRLabel34", 408, 448, 6, 25, " "},
    {ElementKind::Label, "QRLabel35", 120, 488, 6, 33, " "},
    {ElementKind::Label, "QRLabel36", 152, 468, 10, 22, "2"},
    {ElementKind::Label, "QRLabel37", 176, 488, 6, 33, " "},
    {ElementKind::Label, "QRLabel38", 408, 488, 6, 25, " "},
    {ElementKind::Label, "QRLabel39", 120, 520, 6, 33, " "},
    {ElementKind::Label, "QRLabel40", 152, 504, 10, 22, "2"},
    {ElementKind::Label, "QRLabel41", 176, 520, 6, 33, " "},
    {ElementKind::Label, "QRLabel42", 408, 520, 6, 33, " "},
    {ElementKind::Shape, "QRShape3", 40, 563, 713, 1, ""},
    {ElementKind::Label, "QRLabel43", 120, 576, 77, 22, QT_TRANSLATE_NOOP("Card", "Карточка")},
    {ElementKind::Label, "QRLabel44", 120, 613, 6, 33, " "},
    {ElementKind::Label, "QRLabel45", 152, 600, 10, 25, "2"},
    {ElementKind::Label, "QRLabel46", 176, 616, 6, 33, " "},
    {ElementKind::Label, "QRLabel47", 408, 616, 6, 25, " "},
    {ElementKind::Label, "QRLabel48", 120, 648, 6, 33, " "},
    {ElementKind::Label, "QRLabel49", 152, 640, 10, 25, "2"},
    {ElementKind::Label, "QRLabel50", 176, 648, 11, 33, "  "},
    {ElementKind::Label, "QRLabel51", 408, 656, 6, 25, " "},
    {ElementKind::Label, "QRLabel52", 120, 696, 6, 33, " "},
    {ElementKind::Label, "QRLabel53", 152, 680, 10, 25, "2"},
    {ElementKind::Label, "QRLabel54", 176, 696, 6, 25, " "},
    {ElementKind::Label, "QRLabel55", 408, 696, 6, 25, " "},
    {ElementKind::Label, "QRLabel56", 120, 736, 6, 25, " "},
    {ElementKind::Label, "QRLabel57", 152, 720, 10, 22, "2"},
    {ElementKind::Label, "QRLabel58", 176, 736, 6, 25, " "},
    {ElementKind::Label, "QRLabel59", 408, 728, 6, 25, " "},
    {ElementKind::Label, "QRLabel60", 120, 768, 6, 25, " "},
    {ElementKind::Label, "QRLabel61", 152, 760, 10, 25, "2"},
    {ElementKind::Label, "QRLabel62", 176, 768, 6, 25, " "},
    {ElementKind::Label, "QRLabel63", 408, 768, 6, 25, " "},
    {ElementKind::Shape, "QRShape4", 40, 808, 713, 1, ""},
    {ElementKind::Label, "QRLabel64", 112, 824, 77, 22, QT_TRANSLATE_NOOP("Card", "Карточка")},
    {ElementKind::Label, "QRLabel65", 120, 872, 6, 25, " "},
    {ElementKind::Label, "QRLabel66", 152, 856, 10, 22, "2"},
    {ElementKind::Label, "QRLabel67", 176, 872, 6, 25, " "},
    {ElementKind::Label, "QRLabel68", 408, 872, 6, 25, " "},
    {ElementKind::Label, "QRLabel69", 120, 912, 6, 22, " "},
    {ElementKind::Label, "QRLabel70", 152, 896, 10, 22, "2"},
    {ElementKind::Label, "QRLabel71", 176, 912, 6, 25, " "},
    {ElementKind::Label, "QRLabel72", 408, 912, 6, 25, " "},
    {ElementKind::Label, "QRLabel73", 120, 944, 6, 33, " "},
    {ElementKind::Label, "QRLabel74", 152, 928, 10, 22, "2"},
    {ElementKind::Label, "QRLabel75", 176, 944, 6, 33, " "},
    {ElementKind::Label, "QRLabel76", 408, 944, 6, 33, " "},
    {ElementKind::Label, "QRLabel77", 120, 984, 6, 25, " "},
    {ElementKind::Label, "QRLabel78", 152, 968, 10, 22, "2"},
    {ElementKind::Label, "QRLabel79", 176, 984, 6, 25, " "},
    {ElementKind::Label, "QRLabel80", 408, 984, 6, 25, " "},
    {ElementKind::Label, "QRLabel81", 120, 1024, 6, 25, " "},
    {ElementKind::Label, "QRLabel82", 152, 1008, 10, 22, "2"},
    {ElementKind::Label, "QRLabel83", 176, 1024, 6, 25, " "},
    {ElementKind::Label, "QRLabel84", 408, 1024, 6, 25, " "},
    {ElementKind::Shape, "QRShape5", 40, 1088, 713, 1, ""},
    {ElementKind::Shape, "QRShape6", 752, 40, 1, 1049, ""},
    {ElementKind::Shape, "QRShape7", 40, 40, 1, 1049, ""},
    {ElementKind::Label, "QRLabel85", 400, 80, 152, 22,
     QT_TRANSLATE_NOOP("Card", "Ответы к карточке")},
    {ElementKind::Label, "QRLabel86", 400, 328, 152, 25,
     QT_TRANSLATE_NOOP("Card", "Ответы к карточке")},
    {ElementKind::Label, "QRLabel87", 408, 576, 152, 25,
     QT_TRANSLATE_NOOP("Card", "Ответы к карточке")},
    {ElementKind::Label, "QRLabel88", 408, 824, 152, 33,
     QT_TRANSLATE_NOOP("Card", "Ответы к карточке")},
    {ElementKind::Label, "QRLabel89", 232, 80, 6, 22, " "},
    {ElementKind::Label, "QRLabel90", 568, 80, 6, 25, " "},
    {ElementKind::Label, "QRLabel91", 216, 328, 6, 25, " "},
    {ElementKind::Label, "QRLabel92", 560, 328, 6, 22, " "},
    {ElementKind::Label, "QRLabel93", 208, 576, 6, 25, " "},
    {ElementKind::Label, "QRLabel94", 576, 576, 6, 25, " "},
    {ElementKind::Label, "QRLabel95", 200, 824, 6, 25, " "},
    {ElementKind::Label, "QRLabel96", 576, 824, 6, 33, " "},
};

// Card header, number, answer header, answer number, and the first of the
// card's twenty row labels (lead, exponent, tail, answer per row, in order).
struct CardNames {
    // The four heading names are spelled out because their numbers follow no single step: the
    // first card has 1, 89, 85 and 90, the second 22, 91, 86 and 92.
    const char* header;
    const char* number;
    const char* answerHeader;
    const char* answerNumber;
    // A label's number, not its index. The row labels must be numbered on from it without a gap,
    // wherever they stand in the table.
    int firstRowLabel;
};

// From the top of the page down. Consecutive cards start 21 labels apart, twenty for the rows and
// one for the next card's header: 2 to 21 are the first card's rows, 22 is the second card's
// header, and 23 starts its rows.
constexpr CardNames kCards[] = {
    {"QRLabel1", "QRLabel89", "QRLabel85", "QRLabel90", 2},
    {"QRLabel22", "QRLabel91", "QRLabel86", "QRLabel92", 23},
    {"QRLabel43", "QRLabel93", "QRLabel87", "QRLabel94", 44},
    {"QRLabel64", "QRLabel95", "QRLabel88", "QRLabel96", 65},
};

// Number and index differ because the band and the lines are entries too: QRLabel23 has 22 labels
// and four other entries before it, so its index is 26. A number that is not in the table gives
// -1.
int LabelIndex(int number) {
    const std::string name = "QRLabel" + std::to_string(number);
    // The search reads the name only during the call, so a local string may own it.
    return ElementIndex(name.c_str());
}

// Makes 24 name searches a card, 96 in all, each from the top of the table, which is why
// CardSlots() keeps the result. A name that is not found goes into its slot as -1, so renaming or
// removing an element means changing kCards with it.
std::array<CardSlot, 4> MakeCardSlots() {
    std::array<CardSlot, 4> slots{};
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const CardNames& names = kCards[k];
        CardSlot& card = slots[k];
        card.header = ElementIndex(names.header);
        card.number = ElementIndex(names.number);
        card.answerHeader = ElementIndex(names.answerHeader);
        card.answerNumber = ElementIndex(names.answerNumber);
        for (std::size_t r = 0; r < card.rows.size(); ++r) {
            // Four labels to a row: the second card's fourth row, r = 3, starts at 23 + 4 * 3 = 35
            // and takes labels 35, 36, 37 and 38 as lead, exponent, tail and answer.
            const int first = names.firstRowLabel + 4 * static_cast<int>(r);
            card.rows[r] = {LabelIndex(first), LabelIndex(first + 1), LabelIndex(first + 2),
                            LabelIndex(first + 3)};
        }
    }
    return slots;
}

}  // namespace

// The span views a constant table, so it stays valid for the whole run, and copying it copies no
// entries.
std::span<const LayoutEntry> SheetLayout() {
    return kElements;
}

// Compares characters, not pointers, since LabelIndex passes a name built at run time. The name
// must be a terminated string, not null, and match in full, case included: "QRLabel1" does not
// find QRLabel10.
int ElementIndex(const char* name) {
    for (std::size_t i = 0; i < std::size(kElements); ++i)
        if (std::strcmp(kElements[i].name, name) == 0) return static_cast<int>(i);
    // Not a position in the table: test for it before indexing SheetLayout() with the result.
    return -1;
}

// Each call returns the same array, so a caller may hold on to the reference.
const std::array<CardSlot, 4>& CardSlots() {
    // Built once, at the first call; the language makes other threads that arrive meanwhile wait
    // until it is complete.
    static const std::array<CardSlot, 4> slots = MakeCardSlots();
    return slots;
}
