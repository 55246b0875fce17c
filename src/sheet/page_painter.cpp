/*
 * Draws a set's pages, counted from 0 with the cards first and the key after them, onto the device
 * a painter is open on. The constructor lays out the whole key and settles how the lines of worked
 * solutions get their shapes; Paint then sends an index to the card or the key side. One sheet is
 * refilled page after page, so a page must be finished before the next is begun. The functions at
 * the end pass the same pages through a SheetPdfWriter into an output or a file.
 */
#include "sheet/page_painter.h"

#include <QHash>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

#include "os/export_output.h"
#include "sheet/kept_shapes.h"
#include "sheet/key_page.h"
#include "sheet/name_line.h"
#include "sheet/page_place.h"
#include "sheet/pdf_export.h"
#include "sheet/renderer.h"
#include "sheet/shaped_line.h"
#include "sheet/textbook_page.h"

using namespace Qt::StringLiterals;

namespace {

// The set's line in the bottom margin, under the cards' frame, and the page's
// place in the top margin at the right, above it: both at least 5 mm (19
// pixels) inside the paper's edges, where every printer prints. The longest
// line of a set and its place together are wider than the page.
constexpr int kMarkSide = 40;
// Counted up from the paper's bottom edge: 23 pixels leave 4 for descenders above the 19-pixel
// limit.
constexpr int kMarkBaselineAboveBottom = 23;
constexpr int kPlaceBaseline = 31;

QFont MarkFont() {
    QFont font = SheetFont();
    font.setPixelSize(11);
    return font;
}

// The record comes by value, so the answers are cleared in a copy and the set keeps its own.
SheetRecord WithoutAnswers(SheetRecord record) {
    for (CardRecord& card : record.cards)
        for (RowRecord& row : card.rows) row.answer.clear();
    return record;
}

// At most `count` of the texts that stand on the key pages three times or
// more, those most often first.
QSet<QString> MostFrequentTexts(const std::vector<KeyPage>& pages, qsizetype count) {
    QHash<QString, int> uses;
    for (const KeyPage& page : pages)
        for (const PlacedText& text : TextsOf(page)) ++uses[text.text];
    std::vector<std::pair<int, QString>> frequent;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        if (it.value() >= 3) frequent.emplace_back(it.value(), it.key());
    const auto kept = std::min(static_cast<std::size_t>(count), frequent.size());
    // Puts just the first `kept` in order. Which of several equally frequent texts fall inside the
    // cut is not fixed; that changes which shapes are kept, not what is drawn.
    std::partial_sort(frequent.begin(), frequent.begin() + static_cast<std::ptrdiff_t>(kept),
                      frequent.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    QSet<QString> texts;
    for (std::size_t k = 0; k < kept; ++k) texts.insert(frequent[k].second);
    return texts;
}

}  // namespace

PagePainter::PagePainter(const ClassSet& set, PageOrientation orientation)
    : PagePainter(set, orientation, std::nullopt) {}

PagePainter::PagePainter(const ClassSet& set, PageOrientation orientation, PageSpan inOrder)
    : PagePainter(set, orientation, std::optional(inOrder)) {}

PagePainter::PagePainter(const ClassSet& set, PageOrientation orientation,
                         std::optional<PageSpan> inOrder)
    // The blank sheet is one page of its own.
    : set_(set),
      sheet_(set.language),
      cardPages_(std::max(1, static_cast<int>(set.sheets.size()))) {
    // Set before the key is laid out, which reads the page size from the sheet on the next line.
    sheet_.SetOrientation(orientation);
    keys_ = KeyPagesOf(set, sheet_.PageSize(), QFontMetrics(SheetFont()));
    if (set.answers != AnswerPlacement::Solutions) return;
    if (inOrder) {
        // Turns the span into key pages from 0. With 8 card pages and 3 key pages, the default
        // span gives 0 to 2; a span of 0 to 4 gives 0 to -4, and no thread is started.
        const int first = std::max(inOrder->first, cardPages_) - cardPages_;
        const int last = std::min(inOrder->last, Count() - 1) - cardPages_;
        if (first <= last) keyLinesAhead_ = std::make_unique<KeyLinesAhead>(keys_, first, last);
        // The frequent lines stay empty here, so a solutions page without lines shaped ahead falls
        // through to plain drawText in PaintKey.
        return;
    }
    frequentKeyLines_ = MostFrequentTexts(keys_, kKeptKeyLines);
    // Large enough that none of them is ever let go.
    if (!frequentKeyLines_.isEmpty())
        keyLineShapes_.emplace(SheetFont(), frequentKeyLines_.size() + 1);
}

// The index must lie from 0 to Count() - 1. With 8 card pages, 7 is the last of them and 8 becomes
// the key's page 0.
void PagePainter::Paint(QPainter& painter, const QPaintDevice& device, int index) {
    if (index < cardPages_)
        PaintCards(painter, device, index);
    else
        PaintKey(painter, device, index - cardPages_);
}

void PagePainter::PaintCards(QPainter& painter, const QPaintDevice& device, int index) {
    // A set without sheets still counts one page: the sheet as constructed, with neither name
    // lines nor mark.
    if (set_.sheets.empty()) {
        PaintPage(painter, device, sheet_);
        return;
    }
    const SheetRecord& record = set_.sheets[static_cast<std::size_t>(index)];
    if (set_.style.look == CardLook::Textbook) {
        PaintTextbookCards(painter, device, record);
        PaintMark(painter, device, SheetPlace(index));
        return;
    }
    sheet_.Show(set_.answers == AnswerPlacement::Beside ? record : WithoutAnswers(record));
    PaintPage(painter, device, sheet_);
    // Comes after PaintPage, whose white fill of the whole page would wipe the lines out.
    if (set_.NameLineShown()) PaintNameLines(painter, device);
    PaintMark(painter, device, SheetPlace(index));
}

void PagePainter::PaintTextbookCards(QPainter& painter, const QPaintDevice& device,
                                     const SheetRecord& record) {
    const TextbookPage page = TextbookPageOf(set_, record, sheet_.PageSize());
    painter.save();
    ScaleToPage(painter, device);
    painter.fillRect(QRect(QPoint(0, 0), sheet_.PageSize()), Qt::white);
    QPen pen(Qt::black, 0);  // one device pixel, as the classic sheet's lines
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLines(page.cutLines.data(), static_cast<int>(page.cutLines.size()));
    const QFont font = TextbookFont(page.pixelSize);
    painter.setFont(font);
    // The layout gives each text's top left corner, while drawText takes a baseline: a top of 100
    // with an ascent of 14 is drawn at 114.
    const int ascent = QFontMetrics(font).ascent();
    for (const TextbookCard& card : page.cards)
        for (const PlacedText& text : card.Texts())
            painter.drawText(QPointF(text.topLeft.x(), text.topLeft.y() + ascent), text.text);
    painter.restore();
}

void PagePainter::PaintKey(QPainter& painter, const QPaintDevice& device, int index) {
    painter.save();
    ScaleToPage(painter, device);
    painter.fillRect(QRect(QPoint(0, 0), sheet_.PageSize()), Qt::white);
    painter.setFont(SheetFont());
    painter.setPen(Qt::black);
    const int ascent = sheet_.TextAscent();
    const bool solutions = set_.answers == AnswerPlacement::Solutions;
    const TextShapes& shapes = sheet_.Texts();
    const std::optional<KeyLinesAhead::Page> ahead =
        keyLinesAhead_ ? keyLinesAhead_->Take(index) : std::nullopt;
    // The order matters: the k-th line shaped ahead is drawn at the place of the k-th text here.
    const std::vector<PlacedText> texts = TextsOf(keys_[static_cast<std::size_t>(index)]);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const PlacedText& text = texts[k];
        const QPointF baseline(text.topLeft.x(), text.topLeft.y() + ascent);
        if (!solutions)
            shapes.Draw(painter, baseline, text.text);
        else if (ahead)
            DrawShaped(painter, baseline, *(*ahead)[k]);
        else if (frequentKeyLines_.contains(text.text))
            keyLineShapes_->Draw(painter, baseline, text.text);
        else
            painter.drawText(baseline, text.text);
    }
    painter.restore();
    // Called after restore, since PaintMark scales to the page itself and would otherwise scale
    // twice.
    PaintMark(painter, device,
              KeyPlaceText(solutions, set_.language).arg(index + 1).arg(keys_.size()));
}

