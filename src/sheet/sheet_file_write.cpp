/*
 * Builds the JSON of a sheet document as bytes, straight from the records, with no JSON tree in
 * between. SheetsJsonWriter gives it out in pieces: the first Append brings the document's start
 * with the look's members, a later one a comma, and Finish the closing brackets. Its started_ flag
 * alone decides which of these is due, so the pieces must be joined in the order of the calls.
 * Below it the Append helpers nest, sheet to card to row, each adding to the same buffer.
 */
#include "sheet/sheet_file.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <cstddef>

#include "generator/printed_equation.h"
#include "sheet/sheet_file_keys.h"
#include "sheet/utf8.h"

namespace {

namespace keys = sheet_file_keys;
using namespace Qt::StringLiterals;

// JSON needs only quotes, backslashes and C0 controls escaped; everything
// else stays UTF-8 so the file reads well in any editor.
void AppendString(QByteArray& out, const QString& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text.toUtf8()) {
        // Where char is signed, a UTF-8 byte such as 0xD1 is negative and would pass the test
        // below 0x20; unsigned it is 209 and is copied as it is.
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

// A member's key, after the '{' that opens its object or the ',' that
// follows the member before it.
void AppendKey(QByteArray& out, char before, QLatin1String key) {
    out += before;
    out += '"';
    // The key goes out unescaped, so it must hold no quote, backslash or control character.
    out.append(key.data(), key.size());
    out += "\":";
}

// The comma goes before each item but the first, so no items give [] and nothing trails the last.
// appendItem must write exactly one JSON value.
template <typename Items, typename AppendItem>
void AppendArray(QByteArray& out, const Items& items, AppendItem appendItem) {
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0) out += ',';
        appendItem(out, items[i]);
    }
    out += ']';
}

// A task's row: its sentence, and what the task gives.
void AppendTask(QByteArray& out, const RowRecord& row) {
    // Continues the object AppendRow has opened and filled up to c, and closes it. The given root
    // is written only beside a hidden coefficient, and any value other than None and P comes out
    // as q.
    if (row.given.hidden != HiddenCoefficient::None) {
        AppendKey(out, ',', keys::kHidden);
        AppendString(out, row.given.hidden == HiddenCoefficient::P ? u"p"_s : u"q"_s);
        AppendKey(out, ',', keys::kGiven);
        out += QByteArray::number(row.given.root);
    }
    AppendKey(out, ',', keys::kTask);
    AppendString(out, row.task);
    AppendKey(out, ',', keys::kAnswer);
    AppendString(out, row.answer);
    out += '}';
}

// {"shape":"product","numbers":[1,-3,1,2,0,6],"text":"(x − 3)(x + 2) = 6"}
void AppendPrinted(QByteArray& out, const PrintedEquation& printed) {
    AppendKey(out, ',', keys::kPrinted);
    // This '{' opens a nested object as the value of the key before it; the brace at the end
    // closes that one only, and the row's own is left to AppendRow.
    AppendKey(out, '{', keys::kShape);
    const std::string_view shape = NamesOf(printed.shape).name;
    AppendString(out, QString::fromUtf8(shape.data(), static_cast<qsizetype>(shape.size())));
    AppendKey(out, ',', keys::kNumbers);
    AppendArray(out, printed.numbers,
                [](QByteArray& to, std::int32_t number) { to += QByteArray::number(number); });
    AppendKey(out, ',', keys::kText);
    AppendString(out, FromUtf8(PrintedText(printed)));
    out += '}';
}

void AppendRow(QByteArray& out, const RowRecord& row) {
    AppendKey(out, '{', keys::kA);
    out += QByteArray::number(row.a);
    AppendKey(out, ',', keys::kB);
    out += QByteArray::number(row.b);
    AppendKey(out, ',', keys::kC);
    out += QByteArray::number(row.c);
    // A non-empty task decides the row's form: AppendTask ends the object, so lead, tail and
    // printed are not written for such a row.
    if (!row.task.isEmpty()) return AppendTask(out, row);
    AppendKey(out, ',', keys::kLead);
    AppendString(out, row.lead);
    AppendKey(out, ',', keys::kTail);
    AppendString(out, row.tail);
    AppendKey(out, ',', keys::kAnswer);
    AppendString(out, row.answer);
    if (row.printed) AppendPrinted(out, *row.printed);
    out += '}';
}

