#include "sheet/sheet_file.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLatin1String>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

#include "generator/printed_equation.h"
#include "os/bounded_read.h"
#include "os/shown_text.h"
#include "sheet/card_title.h"
#include "sheet/class_set.h"
#include "sheet/json_raw_check.h"
#include "sheet/kind_name.h"
#include "sheet/number_text.h"
#include "sheet/row_check.h"
#include "sheet/sheet_file_keys.h"
#include "sheet/utf8.h"
#include "sheet/visible_text.h"

using namespace Qt::StringLiterals;

namespace {

// Messages, in the language the program speaks.
struct Message {
    Q_DECLARE_TR_FUNCTIONS(SheetFile)
};

namespace keys = sheet_file_keys;
namespace limits = sheet_file_limits;

SheetFileResult Refuse(QString message) {
    return {std::nullopt, std::move(message)};
}

SheetSetFileResult SetRefusal(QString message) {
    return {{}, std::move(message), {}};
}

std::size_t Index(qsizetype index) {
    return static_cast<std::size_t>(index);
}

QString RangeText(int min, int max) {
    return NumberWithTrueMinus(min) + u" \u2026 "_s + NumberWithTrueMinus(max);
}

// A key taken from the file itself, made safe to show: short, no controls.
QString Shown(const QString& key) {
    constexpr qsizetype kShownLength = 30;
    QString shown = ShownText(key.left(kShownLength));
    if (key.size() > kShownLength) shown += u'\u2026';
    return shown;
}

// "complete, incomplete, …": the kinds a file names, all but the main window's.
QString KindsInFiles() {
    QStringList names;
    for (const KindNames& kind : kKindNames)
        if (kind.kind != EquationKind::All)
            names << QString::fromUtf8(kind.option.data(),
                                       static_cast<qsizetype>(kind.option.size()));
    return names.join(u", "_s);
}

// Any JSON number with a whole value counts: JSON itself has no integer type.
bool IsWhole(const QJsonValue& value) {
    return value.isDouble() && std::trunc(value.toDouble()) == value.toDouble();
}

// The number printed on a card: its "number" when the program could print
// it there, none otherwise.
std::optional<int> PrintedNumber(const QJsonValue& card) {
    const QJsonValue number = card.toObject().value(keys::kNumber);
    if (!IsWhole(number) || number.toDouble() < limits::kCardNumberMin ||
        number.toDouble() > limits::kCardNumberMax)
        return std::nullopt;
    return static_cast<int>(number.toDouble());
}

QString DescribeParseError(QJsonParseError::ParseError error) {
    switch (error) {
        case QJsonParseError::UnterminatedObject:
            return Message::tr("не закрыт объект");
        case QJsonParseError::MissingNameSeparator:
            return Message::tr("нет двоеточия после ключа");
        case QJsonParseError::UnterminatedArray:
            return Message::tr("не закрыт массив");
        case QJsonParseError::MissingValueSeparator:
            return Message::tr("нет запятой между значениями");
        case QJsonParseError::IllegalValue:
            return Message::tr("недопустимое значение");
        case QJsonParseError::TerminationByNumber:
            return Message::tr("текст оборвался на числе");
        case QJsonParseError::IllegalNumber:
            return Message::tr("недопустимое число");
        case QJsonParseError::IllegalEscapeSequence:
            return Message::tr("недопустимая escape-последовательность");
        case QJsonParseError::IllegalUTF8String:
            return Message::tr("недопустимый UTF-8 в строке");
        case QJsonParseError::UnterminatedString:
            return Message::tr("не закрыта строка");
        case QJsonParseError::MissingObject:
            return Message::tr("ожидался объект");
        case QJsonParseError::DeepNesting:
            return Message::tr("слишком глубокая вложенность");
        case QJsonParseError::DocumentTooLarge:
            return Message::tr("документ слишком велик");
        case QJsonParseError::GarbageAtEnd:
            return Message::tr("лишний текст после конца документа");
        default:
            return Message::tr("ошибка разбора");
    }
}

// Reads a parsed document of one sheet. It knows where it is (the file, the
// sheet, a card, a row) and keeps the first problem found; once there is
// one, every later step does nothing, so the steps simply follow each other.
// Each object's own values are read before its items, so the place set on
// entering an object holds for all its own messages.
class SheetReader {
  public:
    // A sheet file holds exactly one sheet; a set's file 1 to maxSheets.
    SheetSetFileResult Read(const QJsonDocument& document, int maxSheets);
    // Refuses the file for what its bytes show and the parser hid, naming
    // the place of the object it is in.
    SheetSetFileResult RefuseRaw(const QJsonDocument& document, const RawJsonProblem& problem);

