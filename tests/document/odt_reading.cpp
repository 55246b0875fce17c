/*
 * Turns the bytes of a package into plain values that tests can compare. ReadZip unpacks the
 * entries through libzip, while EntryTimes walks the raw records to get the stamps of both
 * headers. The XML functions each run a fresh QXmlStreamReader over one part. The element readers
 * share a contract: called at a start element, they leave the reader at its end, so the caller's
 * loop goes on with what follows. ParagraphReader settles the white space, ReadTable uses it for
 * the paragraphs of cells, and BodyBlocks puts both together in document order.
 */
#include "document/odt_reading.h"

#include <QXmlStreamReader>

#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

const QString kTextNs = u"urn:oasis:names:tc:opendocument:xmlns:text:1.0"_s;
const QString kTableNs = u"urn:oasis:names:tc:opendocument:xmlns:table:1.0"_s;
const QString kOfficeNs = u"urn:oasis:names:tc:opendocument:xmlns:office:1.0"_s;
const QString kStyleNs = u"urn:oasis:names:tc:opendocument:xmlns:style:1.0"_s;

QString Attribute(const QXmlStreamReader& xml, const QString& ns, const QString& name) {
    return xml.attributes().value(ns, name).toString();
}

// Holds the state of one paragraph. Read never resets it, so callers make a new object for each
// paragraph.
class ParagraphReader {
  public:
    // At a text:p or text:h start; leaves the reader at its end.
    Paragraph Read(QXmlStreamReader& xml) {
        paragraph_.style = Attribute(xml, kTextNs, u"style-name"_s);
        ReadInside(xml, -1);
        // Whether a literal space is trailing is known only once the paragraph has ended. "a "
        // gives "a", but "a" and a space element give "a ".
        if (literalSpaceLast_) Chop();
        return paragraph_;
    }

  private:
    // span: the index of the span read, -1 outside any.
    void ReadInside(QXmlStreamReader& xml, int span) {
        // Each child is read through its own end inside the loop, so an end element seen here
        // belongs to the element being read. Malformed XML stops the loop through atEnd().
        while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
            if (xml.isCharacters()) {
                Characters(xml.text().toString(), span);
            } else if (xml.isStartElement()) {
                const QStringView name = xml.name();
                if (name == u"s") {
                    const QString count = Attribute(xml, kTextNs, u"c"_s);
                    // No count means one space; a count of 3 gives three. Skipping to the
                    // element's end then keeps the loop from taking that end for its own.
                    Element(QString(count.isEmpty() ? 1 : count.toInt(), u' '), span);
                    xml.skipCurrentElement();
                } else if (name == u"tab") {
                    Element(u"\t"_s, span);
                    xml.skipCurrentElement();
                } else if (name == u"span") {
                    // An index is passed on, not a reference, because a nested span grows the
                    // vector and may move its elements. Text in a nested span goes to the inner
                    // one alone.
                    paragraph_.spans.push_back({{}, Attribute(xml, kTextNs, u"style-name"_s)});
                    ReadInside(xml, static_cast<int>(paragraph_.spans.size()) - 1);
                } else {
                    paragraph_.fields.push_back(name.toString());
                    ReadInside(xml, span);  // the text the field shows
                }
            }
        }
    }

    // Collapses white space across calls: a space is dropped after another one, even from an
    // earlier span, and while the paragraph is empty. "a " in a span and " b" after it give "a b",
    // the space staying with the span.
    void Characters(const QString& text, int span) {
        QString kept;
        for (const QChar ch : text) {
            const bool space = ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r';
            if (space && (spaceLast_ || (paragraph_.text.isEmpty() && kept.isEmpty()))) continue;
            kept += space ? u' ' : ch;
            spaceLast_ = space;
        }
        // When everything was dropped the flags must stay as they were, or white space after a
        // space element would make that element's space liable to Chop.
        if (kept.isEmpty()) return;
        Append(kept, span);
        literalSpaceLast_ = spaceLast_;
    }

    // A space or tab element: kept whole, though a literal space after it goes.
    void Element(const QString& text, int span) {
        Append(text, span);
        spaceLast_ = true;
        literalSpaceLast_ = false;
    }

    void Append(const QString& text, int span) {
        paragraph_.text += text;
        if (span >= 0) paragraph_.spans[static_cast<std::size_t>(span)].text += text;
        // Chop needs this to take the trailing space from the span that got it as well as from the
        // paragraph.
        lastSpan_ = span;
    }

    void Chop() {
        paragraph_.text.chop(1);
        if (lastSpan_ >= 0) paragraph_.spans[static_cast<std::size_t>(lastSpan_)].text.chop(1);
    }

    Paragraph paragraph_;
    bool spaceLast_ = false;
    bool literalSpaceLast_ = false;
    int lastSpan_ = -1;
};

