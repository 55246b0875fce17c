#pragma once

#include <QPoint>
#include <QString>

#include <vector>

// A key page as data: its title and, card after card in reading order, each
// card's header and lines, each line with its role and its place in page
// pixels. The page painter prints the places; the document writer takes the
// structure.
struct PlacedText {
    QPoint topLeft;  // in page pixels, the top of the text's line
    QString text;

    friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

enum class KeyLineRole { Answer, Equation, Step };

struct KeyLine {
    KeyLineRole role;
    PlacedText placed;

    friend bool operator==(const KeyLine&, const KeyLine&) = default;
};

struct KeyCard {
    int number;
    PlacedText header;
    std::vector<KeyLine> lines;

    friend bool operator==(const KeyCard&, const KeyCard&) = default;
};

struct KeyPage {
    PlacedText title;
    std::vector<KeyCard> cards;

    friend bool operator==(const KeyPage&, const KeyPage&) = default;
};

// Every text of the page as printed: the title, then each card's header and
// lines; in place, or as copies.
inline std::vector<const PlacedText*> PlacedTextsOf(const KeyPage& page) {
    std::vector<const PlacedText*> texts{&page.title};
    for (const KeyCard& card : page.cards) {
        texts.push_back(&card.header);
        for (const KeyLine& line : card.lines) texts.push_back(&line.placed);
    }
    return texts;
}
inline std::vector<PlacedText> TextsOf(const KeyPage& page) {
    std::vector<PlacedText> texts;
    for (const PlacedText* text : PlacedTextsOf(page)) texts.push_back(*text);
    return texts;
}

// The measures both keys share, in page pixels.
namespace key_measures {
inline constexpr int kMargin = 38;    // where the sheet's lines start
inline constexpr int kLine = 22;      // the sheet font's line spacing
inline constexpr int kFirstTop = 90;  // the first card, below the title
inline const QPoint kTitle(kMargin + 2, kMargin + 10);
inline constexpr int kLeft = kMargin + 2;  // a card's header in the first column
}  // namespace key_measures
