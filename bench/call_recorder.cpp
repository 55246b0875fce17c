/*
 * Turns painting into tables of plain drawing calls that can be printed as C++ definitions.
 * AddPage runs a paint function on a RecordingDevice, whose RecordingEngine remembers the
 * transform, pen and brush Qt last reported and passes rectangles, lines and texts to the recorder
 * with them. Pens and fonts are stored once and referred to by index; the texts live in strings_
 * and the calls only view them. Clips, other transforms, paths and images end the process instead
 * of being dropped. WriteCpp prints whatever has been recorded so far, so it belongs after the
 * last AddPage.
 */
#include "call_recorder.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <cstdlib>

namespace {

constexpr int kDpi = 1200;

[[noreturn]] void Unsupported(const char* what) {
    std::fprintf(stderr, "call_recorder: the pages draw %s, which no floor makes again\n", what);
    std::exit(1);
}

RecordedPen PenOf(const QPen& pen) {
    return {pen.color().rgba(), pen.widthF(),   pen.isCosmetic(),
            pen.style(),        pen.capStyle(), pen.joinStyle()};
}

class RecordingEngine : public QPaintEngine {
  public:
    // With all features claimed, QPainter has no reason to emulate a missing one, for example by
    // transforming the coordinates itself. Calls then arrive in page pixels with the scale left in
    // the state.
    explicit RecordingEngine(CallRecorder& recorder)
        : QPaintEngine(QPaintEngine::AllFeatures), recorder_(recorder) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts flagged as dirty are copied; the others keep their values from earlier
    // updates, and the draw methods rely on that.
    void updateState(const QPaintEngineState& changed) override {
        const DirtyFlags flags = changed.state();
        if (flags & DirtyTransform) transform_ = changed.transform();
        if (flags & DirtyPen) pen_ = changed.pen();
        if (flags & DirtyBrush) brush_ = changed.brush();
        if (flags & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) Unsupported("clipped");
    }

    void drawRects(const QRectF* rects, int count) override {
        CheckTransform();
        // A call holds either a brush colour or a pen, so a rectangle must use exactly one of
        // them. A patterned or gradient brush fits neither case and is refused as well.
        const bool fill = pen_.style() == Qt::NoPen && brush_.style() == Qt::SolidPattern;
        const bool frame = pen_.style() != Qt::NoPen && brush_.style() == Qt::NoBrush;
        if (!fill && !frame) Unsupported("a rectangle both filled and outlined");
        for (const QRectF& r : std::span(rects, static_cast<std::size_t>(count)))
            recorder_.Add({fill ? CallKind::Fill : CallKind::Frame,
                           r.x(),
                           r.y(),
                           r.width(),
                           r.height(),
                           fill ? 0 : recorder_.PenIndex(PenOf(pen_)),
                           0,
                           brush_.color().rgba(),
                           {}});
    }

    void drawLines(const QLineF* lines, int count) override {
        CheckTransform();
        for (const QLineF& l : std::span(lines, static_cast<std::size_t>(count)))
            recorder_.Add({CallKind::Line,
                           l.x1(),
                           l.y1(),
                           l.x2(),
                           l.y2(),
                           recorder_.PenIndex(PenOf(pen_)),
                           0,
                           0,
                           {}});
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        CheckTransform();
        const QFont font = item.font();
        // The family is left empty in the key and passed beside it: FontIndex sets the view only
        // once it has a string of its own to point to.
        const int fontIndex = recorder_.FontIndex(
            {{}, font.pixelSize(), font.weight(), font.italic(), font.hintingPreference()},
            font.family());
        recorder_.AddText(
            {CallKind::Text, p.x(), p.y(), 0, 0, recorder_.PenIndex(PenOf(pen_)), fontIndex, 0, {}},
            item.text(), item.width());
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {
        Unsupported("a pixmap");
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { Unsupported("a polygon"); }
    void drawPath(const QPainterPath&) override { Unsupported("a path"); }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        Unsupported("an image");
    }

  private:
    // Everything is drawn in page pixels scaled to the device, as a floor
    // draws it again.
    void CheckTransform() const {
        // 1200 / 96 is exactly 12.5 in binary, so the exact comparison below does not fail on
        // rounding as long as the page is scaled by the device's dpi over 96.
        constexpr double s = kDpi / 96.0;
        if (transform_ != QTransform::fromScale(s, s)) Unsupported("under another transform");
    }

    CallRecorder& recorder_;
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
};

// A4 at 1200 dots to the inch, as the program's PDF writer sets its pages.
class RecordingDevice : public QPaintDevice {
  public:
    explicit RecordingDevice(CallRecorder& recorder) : engine_(recorder) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                // 210 / 25.4 * 1200 is 9921.26 and 297 / 25.4 * 1200 is 14031.50 (14031.496 before
                // rounding); both are cut to whole dots.
                return 9921;  // 210 mm
            case PdmHeight:
                return 14031;  // 297 mm
            case PdmWidthMM:
                return 210;
            case PdmHeightMM:
                return 297;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return kDpi;
            case PdmNumColors:
                return INT_MAX;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                // Qt expects this ratio as a fixed-point integer, so a ratio of 1 is the scale
                // factor itself.
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    // Mutable because paintEngine() is const but has to return a pointer through which the painter
    // changes the engine.
    mutable RecordingEngine engine_;
};

// A UTF-16 literal of C++ for the text.
std::string Literal(QStringView text) {
    std::string out = "u\"";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20) Unsupported("a control character");
        if (u == '"' || u == '\\') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u < 0x7f) {
            out += static_cast<char>(u);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(u));
            out += escape;
        }
    }
    return out + '"';
}

}  // namespace

