/*
 * Talks HTTP/1.1 to a loopback port over a plain blocking socket. Send pushes the request's bytes
 * out; Read takes one answer off the front of buffer_, which More fills a chunk at a time, so
 * bytes past that answer wait there for the next Read. The deadline is fixed once, at
 * construction, and waiting for bytes draws on what is left of it: a slow first answer leaves less
 * time for the second. A failed connect leaves socket_ at -1, which the other methods report as
 * failure.
 */
#include "server/http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

HttpConnection::HttpConnection(int port, std::chrono::seconds patience, int receiveBuffer)
    : deadline_(std::chrono::steady_clock::now() + patience) {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Set before connecting, since TCP settles its window scaling in the handshake.
    if (receiveBuffer > 0)
        setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket_ >= 0 &&
        ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket_);
        socket_ = -1;
    }
}

HttpConnection::~HttpConnection() {
    if (socket_ >= 0) ::close(socket_);
}

bool HttpConnection::AwaitBytes() {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline_ - std::chrono::steady_clock::now())
                          .count();
    pollfd fd{socket_, POLLIN, 0};
    return socket_ >= 0 && left > 0 && ::poll(&fd, 1, static_cast<int>(left)) > 0;
}

bool HttpConnection::Send(const QByteArray& bytes) {
    qsizetype sent = 0;
    while (socket_ >= 0 && sent < bytes.size()) {
        // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
        // SIGPIPE, which would end the test program.
        const ssize_t n = ::send(socket_, bytes.constData() + sent,
                                 static_cast<std::size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += n;
    }
    return socket_ >= 0;
}

bool HttpConnection::More() {
    if (socket_ < 0) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline_ - std::chrono::steady_clock::now())
                          .count();
    pollfd fd{socket_, POLLIN, 0};
    if (left <= 0 || ::poll(&fd, 1, static_cast<int>(left)) <= 0) return false;
    char chunk[16384];
    const ssize_t n = ::recv(socket_, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer_.append(chunk, n);
    return true;
}

HttpAnswer HttpConnection::Read(bool head) {
    HttpAnswer answer;
    qsizetype end = -1;
    while ((end = buffer_.indexOf("\r\n\r\n")) < 0)
        if (!More()) return answer;
    // Splitting at the newline leaves a carriage return on the lines, which the trims below
    // remove; "HTTP/1.1 200 OK" then gives 200.
    const QList<QByteArray> lines = buffer_.left(end).split('\n');
    buffer_.remove(0, end + 4);
    const QList<QByteArray> status = lines.front().trimmed().split(' ');
    answer.status = status.size() > 1 ? status[1].toInt() : -1;
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const qsizetype colon = lines[k].indexOf(':');
        if (colon > 0)
            answer.headers.emplace(Lower(lines[k].left(colon).trimmed().toStdString()),
                                   lines[k].mid(colon + 1).trimmed().toStdString());
    }
    const std::string length = answer.Header("content-length");
    // An answer to HEAD may give the length of a body that is not sent; waiting for it would use
    // up the patience.
    const qsizetype size = head || answer.status == 204 || answer.status == 304 || length.empty()
                               ? 0
                               : std::stoll(length);
    // A body cut short is returned as far as it came, with the status kept.
    while (buffer_.size() < size)
        if (!More()) break;
    answer.body = buffer_.left(size);
    buffer_.remove(0, answer.body.size());
    return answer;
}

bool HttpConnection::ClosedByServer() {
    while (More()) {
    }
    if (socket_ < 0) return false;
    // More fails alike at the end and at the deadline. After the end the socket stays readable and
    // recv gives 0 at once; after a mere timeout poll finds nothing.
    pollfd fd{socket_, POLLIN, 0};
    char byte;
    return ::poll(&fd, 1, 0) > 0 && ::recv(socket_, &byte, 1, MSG_DONTWAIT) <= 0;
}

HttpAnswer Fetch(int port, const std::string& target, const std::string& method,
                 const std::string& headers) {
    HttpConnection connection(port);
    const std::string request = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                headers + "Connection: close\r\n\r\n";
    if (!connection.Send(QByteArray::fromStdString(request))) return {};
    return connection.Read(method == "HEAD");
}