// At a table:table start; leaves the reader at its end.
Table ReadTable(QXmlStreamReader& xml) {
    Table table{Attribute(xml, kTableNs, u"name"_s), Attribute(xml, kTableNs, u"style-name"_s), {}};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"table" && xml.namespaceUri() == kTableNs) break;
        if (!xml.isStartElement()) continue;
        // The walk is flat, so rows inside a wrapper such as table-header-rows are found too,
        // while a covered-table-cell gives no cell. A cell joins the last row, a paragraph the
        // last cell.
        if (xml.name() == u"table-row")
            table.rows.emplace_back();
        else if (xml.name() == u"table-cell" && !table.rows.empty())
            table.rows.back().emplace_back();
        else if (xml.name() == u"p" && !table.rows.empty() && !table.rows.back().empty())
            table.rows.back().back().paragraphs.push_back(ParagraphReader().Read(xml));
    }
    return table;
}

bool IsStyle(QStringView element) {
    return element == u"style" || element == u"page-layout" || element == u"default-style" ||
           element == u"font-face";
}

}  // namespace

std::optional<std::vector<ZipEntry>> ReadZip(const QByteArray& package) {
    zip_error_t error;
    zip_error_init(&error);
    // With 0 libzip does not take over the buffer, so package must stay alive until the archive is
    // discarded.
    zip_source_t* source = zip_source_buffer_create(
        package.constData(), static_cast<zip_uint64_t>(package.size()), 0, &error);
    zip_t* archive =
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (archive == nullptr) {
        // A failed open leaves the source with the caller; after a successful one it belongs to
        // the archive, and zip_discard frees it.
        zip_source_free(source);
        return std::nullopt;
    }
    std::vector<ZipEntry> entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_index(archive, index, 0, &stat);
        ZipEntry entry{QString::fromUtf8(stat.name), stat.comp_method == ZIP_CM_STORE,
                       QByteArray(static_cast<qsizetype>(stat.size), '\0')};
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        const zip_int64_t read = file ? zip_fread(file, entry.bytes.data(), stat.size) : -1;
        if (file) zip_fclose(file);
        // A short read or a file that does not open leaves a marker, and the entry stays in the
        // list, so order and count still match the package.
        if (read != static_cast<zip_int64_t>(stat.size)) entry.bytes = "<unreadable>";
        entries.push_back(entry);
    }
    zip_discard(archive);
    return entries;
}