  private:
    enum class Level { File, Sheet, Card, Row };

    void ReadSheet(const QJsonValue& value, SheetRecord& sheet);
    void ReadCard(const QJsonValue& value, CardRecord& card);
    void ReadRow(const QJsonValue& value, RowRecord& row);
    void ReadGiven(const QJsonObject& object, TaskGiven& given);
    // A row of kind nonstandard has its printed equation, no other row has one.
    void ReadPrinted(const QJsonObject& object, RowRecord& row);

    // What the file says besides its sheets; it checks the rows' kind.
    void ReadLook(const QJsonObject& root);
    void ReadMark(const QJsonValue& value);
    void ReadKinds(const QJsonValue& value);
    void ReadExam(const QJsonValue& value);
    EquationKind RowKind() const { return KindOfRow(look_.kind, look_.mix, Index(row_)); }
    void ReadStyle(const QJsonObject& root);

    QJsonObject Object(const QJsonValue& value);
    void CheckKeys(const QJsonObject& object, std::span<const QLatin1String> expected,
                   std::span<const QLatin1String> optional = {});
    QJsonArray Array(const QJsonObject& object, QLatin1String key, std::size_t size,
                     const QString& wrongSize) {
        return Array(object, key, size, size, wrongSize);
    }
    QJsonArray Array(const QJsonObject& object, QLatin1String key, std::size_t min, std::size_t max,
                     const QString& wrongSize);
    void Integer(const QJsonObject& object, QLatin1String key, const QString& what, int min,
                 int max, int& out);
    void Coefficient(const QJsonObject& object, QLatin1String key, int& out);
    void Text(const QJsonObject& object, QLatin1String key, QString& out);

    bool Failed() const { return !problem_.isEmpty(); }
    // Records the problem unless an earlier one was found.
    void Fail(const QString& what);
    QString Place() const;

