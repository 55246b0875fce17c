/*
 * Turns sheet records into JSON and reads a sheet back from a file, refusing whatever does not
 * have the exact shape expected. Writing goes from sheet to card to row, each function appending
 * to one byte array. Reading goes down the same levels: each Read function returns an empty string
 * on success or a finished message that its callers pass up unchanged, so the first problem ends
 * the reading. The reader takes exactly one sheet, while the writer can put several into a
 * document. Whether a row's texts agree with its numbers is not tested here.
 */
#include "sheet/sheet_file.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLatin1String>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// Writing ------------------------------------------------------------------

// JSON needs only quotes, backslashes and C0 controls escaped; everything
// else stays UTF-8 so the file reads well in any editor.
void AppendString(QByteArray& out, const QString& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text.toUtf8()) {
        // Plain char may be signed, and then the bytes of Cyrillic letters in UTF-8, 0x80 and up,
        // would be negative and pass for controls below 0x20.
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    // Byte 0x1F ends in the digits 1f: 0x1F >> 4 is 1, and 0x1F & 0x0F is 15, the
                    // letter f.
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0x0F];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void AppendRow(QByteArray& out, const RowRecord& row) {
    // The keys must be exactly those ReadRow lists, or the reader would refuse what was written
    // here. Numbers go out bare, texts through AppendString, which adds the quotes.
    out += R"({"a":)";
    out += QByteArray::number(row.a);
    out += R"(,"b":)";
    out += QByteArray::number(row.b);
    out += R"(,"c":)";
    out += QByteArray::number(row.c);
    out += R"(,"lead":)";
    AppendString(out, row.lead);
    out += R"(,"tail":)";
    AppendString(out, row.tail);
    out += R"(,"answer":)";
    AppendString(out, row.answer);
    out += '}';
}

void AppendCard(QByteArray& out, const CardRecord& card) {
    out += R"({"number":)";
    out += QByteArray::number(card.number);
    out += R"(,"rows":[)";
    for (std::size_t i = 0; i < card.rows.size(); ++i) {
        // JSON allows no trailing comma, so the separator goes before each element except the
        // first.
        if (i != 0) out += ',';
        AppendRow(out, card.rows[i]);
    }
    out += "]}";
}

void AppendSheet(QByteArray& out, const SheetRecord& sheet) {
    out += R"({"cards":[)";
    for (std::size_t i = 0; i < sheet.cards.size(); ++i) {
        if (i != 0) out += ',';
        AppendCard(out, sheet.cards[i]);
    }
    out += "]}";
}

constexpr char kDocumentStart[] = R"({"sheets":[)";
constexpr char kDocumentEnd[] = "]}\n";

// Reading ------------------------------------------------------------------

namespace limits = sheet_file_limits;

// A refusal carries a message and no sheet; a success carries a sheet and an empty message.
SheetFileResult Refuse(QString message) {
    return {std::nullopt, std::move(message)};
}

// "Карточка 2, строка 3: ..." — where the problem is, then what it is.
QString Problem(const QString& place, const QString& what) {
    // The full stop is added here, so the texts passed as what come without one.
    return place + u": "_s + what + u'.';
}

QString CardPlace(qsizetype card) {
    // The index counts from 0 and the message from 1. It is the card's position in the file, not
    // the number stored in the card.
    return u"Карточка %1"_s.arg(card + 1);
}

QString RowPlace(qsizetype card, qsizetype row) {
    return u"Карточка %1, строка %2"_s.arg(card + 1).arg(row + 1);
}

// With a true minus sign, as the messages are read by people.
QString RangeText(int min, int max) {
    const auto number = [](int value) {
        // The sign is put in by hand and the digits come from the negated value: -5 gives U+2212
        // followed by 5.
        return value < 0 ? u"\u2212"_s + QString::number(-value) : QString::number(value);
    };
    return number(min) + u" \u2026 "_s + number(max);
}

// A key taken from the file itself, made safe to show: short, no controls.
QString Shown(const QString& key) {
    constexpr qsizetype kShownLength = 30;
    // Cut before the scan for controls: a key of 31 UTF-16 units shows its first 30 and then an
    // ellipsis.
    QString shown = key.left(kShownLength);
    for (QChar& ch : shown) {
        if (ch.category() == QChar::Other_Control) ch = u'?';
    }
    if (key.size() > kShownLength) shown += u'\u2026';
    return shown;
}

