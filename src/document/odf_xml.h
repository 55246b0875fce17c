#pragma once

#include <QString>
#include <QXmlStreamWriter>

#include "os/language.h"

// What every XML part of an OpenDocument text shares: its namespaces, its
// root and the way its texts keep their spaces.
namespace odf {

inline const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
inline const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
inline const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
inline const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
inline const QString kFo =
    QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
inline const QString kSvg =
    QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
inline const QString kMeta = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:meta:1.0");
inline const QString kDc = QStringLiteral("http://purl.org/dc/elements/1.1/");
inline const QString kManifest =
    QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");

inline const QString kVersion = QStringLiteral("1.2");

// Starts the document with the root element `name` of the office namespace,
// every namespace declared on it; end it with EndDocument.
void StartDocument(QXmlStreamWriter& xml, const QString& name);
void EndDocument(QXmlStreamWriter& xml);

// A length in millimetres as ODF writes it: "12.70mm".
QString Mm(double millimetres);

// Readers collapse runs of spaces and drop spaces next to markup at a
// paragraph's edges, but the program's texts keep theirs ("   -7 = 0",
// ";       x1 = "): every space but a lone one between two characters of
// the text goes out as a space element.
void WriteText(QXmlStreamWriter& xml, const QString& text);

// The language its texts are marked with, for spelling and hyphenation:
// "ru" and "RU", "en" and "GB".
struct TextLocale {
    QString language;
    QString country;
};
TextLocale TextLocaleOf(Language language);

}  // namespace odf
