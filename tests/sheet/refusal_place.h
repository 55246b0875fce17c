#pragma once

// A loader's refusal read as the teacher reads it: where the problem is,
// from the start of the message ("Лист 3, карточка 42, строка 2: …"), and
// what it is, after that.
#include <QRegularExpression>
#include <QString>

#include <ostream>

// What the start of a message names; 0 where it names nothing of the sort.
struct Place {
    bool file = false;  // «Файл»: the document as a whole
    int sheet = 0;   // «Лист 3» (a set's file; a file of one sheet says «Лист» alone)
    int card = 0;    // «карточка 42»: the number printed on the card
    int cardAt = 0;  // «2-я карточка»: a card with no number to name it, by its place
    int row = 0;     // «строка 3»

    friend bool operator==(const Place&, const Place&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Place& p) {
        return out << "{file " << p.file << ", sheet " << p.sheet << ", card " << p.card
                   << ", card at " << p.cardAt << ", row " << p.row << "}";
    }
};

struct Refusal {
    Place place;
    QString what;  // the rest of the message, its stop included
};

inline Refusal RefusalOf(const QString& message) {
    const qsizetype colon = message.indexOf(u": ");
    const QString start = message.left(colon);
    const auto number = [&](const char* pattern) {
        const QRegularExpressionMatch match =
            QRegularExpression(QString::fromUtf8(pattern)).match(start);
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    };
    Place place;
    place.file = start == QStringLiteral("Файл");
    place.sheet = number("^Лист (\\d+)");
    place.card = number("[Кк]арточка (\\d+)");
    place.cardAt = number("(\\d+)-я карточка");
    place.row = number("строка (\\d+)$");
    return {place, colon < 0 ? message : message.mid(colon + 2)};
}
