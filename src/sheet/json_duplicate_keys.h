#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// QJsonDocument keeps one value of a key given twice in an object, so the
// file would say two things and the sheet show one. This finds such a key.
struct DuplicateKey {
    QString key;
    // Where the object holding it is: the keys and array indices from the
    // top, e.g. {"sheets", "0", "cards", "1"}.
    QStringList path;
};

// The first key that repeats within one object, in reading order. The text
// must be a JSON document that QJsonDocument has parsed without error.
std::optional<DuplicateKey> FindDuplicateKey(QByteArrayView json);
