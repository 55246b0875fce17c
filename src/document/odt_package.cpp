/*
 * Packs the XML parts of a text document into an ODT archive, wholly in memory, through libzip
 * functions reached by a LibZip table. PackOdt writes a manifest, opens an archive over a buffer,
 * adds the entries, closes it and reads the buffer back. The entries' bytes are read only at the
 * close, so the order of these steps and the lifetimes of the arrays matter. Failures set the
 * caller's message and give an empty optional.
 */
#include "document/odt_package.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

#include <memory>
#include <span>

#include "document/libzip.h"
#include "document/odf_xml.h"

using namespace Qt::StringLiterals;

namespace {

// Messages, in the language the program speaks.
struct Message {
    Q_DECLARE_TR_FUNCTIONS(Output)
};

// Goes both into the mimetype entry and into the manifest's entry for the whole package, which
// have to agree.
const QByteArray kMimeType = "application/vnd.oasis.opendocument.text"_ba;

struct Part {
    const char* path;
    // A reference, not a copy: the array must outlive the Part.
    const QByteArray& bytes;
};

QByteArray Manifest(std::span<const Part> parts) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeNamespace(odf::kManifest, u"manifest"_s);
    xml.writeStartElement(odf::kManifest, u"manifest"_s);
    xml.writeAttribute(odf::kManifest, u"version"_s, odf::kVersion);
    const auto entry = [&](const QString& path, const QString& type) {
        // An empty element stays open for attributes until the next write, which lets the version
        // be added after the call for "/".
        xml.writeEmptyElement(odf::kManifest, u"file-entry"_s);
        xml.writeAttribute(odf::kManifest, u"full-path"_s, path);
        xml.writeAttribute(odf::kManifest, u"media-type"_s, type);
    };
    entry(u"/"_s, QString::fromLatin1(kMimeType));
    xml.writeAttribute(odf::kManifest, u"version"_s, odf::kVersion);  // the package's own entry
    for (const Part& part : parts) entry(QString::fromLatin1(part.path), u"text/xml"_s);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// Returning nullopt lets a caller fail in one statement; error may be null.
std::nullopt_t Failed(const QString& reason, QString* error) {
    if (error != nullptr) *error = Message::tr("Не удалось собрать документ ODT: %1.").arg(reason);
    return std::nullopt;
}

std::nullopt_t Failed(const LibZip& zip, zip_error_t* reason, QString* error) {
    return Failed(QString::fromLocal8Bit(zip.errorText(reason)), error);
}

// A time as a zip entry keeps it (MS-DOS date and time, two-second steps),
// given whole so that the local time zone does not enter.
struct DosTime {
    zip_uint16_t time;
    zip_uint16_t date;
};
// For 13:45:30 the time is 13 << 11 | 45 << 5 | 15 = 28079. An odd second rounds down. The year
// has seven bits, so it must lie from 1980 to 2107.
DosTime DosTimeOf(const QDateTime& moment) {
    const QDateTime utc = moment.toUTC();
    const QDate day = utc.date();
    const QTime clock = utc.time();
    return {
        static_cast<zip_uint16_t>(clock.hour() << 11 | clock.minute() << 5 | clock.second() / 2),
        static_cast<zip_uint16_t>((day.year() - 1980) << 9 | day.month() << 5 | day.day())};
}

// Adds the bytes under path; they must live until the archive is closed.
bool Add(const LibZip& zip, zip_t* archive, const char* path, const QByteArray& bytes,
         zip_int32_t method, const std::optional<DosTime>& time) {
    zip_source_t* source =
        zip.buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
    if (source == nullptr) return false;
    const zip_int64_t index = zip.fileAdd(archive, path, source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once it is added, so a refused one is freed here and an
    // added one must not be.
    if (index < 0) {
        zip.sourceFree(source);
        return false;
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    return zip.setCompression(archive, entry, method, 0) == 0 &&
           (!time || zip.setDosTime(archive, entry, time->time, time->date, 0) == 0);
}

std::optional<QByteArray> Contents(const LibZip& zip, zip_source_t* source, QString* error) {
    zip_stat_t stat;
    zip.statInit(&stat);
    if (zip.sourceStat(source, &stat) < 0 || zip.sourceOpen(source) < 0)
        return Failed(zip, zip.sourceError(source), error);
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip.sourceRead(source, bytes.data(), stat.size);
    zip.sourceClose(source);
    // The array starts uninitialized, so a short read counts as a failure.
    if (read != static_cast<zip_int64_t>(stat.size))
        return Failed(zip, zip.sourceError(source), error);
    return bytes;
}

}  // namespace

std::optional<QByteArray> PackOdt(const OdtParts& parts, QString* error,
                                  const QDateTime& entriesTime) {
    const LibZip* opened = OpenLibZip();
    if (opened == nullptr)
        return Failed(Message::tr("нет библиотеки libzip (пакет libzip4)"), error);
    const LibZip& zip = *opened;
    const Part xmlParts[] = {
        {"content.xml", parts.content}, {"styles.xml", parts.styles}, {"meta.xml", parts.meta}};
    const QByteArray manifest = Manifest(xmlParts);
    zip_error_t reason;
    zip.errorInit(&reason);
    // Calls errorFini on the local variable and deletes nothing. Declared first, it outlives the
    // archive and the buffer.
    const std::unique_ptr<zip_error_t, void (*)(zip_error_t*)> reasonOwner(&reason, zip.errorFini);
    // The archive is written into this buffer, kept past the archive's close.
    const auto freeSource = [&zip](zip_source_t* source) { zip.sourceFree(source); };
    const std::unique_ptr<zip_source_t, decltype(freeSource)> buffer(
        zip.bufferCreate(nullptr, 0, 0, &reason), freeSource);
    if (!buffer) return Failed(zip, &reason, error);
    const auto discard = [&zip](zip_t* archive) { zip.discard(archive); };
    std::unique_ptr<zip_t, decltype(discard)> archive(
        zip.openFromSource(buffer.get(), ZIP_TRUNCATE, &reason), discard);
    if (!archive) return Failed(zip, &reason, error);
    // Closing or discarding the archive drops its reference; this second one keeps the buffer
    // readable. It must follow the check above, as a failed open takes none.
    zip.keep(buffer.get());  // the archive took the first reference

    std::optional<DosTime> time;
    if (entriesTime.isValid()) time = DosTimeOf(entriesTime);
    // ODF wants mimetype first and uncompressed, so that the type can be read at a fixed place.
    bool added = Add(zip, archive.get(), "mimetype", kMimeType, ZIP_CM_STORE, time) &&
                 Add(zip, archive.get(), "META-INF/manifest.xml", manifest, ZIP_CM_DEFLATE, time);
    // After a failure nothing more is added, so the archive's error stays that of the failed step.
    for (const Part& part : xmlParts)
        added = added && Add(zip, archive.get(), part.path, part.bytes, ZIP_CM_DEFLATE, time);
    // A failed close leaves the archive open: its error can still be read, and its owner then
    // discards it.
    if (!added || zip.close(archive.get()) < 0)
        return Failed(zip, zip.archiveError(archive.get()), error);
    archive.release();  // closed: nothing is left to discard
    return Contents(zip, buffer.get(), error);
}
