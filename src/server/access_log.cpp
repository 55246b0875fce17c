/*
 * Builds one log line for each answer and hands it to standard error: the texts a client can
 * choose pass through Shown, which keeps them free of spaces, quotes and control bytes, so the
 * fields stay apart.
 */
#include "server/access_log.h"

#include <unistd.h>

namespace {

std::string Shown(std::string_view text) {
    if (text.empty()) return "-";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, a byte such as 0xD0 would be negative and index outside kHex; as
        // unsigned it gives %D0.
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 0x20 && byte < 0x7f && c != '"') {
            shown += c;
        } else {
            shown += '%';
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
        }
    }
    return shown;
}

}  // namespace

std::string AccessLine(const QDateTime& when, std::string_view client, std::string_view method,
                       std::string_view target, std::string_view version, int status,
                       std::size_t bytes, std::chrono::milliseconds took) {
    return when.toUTC().toString(Qt::ISODate).toStdString() + ' ' + Shown(client) + " \"" +
           Shown(method) + ' ' + Shown(target) + ' ' + Shown(version) + "\" " +
           std::to_string(status) + ' ' + std::to_string(bytes) + ' ' +
           std::to_string(took.count()) + " ms";
}

void WriteAccessLine(const std::string& line) {
    const std::string whole = line + '\n';
    // The result is taken but not acted on: a log that cannot be written does not stop the answer.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, whole.data(), whole.size());
}
