/*
 * Prefers the environment's date; an unset or malformed one yields the clock's.
 */
#include "os/today.h"

#include <QtGlobal>

QDate Today() {
    const QDate given = QDate::fromString(qEnvironmentVariable("QUADCARDS_TODAY"), Qt::ISODate);
    return given.isValid() ? given : QDate::currentDate();
}
