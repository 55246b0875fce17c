#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

#include "os/language.h"
#include "sheet/layout.h"
#include "sheet/page_orientation.h"
#include "sheet/sheet_record.h"
#include "sheet/text_shapes.h"

// The font of every label on the page. Set by pixel size so that it is the
// same on the screen, in the preview, on paper and in a PDF.
QFont SheetFont();

// The page with the current text and size of each label. The filling and
// loading change texts only; positions stay those of the layout. Sizes are
// measured only when asked for, so that filling and saving need no fonts.
class CardSheet {
  public:
    // The headers in the language of the pages.
    explicit CardSheet(Language language = Language::Russian);

    // A label's width follows its text (text width + 1) from its fixed left
    // edge; its height grows to the text height + 1 and never shrinks.
    void SetText(int element, const QString& text);
    const QString& Text(int element) const { return states_[Index(element)].text; }
    // The element's current box in page pixels.
    QRect Box(int element) const;
    // From the top of a label's box to the baseline of its text.
    int TextAscent() const { return Texts().Metrics().ascent(); }
    // The texts of the sheet's font as they are measured and drawn; made on
    // the first measure.
    const TextShapes& Texts() const;

    // Shows a sheet, filled or saved: numbers, texts and coefficients.
    void Show(const SheetRecord& record);
    // The sheet shown last, for printing and saving.
    const SheetRecord& Record() const { return record_; }
    // True once the sheet holds cards (filled or loaded), not just headers.
    bool HasCards() const { return hasCards_; }

    PageOrientation Orientation() const { return orientation_; }
    void SetOrientation(PageOrientation orientation) { orientation_ = orientation; }
    QSize PageSize() const;

  private:
    struct ElementState {
        QString text;
        mutable int width;     // kUnmeasured until the box is asked for
        int height;            // the stored height
        bool textSet = false;  // then at least the text height + 1
    };
    // Rejected draws set texts that are overwritten at once: measure only what is shown.
    static constexpr int kUnmeasured = -1;
    static std::size_t Index(int element) { return static_cast<std::size_t>(element); }

    std::vector<ElementState> states_;
    SheetRecord record_;
    bool hasCards_ = false;
    PageOrientation orientation_ = PageOrientation::Portrait;
    // Texts repeat a lot from sheet to sheet.
    mutable std::optional<TextShapes> texts_;
    mutable int textHeight_ = kUnmeasured;
};
