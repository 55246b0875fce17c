// The monkey's model of the windows and the invariants it checks after every
// action.

#include <QApplication>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>

#include "common/first_sheet.h"
#include "common/ranges.h"
#include "common/shown_sheet.h"
#include "generator/pool.h"
#include "generator/texts.h"
#include "monkey.h"
#include "sheet/layout.h"

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------------------
// The invariants

std::int64_t Monkey::Pool(const Bounds& bars) {
    // Counts are cached by the six bounds, so CountAcceptable runs once for each distinct set
    // however often the checks ask. The key holds the three minimums first and then the three
    // maximums, while Ranges takes them as min and max pairs, hence the indices 0, 3, 1, 4, 2, 5.
    auto it = pools_.find(bars);
    if (it == pools_.end()) {
        const GeneratorSettings s = Ranges(bars[0], bars[3], bars[1], bars[4], bars[2], bars[5]);
        it = pools_.emplace(bars, CountAcceptable(s)).first;
    }
    return it->second;
}

// CardCounter is left out of the key, so settings that differ only in their counter share one
// cached count.
std::int64_t Monkey::Pool(const GeneratorSettings& s) {
    return Pool(Bounds{s.AMin, s.BMin, s.CMin, s.AMax, s.BMax, s.CMax});
}

// Compares the windows with what the monkey's own actions led it to expect: model_ for the
// settings, main_ and preview_ for the two sheets. An action that changes a window on purpose must
// update the matching model before this runs, or the change is reported as a failure.
void Monkey::CheckAll() {
    if (!w_) return;
    MONKEY_CHECK(w_->form1.isVisible(), u"the main window is gone"_s);
    MONKEY_CHECK(w_->session.Settings() == model_,
                 u"the settings in effect are %1, not %2"_s.arg(Describe(w_->session.Settings()),
                                                                Describe(model_)));

    const CardSheet& sheet = w_->session.Sheet();
    CheckSheet(sheet, main_, u"the main sheet"_s);

    int previews = 0;
    // Hidden top-level widgets are counted too, so a closed preview that has not yet been
    // destroyed counts against the limit of one. OpenPreview below returns just a visible one.
    for (QWidget* top : QApplication::topLevelWidgets())
        previews += qobject_cast<PreviewWindow*>(top) != nullptr;
    MONKEY_CHECK(previews <= 1, u"%1 preview windows"_s.arg(previews));
    if (PreviewWindow* preview = OpenPreview()) {
        CheckSheet(ShownSheet(w_->session), preview_, u"the preview's sheet"_s);
        const auto* view = preview->findChild<QPrintPreviewWidget*>();
        const auto* pages = preview->findChild<QLabel*>(u"PagePanel"_s);
        MONKEY_CHECK(
            view->pageCount() == 1 && view->currentPage() == 1,
            u"the preview is on page %1 of %2"_s.arg(view->currentPage()).arg(view->pageCount()));
        MONKEY_CHECK(pages->text() == u"Page 1 of 1"_s,
                     u"the preview's status says «%1»"_s.arg(pages->text()));
    }
    // Runs whether or not the settings dialog is showing, so its labels, pool line and button must
    // agree with the scroll bars even while it is hidden.
    CheckDialog();
}

void Monkey::CheckDialog() {
    TForm2& form = w_->Form2();
    const std::array<std::pair<QScrollBar*, QLabel*>, 6> shown = {{
        {form.ScrollBar1, form.Label4},
        {form.ScrollBar2, form.Label5},
        {form.ScrollBar3, form.Label6},
        {form.ScrollBar4, form.Label7},
        {form.ScrollBar5, form.Label8},
        {form.ScrollBar6, form.Label9},
    }};
    for (const auto& [bar, label] : shown)
        MONKEY_CHECK(
            label->text() == QString::number(bar->value()),
            u"%1 shows %2 for %3 at %4"_s.arg(label->objectName(), label->text(), bar->objectName())
                .arg(bar->value()));
    // The count is taken from the bars' present positions, not from model_, because the dialog may
    // hold positions that have not been accepted.
    const std::int64_t pool = Pool(Positions());
    // Counts checks, not distinct positions: the same empty ranges seen after three actions add
    // three.
    if (form.isVisible() && pool == 0) ++counts_.emptyDialogPools;
    const QString expected = pool == 0 ? u"Нет уравнений для этих диапазонов"_s
                                       : u"Подходящих уравнений: %1"_s.arg(pool);
    MONKEY_CHECK(form.PoolLabel->text() == expected,
                 u"the pool line says «%1», not «%2»"_s.arg(form.PoolLabel->text(), expected));
    MONKEY_CHECK(form.Button1->isEnabled() == (pool > 0),
                 u"«Принять» is %1 with %2 equations"_s
                     .arg(form.Button1->isEnabled() ? u"enabled"_s : u"disabled"_s)
                     .arg(pool));
}

