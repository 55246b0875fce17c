#pragma once

#include <QFile>
#include <QPainter>
#include <QString>

#include <functional>
#include <memory>

#include "os/atomic_file.h"
#include "sheet/card_sheet.h"

class QPdfWriter;

// Writes sheets as A4 pages of one PDF, exactly as they print: vector
// drawing, searchable text, embedded fonts. The file appears only when
// Finish succeeds; until then an existing file of that name stays intact.
class SheetPdfWriter {
  public:
    explicit SheetPdfWriter(const QString& path);
    // Into a stream this process has open (standard output, a descriptor
    // named by /dev/fd/N), in place: what the stream already holds stays and
    // the PDF follows it. A failure names the stream as what, for example
    // "PDF на стандартный вывод".
    SheetPdfWriter(int descriptor, const QString& what);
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

    // The name of the temporary file while there is one to remove on an
    // interrupt: none for a stream, and none where the system makes the
    // file without a name until it is complete (O_TMPFILE).
    QString TemporaryFileName() const;

  private:
    AtomicFile file_;
    QFile stream_;
    int descriptor_ = -1;  // of the stream; -1 writes the file
    QString streamWhat_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    int pages_ = 0;
};

// Opens, writes the sheet as the one page and finishes; the reason of a
// failure in *error.
bool WriteSheetPdf(const QString& path, const CardSheet& sheet, QString* error);