void PagePainter::PaintNameLines(QPainter& painter, const QPaintDevice& device) {
    painter.save();
    ScaleToPage(painter, device);
    // The name lines' places are in the sheet's coordinates, so they need the same placement as
    // the cards painted before.
    PlaceSheet(painter, sheet_);
    painter.setFont(SheetFont());
    painter.setPen(Qt::black);
    const int ascent = sheet_.TextAscent();
    const int spacing = NameLineSpacing();
    const TextShapes& shapes = sheet_.Texts();
    const auto texts = NameLineTexts(set_.language);
    for (const QRect& place : NameLinePlaces(sheet_, set_.language)) {
        int top = place.top();
        for (const QString& text : texts) {
            shapes.Draw(painter, QPointF(place.left(), top + ascent), text);
            top += spacing;
        }
    }
    painter.restore();
}

// Asks for the thread's kept shapes once and builds the painter's own when there are none. One of
// the two members is set from then on, so the choice holds for every later page.
const TextShapes& PagePainter::MarkTexts() {
    if (!keptMarkTexts_ && !markTexts_) {
        const QFont font = MarkFont();
        keptMarkTexts_ = KeptShapes::Of(font);
        if (!keptMarkTexts_) markTexts_.emplace(font);
    }
    return keptMarkTexts_ ? *keptMarkTexts_ : *markTexts_;
}