void Monkey::CheckSheet(const CardSheet& sheet, const Shown& expected, const QString& where) {
    MONKEY_CHECK(
        sheet.HasCards() == expected.hasCards,
        where + u": cards shown %1, expected %2"_s.arg(sheet.HasCards()).arg(expected.hasCards));
    const auto layout = SheetLayout();
    // Headers, exponents and everything the filling leaves alone keep their texts.
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i].kind != ElementKind::Label) continue;
        // With cards shown, the labels that Run marked in filledByCards_ are skipped here and
        // compared through the record below. Without cards they are not skipped, so an empty sheet
        // must show its layout texts everywhere.
        if (sheet.HasCards() && filledByCards_[i]) continue;
        const int element = static_cast<int>(i);
        MONKEY_CHECK(
            sheet.Text(element) == QString::fromUtf8(layout[i].text),
            where + u": %1 says «%2»"_s.arg(QLatin1String(layout[i].name), sheet.Text(element)));
    }
    if (!sheet.HasCards()) return;
    const SheetRecord record = sheet.Record();
    // The expected record was stored earlier, so a difference means the sheet changed without the
    // model being told.
    MONKEY_CHECK(record == expected.record, where + u" changed by itself"_s);
    const auto& cards = CardSlots();
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const QString number = QString::number(record.cards[k].number);
        MONKEY_CHECK(
            sheet.Text(cards[k].number) == number && sheet.Text(cards[k].answerNumber) == number,
            where + u": card %1 is headed «%2», its answers «%3»"_s.arg(number).arg(
                        sheet.Text(cards[k].number), sheet.Text(cards[k].answerNumber)));
    }
    CheckRecord(record, expected.separator, where);
}

// Checks a record against itself, without the model: consecutive card numbers, acceptable
// coefficients, and texts that follow from those coefficients. The separator is passed in because
// a sheet may have been filled under another locale than the present one.
void Monkey::CheckRecord(const SheetRecord& record, QChar separator, const QString& where) {
    const int first = record.cards[0].number;
    MONKEY_CHECK(first >= 1, where + u": the first card is %1"_s.arg(first));
    for (std::size_t k = 0; k < record.cards.size(); ++k) {
        const CardRecord& card = record.cards[k];
        // The numbers must run on without gaps: if the first card is 7, the others are 8, 9 and
        // 10.
        MONKEY_CHECK(card.number == first + static_cast<int>(k),
                     where + u": cards numbered %1, %2, %3, %4"_s.arg(record.cards[0].number)
                                 .arg(record.cards[1].number)
                                 .arg(record.cards[2].number)
                                 .arg(record.cards[3].number));
        for (std::size_t r = 0; r < card.rows.size(); ++r) {
            const RowRecord& row = card.rows[r];
            const QString at = where + u", card %1 row %2 (%3, %4, %5)"_s.arg(card.number)
                                           .arg(r + 1)
                                           .arg(row.a)
                                           .arg(row.b)
                                           .arg(row.c);
            // Such a row skips the text checks, since CheckAnswer keeps doubled roots as integers
            // and its divisions are exact only when the roots are whole numbers or halves.
            if (!TripleAcceptable(row.a, row.b, row.c)) {
                Fail(at + u": the roots are not whole numbers or halves"_s);
                continue;
            }
            const QString lead = QString::fromStdString(FormatATerm(row.a));
            const QString tail = QString::fromStdString(FormatBTerm(row.b) + FormatCTerm(row.c));
            MONKEY_CHECK(row.lead == lead, at + u": lead «%1», not «%2»"_s.arg(row.lead, lead));
            MONKEY_CHECK(row.tail == tail, at + u": tail «%1», not «%2»"_s.arg(row.tail, tail));
            CheckAnswer(row, separator, at);
        }
    }
}

