/*
 * Shared pieces for writing OpenDocument XML. StartDocument declares the namespaces and opens the
 * root element, the caller writes the content, and EndDocument closes the root. Mm and WriteText
 * put lengths and text into the form the format expects.
 */
#include "document/odf_xml.h"

namespace odf {

void StartDocument(QXmlStreamWriter& xml, const QString& name) {
    xml.setAutoFormatting(false);  // indentation inside a paragraph would be text
    xml.writeStartDocument();
    // Written before any element is open, the declarations go onto the next one started, the root,
    // so these prefixes hold throughout the document.
    for (const auto& [uri, prefix] : {std::pair{kOffice, "office"},
                                      {kStyle, "style"},
                                      {kText, "text"},
                                      {kTable, "table"},
                                      {kFo, "fo"},
                                      {kSvg, "svg"},
                                      {kMeta, "meta"},
                                      {kDc, "dc"}})
        xml.writeNamespace(uri, QString::fromLatin1(prefix));
    xml.writeStartElement(kOffice, name);
    xml.writeAttribute(kOffice, QStringLiteral("version"), kVersion);
}

void EndDocument(QXmlStreamWriter& xml) {
    xml.writeEndElement();
    xml.writeEndDocument();
}

QString Mm(double millimetres) {
    // QString::number ignores the user's locale, so the decimal mark is a point even in Russian:
    // 7.5 gives "7.50mm".
    return QString::number(millimetres, 'f', 2) + QStringLiteral("mm");
}

// OpenDocument collapses runs of white space, so spaces that must survive are written as an
// element with a count. The text is cut into alternating runs of spaces and of other characters:
// "a", two spaces, "b" become characters, one element with count 2, and characters again.
void WriteText(QXmlStreamWriter& xml, const QString& text) {
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = at;
        const bool spaces = text[at] == u' ';
        while (end < text.size() && (text[end] == u' ') == spaces) ++end;
        const qsizetype count = end - at;
        // A single space between other characters survives as it is. At either end of the text it
        // may touch the edge of a paragraph, where it would be lost, so there it becomes an
        // element too.
        if (!spaces || (count == 1 && at > 0 && end < text.size())) {
            xml.writeCharacters(text.mid(at, count));
        } else {
            xml.writeEmptyElement(kText, QStringLiteral("s"));
            if (count > 1) xml.writeAttribute(kText, QStringLiteral("c"), QString::number(count));
        }
        at = end;
    }
}

TextLocale TextLocaleOf(Language language) {
    if (language == Language::English) return {QStringLiteral("en"), QStringLiteral("GB")};
    return {QStringLiteral("ru"), QStringLiteral("RU")};
}

}  // namespace odf
