#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The threads that serve connections, one connection a thread, made as
// connections come and never more than the cap. A connection beyond the cap
// is handed over at once on the accepting thread with RefusedConnection()
// true, to be answered "busy" and closed without waiting for anything.
class ConnectionQueue final : public httplib::TaskQueue {
  public:
    explicit ConnectionQueue(int cap);
    ~ConnectionQueue() override;

    void enqueue(std::function<void()> connection) override;
    // Serves the connections taken, then ends the threads.
    void shutdown() override;

  private:
    void Work();

    const int cap_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> waiting_;
    int busy_ = 0;
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

// Whether the connection being handed over now is one beyond the cap.
bool RefusedConnection();
