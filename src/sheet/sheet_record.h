#pragma once

#include <QString>

#include <array>
#include <optional>

#include "generator/printed_equation.h"

#include "generator/vieta.h"

// What one filled sheet says, independent of where its labels stand: the
// four card numbers and, per row, the coefficients and the three texts; a
// row of a kind of tasks has its task's sentence instead of lead and tail,
// and what the task gives besides its equation.
struct RowRecord {
    int a = 0;
    int b = 0;
    int c = 0;
    QString lead;
    QString tail;
    QString answer;
    TaskGiven given{};
    QString task;
    // For kind Nonstandard: the equation as the card prints it, whose
    // standard form is a, b, c; lead and tail stay the texts of that form.
    std::optional<PrintedEquation> printed;

    friend bool operator==(const RowRecord&, const RowRecord&) = default;
};

struct CardRecord {
    int number = 0;
    std::array<RowRecord, 5> rows;

    friend bool operator==(const CardRecord&, const CardRecord&) = default;
};

struct SheetRecord {
    std::array<CardRecord, 4> cards;

    friend bool operator==(const SheetRecord&, const SheetRecord&) = default;
};