    Level level_ = Level::File;
    bool manySheets_ = false;  // then every place names its sheet
    qsizetype sheet_ = 0;
    qsizetype card_ = 0;
    // The number printed on the card, which names it; none while it has none.
    std::optional<int> cardNumber_;
    qsizetype row_ = 0;
    std::optional<int> lastNumber_;  // of the card read before, in the whole file
    QString problem_;
    SheetFileLook look_;
    RowTextCheck rowTexts_;
};

SheetSetFileResult SheetReader::Read(const QJsonDocument& document, int maxSheets) {
    level_ = Level::File;
    if (!document.isObject()) Fail(Message::tr("верхний уровень — не объект JSON"));
    const QJsonObject root = document.object();
    CheckKeys(root, keys::kDocumentKeys, keys::kOptionalDocumentKeys);
    ReadLook(root);
    const QJsonArray sheets =
        maxSheets == 1 ? Array(root, keys::kSheets, 1,
                               Message::tr("в «%1» должен быть ровно один лист, а их %2"))
                       : Array(root, keys::kSheets, 1, Index(maxSheets),
                               Message::tr("в «%1» должно быть от 1 до %3 листов, а их %2")
                                   .arg(u"%1"_s, u"%2"_s, QString::number(maxSheets)));
    manySheets_ = sheets.size() > 1;
    std::vector<SheetRecord> records(Index(sheets.size()));
    for (qsizetype i = 0; i < sheets.size() && !Failed(); ++i) {
        sheet_ = i;
        ReadSheet(sheets.at(i), records[Index(i)]);
    }
    if (Failed()) return SetRefusal(problem_);
    return {std::move(records), QString(), look_};
}

// Only what the program writes: a language other than Russian, a kind other
// than the main window's, answers not beside the cards, the name line when
// it is on, a set's line.
void SheetReader::ReadLook(const QJsonObject& root) {
    if (Failed()) return;
    if (root.contains(keys::kLang)) {
        const std::optional<Language> language = LanguageNamed(root.value(keys::kLang).toString());
        if (!root.value(keys::kLang).isString() || !language || *language == Language::Russian)
            return Fail(Message::tr("«%1» — не язык листа: нужно en").arg(keys::kLang));
        look_.language = *language;
    }
    if (root.contains(keys::kKinds)) {
        if (root.contains(keys::kKind))
            return Fail(Message::tr("«%1» и «%2» вместе не бывают").arg(keys::kKind, keys::kKinds));
        ReadKinds(root.value(keys::kKinds));
    }
    if (root.contains(keys::kKind)) {
        const QJsonValue value = root.value(keys::kKind);
        const std::optional<EquationKind> kind = KindNamed(value.toString().toStdString());
        if (!value.isString() || !kind || *kind == EquationKind::All)
            return Fail(Message::tr("«%1» — не вид уравнений: нужно одно из %2")
                            .arg(keys::kKind, KindsInFiles()));
        look_.kind = *kind;
    }
    if (root.contains(keys::kExam)) ReadExam(root.value(keys::kExam));
    rowTexts_ = RowTextCheck(look_.kind, look_.language, look_.exam);
    if (root.contains(keys::kAnswers)) {
        const QJsonValue value = root.value(keys::kAnswers);
        if (value == QJsonValue(keys::kSeparate)) {
            look_.answers = AnswerPlacement::Separate;
        } else if (value == QJsonValue(keys::kSolutions)) {
            look_.answers = AnswerPlacement::Solutions;
        } else {
            return Fail(Message::tr("«%1» — не место ответов: нужно %2 или %3")
                            .arg(keys::kAnswers, keys::kSeparate, keys::kSolutions));
        }
    }
    if (root.contains(keys::kNameLine)) {
        if (root.value(keys::kNameLine) != QJsonValue(true))
            return Fail(Message::tr("«%1» — не true").arg(keys::kNameLine));
        look_.nameLine = true;
    }
    if (root.contains(keys::kMark)) ReadMark(root.value(keys::kMark));
    ReadStyle(root);
    if (Failed() || look_.style.look == CardLook::Textbook) return;
    const std::vector<EquationKind> kinds = KindsOf({.kind = look_.kind, .mix = look_.mix});
    const auto textbookOnly =
        std::ranges::find_if(kinds, [](EquationKind kind) { return NeedsTextbookLook(kind); });
    if (textbookOnly != kinds.end())
        Fail(Message::tr("уравнения вида «%1» бывают только с «%2»: %3")
                 .arg(KindWindowName(*textbookOnly), keys::kLook, keys::kTextbook));
}

// One number for the answers, of kinds whose rows all have two roots.
void SheetReader::ReadExam(const QJsonValue& value) {
    if (Failed()) return;
    const std::optional<ExamAnswer> exam = ExamNamed(value.toString().toStdString());
    if (!value.isString() || !exam)
        return Fail(Message::tr("«%1» — не ответ как в ОГЭ: нужно larger, smaller, sum или product")
                        .arg(keys::kExam));
    const std::vector<EquationKind> kinds =
        look_.mix.empty() ? std::vector<EquationKind>{look_.kind} : look_.mix;
    if (const std::optional<EquationKind> kind = NotExamAnswerable(kinds))
        return Fail((AsksTasks(*kind)
                         ? Message::tr("«%1» не бывает с заданиями вида «%2»: у них свои ответы")
                         : Message::tr("«%1» не бывает с уравнениями вида «%2»: в них бывают "
                                       "уравнения без корней"))
                        .arg(keys::kExam, KindWindowName(*kind)));
    look_.exam = *exam;
}

// Two to five different kinds, which the rows of every card take in turn.
void SheetReader::ReadKinds(const QJsonValue& value) {
    const QString wrong =
        Message::tr("«%1» — не виды уравнений по очереди: нужно от 2 до %2 разных из %3, %4")
            .arg(keys::kKinds, QString::number(kMaxMixedKinds), u"all"_s, KindsInFiles());
    const QJsonArray kinds = value.toArray();
    if (!value.isArray() || kinds.size() < 2 || Index(kinds.size()) > kMaxMixedKinds)
        return Fail(wrong);
    for (const QJsonValue& name : kinds) {
        const std::optional<EquationKind> kind = KindNamed(name.toString().toStdString());
        if (!name.isString() || !kind || std::ranges::find(look_.mix, *kind) != look_.mix.end())
            return Fail(wrong);
        look_.mix.push_back(*kind);
    }
    look_.kind = look_.mix.front();
}

// The textbook look and what it alone carries: a title that prints on every
// card as it reads here, a date as the writer puts it, large print.
void SheetReader::ReadStyle(const QJsonObject& root) {
    if (Failed()) return;
    if (!root.contains(keys::kLook)) {
        for (const QLatin1String key : {keys::kTitle, keys::kDate, keys::kFontSize})
            if (root.contains(key))
                return Fail(Message::tr("«%1» бывает только с «%2»: %3")
                                .arg(key, keys::kLook, keys::kTextbook));
        return;
    }
    if (root.value(keys::kLook) != QJsonValue(keys::kTextbook))
        return Fail(
            Message::tr("«%1» — не оформление: нужно %2").arg(keys::kLook, keys::kTextbook));
    look_.style.look = CardLook::Textbook;
    if (root.contains(keys::kTitle)) {
        const QJsonValue value = root.value(keys::kTitle);
        if (!value.isString()) return Fail(Message::tr("«%1» — не строка").arg(keys::kTitle));
        if (const std::optional<QString> fault = TitleFault(value.toString()))
            return Fail(u"«%1»: %2"_s.arg(keys::kTitle, *fault));
        look_.style.title = value.toString();
    }
    if (root.contains(keys::kDate)) {
        const QString text = root.value(keys::kDate).toString();
        const QDate date = QDate::fromString(text, Qt::ISODate);
        // Only the writer's form: fromString takes more than it writes.
        if (!date.isValid() || date.toString(Qt::ISODate) != text)
            return Fail(Message::tr("«%1» — не дата вида 2026-12-25").arg(keys::kDate));
        look_.style.date = date;
    }
    if (root.contains(keys::kFontSize)) {
        if (root.value(keys::kFontSize) != QJsonValue(keys::kLarge))
            return Fail(Message::tr("«%1» — не размер шрифта: нужно %2")
                            .arg(keys::kFontSize, keys::kLarge));
        look_.style.fontSize = CardFontSize::Large;
    }
}

// The set's line prints on every page, so it must read there as it reads
// here: a line that fits, nothing hidden in it.
void SheetReader::ReadMark(const QJsonValue& value) {
    if (!value.isString()) return Fail(Message::tr("«%1» — не строка").arg(keys::kMark));
    const QString mark = value.toString();
    if (mark.trimmed().isEmpty())
        return Fail(Message::tr("строка комплекта «%1» пуста").arg(keys::kMark));
    if (mark.size() > limits::kMaxMarkLength && mark.toUcs4().size() > limits::kMaxMarkLength) {
        return Fail(Message::tr("строка комплекта «%1» длиннее %2 символов")
                        .arg(keys::kMark)
                        .arg(limits::kMaxMarkLength));
    }
    if (const std::optional<char32_t> hidden = FirstHiddenCharacter(mark)) {
        return Fail(
            Message::tr("в строке комплекта «%1» недопустимый символ U+%2")
                .arg(keys::kMark, QString::number(*hidden, 16).toUpper().rightJustified(4, u'0')));
    }
    look_.mark = mark;
}

void SheetReader::ReadSheet(const QJsonValue& value, SheetRecord& sheet) {
    level_ = Level::Sheet;
    const QJsonObject object = Object(value);
    CheckKeys(object, keys::kSheetKeys);
    const QJsonArray cards =
        Array(object, keys::kCards, sheet.cards.size(),
              Message::tr("в «%1» должно быть ровно четыре карточки, а их %2"));
    for (qsizetype i = 0; i < cards.size() && !Failed(); ++i) {
        card_ = i;
        ReadCard(cards.at(i), sheet.cards[Index(i)]);
    }
}

void SheetReader::ReadCard(const QJsonValue& value, CardRecord& card) {
    level_ = Level::Card;
    cardNumber_ = PrintedNumber(value);
    const QJsonObject object = Object(value);
    CheckKeys(object, keys::kCardKeys);
    Integer(object, keys::kNumber, Message::tr("номер"), limits::kCardNumberMin,
            limits::kCardNumberMax, card.number);
    // The program numbers the cards on without a gap, from sheet to sheet too.
    if (!Failed() && lastNumber_ && card.number != *lastNumber_ + 1) {
        Fail(Message::tr("за карточкой %1 должна идти карточка %2")
                 .arg(NumberWithTrueMinus(*lastNumber_),
                      NumberWithTrueMinus(std::int64_t{*lastNumber_} + 1)));
    }
    lastNumber_ = card.number;
    const QJsonArray rows = Array(object, keys::kRows, card.rows.size(),
                                  Message::tr("в «%1» должно быть ровно пять строк, а их %2"));
    for (qsizetype i = 0; i < rows.size() && !Failed(); ++i) {
        row_ = i;
        ReadRow(rows.at(i), card.rows[Index(i)]);
    }
}

void SheetReader::ReadRow(const QJsonValue& value, RowRecord& row) {
    level_ = Level::Row;
    const QJsonObject object = Object(value);
    const EquationKind kind = RowKind();
    const bool tasks = AsksTasks(kind);
    const bool given = TasksPerEquation(kind) > 1;
    CheckKeys(object,
              !tasks  ? std::span<const QLatin1String>(keys::kRowKeys)
              : given ? std::span<const QLatin1String>(keys::kGivenTaskRowKeys)
                      : std::span<const QLatin1String>(keys::kTaskRowKeys),
              keys::kOptionalRowKeys);
    Coefficient(object, keys::kA, row.a);
    if (row.a == 0) Fail(Message::tr("коэффициент «%1» равен нулю").arg(keys::kA));
    Coefficient(object, keys::kB, row.b);
    Coefficient(object, keys::kC, row.c);
    if (given) ReadGiven(object, row.given);
    if (tasks) {
        Text(object, keys::kTask, row.task);
    } else {
        Text(object, keys::kLead, row.lead);
        Text(object, keys::kTail, row.tail);
    }
    Text(object, keys::kAnswer, row.answer);
    ReadPrinted(object, row);
    if (!Failed()) Fail(rowTexts_.Check(row, kind));
}

// The printed equation must be one the program prints, and exactly the
// row's A, B, C brought to standard form: else the key would solve another.
void SheetReader::ReadPrinted(const QJsonObject& object, RowRecord& row) {
    if (Failed()) return;
    const bool wanted = RowKind() == EquationKind::Nonstandard;
    if (!object.contains(keys::kPrinted)) {
        if (wanted) Fail(Message::tr("нет ключа «%1»").arg(keys::kPrinted));
        return;
    }
    if (!wanted)
        return Fail(Message::tr("«%1» бывает только у уравнений вида «%2»")
                        .arg(keys::kPrinted, KindWindowName(EquationKind::Nonstandard)));
    const QJsonObject printed = Object(object.value(keys::kPrinted));
    CheckKeys(printed, keys::kPrintedKeys);
    if (Failed()) return;
    const QJsonValue shapeName = printed.value(keys::kShape);
    const std::optional<EquationShape> shape = ShapeNamed(shapeName.toString().toStdString());
    if (!shapeName.isString() || !shape)
        return Fail(
            Message::tr("«%1» — не вид записи уравнения: нужно одно из sides, product, square, "
                        "times")
                .arg(keys::kShape));
    const std::size_t count = NamesOf(*shape).numbers;
    const QJsonArray numbers =
        Array(printed, keys::kNumbers, count,
              Message::tr("в «%1» должно быть чисел: %3 (вид «%4»), а их %2")
                  .arg(u"%1"_s, u"%2"_s, QString::number(count), shapeName.toString()));
    if (Failed()) return;
    PrintedEquation equation{*shape, {}};
    for (const QJsonValue& number : numbers) {
        if (!IsWhole(number) || std::abs(number.toDouble()) > kPrintedBound)
            return Fail(Message::tr("в «%1» не целое число от %2")
                            .arg(keys::kNumbers, RangeText(-kPrintedBound, kPrintedBound)));
        equation.numbers.push_back(static_cast<std::int32_t>(number.toDouble()));
    }
    const QString text = FromUtf8(PrintedText(equation));
    if (!Printable(equation))
        return Fail(Message::tr("уравнение «%1» программа так не пишет").arg(text));
    if (printed.value(keys::kText) != QJsonValue(text))
        return Fail(Message::tr("текст «%1» не соответствует числам: должно быть «%2»")
                        .arg(keys::kText, text));
    if (const Quadratic f = StandardFormOf(equation); f != Quadratic{row.a, row.b, row.c})
        return Fail(Message::tr("уравнение «%1» приводится к виду %2, а не к коэффициентам строки")
                        .arg(text, FromUtf8(PolynomialText(f.a, f.b, f.c) + " = 0")));
    row.printed = std::move(equation);
}

// The coefficient a task hides, by its letter, and the root it gives.
void SheetReader::ReadGiven(const QJsonObject& object, TaskGiven& given) {
    if (Failed()) return;
    const QJsonValue hidden = object.value(keys::kHidden);
    if (hidden == QJsonValue(u"p"_s)) {
        given.hidden = HiddenCoefficient::P;
    } else if (hidden == QJsonValue(u"q"_s)) {
        given.hidden = HiddenCoefficient::Q;
    } else {
        return Fail(Message::tr("«%1» — не коэффициент: нужно p или q").arg(keys::kHidden));
    }
    Integer(object, keys::kGiven, Message::tr("корень"), -limits::kGivenRootMax,
            limits::kGivenRootMax, given.root);
}

QJsonObject SheetReader::Object(const QJsonValue& value) {
    if (!value.isObject()) Fail(Message::tr("не объект JSON"));
    return Failed() ? QJsonObject() : value.toObject();
}

// Exactly these keys, no more: an unknown key means a file this program did
// not write, and silently dropping what it says could print a wrong sheet.
void SheetReader::CheckKeys(const QJsonObject& object, std::span<const QLatin1String> expected,
                            std::span<const QLatin1String> optional) {
    if (Failed()) return;
    for (const QLatin1String key : expected) {
        if (!object.contains(key)) return Fail(Message::tr("нет ключа «%1»").arg(key));
    }
    const auto among = [](std::span<const QLatin1String> keys, const QString& key) {
        return std::any_of(keys.begin(), keys.end(), [&](QLatin1String k) { return key == k; });
    };
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        if (!among(expected, key) && !among(optional, key))
            return Fail(Message::tr("лишний ключ «%1»").arg(Shown(key)));
    }
}

