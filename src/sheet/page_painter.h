#pragma once

#include <QSet>
#include <QString>

#include <optional>

#include "sheet/card_sheet.h"
#include "sheet/class_set.h"
#include "sheet/key_layout.h"
#include "sheet/key_lines_ahead.h"
#include "sheet/page_selection.h"
#include "sheet/text_shapes.h"

class QPaintDevice;
class QPainter;
class ExportOutput;
class SheetPdfWriter;

// The one renderer of the pages shown, for the preview, the printer and a
// PDF: the blank sheet, or the set's card pages in their look (the classic
// sheet or the textbook's) and, with separate answers, its key pages of
// answers or of solutions, each with the set's mark when it has one.
class PagePainter {
  public:
    // The set must outlive the painter.
    PagePainter(const ClassSet& set, PageOrientation orientation);
    // For the pages of the span drawn in order, as into a PDF: the lines of
    // worked solutions are shaped on a thread of their own, ahead of their
    // drawing. A document drawn with them must be finished while the painter
    // lives (see KeyLinesAhead).
    PagePainter(const ClassSet& set, PageOrientation orientation, PageSpan inOrder);
    // Its shaping thread reads the painter's key in place.
    PagePainter(PagePainter&&) = delete;
    PagePainter& operator=(PagePainter&&) = delete;

    int Count() const { return cardPages_ + KeyPages(); }
    // The card pages come first, the key pages after them.
    int CardPages() const { return cardPages_; }
    int KeyPages() const { return static_cast<int>(keys_.size()); }
    PageOrientation Orientation() const { return sheet_.Orientation(); }
    // Page `index` (from 0) as it prints, scaled to the device.
    void Paint(QPainter& painter, const QPaintDevice& device, int index);

  private:
    PagePainter(const ClassSet& set, PageOrientation orientation, std::optional<PageSpan> inOrder);
    void PaintCards(QPainter& painter, const QPaintDevice& device, int index);
    void PaintTextbookCards(QPainter& painter, const QPaintDevice& device,
                            const SheetRecord& record);
    void PaintKey(QPainter& painter, const QPaintDevice& device, int index);
    void PaintNameLines(QPainter& painter, const QPaintDevice& device);
    void PaintMark(QPainter& painter, const QPaintDevice& device, const QString& place);
    const TextShapes& MarkTexts();
    // "лист 3 из 8": a card page's place in the set.
    QString SheetPlace(int index) const;

    const ClassSet& set_;
    CardSheet sheet_;  // one sheet shown page after page: its widths are measured once
    int cardPages_;
    std::vector<KeyPage> keys_;  // laid out at once: their count depends on it
    // Pages drawn in any order (the preview's, the printer's): most lines of
    // worked solutions stand in a set once or twice, and are drawn as they
    // are: shaped to be kept, they would cost more than they save. The lines
    // a set repeats most (its commonest equations' steps) are shaped once
    // and kept for the whole set, apart from the sheet's texts; a kept line
    // takes some six kilobytes. Pages drawn in order have theirs shaped
    // ahead instead (keyLinesAhead_).
    static constexpr qsizetype kKeptKeyLines = 500;
    QSet<QString> frequentKeyLines_;
    std::optional<TextShapes> keyLineShapes_;
    // The mark's texts: the thread's kept shapes, or else the painter's own,
    // made with the first mark.
    const TextShapes* keptMarkTexts_ = nullptr;
    std::optional<TextShapes> markTexts_;
    // Last: its thread reads the key above until it ends.
    std::unique_ptr<KeyLinesAhead> keyLinesAhead_;
};

// The pages of the span added to an open PDF, as they print.
void AddPages(SheetPdfWriter& writer, PagePainter& pages, PageSpan span = {});

// The pages of the span as one PDF into an output opened for it, as they print.
void WritePagesPdf(ExportOutput& output, const ClassSet& set, PageOrientation orientation,
                   PageSpan pages = {});
// The same into a file: opened, written and finished; the reason of a failure in *error.
bool WritePagesPdf(const QString& path, const ClassSet& set, PageOrientation orientation,
                   QString* error);