QString DescribeParseError(QJsonParseError::ParseError error) {
    // The phrases are set inside the caller's sentence, hence no capital and no full stop. A code
    // not listed gets the general phrase.
    switch (error) {
        case QJsonParseError::UnterminatedObject:
            return u"не закрыт объект"_s;
        case QJsonParseError::MissingNameSeparator:
            return u"нет двоеточия после ключа"_s;
        case QJsonParseError::UnterminatedArray:
            return u"не закрыт массив"_s;
        case QJsonParseError::MissingValueSeparator:
            return u"нет запятой между значениями"_s;
        case QJsonParseError::IllegalValue:
            return u"недопустимое значение"_s;
        case QJsonParseError::TerminationByNumber:
            return u"текст оборвался на числе"_s;
        case QJsonParseError::IllegalNumber:
            return u"недопустимое число"_s;
        case QJsonParseError::IllegalEscapeSequence:
            return u"недопустимая escape-последовательность"_s;
        case QJsonParseError::IllegalUTF8String:
            return u"недопустимый UTF-8 в строке"_s;
        case QJsonParseError::UnterminatedString:
            return u"не закрыта строка"_s;
        case QJsonParseError::MissingObject:
            return u"ожидался объект"_s;
        case QJsonParseError::DeepNesting:
            return u"слишком глубокая вложенность"_s;
        case QJsonParseError::DocumentTooLarge:
            return u"документ слишком велик"_s;
        case QJsonParseError::GarbageAtEnd:
            return u"лишний текст после конца документа"_s;
        default:
            return u"ошибка разбора"_s;
    }
}

// Exactly these keys, no more: an unknown key means a file this program did
// not write, and silently dropping what it says could print a wrong sheet.
QString CheckKeys(const QJsonObject& object, std::initializer_list<QLatin1String> keys,
                  const QString& place) {
    // Missing keys are reported before extra ones, so a misspelt key shows up as the right name
    // missing. Once both loops have passed, later lookups can rely on each key being there.
    for (const QLatin1String key : keys) {
        if (!object.contains(key)) return Problem(place, u"нет ключа «%1»"_s.arg(key));
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        if (std::none_of(keys.begin(), keys.end(), [&](QLatin1String k) { return key == k; })) {
            return Problem(place, u"лишний ключ «%1»"_s.arg(Shown(key)));
        }
    }
    return {};
}

// Any JSON number with a whole value counts: JSON itself has no integer type.
QString ReadInteger(const QJsonObject& object, QLatin1String key, const QString& what, int min,
                    int max, const QString& place, int& out) {
    const QJsonValue value = object.value(key);
    const double number = value.toDouble();
    if (!value.isDouble() || std::trunc(number) != number) {
        return Problem(place, u"«%1» — не целое число"_s.arg(key));
    }
    // Tested while the value is still a double: converting something like 1e12 to int first would
    // be undefined behaviour.
    if (number < min || number > max) {
        return Problem(place, u"%1 «%2» вне диапазона %3"_s.arg(what, key, RangeText(min, max)));
    }
    out = static_cast<int>(number);
    return {};
}

QString ReadText(const QJsonObject& object, QLatin1String key, const QString& place, QString& out) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) return Problem(place, u"«%1» — не строка"_s.arg(key));
    // A text never has fewer UTF-16 units than code points, so one within the limit in units needs
    // no second count. A character outside the basic plane takes two units but counts as one.
    QString text = value.toString();
    // Counting code points costs a copy, needed only past the length in units.
    if (text.size() > limits::kMaxTextLength && text.toUcs4().size() > limits::kMaxTextLength) {
        return Problem(place,
                       u"текст «%1» длиннее %2 символов"_s.arg(key).arg(limits::kMaxTextLength));
    }
    // A lone surrogate cannot be saved as UTF-8: the sheet would change on saving.
    if (!text.isValidUtf16()) {
        return Problem(place, u"текст «%1» содержит недопустимый символ"_s.arg(key));
    }
    // Controls would break the labels' layout and have no business in a row.
    if (std::any_of(text.cbegin(), text.cend(),
                    [](QChar ch) { return ch.category() == QChar::Other_Control; })) {
        return Problem(place, u"текст «%1» содержит управляющий символ"_s.arg(key));
    }
    out = std::move(text);
    return {};
}

