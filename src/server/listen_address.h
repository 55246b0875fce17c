#pragma once

#include <QString>

#include <optional>
#include <string>

// Where the server listens: a numeric address and a port; port 0 asks the
// system for a free one.
struct ListenAddress {
    std::string host = "127.0.0.1";
    int port = 8080;

    friend bool operator==(const ListenAddress&, const ListenAddress&) = default;
};

// "[ADDRESS:]PORT": "8080", "127.0.0.1:8080", "0.0.0.0:8080", "[::1]:8080".
// Without an address only this computer can connect. None for anything
// else, a port outside 0 ... 65535 included.
std::optional<ListenAddress> ParseListenAddress(const QString& text);

// "http://127.0.0.1:8080/", "http://[::1]:8080/"
QString AddressUrl(const ListenAddress& address);
