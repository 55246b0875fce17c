/*
 * Stores the choices of a set dialog as text values in one QSettings group and reads them back.
 * Reading starts from a default SetDialogChoices and replaces a field when the stored text passes
 * the check for that field, so a damaged entry costs that choice and not the rest. Both directions
 * share the key names and the word table, and a word written by one must be readable by the other.
 * Each function closes the group it opened, which leaves the caller's QSettings at the level it
 * had.
 */
#include "ui/set_dialog_memory.h"

#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "os/today.h"
#include "sheet/card_title.h"

using namespace Qt::StringLiterals;

namespace {

const QString kGroup = u"SetDialog"_s;
const QString kSheets = u"sheets"_s;
const QString kSetNumber = u"setNumber"_s;
const QString kKind = u"kind"_s;
const QString kKinds = u"kinds"_s;  // the kinds in turn: "complete,incomplete,roots"
const QString kNoRepeat = u"noRepeat"_s;
const QString kExam = u"exam"_s;  // the exam's one number: "smaller", …
const QString kAnswers = u"answers"_s;
const QString kNameLine = u"nameLine"_s;
const QString kTextbook = u"textbook"_s;  // the textbook's look, and what it carries
const QString kTitle = u"title"_s;
const QString kDate = u"date"_s;  // whether the cards carry the day's date
const QString kLargeFont = u"largeFont"_s;

struct AnswerWord {
    AnswerPlacement answers;
    QString word;
};
// Searched by word when reading and by placement when writing. Writing uses the row found without
// testing for the end, so a placement needs its row here before it can be kept.
const AnswerWord kAnswerWords[] = {
    {AnswerPlacement::Beside, u"beside"_s},
    {AnswerPlacement::Separate, u"separate"_s},
    {AnswerPlacement::Solutions, u"solutions"_s},
};

// Every value is kept as text, as the file holds it; one of another type
// (a list, a byte array) is no number, word or flag here.
std::optional<QString> Text(const QSettings& settings, const QString& key) {
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

// Out of range gives the fallback, not the nearer bound: a sheet count above the maximum comes
// back as the default 1. A missing value becomes empty text, which does not convert and ends the
// same way.
int Number(const QSettings& settings, const QString& key, int min, int max, int fallback) {
    bool ok = false;
    const int number = Text(settings, key).value_or(QString()).toInt(&ok);
    return ok && number >= min && number <= max ? number : fallback;
}

bool Flag(const QSettings& settings, const QString& key, bool fallback) {
    const std::optional<QString> text = Text(settings, key);
    if (text == u"true"_s) return true;
    if (text == u"false"_s) return false;
    return fallback;
}

}  // namespace

SetDialogChoices RecalledSetChoices(QSettings& settings) {
    settings.beginGroup(kGroup);
    SetDialogChoices recalled;
    SetChoices& choices = recalled.choices;
    recalled.sheets =
        Number(settings, kSheets, 1, class_set_limits::kWindowSheetsMax, recalled.sheets);
    choices.setNumber =
        Number(settings, kSetNumber, 0, class_set_limits::kSetNumberMax, choices.setNumber);
    const QString kind = Text(settings, kKind).value_or(QString());
    choices.kind = KindNamed(kind.toStdString()).value_or(choices.kind);
    std::vector<EquationKind> mix;
    // Stops at the first unknown or repeated name, so a bad list leaves mix shorter than what was
    // stored: "complete,cubic,roots" yields one kind of the three given.
    for (const QString& name : Text(settings, kKinds).value_or(QString()).split(u',')) {
        const std::optional<EquationKind> named = KindNamed(name.toStdString());
        if (!named || std::ranges::find(mix, *named) != mix.end()) break;
        mix.push_back(*named);
    }
    // The counts agree when no name was turned down. A missing value still splits into one empty
    // piece; the minimum of two keeps that from passing as a mix.
    const qsizetype given = Text(settings, kKinds).value_or(QString()).split(u',').size();
    if (std::cmp_equal(mix.size(), given) && mix.size() >= 2 && mix.size() <= kMaxMixedKinds) {
        choices.mix = mix;
        // A usable list overrides the single kind read above.
        choices.kind = mix.front();
    }
    choices.noRepeat = Flag(settings, kNoRepeat, choices.noRepeat);
    const QString exam = Text(settings, kExam).value_or(QString());
    choices.exam = ExamNamed(exam.toStdString()).value_or(choices.exam);
    const QString answers = Text(settings, kAnswers).value_or(QString());
    const auto* word = std::ranges::find(kAnswerWords, answers, &AnswerWord::word);
    if (word != std::end(kAnswerWords)) choices.answers = word->answers;
    choices.nameLine = Flag(settings, kNameLine, choices.nameLine);
    CardStyle& style = choices.style;
    if (Flag(settings, kTextbook, false)) style.look = CardLook::Textbook;
    const QString title = Text(settings, kTitle).value_or(QString());
    if (!title.isEmpty() && !TitleFault(title)) style.title = title;
    // What is kept is the wish for a date, not the day, so a later showing takes the day it
    // happens on.
    if (Flag(settings, kDate, false)) style.date = Today();
    if (Flag(settings, kLargeFont, false)) style.fontSize = CardFontSize::Large;
    settings.endGroup();
    return recalled;
}

void KeepSetChoices(QSettings& settings, const SetDialogChoices& kept) {
    const auto flag = [](bool on) { return on ? u"true"_s : u"false"_s; };
    settings.beginGroup(kGroup);
    settings.setValue(kSheets, QString::number(kept.sheets));
    settings.setValue(kSetNumber, QString::number(kept.choices.setNumber));
    settings.setValue(kKind, QString::fromUtf8(NamesOf(kept.choices.kind).option));
    QStringList mix;
    for (const EquationKind kind : kept.choices.mix) mix << OptionName(kind);
    // The reader lets a stored list override the kind, so a list left from an earlier set would
    // bring the mix back after a single kind was chosen.
    if (mix.isEmpty())
        settings.remove(kKinds);
    else
        settings.setValue(kKinds, mix.join(u','));
    settings.setValue(kNoRepeat, flag(kept.choices.noRepeat));
    // None is kept as a missing key, which also clears the word of an earlier set.
    if (kept.choices.exam == ExamAnswer::None)
        settings.remove(kExam);
    else
        settings.setValue(kExam, QString::fromUtf8(NamesOf(kept.choices.exam).option));
    settings.setValue(
        kAnswers,
        std::ranges::find(kAnswerWords, kept.choices.answers, &AnswerWord::answers)->word);
    settings.setValue(kNameLine, flag(kept.choices.nameLine));
    const CardStyle& style = kept.choices.style;
    settings.setValue(kTextbook, flag(style.look == CardLook::Textbook));
    settings.setValue(kTitle, style.title);
    settings.setValue(kDate, flag(!style.date.isNull()));
    settings.setValue(kLargeFont, flag(style.fontSize == CardFontSize::Large));
    settings.endGroup();
}