QString ReadRow(const QJsonValue& value, qsizetype card, qsizetype index, RowRecord& row) {
    const QString place = RowPlace(card, index);
    if (!value.isObject()) return Problem(place, u"не объект JSON"_s);
    const QJsonObject object = value.toObject();
    const auto a = "a"_L1, b = "b"_L1, c = "c"_L1;
    const auto lead = "lead"_L1, tail = "tail"_L1, answer = "answer"_L1;
    // Each step below runs only while problem is empty, so the message names the first fault in
    // this order. Fields read before the fault stay filled, so the row is usable only when the
    // result is empty.
    QString problem = CheckKeys(object, {a, b, c, lead, tail, answer}, place);
    const QString coefficient = u"коэффициент"_s;
    const int min = limits::kCoefficientMin;
    const int max = limits::kCoefficientMax;
    if (problem.isEmpty()) problem = ReadInteger(object, a, coefficient, min, max, place, row.a);
    // Zero is refused for a alone: without its square term the equation is no longer quadratic.
    if (problem.isEmpty() && row.a == 0) {
        problem = Problem(place, u"коэффициент «a» равен нулю"_s);
    }
    if (problem.isEmpty()) problem = ReadInteger(object, b, coefficient, min, max, place, row.b);
    if (problem.isEmpty()) problem = ReadInteger(object, c, coefficient, min, max, place, row.c);
    if (problem.isEmpty()) problem = ReadText(object, lead, place, row.lead);
    if (problem.isEmpty()) problem = ReadText(object, tail, place, row.tail);
    if (problem.isEmpty()) problem = ReadText(object, answer, place, row.answer);
    return problem;
}

QString ReadCard(const QJsonValue& value, qsizetype index, CardRecord& card) {
    const QString place = CardPlace(index);
    if (!value.isObject()) return Problem(place, u"не объект JSON"_s);
    const QJsonObject object = value.toObject();
    const auto number = "number"_L1, rows = "rows"_L1;
    // The key check comes first, so that an absent key is reported as missing and not as a value
    // of the wrong type.
    if (QString problem = CheckKeys(object, {number, rows}, place); !problem.isEmpty()) {
        return problem;
    }
    if (QString problem = ReadInteger(object, number, u"номер"_s, limits::kCardNumberMin,
                                      limits::kCardNumberMax, place, card.number);
        !problem.isEmpty()) {
        return problem;
    }
    if (!object.value(rows).isArray()) return Problem(place, u"«rows» — не массив"_s);
    const QJsonArray array = object.value(rows).toArray();
    // The loop below stores into card.rows by the array's index, so the lengths must match before
    // it starts. The message spells out the number five and has to change along with the record.
    if (static_cast<std::size_t>(array.size()) != card.rows.size()) {
        return Problem(place,
                       u"в «rows» должно быть ровно пять строк, а их %1"_s.arg(array.size()));
    }
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (QString problem =
                ReadRow(array.at(i), index, i, card.rows[static_cast<std::size_t>(i)]);
            !problem.isEmpty()) {
            return problem;
        }
    }
    return {};
}

QString ReadSheet(const QJsonValue& value, SheetRecord& sheet) {
    const QString place = u"Лист"_s;
    if (!value.isObject()) return Problem(place, u"не объект JSON"_s);
    const QJsonObject object = value.toObject();
    const auto cards = "cards"_L1;
    if (QString problem = CheckKeys(object, {cards}, place); !problem.isEmpty()) return problem;
    if (!object.value(cards).isArray()) return Problem(place, u"«cards» — не массив"_s);
    const QJsonArray array = object.value(cards).toArray();
    // Equal lengths are required before the cards are filled by index; here too the message spells
    // out the expected number.
    if (static_cast<std::size_t>(array.size()) != sheet.cards.size()) {
        return Problem(place,
                       u"в «cards» должно быть ровно четыре карточки, а их %1"_s.arg(array.size()));
    }
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (QString problem = ReadCard(array.at(i), i, sheet.cards[static_cast<std::size_t>(i)]);
            !problem.isEmpty()) {
            return problem;
        }
    }
    return {};
}

}  // namespace

