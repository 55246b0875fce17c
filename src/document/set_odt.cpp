/*
 * Turns a class set into the bytes of an .odt file. SetOdt takes the measures for the orientation
 * and lays out the key pages first, because the content needs the pages and the styles their
 * number; the three XML parts then go to PackOdt, whose result and error are passed on as they
 * are.
 */
#include "document/set_odt.h"

#include <QFontMetrics>
#include <QXmlStreamWriter>

#include "document/odf_xml.h"
#include "document/odt_content.h"
#include "document/odt_package.h"
#include "document/odt_styles.h"
#include "sheet/key_page.h"
#include "sheet/page_text.h"

using namespace Qt::StringLiterals;

namespace {

// The title a reader shows, as the PDF's, and the creation date when given.
QByteArray OdtMeta(const QDateTime& created, Language language) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    odf::StartDocument(xml, u"document-meta"_s);
    xml.writeStartElement(odf::kOffice, u"meta"_s);
    xml.writeTextElement(odf::kMeta, u"generator"_s, u"quadcards"_s);
    xml.writeTextElement(odf::kDc, u"title"_s,
                         PageText(language, "Document",
                                  QT_TRANSLATE_NOOP("Document", "Карточки: квадратные уравнения")));
    const odf::TextLocale locale = odf::TextLocaleOf(language);
    // Joined with a hyphen into one language tag, while the styles keep language and country in
    // two attributes.
    xml.writeTextElement(odf::kDc, u"language"_s, locale.language + u'-' + locale.country);
    if (created.isValid())
        xml.writeTextElement(odf::kMeta, u"creation-date"_s, created.toUTC().toString(Qt::ISODate));
    xml.writeEndElement();
    odf::EndDocument(xml);
    return bytes;
}

}  // namespace

std::optional<QByteArray> SetOdt(const ClassSet& set, PageOrientation orientation, QString* error,
                                 PageSpan pages, const QDateTime& created) {
    const OdtMeasures measures = MeasuresFor(orientation);
    // Laid out as printed, so that the document's key pages are the printed ones.
    const std::vector<KeyPage> keys =
        KeyPagesOf(set, measures.pagePixels, QFontMetrics(SheetFont()));
    // The key page count is the whole key's, whatever the span. An invalid created time leaves the
    // date out of the meta part, and the package then takes the time of packing.
    return PackOdt(
        {OdtContent(set, measures, keys, pages),
         OdtStyles(set, measures, static_cast<int>(keys.size())), OdtMeta(created, set.language)},
        error, created);
}
