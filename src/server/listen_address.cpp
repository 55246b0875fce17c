/*
 * Turns the text of a listening address into a host and port, and back into a URL. Only numeric
 * addresses pass, so no name is ever looked up.
 */
#include "server/listen_address.h"

#include <algorithm>

#include <arpa/inet.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPortMax = 65535;

std::optional<int> PortOf(const QString& text) {
    // Digits alone: toInt would take a sign or spaces too.
    if (text.isEmpty() || text.size() > 5 ||
        !std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // At most five digits, so no more than 99999: toInt cannot overflow, and only the upper limit
    // is left to check.
    const int port = text.toInt();
    if (port > kPortMax) return std::nullopt;
    return port;
}

bool IsAddress(int family, const QString& host) {
    // What numeric addresses are written with, and so no NUL to cut the text short.
    const bool plain = std::ranges::all_of(host, [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') ||
               c == u'.' || c == u':';
    });
    // Room for the 16 bytes of IPv6, which also holds the 4 of IPv4.
    unsigned char bytes[sizeof(in6_addr)];
    return plain && inet_pton(family, host.toLatin1().constData(), bytes) == 1;
}

}  // namespace

std::optional<ListenAddress> ParseListenAddress(const QString& text) {
    // The last colon parts "[::1]:8080" into "[::1]" and 8080. A bare "::1" becomes host ":" and
    // port 1, and fails as an IPv4 address.
    const qsizetype colon = text.lastIndexOf(u':');
    ListenAddress address;
    const std::optional<int> port = PortOf(colon < 0 ? text : text.mid(colon + 1));
    if (!port) return std::nullopt;
    address.port = *port;
    // A port alone keeps the struct's default host.
    if (colon < 0) return address;
    QString host = text.left(colon);
    if (host.startsWith(u'[') && host.endsWith(u']')) {
        host = host.mid(1, host.size() - 2);
        if (!IsAddress(AF_INET6, host)) return std::nullopt;
    } else if (!IsAddress(AF_INET, host)) {
        return std::nullopt;
    }
    address.host = host.toStdString();
    return address;
}

QString AddressUrl(const ListenAddress& address) {
    const QString host = QString::fromStdString(address.host);
    return u"http://%1:%2/"_s.arg(host.contains(u':') ? u'[' + host + u']' : host)
        .arg(address.port);
}