// The pieces form a document only when written out in the order of the calls. For two sheets they
// are the start with the first sheet, a comma with the second, then the end from Finish.
QByteArray SheetsJsonWriter::Append(const SheetRecord& sheet) {
    QByteArray out = started_ ? QByteArray(",") : QByteArray(kDocumentStart);
    started_ = true;
    AppendSheet(out, sheet);
    return out;
}

QByteArray SheetsJsonWriter::Finish() {
    // If no sheet was appended, the start is still missing and is added here, which gives a valid
    // document with an empty array. Clearing started_ lets the same writer begin another document.
    QByteArray out = started_ ? QByteArray() : QByteArray(kDocumentStart);
    started_ = false;
    out += kDocumentEnd;
    return out;
}

QByteArray SheetsToJson(std::span<const SheetRecord> sheets) {
    SheetsJsonWriter writer;
    QByteArray out;
    for (const SheetRecord& sheet : sheets) out += writer.Append(sheet);
    out += writer.Finish();
    return out;
}

SheetFileResult ParseSheetFile(const QByteArray& bytes) {
    // The size is tested before parsing, so an oversized input costs no parse. The message spells
    // out 1 МиБ and must follow kMaxFileBytes if that changes.
    if (bytes.size() > limits::kMaxFileBytes) {
        return Refuse(u"Файл больше 1 МиБ: это не файл листа."_s);
    }
    // A blank file gets its own plain message instead of a parser error.
    if (bytes.trimmed().isEmpty()) return Refuse(u"Файл пуст."_s);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return Refuse(u"Файл не является документом JSON: %1 (позиция %2)."_s.arg(
            DescribeParseError(parseError.error), QString::number(parseError.offset)));
    }
    const QString place = u"Файл"_s;
    if (!document.isObject()) return Refuse(Problem(place, u"верхний уровень — не объект JSON"_s));
    const QJsonObject root = document.object();
    const auto sheets = "sheets"_L1;
    if (QString problem = CheckKeys(root, {sheets}, place); !problem.isEmpty()) {
        return Refuse(std::move(problem));
    }
    if (!root.value(sheets).isArray()) return Refuse(Problem(place, u"«sheets» — не массив"_s));
    const QJsonArray array = root.value(sheets).toArray();
    // A document with no sheets and one with several are both refused, though SheetsToJson can
    // write either.
    if (array.size() != 1) {
        return Refuse(
            Problem(place, u"в «sheets» должен быть ровно один лист, а их %1"_s.arg(array.size())));
    }
    // Filled in place by ReadSheet and handed out only on success; on a refusal the half-read
    // sheet is dropped.
    SheetRecord sheet;
    if (QString problem = ReadSheet(array.at(0), sheet); !problem.isEmpty()) {
        return Refuse(std::move(problem));
    }
    return {std::move(sheet), QString()};
}

SheetFileResult LoadSheetFile(const QString& path) {
    const QString shownPath = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Refuse(u"Не удалось открыть файл «%1»: %2."_s.arg(shownPath, file.errorString()));
    }
    // One byte past the limit tells an oversized file without reading it all;
    // the loop covers devices that return less than asked for.
    const qint64 wanted = limits::kMaxFileBytes + 1;
    QByteArray bytes;
    while (bytes.size() < wanted) {
        const QByteArray chunk = file.read(wanted - bytes.size());
        // An empty chunk means either a read error or the end of the file, and only file.error()
        // tells them apart.
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                return Refuse(
                    u"Не удалось прочитать файл «%1»: %2."_s.arg(shownPath, file.errorString()));
            }
            break;
        }
        bytes += chunk;
    }
    // Input that reached kMaxFileBytes + 1 bytes is refused by the size test there, so a text cut
    // off by the loop is never parsed.
    return ParseSheetFile(bytes);
}
