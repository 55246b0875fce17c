#pragma once

#include <QDate>
#include <QString>

// How the cards are set: the program's own look, or as a textbook sets a
// worksheet (true minus, x² as a superscript, numbered rows under a task
// line), which alone carries a heading and a larger font.
enum class CardLook { Classic, Textbook };

// Large is about 1.3 times the sheet's font, for weaker eyes.
enum class CardFontSize { Normal, Large };

struct CardStyle {
    CardLook look = CardLook::Classic;
    QString title;  // the heading's text; empty: none
    QDate date;     // printed in the locale's short form; null: none
    CardFontSize fontSize = CardFontSize::Normal;

    friend bool operator==(const CardStyle&, const CardStyle&) = default;
};

namespace card_style_limits {
// A title longer than this would not fit a card's heading even cut short.
inline constexpr qsizetype kMaxTitleLength = 80;
}  // namespace card_style_limits