std::optional<std::vector<EntryStamps>> EntryTimes(const QByteArray& package) {
    // Reads a little-endian number, highest byte first: the bytes 50 4b give 0x4b50. Out of bounds
    // gives nullopt, which equals no signature, so one comparison catches both a short package and
    // a wrong record.
    const auto le = [&](qsizetype at, int bytes) -> std::optional<quint32> {
        if (at < 0 || at + bytes > package.size()) return std::nullopt;
        quint32 value = 0;
        for (int k = bytes - 1; k >= 0; --k)
            value = value << 8 | static_cast<unsigned char>(package[at + k]);
        return value;
    };
    // The end record, without a comment: the last 22 bytes.
    const qsizetype end = package.size() - 22;
    // A package under 22 bytes makes end negative, which le refuses.
    if (le(end, 4) != 0x06054b50u) return std::nullopt;
    const std::optional<quint32> count = le(end + 10, 2);
    const std::optional<quint32> directory = le(end + 16, 4);
    if (!count || !directory) return std::nullopt;
    std::vector<EntryStamps> stamps;
    qsizetype at = *directory;
    for (quint32 k = 0; k < *count; ++k) {
        const auto signature = le(at, 4), time = le(at + 12, 2), date = le(at + 14, 2),
                   name = le(at + 28, 2), extra = le(at + 30, 2), comment = le(at + 32, 2),
                   local = le(at + 42, 4);
        if (signature != 0x02014b50u || !time || !date || !name || !extra || !comment || !local)
            return std::nullopt;
        const auto localTime = le(*local + 10, 2), localDate = le(*local + 12, 2);
        if (le(*local, 4) != 0x04034b50u || !localTime || !localDate) return std::nullopt;
        stamps.push_back({{static_cast<quint16>(*localTime), static_cast<quint16>(*localDate)},
                          {static_cast<quint16>(*time), static_cast<quint16>(*date)}});
        // A record has 46 fixed bytes and three parts of varying length: with a name of 8 bytes
        // and nothing else, the next one starts 54 bytes on.
        at += 46 + *name + *extra + *comment;
    }
    return stamps;
}

// The pointer leads into entries and is valid only as long as that vector lives unchanged. The
// first match wins; null means no match.
const ZipEntry* FindEntry(const std::vector<ZipEntry>& entries, const QString& name) {
    for (const ZipEntry& entry : entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

QString XmlError(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) xml.readNext();
    return xml.hasError() ? xml.errorString() : QString();
}

std::vector<Block> BodyBlocks(const QByteArray& contentXml) {
    QXmlStreamReader xml(contentXml);
    std::vector<Block> blocks;
    // Without an office:text the reader runs to the document's end, the loop below finds nothing
    // and the list is empty.
    while (!xml.atEnd() &&
           !(xml.isStartElement() && xml.name() == u"text" && xml.namespaceUri() == kOfficeNs))
        xml.readNext();
    // Visits only direct children of office:text; containers such as lists are skipped with all
    // they hold.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"table")
            blocks.emplace_back(ReadTable(xml));
        else if (xml.name() == u"p" || xml.name() == u"h")
            blocks.emplace_back(ParagraphReader().Read(xml));
        else
            xml.skipCurrentElement();
    }
    return blocks;
}

std::optional<Paragraph> FooterOf(const QByteArray& stylesXml, const QString& masterPage) {
    QXmlStreamReader xml(stylesXml);
    bool inPage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // Each master-page start sets the flag anew, so a page without a paragraph does not borrow
        // one from the next page.
        if (xml.name() == u"master-page")
            inPage = Attribute(xml, kStyleNs, u"name"_s) == masterPage;
        else if (inPage && xml.name() == u"p")
            return ParagraphReader().Read(xml);
    }
    return std::nullopt;
}

StyleTable Styles(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    StyleTable styles;
    QString current;
    while (!xml.atEnd()) {
        xml.readNext();
        // Ends of elements inside a style leave the name set, so their attributes are filed under
        // that style. Outside a style the name is empty and elements are skipped.
        if (xml.isEndElement() && IsStyle(xml.name())) current.clear();
        if (!xml.isStartElement()) continue;
        QString prefix;
        if (IsStyle(xml.name()))
            current = xml.name() == u"default-style"
                          ? u"default "_s + Attribute(xml, kStyleNs, u"family"_s)
                          : Attribute(xml, kStyleNs, u"name"_s);
        else
            prefix = xml.name().toString() + u' ';
        if (current.isEmpty()) continue;
        // The prefix is empty for the style's own attributes. A text-properties element with a
        // fo:font-size of 15pt in style P1 is stored under P1 as "text-properties fo:font-size".
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            styles[current].insert(prefix + attribute.qualifiedName().toString(),
                                   attribute.value().toString());
    }
    return styles;
}

std::vector<Table> TablesOf(const std::vector<Block>& blocks) {
    std::vector<Table> tables;
    for (const Block& block : blocks)
        if (const auto* table = std::get_if<Table>(&block)) tables.push_back(*table);
    return tables;
}
