/*
 * Picks strerror's text, or the caller's own when error is 0.
 */
#include "os/system_reason.h"

#include <cstring>

QString SystemReason(int error, const QString& otherwise) {
    return error == 0 ? otherwise : QString::fromLocal8Bit(std::strerror(error));
}
