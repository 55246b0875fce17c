/*
 * Checks a request head line by line without changing or keeping any of it. WellFormedHead cuts at
 * each CRLF, gives the first line to RequestLine and the later ones to HeaderLine, and accepts
 * only when an empty line ends the text exactly.
 */
#include "server/request_head.h"

#include <algorithm>

namespace {

bool TokenCharacter(char c) {
    static constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           kMarks.find(c) != std::string_view::npos;
}

bool Token(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, TokenCharacter);
}

bool RequestLine(std::string_view line) {
    const std::size_t first = line.find(' ');
    const std::size_t second = line.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos ||
        line.find(' ', second + 1) != std::string_view::npos)
        return false;
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    return Token(line.substr(0, first)) && !target.empty() &&
           std::ranges::all_of(target, [](char c) { return c > 0x20 && c < 0x7f; }) &&
           (version == "HTTP/1.1" || version == "HTTP/1.0");
}

bool HeaderLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    // The name must be a token, so a space before the colon, as in "Host : a", or at the start of
    // a folded line is refused.
    if (colon == std::string_view::npos || !Token(line.substr(0, colon))) return false;
    return std::ranges::all_of(line.substr(colon + 1), [](char c) {
        // Unsigned, so that bytes from 0x80 up pass instead of comparing as negative.
        const auto byte = static_cast<unsigned char>(c);
        return byte == '\t' || (byte >= 0x20 && byte != 0x7f);
    });
}

}  // namespace

bool WellFormedHead(std::string_view head) {
    bool first = true;
    while (!head.empty()) {
        const std::size_t end = head.find("\r\n");
        if (end == std::string_view::npos) return false;
        const std::string_view line = head.substr(0, end);
        head.remove_prefix(end + 2);
        // The empty line must come after a request line and have nothing behind it.
        if (line.empty()) return !first && head.empty();
        if (first ? !RequestLine(line) : !HeaderLine(line)) return false;
        first = false;
    }
    return false;
}
