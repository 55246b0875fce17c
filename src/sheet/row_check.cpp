/*
 * Compares a row's texts with the ones its numbers give and returns the first difference as a
 * message, or an empty string. Check refuses equations the kind does not admit, sends task rows to
 * TaskFault, and otherwise compares lead, tail and answer in that order. The one state kept
 * between rows is separator_, so one RowTextCheck serves one file and takes its rows in file
 * order.
 */
#include "sheet/row_check.h"
#include "sheet/number_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>

#include "generator/equation.h"
#include "generator/pool.h"
#include "sheet/answer_text.h"
#include "sheet/kind_name.h"
#include "sheet/task_text.h"
#include "sheet/utf8.h"

using namespace Qt::StringLiterals;

namespace {

// Messages, in the language the program speaks.
struct Message {
    Q_DECLARE_TR_FUNCTIONS(SheetFile)
};

QString Mismatch(const char* key, const QString& expected) {
    return Message::tr("текст «%1» не соответствует коэффициентам: должно быть «%2»")
        .arg(QLatin1String(key), expected);
}

QString TaskMismatch(const char* key, const QString& expected) {
    return Message::tr("текст «%1» не соответствует данным задания: должно быть «%2»")
        .arg(QLatin1String(key), expected);
}

}  // namespace

// The given data is tested first, because the sentence and the answer are both built from it. Task
// rows neither read nor set separator_.
QString RowTextCheck::TaskFault(const RowRecord& row, EquationKind kind) const {
    if (!GivenFits(kind, row.b, row.c, row.given))
        return Message::tr("%1 — не корень уравнения").arg(NumberWithTrueMinus(row.given.root));
    if (const QString task = TaskSentence(kind, row.b, row.c, row.given, language_);
        row.task != task)
        return TaskMismatch("task", task);
    if (const QString answer = FromUtf8(TaskAnswer(kind, row.b, row.c, row.given));
        row.answer != answer)
        return TaskMismatch("answer", answer);
    return {};
}

QString RowTextCheck::Inadmissible(const RowRecord& row, EquationKind kind) {
    if (row.a == 0) return Message::tr("коэффициент «a» равен нулю");
    // One rule that admits the equation is enough, so a kind with several rules takes what any of
    // them takes.
    if (kind != EquationKind::All) {
        const auto rules = RulesOf(kind);
        if (std::none_of(rules.begin(), rules.end(),
                         [&](RowRule rule) { return Admits(rule, row.a, row.b, row.c); }))
            return Message::tr("уравнение не подходит к виду «%1»").arg(KindWindowName(kind));
        return {};
    }
    // D must be at least 1 here: 1, 2, 1 gives 4 - 4 = 0, a double root, and is refused before
    // TripleAcceptable is asked.
    if (const std::int64_t d = Discriminant(row.a, row.b, row.c); d <= 0)
        return Message::tr("у уравнения нет двух различных действительных корней (D = %1)")
            .arg(NumberWithTrueMinus(d));
    if (!TripleAcceptable(row.a, row.b, row.c))
        return Message::tr("корни уравнения — не целые числа и не половины");
    return {};
}

QString RowTextCheck::Check(const RowRecord& row, EquationKind kind) {
    if (const QString wrong = Inadmissible(row, kind); !wrong.isEmpty()) return wrong;
    if (AsksTasks(kind)) return TaskFault(row, kind);

    const RowTexts point = RowTextsOf(kind, row.a, row.b, row.c, ".", language_);
    if (row.lead != point.lead) return Mismatch("lead", point.lead);
    if (row.tail != point.tail) return Mismatch("tail", point.tail);

    const auto answer = [&](std::string_view separator) {
        if (exam_ == ExamAnswer::None)
            return AnswerText(kind, row.a, row.b, row.c, separator, language_);
        return FromUtf8(DecimalText(ExamValue(exam_, row.a, row.b, row.c), separator, "-"));
    };
    const QString withPoint = answer(".");
    const QString withComma = answer(",");
    if (withPoint == withComma) {  // whole roots: no separator to tell
        if (row.answer != withPoint) return Mismatch("answer", withPoint);
        return {};
    }
    // Only an exact match with one of the two forms tells the separator; any other answer leaves a
    // null QChar.
    const QChar used = row.answer == withPoint   ? QChar(u'.')
                       : row.answer == withComma ? QChar(u',')
                                                 : QChar();
    if (used.isNull()) {
        // Until an answer has fixed the separator both forms are open, so the message quotes the
        // point form and mentions the comma; later it quotes the one form the file allows.
        if (separator_.isNull())
            return Mismatch("answer", withPoint) + Message::tr(" (или то же с запятой)");
        return Mismatch("answer", separator_ == u'.' ? withPoint : withComma);
    }
    if (!separator_.isNull() && used != separator_)
        return Message::tr(
                   "в ответе десятичный разделитель «%1», а в строках выше «%2»; в файле листа он "
                   "один")
            .arg(used, separator_);
    // Stored only after the whole row has passed, so a refused row cannot decide the separator for
    // the rows after it.
    separator_ = used;
    return {};
}