QString PagePainter::SheetPlace(int index) const {
    return SheetPlaceText(set_.language).arg(index + 1).arg(cardPages_);
}

void PagePainter::PaintMark(QPainter& painter, const QPaintDevice& device, const QString& place) {
    if (set_.mark.isEmpty()) return;
    painter.save();
    ScaleToPage(painter, device);
    const TextShapes& texts = MarkTexts();
    painter.setFont(texts.Font());
    painter.setPen(Qt::black);
    const QSize page = sheet_.PageSize();
    const QPointF markAt(kMarkSide, page.height() - kMarkBaselineAboveBottom);
    // The longest mixes of kinds make a line wider than the page: it is set
    // smaller, from its baseline's start, rather than run off the paper.
    const int room = page.width() - 2 * kMarkSide;
    // On a page 794 pixels wide the room is 714, so a mark 1020 wide is drawn at a scale of 0.7.
    const int markWidth = texts.Width(set_.mark);
    if (markWidth > room) {
        painter.save();
        // The origin moves to the baseline's start before scaling, so the line shrinks towards
        // that point and its left edge stays in the margin.
        painter.translate(markAt);
        const qreal scale = static_cast<qreal>(room) / markWidth;
        painter.scale(scale, scale);
        texts.Draw(painter, QPointF(0, 0), set_.mark);
        painter.restore();
    } else {
        texts.Draw(painter, markAt, set_.mark);
    }
    // Measured to end at the right margin: 90 pixels wide on a page of 794, the place starts at
    // 664.
    const int placeWidth = texts.Width(place);
    texts.Draw(painter, QPointF(page.width() - kMarkSide - placeWidth, kPlaceBaseline), place);
    painter.restore();
}

void AddPages(SheetPdfWriter& writer, PagePainter& pages, PageSpan span) {
    // Cuts the span to the pages there are, so the default one, open to the largest int, stops at
    // Count(). AddPage runs the lambda before it returns, which lets it hold k by reference.
    for (int k = std::max(0, span.first); k < pages.Count() && k <= span.last; ++k)
        writer.AddPage(pages.Orientation(), [&](QPainter& painter, const QPaintDevice& device) {
            pages.Paint(painter, device, k);
        });
}

void WritePagesPdf(ExportOutput& output, const ClassSet& set, PageOrientation orientation,
                   PageSpan pages) {
    // Declared before the writer and so destroyed after it: even when an exception cuts the work
    // short, the writer ends its document while the shapes still exist.
    PagePainter painter(set, orientation, pages);
    SheetPdfWriter writer(output.Device(), set.language);
    AddPages(writer, painter, pages);
    writer.Finish();  // while the painter's shapes live
}

bool WritePagesPdf(const QString& path, const ClassSet& set, PageOrientation orientation,
                   QString* error) {
    ExportOutput output(path);
    // A failed opening returns before any page is laid out; Finish tells whether the output was
    // completed.
    if (!output.Open(error)) return false;
    WritePagesPdf(output, set, orientation);
    return output.Finish(error);
}
