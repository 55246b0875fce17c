/*
 * Replaces control characters one for one in a copy, so the length stays.
 */
#include "os/shown_text.h"

#include <QDir>

QString ShownText(QString text) {
    for (QChar& ch : text)
        if (ch.category() == QChar::Other_Control) ch = u'?';
    return text;
}

QString ShownPath(const QString& path) {
    return ShownText(QDir::toNativeSeparators(path));
}
