#include "document/odt_package.h"

#include <QXmlStreamWriter>

#include <zip.h>

#include <memory>
#include <span>

#include "document/odf_xml.h"

using namespace Qt::StringLiterals;

namespace {

const QByteArray kMimeType = "application/vnd.oasis.opendocument.text"_ba;

struct Part {
    const char* path;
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

struct ArchiveDiscarder {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct SourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

std::nullopt_t Failed(zip_error_t* reason, QString* error) {
    if (error != nullptr)
        *error = u"Не удалось собрать документ ODT: %1."_s.arg(
            QString::fromLocal8Bit(zip_error_strerror(reason)));
    return std::nullopt;
}

// Adds the bytes under path; they must live until the archive is closed.
bool Add(zip_t* archive, const char* path, const QByteArray& bytes, zip_int32_t method) {
    zip_source_t* source =
        zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
    if (source == nullptr) return false;
    const zip_int64_t index = zip_file_add(archive, path, source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0) == 0;
}

std::optional<QByteArray> Contents(zip_source_t* source, QString* error) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) < 0 || zip_source_open(source) < 0)
        return Failed(zip_source_error(source), error);
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    if (read != static_cast<zip_int64_t>(stat.size)) return Failed(zip_source_error(source), error);
    return bytes;
}

}  // namespace

std::optional<QByteArray> PackOdt(const OdtParts& parts, QString* error) {
    const Part xmlParts[] = {
        {"content.xml", parts.content}, {"styles.xml", parts.styles}, {"meta.xml", parts.meta}};
    const QByteArray manifest = Manifest(xmlParts);
    zip_error_t reason;
    zip_error_init(&reason);
    const std::unique_ptr<zip_error_t, void (*)(zip_error_t*)> reasonOwner(&reason, zip_error_fini);
    // The archive is written into this buffer, kept past the archive's close.
    const std::unique_ptr<zip_source_t, SourceFreer> buffer(
        zip_source_buffer_create(nullptr, 0, 0, &reason));
    if (!buffer) return Failed(&reason, error);
    std::unique_ptr<zip_t, ArchiveDiscarder> archive(
        zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &reason));
    if (!archive) return Failed(&reason, error);
    zip_source_keep(buffer.get());  // the archive took the first reference

    bool added = Add(archive.get(), "mimetype", kMimeType, ZIP_CM_STORE) &&
                 Add(archive.get(), "META-INF/manifest.xml", manifest, ZIP_CM_DEFLATE);
    for (const Part& part : xmlParts)
        added = added && Add(archive.get(), part.path, part.bytes, ZIP_CM_DEFLATE);
    if (!added || zip_close(archive.get()) < 0) return Failed(zip_get_error(archive.get()), error);
    archive.release();  // closed: nothing is left to discard
    return Contents(buffer.get(), error);
}
