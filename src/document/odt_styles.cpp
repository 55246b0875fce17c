/*
 * Builds styles.xml in memory: the font declaration, the named styles, the page layout and the
 * master pages, all through one QXmlStreamWriter that the helpers receive in turn. The helpers
 * keep no state of their own, so the order of calls in OdtStyles is the order of the elements,
 * which ODF fixes. The pieces find each other by name: styles name the font face, master pages the
 * layout, footers the mark's style. Whether the set has a mark is asked once for the layout and
 * again for the footers, and the two answers must agree.
 */
#include "document/odt_styles.h"

#include "document/odf_xml.h"
#include "sheet/page_place.h"

using namespace Qt::StringLiterals;
using namespace odf;

namespace {

// The sheet's font, and the one it is metric-compatible with.
const QString kFont = u"Liberation Serif"_s;
const QString kStandsInFor = u"Times New Roman"_s;
// The paragraph styles below set no size and so inherit this one; kNormalPoints in
// odt_textbook_fit.cpp is the same 14 and has to change with it.
const QString kTextSize = u"14pt"_s;
// At 96 pixels and 72 points to the inch, 11 * 72 / 96 = 8.25.
const QString kMarkSize = u"8.25pt"_s;  // the mark's 11 page pixels
const QString kMarkStyle = u"Mark"_s;

// One row of the table in WriteNamedStyles, with lengths in millimetres. The name is held by
// reference, so it must outlive the row, as the constants of odt_style do; the display name is
// made anew for the language and is therefore owned.
struct ParagraphStyle {
    const QString& name;
    QString displayName;
    double indent;
    double tab = 0;  // from the indent; none when 0
    // At 0 the attribute is left out and the default style's zero margin holds.
    double above = 0;
    double below = 0;
};

void WriteFontFaces(QXmlStreamWriter& xml) {
    xml.writeStartElement(kOffice, u"font-face-decls"_s);
    // Attributes written after an empty element belong to it and it closes by itself, so the one
    // writeEndElement below ends font-face-decls.
    xml.writeEmptyElement(kStyle, u"font-face"_s);
    xml.writeAttribute(kStyle, u"name"_s, kFont);
    // LibreOffice draws with the first family and keeps the list on saving.
    xml.writeAttribute(kSvg, u"font-family"_s, u"'%1', '%2'"_s.arg(kFont, kStandsInFor));
    // For a reader that has neither family: these two lines let it pick another serif face of
    // proportional width.
    xml.writeAttribute(kStyle, u"font-family-generic"_s, u"roman"_s);
    xml.writeAttribute(kStyle, u"font-pitch"_s, u"variable"_s);
    xml.writeEndElement();
}

// The context "Document" must match the one in the QT_TRANSLATE_NOOP marks, which only make a text
// known to the translation tools and return it unchanged.
QString Name(Language language, const char* source) {
    return PageText(language, "Document", source);
}

// The named styles declare no parent, so what they leave out, such as font, size, colour and
// language, comes from here.
void WriteDefaultParagraph(QXmlStreamWriter& xml, Language language) {
    xml.writeStartElement(kStyle, u"default-style"_s);
    xml.writeAttribute(kStyle, u"family"_s, u"paragraph"_s);
    xml.writeEmptyElement(kStyle, u"paragraph-properties"_s);
    xml.writeAttribute(kFo, u"margin-top"_s, Mm(0));
    xml.writeAttribute(kFo, u"margin-bottom"_s, Mm(0));
    xml.writeEmptyElement(kStyle, u"text-properties"_s);
    xml.writeAttribute(kStyle, u"font-name"_s, kFont);
    xml.writeAttribute(kFo, u"font-size"_s, kTextSize);
    xml.writeAttribute(kFo, u"color"_s, u"#000000"_s);
    const odf::TextLocale locale = odf::TextLocaleOf(language);
    xml.writeAttribute(kFo, u"language"_s, locale.language);
    xml.writeAttribute(kFo, u"country"_s, locale.country);
    xml.writeEndElement();
}

// A style the word processor lists under its display name; end it with
// writeEndElement.
void StartNamedStyle(QXmlStreamWriter& xml, const QString& name, const QString& displayName,
                     const QString& family) {
    xml.writeStartElement(kStyle, u"style"_s);
    xml.writeAttribute(kStyle, u"name"_s, name);
    // Only the display name is translated; the name above stays the same in every language,
    // because texts refer to the style by it.
    xml.writeAttribute(kStyle, u"display-name"_s, displayName);
    xml.writeAttribute(kStyle, u"family"_s, family);
}

void WriteParagraphStyle(QXmlStreamWriter& xml, const ParagraphStyle& style) {
    StartNamedStyle(xml, style.name, style.displayName, u"paragraph"_s);
    // Started rather than written as an empty element, since the tab stops nest inside it.
    xml.writeStartElement(kStyle, u"paragraph-properties"_s);
    xml.writeAttribute(kFo, u"margin-left"_s, Mm(style.indent));
    if (style.above > 0) xml.writeAttribute(kFo, u"margin-top"_s, Mm(style.above));
    if (style.below > 0) xml.writeAttribute(kFo, u"margin-bottom"_s, Mm(style.below));
    if (style.tab > 0) {
        xml.writeStartElement(kStyle, u"tab-stops"_s);
        xml.writeEmptyElement(kStyle, u"tab-stop"_s);
        xml.writeAttribute(kStyle, u"position"_s, Mm(style.tab));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

void WriteSquareStyle(QXmlStreamWriter& xml, Language language) {
    StartNamedStyle(xml, odt_style::kSquare,
                    Name(language, QT_TRANSLATE_NOOP("Document", "Квадрат")), u"text"_s);
    xml.writeEmptyElement(kStyle, u"text-properties"_s);
    // Raised as the reader places superscripts and drawn at 58% of the size around it: 14pt text
    // gives an exponent of 8.12pt.
    xml.writeAttribute(kStyle, u"text-position"_s, u"super 58%"_s);
    xml.writeEndElement();
}

void WriteMarkStyle(QXmlStreamWriter& xml, Language language) {
    StartNamedStyle(xml, kMarkStyle,
                    Name(language, QT_TRANSLATE_NOOP("Document", "Строка комплекта")),
                    u"paragraph"_s);
    xml.writeEmptyElement(kStyle, u"text-properties"_s);
    xml.writeAttribute(kFo, u"font-size"_s, kMarkSize);
    xml.writeEndElement();
}

void WriteNamedStyles(QXmlStreamWriter& xml, const OdtMeasures& m, Language language) {
    xml.writeStartElement(kOffice, u"styles"_s);
    WriteDefaultParagraph(xml, language);
    using namespace odt_style;
    const auto name = [language](const char* source) { return Name(language, source); };
    // Values go by position: name, display name, indent, tab, above, below. The key's title
    // therefore passes 0 for indent and tab to reach its two margins.
    const ParagraphStyle paragraphs[] = {
        {kCardHeader, name(QT_TRANSLATE_NOOP("Document", "Заголовок карточки")), m.cardIndent},
        {kEquation, name(QT_TRANSLATE_NOOP("Document", "Уравнение")), m.cardIndent, m.tailTab},
        {kStripHeader, name(QT_TRANSLATE_NOOP("Document", "Заголовок ответов")), m.answerIndent},
        {kStripAnswer, name(QT_TRANSLATE_NOOP("Document", "Ответ")), m.answerIndent},
        {kKeyTitle, name(QT_TRANSLATE_NOOP("Document", "Заголовок ключа")), 0, 0, m.keyTitleAbove,
         m.keyTitleBelow},
        {kKeyHeader, name(QT_TRANSLATE_NOOP("Document", "Заголовок ответов в ключе")), 0},
        {kKeyAnswer, name(QT_TRANSLATE_NOOP("Document", "Ответ в ключе")), m.keyAnswerIndent},
        {kSolutionEquation, name(QT_TRANSLATE_NOOP("Document", "Уравнение в решениях")),
         m.solutionEquationIndent},
        {kSolutionStep, name(QT_TRANSLATE_NOOP("Document", "Шаг решения")), m.solutionStepIndent},
    };
    for (const ParagraphStyle& style : paragraphs) WriteParagraphStyle(xml, style);
    WriteSquareStyle(xml, language);
    WriteMarkStyle(xml, language);
    xml.writeEndElement();
}

// The mark line sits in the bottom margin, as printed: the footer takes the
// margin's lower part, so the body keeps the sheet's margins.
void WritePageLayout(QXmlStreamWriter& xml, const OdtMeasures& m, bool marked) {
    xml.writeStartElement(kOffice, u"automatic-styles"_s);
    xml.writeStartElement(kStyle, u"page-layout"_s);
    xml.writeAttribute(kStyle, u"name"_s, u"A4"_s);
    xml.writeEmptyElement(kStyle, u"page-layout-properties"_s);
    xml.writeAttribute(kFo, u"page-width"_s, Mm(m.pageWidth));
    xml.writeAttribute(kFo, u"page-height"_s, Mm(m.pageHeight));
    xml.writeAttribute(kStyle, u"print-orientation"_s,
                       m.pageWidth > m.pageHeight ? u"landscape"_s : u"portrait"_s);
    xml.writeAttribute(kStyle, u"num-format"_s, u"1"_s);
    for (const char* side : {"top", "left", "right"})
        xml.writeAttribute(kFo, u"margin-"_s + QLatin1StringView(side), Mm(m.margin));
    // The footer lies between the body and this margin, so what the margin gives up the footer
    // takes. With a margin of 10 and a mark room of 4, 6 stay below the footer and the body still
    // ends 10 above the page's edge. The mark room must not exceed the margin.
    xml.writeAttribute(kFo, u"margin-bottom"_s, Mm(marked ? m.margin - m.markRoom : m.margin));
    if (marked) {
        xml.writeStartElement(kStyle, u"footer-style"_s);
        xml.writeEmptyElement(kStyle, u"header-footer-properties"_s);
        xml.writeAttribute(kFo, u"min-height"_s, Mm(m.markRoom));
        // A gap between body and footer would come on top of the mark's room and shorten the body.
        xml.writeAttribute(kFo, u"margin-top"_s, Mm(0));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

// "Комплект 17, ...; лист 3 из 8", the place as the printed pages word it:
// the page's number a field, so that it follows when a teacher adds or
// removes pages.
void WriteMarkFooter(QXmlStreamWriter& xml, const QString& mark, const QString& place, int pages) {
    // Puts the page count in for %2 and %1 back in for itself, then cuts the text there: "лист %1
    // из %2" with 8 pages gives "лист " and " из 8". Both values go into one arg call, as a
    // second, chained call would replace the %1 just put back. The place must hold %1 exactly
    // once, because only the first and last pieces are written.
    const QStringList around = place.arg(u"%1"_s, QString::number(pages)).split(u"%1"_s);
    xml.writeStartElement(kStyle, u"footer"_s);
    xml.writeStartElement(kText, u"p"_s);
    xml.writeAttribute(kText, u"style-name"_s, kMarkStyle);
    WriteText(xml, mark + u"; "_s + around.front());
    xml.writeStartElement(kText, u"page-number"_s);
    xml.writeAttribute(kText, u"select-page"_s, u"current"_s);
    // The field's stored text; a reader puts the current page's number in its stead.
    xml.writeCharacters(u"1"_s);
    xml.writeEndElement();
    WriteText(xml, around.back());
    xml.writeEndElement();
    xml.writeEndElement();
}

// Leaves the element open, so that the caller can add a footer before it calls writeEndElement.
// Both master pages share the one layout, named as in WritePageLayout.
void WriteMasterPage(QXmlStreamWriter& xml, const QString& name, const QString& displayName) {
    xml.writeStartElement(kStyle, u"master-page"_s);
    xml.writeAttribute(kStyle, u"name"_s, name);
    xml.writeAttribute(kStyle, u"display-name"_s, displayName);
    xml.writeAttribute(kStyle, u"page-layout-name"_s, u"A4"_s);
}

void WriteMasterPages(QXmlStreamWriter& xml, const ClassSet& set, int keyPages) {
    xml.writeStartElement(kOffice, u"master-styles"_s);
    const Language language = set.language;
    WriteMasterPage(xml, odt_style::kCardPages,
                    Name(language, QT_TRANSLATE_NOOP("Document", "Карточки")));
    // The count is that of the whole set's sheets, also when SetOdt is asked for a span of pages.
    if (!set.mark.isEmpty())
        WriteMarkFooter(xml, set.mark, SheetPlaceText(language),
                        static_cast<int>(set.sheets.size()));
    xml.writeEndElement();
    // Answers beside the cards need no key pages, and then no master page for them is written.
    if (set.answers != AnswerPlacement::Beside) {
        const bool solutions = set.answers == AnswerPlacement::Solutions;
        WriteMasterPage(xml, odt_style::kKeyPages,
                        solutions ? Name(language, QT_TRANSLATE_NOOP("Document", "Решения"))
                                  : Name(language, QT_TRANSLATE_NOOP("Document", "Ответы")));
        if (!set.mark.isEmpty())
            WriteMarkFooter(xml, set.mark, KeyPlaceText(solutions, language), keyPages);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

}  // namespace

QByteArray OdtStyles(const ClassSet& set, const OdtMeasures& measures, int keyPages) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    StartDocument(xml, u"document-styles"_s);
    WriteFontFaces(xml);
    WriteNamedStyles(xml, measures, set.language);
    // The same test as in WriteMasterPages: if they differed, a footer would lack its room or the
    // bottom margin would shrink for no footer.
    WritePageLayout(xml, measures, !set.mark.isEmpty());
    WriteMasterPages(xml, set, keyPages);
    EndDocument(xml);
    return bytes;
}