void CallRecorder::AddPage(const Paint& paint) {
    RecordingDevice device(*this);
    QPainter painter(&device);
    paint(painter, device);
    painter.end();
    // The end of this page is the start of the next. As starts_ begins with 0, n pages leave n + 1
    // entries, and page k holds the calls from starts_[k] up to but not including starts_[k + 1].
    starts_.push_back(static_cast<int>(calls_.size()));
}

// Entries are only appended, so an index handed out earlier stays right. Widths are compared
// exactly.
int CallRecorder::PenIndex(const RecordedPen& pen) {
    for (std::size_t i = 0; i < pens_.size(); ++i) {
        const RecordedPen& p = pens_[i];
        if (p.color == pen.color && p.width == pen.width && p.cosmetic == pen.cosmetic &&
            p.style == pen.style && p.cap == pen.cap && p.join == pen.join)
            return static_cast<int>(i);
    }
    pens_.push_back(pen);
    return static_cast<int>(pens_.size() - 1);
}

int CallRecorder::FontIndex(const RecordedFont& font, const QString& family) {
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        const RecordedFont& f = fonts_[i];
        if (f.family == family && f.pixelSize == font.pixelSize && f.weight == font.weight &&
            f.italic == font.italic && f.hinting == font.hinting)
            return static_cast<int>(i);
    }
    RecordedFont added = font;
    // The view must point to the copy in strings_, since the caller's family string may be gone
    // after this call.
    added.family = strings_.emplace_back(family);
    fonts_.push_back(added);
    return static_cast<int>(fonts_.size() - 1);
}

void CallRecorder::AddText(const RecordedCall& call, const QString& text, double width) {
    // The first condition keeps a text from joining one on the previous page. The position is
    // matched exactly: a text at 10 with width 25.5 sets textEnd_ to 35.5, and only a text
    // starting at 35.5 goes on from it.
    const bool goesOn = calls_.size() > static_cast<std::size_t>(starts_.back()) &&
                        calls_.back().kind == CallKind::Text && calls_.back().b == call.b &&
                        calls_.back().pen == call.pen && calls_.back().font == call.font &&
                        textEnd_ == call.a;
    // Set after the test above, which needs the old end, and for joined parts too, so that a third
    // part can follow the second.
    textEnd_ = call.a + width;
    if (goesOn) {
        // The last string is the last call's text: FontIndex adds a string only for a new font,
        // and a new font index rules out joining.
        QString& joined = strings_.back();
        joined += text;
        // Appending may move the characters, so the view is taken again with the new length.
        calls_.back().text = joined;
        return;
    }
    RecordedCall added = call;
    added.text = strings_.emplace_back(text);
    calls_.push_back(added);
}

void CallRecorder::WriteCpp(std::FILE* out, const char* name) const {
    std::fprintf(out, "namespace {\n\nconstexpr RecordedPen kPens[] = {\n");
    // Seventeen significant digits bring every double back unchanged when the output is compiled.
    for (const RecordedPen& p : pens_)
        std::fprintf(out, "    {0x%08xu, %.17g, %s, %d, %d, %d},\n", p.color, p.width,
                     p.cosmetic ? "true" : "false", p.style, p.cap, p.join);
    std::fprintf(out, "};\n\nconstexpr RecordedFont kFonts[] = {\n");
    for (const RecordedFont& f : fonts_)
        std::fprintf(out, "    {%s, %d, %d, %s, %d},\n", Literal(f.family).c_str(), f.pixelSize,
                     f.weight, f.italic ? "true" : "false", f.hinting);
    std::fprintf(out, "};\n\nconstexpr RecordedCall kCalls[] = {\n");
    // Indexed by the number of the kind, so the order must match the values of CallKind.
    static constexpr const char* kKinds[] = {"Fill", "Line", "Frame", "Text"};
    for (const RecordedCall& c : calls_)
        std::fprintf(out, "    {CallKind::%s, %.17g, %.17g, %.17g, %.17g, %d, %d, 0x%08xu, %s},\n",
                     kKinds[static_cast<int>(c.kind)], c.a, c.b, c.c, c.d, c.pen, c.font, c.color,
                     Literal(c.text).c_str());
    std::fprintf(out, "};\n\nconstexpr int kPageStarts[] = {");
    for (std::size_t i = 0; i < starts_.size(); ++i)
        std::fprintf(out, "%s%d,", i % 16 == 0 ? "\n    " : " ", starts_[i]);
    std::fprintf(out, "\n};\n\n}  // namespace\n\n");
    // A const at namespace scope is local to its file unless declared extern first, so the output
    // needs such a declaration of `name` above this text.
    std::fprintf(out, "const RecordedPages %s{kPens, kFonts, kCalls, kPageStarts};\n", name);
}
