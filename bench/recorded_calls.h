#pragma once

#include <QRgb>
#include <QStringView>

#include <span>

class QPaintDevice;
class QPainter;
class QString;

// The drawing calls of card pages as a paint engine received them, in their
// order: what a floor makes again through QPainter alone, with no
// measuring, layout or checks of its own. Coordinates are 96-dpi page
// pixels, which the page's one transform scales to the device.

struct RecordedPen {
    QRgb color;
    double width;
    bool cosmetic;
    int style;  // Qt::PenStyle
    int cap;    // Qt::PenCapStyle
    int join;   // Qt::PenJoinStyle
};

struct RecordedFont {
    QStringView family;
    int pixelSize;
    int weight;  // QFont::Weight
    bool italic;
    int hinting;  // QFont::HintingPreference
};

enum class CallKind {
    Fill,   // a rectangle filled with `color`, no outline
    Line,   // from (a, b) to (c, d) with `pen`
    Frame,  // a rectangle outlined with `pen`, not filled
    Text,   // `text` from the baseline point (a, b) with `pen` and `font`
};

struct RecordedCall {
    CallKind kind;
    double a, b, c, d;
    int pen;   // index into RecordedPages::pens
    int font;  // index into RecordedPages::fonts
    QRgb color;
    QStringView text;
};

struct RecordedPages {
    std::span<const RecordedPen> pens;
    std::span<const RecordedFont> fonts;
    std::span<const RecordedCall> calls;
    // The index of each page's first call, and one past the last page's.
    std::span<const int> pageStarts;

    int Count() const { return static_cast<int>(pageStarts.size()) - 1; }
};

// Makes page `page` again through the painter on the device, inside the
// saves and the scale with which the program paints a card page: the saves
// and restores reach a PDF as they do from the program.
void ReplayPage(QPainter& painter, const QPaintDevice& device, const RecordedPages& pages,
                int page);

// The pages through QPdfWriter alone with the writer settings of the
// program's PDF (resolution, A4, no margins, title, creator). False when the
// file cannot be written.
bool WriteRecordedPdf(const QString& path, const RecordedPages& pages);