// The array under the key, which must hold exactly size items; wrongSize
// says so with the key as %1 and the count found as %2.
QJsonArray SheetReader::Array(const QJsonObject& object, QLatin1String key, std::size_t min,
                              std::size_t max, const QString& wrongSize) {
    if (Failed()) return {};
    const QJsonValue value = object.value(key);
    if (!value.isArray()) {
        Fail(Message::tr("«%1» — не массив").arg(key));
        return {};
    }
    const QJsonArray array = value.toArray();
    if (Index(array.size()) < min || Index(array.size()) > max) {
        Fail(wrongSize.arg(key, QString::number(array.size())));
        return {};
    }
    return array;
}

void SheetReader::Integer(const QJsonObject& object, QLatin1String key, const QString& what,
                          int min, int max, int& out) {
    if (Failed()) return;
    const QJsonValue value = object.value(key);
    const double number = value.toDouble();
    if (!IsWhole(value)) return Fail(Message::tr("«%1» — не целое число").arg(key));
    if (number < min || number > max)
        return Fail(Message::tr("%1 «%2» вне диапазона %3").arg(what, key, RangeText(min, max)));
    out = static_cast<int>(number);
}

void SheetReader::Coefficient(const QJsonObject& object, QLatin1String key, int& out) {
    Integer(object, key, Message::tr("коэффициент"), limits::kCoefficientMin,
            limits::kCoefficientMax, out);
}

