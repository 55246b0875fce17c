#pragma once

// A sample sheet file and edits of it at a path such as
// "sheets/0/cards/1/number", for the loader's tables of cases.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

#include "generator/equation.h"
#include "generator/texts.h"
#include "sheet/sheet_file.h"

using namespace Qt::StringLiterals;

// A row as the program writes it for these coefficients, with a comma.
inline RowRecord RowOf(int a, int b, int c) {
    Equation e;
    e.A = a;
    e.B = b;
    e.C = c;
    e.D = double(std::int64_t{b} * b - std::int64_t{a} * 4 * c);
    e.ComputeRoots();
    return {a,
            b,
            c,
            QString::fromStdString(FormatATerm(a)),
            QString::fromStdString(FormatBTerm(b) + FormatCTerm(c)),
            QString::fromStdString(FormatAnswer(e.D, e.X1, e.X2, ",")),
            {},
            {},
            {}};
}

// Every row different, so that a message naming the wrong place shows, and
// every answer with a half in it: 2 (x − 0,5)(x + n) and −2 (x + 0,5)(x − n)
// for n = 0 … 19 in turn.
inline SheetRecord SampleSheet() {
    SheetRecord sheet;
    for (int card = 0; card < 4; ++card) {
        CardRecord& c = sheet.cards[static_cast<std::size_t>(card)];
        c.number = 41 + card;
        for (int row = 0; row < 5; ++row) {
            const int n = 5 * card + row;
            const int sign = n % 2 == 0 ? 1 : -1;
            c.rows[static_cast<std::size_t>(row)] = RowOf(2 * sign, 2 * n - 1, -sign * n);
        }
    }
    return sheet;
}

inline QByteArray SampleJson() {
    const SheetRecord sheet = SampleSheet();
    return SheetsToJson({&sheet, 1});
}

// A document (the sample unless another is given) with the value at a path
// like "sheets/0/cards/1/number" replaced by what edit makes of it; an
// undefined result removes the key.
inline QJsonValue EditAt(const QJsonValue& value, QStringList path,
                         const std::function<QJsonValue(QJsonValue)>& edit) {
    if (path.isEmpty()) return edit(value);
    const QString step = path.takeFirst();
    bool isIndex = false;
    const int index = step.toInt(&isIndex);
    if (isIndex) {
        QJsonArray array = value.toArray();
        array[index] = EditAt(array.at(index), path, edit);
        return array;
    }
    QJsonObject object = value.toObject();
    const QJsonValue edited = EditAt(object.value(step), path, edit);
    if (edited.isUndefined()) {
        object.remove(step);
    } else {
        object[step] = edited;
    }
    return object;
}

inline QByteArray Edited(const QString& path, const std::function<QJsonValue(QJsonValue)>& edit,
                         const QByteArray& base = SampleJson()) {
    const QJsonValue root = QJsonDocument::fromJson(base).object();
    return QJsonDocument(EditAt(root, path.split(u'/', Qt::SkipEmptyParts), edit).toObject())
        .toJson(QJsonDocument::Compact);
}

inline QByteArray With(const QString& path, const QJsonValue& value,
                       const QByteArray& base = SampleJson()) {
    const auto replace = [&](const QJsonValue&) { return value; };
    return Edited(path, replace, base);
}

inline QByteArray Without(const QString& path) {
    return With(path, QJsonValue(QJsonValue::Undefined));
}

inline QByteArray WithKey(const QString& path, const QString& key, const QJsonValue& value) {
    return Edited(path, [&](const QJsonValue& v) {
        QJsonObject object = v.toObject();
        object[key] = value;
        return QJsonValue(object);
    });
}

inline QByteArray Resized(const QString& path, qsizetype size) {
    return Edited(path, [&](const QJsonValue& v) {
        QJsonArray array = v.toArray();
        while (array.size() > size) array.removeLast();
        while (array.size() < size) array.append(array.first());
        return QJsonValue(array);
    });
}

// The row object at path replaced by one holding the record's values.
inline QByteArray WithRow(const QString& path, const RowRecord& r,
                          const QByteArray& base = SampleJson()) {
    const QJsonObject object{{"a"_L1, r.a},       {"b"_L1, r.b},       {"c"_L1, r.c},
                             {"lead"_L1, r.lead}, {"tail"_L1, r.tail}, {"answer"_L1, r.answer}};
    return With(path, object, base);
}
