#pragma once

#include <QPainter>
#include <QSaveFile>
#include <QString>

#include <functional>
#include <memory>

#include "sheet/card_sheet.h"

class QPdfWriter;

// Writes sheets as A4 pages of one PDF, exactly as they print: vector
// drawing, searchable text, embedded fonts. The file appears only when
// Finish succeeds; until then an existing file of that name stays intact.
class SheetPdfWriter {
  public:
    explicit SheetPdfWriter(const QString& path);
    ~SheetPdfWriter();
    SheetPdfWriter(const SheetPdfWriter&) = delete;
    SheetPdfWriter& operator=(const SheetPdfWriter&) = delete;

    // False, with the reason, when the file cannot be written at all.
    bool Open(QString* error);
    void AddPage(const CardSheet& sheet);
    // A page that paints itself: page pixels are its own to scale.
    void AddPage(PageOrientation orientation,
                 const std::function<void(QPainter&, const QPaintDevice&)>& paint);
    bool Finish(QString* error);

  private:
    QSaveFile file_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    int pages_ = 0;
};

// Opens, writes the sheet as the one page and finishes; the reason of a
// failure in *error.
bool WriteSheetPdf(const QString& path, const CardSheet& sheet, QString* error);
