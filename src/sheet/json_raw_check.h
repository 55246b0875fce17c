#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// What a document parsed by QJsonDocument no longer shows, found in its
// bytes. The parser keeps one value of a key given twice in an object, so
// the file would say two things and the sheet show one; and it drops a byte
// order mark (EF BB BF) before the document and at the start of any string,
// so an invisible character would load unseen, in a text or before a key.
struct RawJsonProblem {
    enum class Kind { DuplicateKey, ByteOrderMark };
    Kind kind;
    QString key;  // the key given twice
    // Where the object holding it is: the keys and array indices from the
    // top, e.g. {"sheets", "0", "cards", "1"}.
    QStringList path;
    qsizetype offset;  // where the key or the mark starts, in bytes
};

// The first such problem, in reading order. The text must be a JSON
// document that QJsonDocument has parsed without error.
std::optional<RawJsonProblem> FindRawProblem(QByteArrayView json);
