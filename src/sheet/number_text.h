#pragma once

#include <QString>

#include <cstdint>

// A number as running text for people writes it: a negative one with the
// true minus sign (U+2212), not the hyphen of the equations' texts.
inline QString NumberWithTrueMinus(std::int64_t value) {
    return value < 0 ? QStringLiteral("\u2212") + QString::number(-value) : QString::number(value);
}
