/*
 * Turns the text of --pages into a PageSelection, and later into the span of pages that it covers
 * in a given set. Parsing looks at the text alone, so a range may pass it and still lie beyond the
 * set; that is settled once a PagePainter can give its counts of card and key pages. Each of the
 * two steps has a message of its own for its failure.
 */
#include "app/pages_option.h"

#include <QCoreApplication>
#include <QStringList>

#include "os/shown_text.h"
#include "sheet/page_selection.h"

using namespace Qt::StringLiterals;

namespace {

// A page number: ASCII digits alone, from 1.
std::optional<int> PageNumber(const QString& text) {
    // toInt by itself would also take a sign, so "+3" has to be refused here.
    if (text.isEmpty() ||
        !std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const int number = text.toInt(&ok);
    // ok is false when the digits overflow an int, as 9999999999 does.
    if (!ok || number < 1) return std::nullopt;
    return number;
}

// The selection as the user would type it: pages 7 to 7 give "7", pages 2 to 5 give "2-5".
QString NumbersText(const PageSelection& selection) {
    return selection.firstNumber == selection.lastNumber
               ? QString::number(selection.firstNumber)
               : u"%1-%2"_s.arg(selection.firstNumber).arg(selection.lastNumber);
}

}  // namespace

std::optional<PageSelection> ParsePagesOption(const QString& value) {
    using Part = PageSelection::Part;
    if (value == u"all"_s) return PageSelection{Part::All};
    if (value == u"cards"_s) return PageSelection{Part::Cards};
    if (value == u"key"_s) return PageSelection{Part::Key};
    // "2-5" gives two parts. "7" gives one, which is both front and back, so it selects 7 to 7.
    // "3-" and "-5" leave an empty part, which PageNumber refuses, and "1-2-3" has a part too
    // many.
    const QStringList numbers = value.split(u'-');
    if (numbers.size() > 2) return std::nullopt;
    const std::optional<int> first = PageNumber(numbers.front());
    const std::optional<int> last = PageNumber(numbers.back());
    if (!first || !last || *first > *last) return std::nullopt;
    return PageSelection{Part::Numbers, *first, *last};
}

QString PagesOptionMisread(const QString& value) {
    return QCoreApplication::translate("PagesOption",
                                       "параметр «--pages»: нужно all, cards, key или страницы N-M "
                                       "(с N по M, считая с 1), а не «%1»")
        .arg(ShownText(value));
}

std::optional<PageSpan> PagesOptionSpan(const PageSelection& selection, const PagePainter& pages,
                                        QString* refusal) {
    // *refusal is written only when there is no span; on success it keeps what it held.
    const std::optional<PageSpan> span =
        SelectedPages(selection, pages.CardPages(), pages.KeyPages());
    if (span) return span;
    *refusal = selection.part == PageSelection::Part::Key
                   ? QCoreApplication::translate(
                         "PagesOption",
                         "параметр «--pages key»: у этого комплекта нет страниц ключа, ответы "
                         "стоят рядом с карточками; ключ бывает с «--answers separate» или "
                         "«--answers solutions»")
                   : QCoreApplication::translate("PagesOption",
                                                 "параметр «--pages %1»: в комплекте всего %n "
                                                 "страниц",
                                                 nullptr, pages.Count())
                         .arg(NumbersText(selection));
    return std::nullopt;
}
