/*
 * Makes a tag by hashing the version, the place and the source, and looks for such a tag in the
 * list a browser sends back.
 */
#include "server/entity_tag.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace {

// Twenty-four hexadecimal digits tell apart far more files than any server makes.
constexpr qsizetype kTagDigits = 24;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string EntityTag(std::string_view what, std::string_view source) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(QUADCARDS_VERSION "\n"));
    hash.addData(QByteArrayView(what.data(), static_cast<qsizetype>(what.size())));
    // Without the newline between them, "ab" with "c" and "a" with "bc" would give the same hash.
    hash.addData(QByteArrayView("\n"));
    hash.addData(QByteArrayView(source.data(), static_cast<qsizetype>(source.size())));
    return '"' + hash.result().toHex().left(kTagDigits).toStdString() + '"';
}

bool NoneMatchNames(std::string_view header, std::string_view tag) {
    while (!header.empty()) {
        const std::size_t comma = header.find(',');
        // With no comma left, find gives npos and substr takes the whole rest, which is then the
        // last item.
        std::string_view item = Trimmed(header.substr(0, comma));
        header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
        // If-None-Match compares weakly.
        if (item.starts_with("W/")) item.remove_prefix(2);
        // The quotes are part of both sides, so the tag must be passed as EntityTag returns it.
        if (item == "*" || item == tag) return true;
    }
    return false;
}
