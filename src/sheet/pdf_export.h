#pragma once

#include <QPainter>

#include <functional>
#include <memory>

#include "os/language.h"
#include "sheet/page_orientation.h"

class QIODevice;
class QPdfWriter;

// Writes pages as A4 pages of one PDF into an open device, exactly as they
// print: vector drawing, searchable text, embedded fonts. Whether every byte
// got through is the device's to tell (see ExportOutput).
class SheetPdfWriter {
  public:
    // The document's title in the language of its pages.
    explicit SheetPdfWriter(QIODevice& device, Language language = Language::Russian);
    ~SheetPdfWriter();
    SheetPdfWriter(const SheetPdfWriter&) = delete;
    SheetPdfWriter& operator=(const SheetPdfWriter&) = delete;

    // A page that paints itself: page pixels are its own to scale.
    void AddPage(PageOrientation orientation,
                 const std::function<void(QPainter&, const QPaintDevice&)>& paint);
    // Ends the document; nothing can be added after.
    void Finish();

  private:
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    int pages_ = 0;
};
