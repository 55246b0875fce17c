/*
 * Turns a raw query string into decoded name and value pairs, or into one fault that holds the
 * failing piece as it was written. SplitQuery cuts first and decodes after, so an escaped "&" or
 * "=" stays inside its part. The bytes of a part pass through PercentDecoded and then Utf8Text,
 * and either one returning none ends the whole split. ShownValue shortens outside text for
 * messages.
 */
#include "server/query_text.h"

#include <QStringDecoder>

#include <optional>

#include "os/shown_text.h"

namespace {

constexpr qsizetype kShownCharacters = 40;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The part decoded, or none where a "%" is not followed by two hex digits.
std::optional<QByteArray> PercentDecoded(std::string_view part) {
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) {
        const char c = part[i];
        if (c == '+') {
            bytes += ' ';
        } else if (c != '%') {
            bytes += c;
        } else {
            // Both digits must lie within the part: in "%41" i is 0 and i + 2 is 2, the last
            // index, while "%4" stops here.
            if (i + 2 >= part.size()) return std::nullopt;
            const int high = HexDigit(part[i + 1]);
            const int low = HexDigit(part[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return bytes;
}

std::optional<QString> Utf8Text(const QByteArray& bytes) {
    // Stateless, so a character cut off at the end of the bytes counts as an error and is not held
    // back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return std::nullopt;
    return text;
}

}  // namespace

std::variant<std::vector<QueryPair>, QueryTextFault> SplitQuery(std::string_view query) {
    std::vector<QueryPair> pairs;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        // Without a further "&" the rest becomes empty, which ends the loop.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (piece.empty()) continue;
        const std::size_t eq = piece.find('=');
        const std::string_view name = piece.substr(0, eq);
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view() : piece.substr(eq + 1);
        const std::optional<QByteArray> nameBytes = PercentDecoded(name);
        const std::optional<QByteArray> valueBytes = PercentDecoded(value);
        // Latin-1 gives each byte a character, so even a piece that is not UTF-8 can be shown.
        const QString raw =
            ShownValue(QString::fromLatin1(piece.data(), static_cast<qsizetype>(piece.size())));
        if (!nameBytes || !valueBytes)
            return QueryTextFault{QueryTextFault::Reason::BrokenEscape, raw};
        std::optional<QString> nameText = Utf8Text(*nameBytes);
        std::optional<QString> valueText = Utf8Text(*valueBytes);
        if (!nameText || !valueText) return QueryTextFault{QueryTextFault::Reason::NotUtf8, raw};
        pairs.push_back({std::move(*nameText), std::move(*valueText)});
    }
    return pairs;
}

QString ShownValue(const QString& value) {
    if (value.size() <= kShownCharacters) return ShownText(value);
    // Never half of a character that takes two code units.
    const qsizetype cut =
        kShownCharacters - (value[kShownCharacters - 1].isHighSurrogate() ? 1 : 0);
    return ShownText(value.left(cut)) + u'…';
}