void SheetReader::Text(const QJsonObject& object, QLatin1String key, QString& out) {
    if (Failed()) return;
    const QJsonValue value = object.value(key);
    if (!value.isString()) return Fail(Message::tr("«%1» — не строка").arg(key));
    QString text = value.toString();
    // Counting code points costs a copy, needed only past the length in units.
    if (text.size() > limits::kMaxTextLength && text.toUcs4().size() > limits::kMaxTextLength)
        return Fail(
            Message::tr("текст «%1» длиннее %2 символов").arg(key).arg(limits::kMaxTextLength));
    // A lone surrogate cannot be saved as UTF-8: the sheet would change on saving.
    if (!text.isValidUtf16())
        return Fail(Message::tr("текст «%1» содержит недопустимый символ").arg(key));
    // Controls would break the labels' layout and have no business in a row.
    if (std::any_of(text.cbegin(), text.cend(),
                    [](QChar ch) { return ch.category() == QChar::Other_Control; })) {
        return Fail(Message::tr("текст «%1» содержит управляющий символ").arg(key));
    }
    out = std::move(text);
}

SheetSetFileResult SheetReader::RefuseRaw(const QJsonDocument& document,
                                          const RawJsonProblem& problem) {
    const QStringList& path = problem.path;
    const auto at = [&](qsizetype k, QLatin1String key) {
        return path.size() > k + 1 && path[k] == key;
    };
    const QJsonArray sheets = document.object().value(keys::kSheets).toArray();
    manySheets_ = sheets.size() > 1;
    level_ = Level::File;
    if (at(0, keys::kSheets)) {
        level_ = Level::Sheet;
        sheet_ = path[1].toLongLong();
    }
    if (level_ == Level::Sheet && at(2, keys::kCards)) {
        level_ = Level::Card;
        card_ = path[3].toLongLong();
        // A number given twice says two things: the card has none.
        const bool numberTwice = path.size() == 4 &&
                                 problem.kind == RawJsonProblem::Kind::DuplicateKey &&
                                 problem.key == keys::kNumber;
        const QJsonValue card =
            sheets.at(sheet_).toObject().value(keys::kCards).toArray().at(card_);
        if (!numberTwice) cardNumber_ = PrintedNumber(card);
    }
    if (level_ == Level::Card && at(4, keys::kRows)) {
        level_ = Level::Row;
        row_ = path[5].toLongLong();
    }
    if (problem.kind == RawJsonProblem::Kind::DuplicateKey) {
        Fail(Message::tr("ключ «%1» повторяется").arg(Shown(problem.key)));
    } else {
        Fail(Message::tr("невидимый символ U+FEFF (метка порядка байтов) в позиции %1")
                 .arg(problem.offset));
    }
    return SetRefusal(problem_);
}