// "D = 64;       x1 = -1,5;        x2 = 0,5": the discriminant, then
// (-b + sqrt D) / 2a and (-b - sqrt D) / 2a, in the separator of their time.
void Monkey::CheckAnswer(const RowRecord& row, QChar separator, const QString& where) {
    // Widened to 64 bits before multiplying, so that the products are not computed in int. For a =
    // -4, b = -4, c = 3 this gives 16 + 48 = 64.
    const std::int64_t d = std::int64_t{row.b} * row.b - std::int64_t{4} * row.a * row.c;
    // Integer square root by counting up: s ends as the largest number whose square does not
    // exceed d. For d = 64 it stops at 8, because 81 is too large.
    std::int64_t s = 0;
    while ((s + 1) * (s + 1) <= d) ++s;
    const QStringList parts = row.answer.split(u';');
    const QString bad = where + u": the answer «%1»"_s.arg(row.answer);
    if (parts.size() != 3) {
        Fail(bad + u" is not three parts"_s);
        return;
    }
    MONKEY_CHECK(parts[0] == u"D = "_s + QString::number(d), bad + u" has no D = %1"_s.arg(d));
    const QChar other = separator == u',' ? u'.' : u',';
    // Twice each root, which keeps halves in whole numbers. With a = -4, b = -4 and s = 8 the
    // values are 12 / -4 = -3 and -4 / -4 = 1, that is x1 = -1.5 and x2 = 0.5. The order follows
    // the formula, not the size: a negative a puts the smaller root first.
    const std::array<std::int64_t, 2> twice = {(-row.b + s) / row.a, (-row.b - s) / row.a};
    for (std::size_t i = 0; i < 2; ++i) {
        const QString prefix = u"x%1 = "_s.arg(i + 1);
        // Part 0 is the discriminant, so root i is in part i + 1. Trimming drops the padding
        // between the columns, whose width is not checked.
        const QString part = parts[static_cast<qsizetype>(i) + 1].trimmed();
        if (!part.startsWith(prefix)) {
            Fail(bad + u" has no «%1»"_s.arg(prefix));
            continue;
        }
        const QString text = part.mid(prefix.size());
        MONKEY_CHECK(!text.contains(other), bad + u" uses «%1»"_s.arg(other));
        bool ok = false;
        QString point = text;
        const double value = point.replace(separator, u'.').toDouble(&ok);
        // Whole numbers and halves of this size are exact in binary, so the comparison needs no
        // tolerance: "-1,5" becomes -1.5, and doubled it equals -3.
        MONKEY_CHECK(ok && value * 2 == static_cast<double>(twice[i]),
                     bad + u": x%1 should be %2/2"_s.arg(i + 1).arg(twice[i]));
        // "-0" and "0,0" would pass the numeric comparison, so the text itself is compared.
        if (twice[i] == 0)
            MONKEY_CHECK(text == u"0"_s, bad + u": a zero root written «%1»"_s.arg(text));
        // An even doubled root is a whole root, so "2,0" is refused although its value is right.
        // For an odd negative one such as -3 the remainder is -1, not 0, and the separator is
        // allowed.
        if (twice[i] % 2 == 0)
            MONKEY_CHECK(!text.contains(separator),
                         bad + u": a whole root written with a separator"_s);
    }
}

// After a fresh start the first sheet with the default settings is always the
// same one.
void Monkey::CheckFirstSheet(const SheetRecord& record, QChar separator) {
    ++counts_.firstSheets;
    for (std::size_t i = 0; i < kFirstSheet.size(); ++i) {
        const ExpectedRow& expected = kFirstSheet[i];
        // The table is one flat list with five rows to a card: entry 7 is card index 1, row index
        // 2.
        const RowRecord& row = record.cards[i / 5].rows[i % 5];
        QString answer = QString::fromUtf8(expected.answer.data(),
                                           static_cast<qsizetype>(expected.answer.size()));
        // The table writes its decimals with a comma, so they are turned into the sheet's
        // separator before the texts are compared.
        answer.replace(u',', separator);
        MONKEY_CHECK(row.a == expected.a && row.b == expected.b && row.c == expected.c &&
                         row.answer == answer,
                     u"row %1 of a fresh start's first sheet is (%2, %3, %4) «%5»"_s.arg(i + 1)
                         .arg(row.a)
                         .arg(row.b)
                         .arg(row.c)
                         .arg(row.answer));
    }
}
