#pragma once

// What a reader of an .odt sees: the package's entries, and the text body
// with the white-space rules of ODF applied, strictly.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

struct ZipEntry {
    QString name;
    bool stored = false;  // not compressed
    QByteArray bytes;
};

// The entries in the package's order; none when it is no readable zip.
std::optional<std::vector<ZipEntry>> ReadZip(const QByteArray& package);
const ZipEntry* FindEntry(const std::vector<ZipEntry>& entries, const QString& name);

// The MS-DOS time and date each entry carries, in its local header and in
// the central directory, in the package's order; none when the package's
// records cannot be walked.
struct DosStamp {
    quint16 time;
    quint16 date;

    friend bool operator==(const DosStamp&, const DosStamp&) = default;
};
struct EntryStamps {
    DosStamp local;
    DosStamp central;
};
std::optional<std::vector<EntryStamps>> EntryTimes(const QByteArray& package);

// An empty string when the XML is well-formed, else the parser's reason.
QString XmlError(const QByteArray& xml);

struct Span {
    QString text;
    QString style;
};

struct Paragraph {
    QString style;
    // Runs of spaces collapse and leading or trailing literal spaces go, as
    // ODF readers do; a space element gives its spaces, a tab element "\t".
    QString text;
    std::vector<Span> spans;
    QStringList fields;  // the elements of fields, such as "page-number"
};

struct Cell {
    std::vector<Paragraph> paragraphs;
};

struct Table {
    QString name;
    QString style;
    std::vector<std::vector<Cell>> rows;
};

using Block = std::variant<Paragraph, Table>;

// The blocks of office:text in order.
std::vector<Block> BodyBlocks(const QByteArray& contentXml);
// The first paragraph of the master page's footer in styles.xml.
std::optional<Paragraph> FooterOf(const QByteArray& stylesXml, const QString& masterPage);

// Every style, page layout, font face and default style of the part
// ("default paragraph") by name: the style's attributes by qualified name
// ("style:master-page-name"), those of the elements inside it by the
// element's name too ("page-layout-properties fo:margin-top").
using StyleTable = QHash<QString, QHash<QString, QString>>;
StyleTable Styles(const QByteArray& xml);

std::vector<Table> TablesOf(const std::vector<Block>& blocks);
