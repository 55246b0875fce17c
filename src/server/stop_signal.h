#pragma once

#include <atomic>
#include <chrono>

// The server's stop, as the threads waiting on sockets see it: a file
// descriptor that becomes readable for poll, and when it came.
class StopSignal {
  public:
    using Clock = std::chrono::steady_clock;

    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    // Any thread, more than once too; only the first counts.
    void Raise();
    bool Raised() const { return raised_.load(); }
    // Readable once raised, and from then on.
    int Descriptor() const { return descriptor_; }
    // When it was raised; read only once Raised().
    Clock::time_point RaisedAt() const { return Clock::time_point(Clock::duration(at_.load())); }

  private:
    int descriptor_;
    std::atomic<bool> raised_{false};
    std::atomic<Clock::rep> at_{0};
};
