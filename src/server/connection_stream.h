#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "server/stop_signal.h"

// One client's connection as the HTTP library reads and writes it, with the
// server's bounds on what a client may make it wait for: a request head of
// at most so many bytes within its deadline, no request body, an answer
// taken within its deadline. Once the server stops, every deadline is cut
// to the grace it gives what is in flight.
class ConnectionStream final : public httplib::Stream {
  public:
    using Clock = std::chrono::steady_clock;

    ConnectionStream(int socket, const StopSignal& stop, Clock::duration grace);

    // Waits for the first byte of the next request: false when the
    // connection closed, nothing came before `until`, or the server stopped.
    bool AwaitRequest(Clock::time_point until);
    // The request starting: its head may take `bytes` and must be in by
    // `headDeadline`; its answer must be taken by `answerDeadline`.
    void BeginRequest(std::size_t bytes, Clock::time_point headDeadline,
                      Clock::time_point answerDeadline);
    // The head is read: nothing more is read for this request.
    void EndHead() { headLeft_ = 0; }
    // The bytes of the request's head read so far.
    std::string_view Head() const { return head_; }
    // A read or write failed or ran out of time: the connection is done.
    bool Broken() const { return broken_; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, std::size_t size) override;
    ssize_t write(const char* ptr, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

  private:
    // Waits until the socket is ready for `events` or the deadline (cut once
    // the server stops) has passed; false then.
    bool Await(short events, Clock::time_point deadline, bool stopEnds);
    // Reads what the client sent into the buffer when it is empty: false when
    // nothing came in time or the connection closed.
    bool Fill(Clock::time_point deadline, bool stopEnds);
    Clock::time_point Cut(Clock::time_point deadline) const;

    int socket_;
    const StopSignal& stop_;
    Clock::duration grace_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::size_t headLeft_ = 0;
    std::string head_;
    Clock::time_point headDeadline_{};
    Clock::time_point answerDeadline_{};
    bool broken_ = false;
};
