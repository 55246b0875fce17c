#include "document/set_odt.h"

#include <QFontMetrics>
#include <QXmlStreamWriter>

#include "document/odf_xml.h"
#include "document/odt_content.h"
#include "document/odt_package.h"
#include "document/odt_styles.h"
#include "sheet/solution_key.h"

using namespace Qt::StringLiterals;

namespace {

// The title a reader shows, as the PDF's.
QByteArray OdtMeta() {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    odf::StartDocument(xml, u"document-meta"_s);
    xml.writeStartElement(odf::kOffice, u"meta"_s);
    xml.writeTextElement(odf::kMeta, u"generator"_s, u"quadcards"_s);
    xml.writeTextElement(odf::kDc, u"title"_s, u"Карточки: квадратные уравнения"_s);
    xml.writeTextElement(odf::kDc, u"language"_s, u"ru-RU"_s);
    xml.writeEndElement();
    odf::EndDocument(xml);
    return bytes;
}

}  // namespace

std::optional<QByteArray> SetOdt(const ClassSet& set, PageOrientation orientation, QString* error) {
    const OdtMeasures measures = MeasuresFor(orientation);
    // Laid out as printed, so that the document's key pages are the printed ones.
    const std::vector<KeyPage> solutions =
        set.answers == AnswerPlacement::Solutions
            ? SolutionKeyPages(set, measures.pagePixels, QFontMetrics(SheetFont()))
            : std::vector<KeyPage>();
    return PackOdt({OdtContent(set, measures, solutions),
                    OdtStyles(set, measures, static_cast<int>(solutions.size())), OdtMeta()},
                   error);
}
