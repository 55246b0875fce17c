#pragma once

#include <QString>

#include <cstdint>

// A count with its noun as Russian agrees them: 1 лист, 2 листа, 5 листов,
// 11 листов, 21 лист.
inline QString CountWithNoun(std::int64_t n, const QString& one, const QString& few,
                             const QString& many) {
    const std::int64_t tens = n % 100;
    const std::int64_t units = n % 10;
    const QString& word = tens >= 11 && tens <= 14   ? many
                          : units == 1               ? one
                          : units >= 2 && units <= 4 ? few
                                                     : many;
    return QStringLiteral("%1 %2").arg(n).arg(word);
}
