/*
 * Reads and writes one client's socket through poll, with a deadline on each wait. AwaitRequest
 * waits for a first byte, BeginRequest then sets the byte allowance and deadlines, read hands out
 * the head and write sends the answer. All reading goes through Fill and one buffer, and bytes
 * beyond the current head stay there for the next request. A failed read or write sets broken_,
 * which nothing clears, so the connection cannot be used again.
 */
#include "server/connection_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

using Clock = ConnectionStream::Clock;

int MillisecondsUntil(Clock::time_point deadline) {
    // Rounded up: 0.4 ms left waits 1 ms, where 0 would make poll return at once. A deadline
    // already past gives 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60 * 60 * 1000));
}

void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

}  // namespace

ConnectionStream::ConnectionStream(int socket, const StopSignal& stop, Clock::duration grace)
    : socket_(socket), stop_(stop), grace_(grace) {}

Clock::time_point ConnectionStream::Cut(Clock::time_point deadline) const {
    // With a stop raised at second 10 and a grace of 5, a deadline at 30 becomes 15, while one at
    // 12 stays 12.
    return stop_.Raised() ? std::min(deadline, stop_.RaisedAt() + grace_) : deadline;
}

bool ConnectionStream::Await(short events, Clock::time_point deadline, bool stopEnds) {
    for (;;) {
        const bool watchStop = !stop_.Raised();
        pollfd fds[2] = {{socket_, events, 0}, {stop_.Descriptor(), POLLIN, 0}};
        // Once stopped, a wait the stop ends looks only at what is there already.
        const int wait = !watchStop && stopEnds ? 0 : MillisecondsUntil(Cut(deadline));
        const int ready = poll(fds, watchStop ? 2 : 1, wait);
        // A signal interrupted the wait: the next round works out the time left afresh.
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        // Errors and hang-ups count as ready too; the recv or send that follows finds out which it
        // was.
        if (fds[0].revents != 0) return true;
        // Only the stop: look again with the deadline it cuts.
    }
}

bool ConnectionStream::Fill(Clock::time_point deadline, bool stopEnds) {
    while (begin_ == end_) {
        if (broken_ || !Await(POLLIN, deadline, stopEnds)) return false;
        const ssize_t got = recv(socket_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
        if (got > 0) {
            begin_ = 0;
            end_ = static_cast<std::size_t>(got);
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            return false;
        }
    }
    return true;
}

bool ConnectionStream::AwaitRequest(Clock::time_point until) {
    // The next request may have come with the last.
    return Fill(until, true);
}

void ConnectionStream::BeginRequest(std::size_t bytes, Clock::time_point headDeadline,
                                    Clock::time_point answerDeadline) {
    headLeft_ = bytes;
    head_.clear();
    headDeadline_ = headDeadline;
    answerDeadline_ = answerDeadline;
}

bool ConnectionStream::is_readable() const {
    // Tells only of bytes already in the buffer and never looks at the socket.
    return headLeft_ > 0 && begin_ < end_;
}

bool ConnectionStream::is_writable() const {
    return !broken_;
}

ssize_t ConnectionStream::read(char* ptr, std::size_t size) {
    // A used-up allowance fails the read without setting broken_, so an answer can still be
    // written.
    if (headLeft_ == 0 || broken_) return -1;
    if (!Fill(headDeadline_, false)) {
        broken_ = true;
        return -1;
    }
    // With 100 bytes asked for, 60 in the buffer and 40 left of the allowance, 40 are handed out.
    const std::size_t n = std::min({size, end_ - begin_, headLeft_});
    std::memcpy(ptr, buffer_.data() + begin_, n);
    head_.append(buffer_.data() + begin_, n);
    begin_ += n;
    headLeft_ -= n;
    return static_cast<ssize_t>(n);
}

ssize_t ConnectionStream::write(const char* ptr, std::size_t size) {
    std::size_t sent = 0;
    while (sent < size && !broken_) {
        // Sends first and waits only when the socket takes nothing. MSG_NOSIGNAL turns a closed
        // connection into an error instead of a SIGPIPE that could end the process.
        const ssize_t n = send(socket_, ptr + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            broken_ = true;
        } else if (!Await(POLLOUT, answerDeadline_, false)) {
            broken_ = true;
        }
    }
    // All or nothing: a partly sent answer counts as failed.
    return broken_ ? -1 : static_cast<ssize_t>(size);
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        AddressOf(address, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        AddressOf(address, ip, port);
}