// Rows and cards are fixed arrays, so a card writes five rows and a sheet four cards, even those
// left at their defaults.
void AppendCard(QByteArray& out, const CardRecord& card) {
    AppendKey(out, '{', keys::kNumber);
    out += QByteArray::number(card.number);
    AppendKey(out, ',', keys::kRows);
    AppendArray(out, card.rows, AppendRow);
    out += '}';
}

void AppendSheet(QByteArray& out, const SheetRecord& sheet) {
    AppendKey(out, '{', keys::kCards);
    AppendArray(out, sheet.cards, AppendCard);
    out += '}';
}

// The cards' look when it is not the main window's, and what it carries.
void AppendStyle(QByteArray& out, char& before, const CardStyle& style) {
    // Under the Classic look a title, date or large font is dropped even if set, and before stays
    // as it was for the next key.
    if (style.look == CardLook::Classic) return;
    AppendKey(out, before, keys::kLook);
    AppendString(out, keys::kTextbook);
    before = ',';
    if (!style.title.isEmpty()) {
        AppendKey(out, before, keys::kTitle);
        AppendString(out, style.title);
    }
    if (!style.date.isNull()) {
        AppendKey(out, before, keys::kDate);
        AppendString(out, style.date.toString(Qt::ISODate));
    }
    if (style.fontSize == CardFontSize::Large) {
        AppendKey(out, before, keys::kFontSize);
        AppendString(out, keys::kLarge);
    }
}

// Up to the first sheet: {"sheets":[, after what the look says.
QByteArray DocumentStart(SheetFileLook look) {
    QByteArray out;
    // Stays '{' until some member is written, then turns ','. Each optional member must therefore
    // set it, or the next key would open a second object.
    char before = '{';
    if (look.language != Language::Russian) {
        AppendKey(out, before, keys::kLang);
        AppendString(out, LanguageCode(look.language).toString());
        before = ',';
    }
    // A mix takes precedence: when it has kinds, look.kind is not written at all.
    if (!look.mix.empty()) {
        AppendKey(out, before, keys::kKinds);
        AppendArray(out, look.mix, [](QByteArray& to, EquationKind kind) {
            AppendString(to, QString::fromUtf8(NamesOf(kind).option));
        });
        before = ',';
    } else if (look.kind != EquationKind::All) {
        AppendKey(out, before, keys::kKind);
        AppendString(out, QString::fromUtf8(NamesOf(look.kind).option));
        before = ',';
    }
    if (look.exam != ExamAnswer::None) {
        AppendKey(out, before, keys::kExam);
        AppendString(out, QString::fromUtf8(NamesOf(look.exam).option));
        before = ',';
    }
    if (look.answers != AnswerPlacement::Beside) {
        AppendKey(out, before, keys::kAnswers);
        AppendString(
            out, look.answers == AnswerPlacement::Separate ? keys::kSeparate : keys::kSolutions);
        before = ',';
    }
    if (look.nameLine) {
        AppendKey(out, before, keys::kNameLine);
        out += "true";
        before = ',';
    }
    if (!look.mark.isEmpty()) {
        AppendKey(out, before, keys::kMark);
        AppendString(out, look.mark);
        before = ',';
    }
    AppendStyle(out, before, look.style);
    // Written last and unconditionally, since the array stays open for the sheets; with no member
    // before it, this key opens the object itself.
    AppendKey(out, before, keys::kSheets);
    out += '[';
    return out;
}

// Closes the array and the object that DocumentStart leaves open.
constexpr char kDocumentEnd[] = "]}\n";

}  // namespace

// Returns only the new bytes, not the document so far; the writer keeps none of them.
QByteArray SheetsJsonWriter::Append(const SheetRecord& sheet) {
    QByteArray out = started_ ? QByteArray(",") : DocumentStart(look_);
    started_ = true;
    AppendSheet(out, sheet);
    return out;
}

QByteArray SheetsJsonWriter::Finish() {
    // Without any Append the start is still due, so a document of no sheets is complete:
    // {"sheets":[]} when the look adds nothing.
    QByteArray out = started_ ? QByteArray() : DocumentStart(look_);
    // The next Append then begins a new document with the same look.
    started_ = false;
    out += kDocumentEnd;
    return out;
}

QByteArray SheetsToJson(std::span<const SheetRecord> sheets, SheetFileLook look) {
    SheetsJsonWriter writer(look);
    QByteArray out;
    for (const SheetRecord& sheet : sheets) out += writer.Append(sheet);
    out += writer.Finish();
    return out;
}
