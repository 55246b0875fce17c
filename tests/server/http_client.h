#pragma once

// A client of the server under test on loopback, as raw as a test needs:
// the request's bytes are sent as given, and the answer is read as it comes.

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <map>
#include <optional>
#include <string>

// One answer read off a connection.
struct HttpAnswer {
    int status = 0;  // 0: none came (the server closed the connection first)
    std::multimap<std::string, std::string> headers;  // names in lower case
    QByteArray body;

    std::string Header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
    QString Text() const { return QString::fromUtf8(body).trimmed(); }
};

// A connection to 127.0.0.1:port; every wait on it ends after `patience`,
// so that a test never hangs on a server that does not answer.
class HttpConnection {
  public:
    // A receive buffer of receiveBuffer bytes, when given, makes the
    // server's writes wait for the reader.
    explicit HttpConnection(int port, std::chrono::seconds patience = std::chrono::seconds(30),
                            int receiveBuffer = 0);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    bool Connected() const { return socket_ >= 0; }
    // False when the bytes could not all be sent.
    bool Send(const QByteArray& bytes);
    // The next answer: its head, and a body of its Content-Length (none for
    // HEAD, 204 and 304). Status 0 when the connection closed before it.
    HttpAnswer Read(bool head = false);
    // Whether the server closed the connection (a read gives its end)
    // within the patience.
    bool ClosedByServer();
    // Waits until the server has sent something, reading none of it.
    bool AwaitBytes();

  private:
    // At least one more byte into the buffer; false at the end or the patience.
    bool More();

    int socket_ = -1;
    std::chrono::steady_clock::time_point deadline_;
    QByteArray buffer_;
};

// GET (or another method) of the target on a connection of its own, closed after.
HttpAnswer Fetch(int port, const std::string& target, const std::string& method = "GET",
                 const std::string& headers = {});