// "Карточка 42, строка 3: ..." — where the problem is, then what it is; an
// empty text is no problem.
void SheetReader::Fail(const QString& what) {
    if (!Failed() && !what.isEmpty()) problem_ = u"%1: %2."_s.arg(Place(), what);
}

// A card is named by the number printed on it, or while it has none by its
// place on the sheet; in a set's file the sheet comes first.
QString SheetReader::Place() const {
    if (level_ == Level::File) return Message::tr("Файл");
    const QString sheet = QString::number(sheet_ + 1);
    if (level_ == Level::Sheet)
        return manySheets_ ? Message::tr("Лист %1").arg(sheet) : Message::tr("Лист");
    const bool numbered = cardNumber_.has_value();
    const QString card = QString::number(numbered ? *cardNumber_ : card_ + 1);
    if (level_ == Level::Card) {
        if (manySheets_)
            return (numbered ? Message::tr("Лист %1, карточка %2")
                             : Message::tr("Лист %1, %2-я карточка"))
                .arg(sheet, card);
        return (numbered ? Message::tr("Карточка %1") : Message::tr("%1-я карточка листа"))
            .arg(card);
    }
    const QString row = QString::number(row_ + 1);
    if (manySheets_)
        return (numbered ? Message::tr("Лист %1, карточка %2, строка %3")
                         : Message::tr("Лист %1, %2-я карточка, строка %3"))
            .arg(sheet, card, row);
    return (numbered ? Message::tr("Карточка %1, строка %2")
                     : Message::tr("%1-я карточка листа, строка %2"))
        .arg(card, row);
}

// What a file of either kind may be: how large, how many sheets, and what
// the size message calls it.
struct FileKind {
    qsizetype maxBytes;
    int maxSheets;
    QString tooLarge;
};

FileKind SheetKind() {
    return {limits::kMaxFileBytes, 1, Message::tr("Файл больше 1 МиБ: это не файл листа.")};
}

FileKind SetKind() {
    return {limits::kMaxSetFileBytes, limits::kMaxSetSheets,
            Message::tr("Файл больше 3 МиБ: это не файл комплекта.")};
}

SheetSetFileResult Parse(const QByteArray& bytes, const FileKind& kind) {
    if (bytes.size() > kind.maxBytes) return SetRefusal(kind.tooLarge);
    if (bytes.trimmed().isEmpty()) return SetRefusal(Message::tr("Файл пуст."));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return SetRefusal(
            Message::tr("Файл не является документом JSON: %1 (позиция %2).")
                .arg(DescribeParseError(parseError.error), QString::number(parseError.offset)));
    }
    if (const std::optional<RawJsonProblem> problem = FindRawProblem(bytes))
        return SheetReader().RefuseRaw(document, *problem);
    return SheetReader().Read(document, kind.maxSheets);
}

SheetSetFileResult Load(const QString& path, const FileKind& kind) {
    BoundedRead read = ReadRegularFile(path, kind.maxBytes);
    if (!read.bytes) return SetRefusal(std::move(read.error));
    return Parse(*read.bytes, kind);
}

SheetFileResult OneSheet(SheetSetFileResult result) {
    if (result.sheets.empty()) return Refuse(std::move(result.error));
    return {std::move(result.sheets.front()), QString()};
}

}  // namespace

SheetFileResult ParseSheetFile(const QByteArray& bytes) {
    return OneSheet(Parse(bytes, SheetKind()));
}

SheetFileResult LoadSheetFile(const QString& path) {
    return OneSheet(Load(path, SheetKind()));
}

SheetSetFileResult ParseSheetSetFile(const QByteArray& bytes) {
    return Parse(bytes, SetKind());
}

SheetSetFileResult LoadSheetSetFile(const QString& path) {
    return Load(path, SetKind());
}
