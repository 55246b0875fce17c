/*
 * Hands each connection to a worker thread, or runs it on the calling thread when the cap is
 * reached. Workers share the queue, the busy count and the ending flag under one mutex, which is
 * released while a connection is served.
 */
#include "server/connection_queue.h"

#include <algorithm>
#include <utility>

namespace {

thread_local bool t_refused = false;

}  // namespace

bool RefusedConnection() {
    return t_refused;
}

ConnectionQueue::ConnectionQueue(int cap) : cap_(std::max(1, cap)) {}

ConnectionQueue::~ConnectionQueue() {
    shutdown();
}

void ConnectionQueue::enqueue(std::function<void()> connection) {
    std::unique_lock lock(mutex_);
    // With a cap of 4, two busy and one waiting make 3 taken: one more is queued, and a thread is
    // added if there are only 3.
    const int taken = busy_ + static_cast<int>(waiting_.size());
    if (taken >= cap_) {
        lock.unlock();
        t_refused = true;
        connection();
        t_refused = false;
        return;
    }
    waiting_.push_back(std::move(connection));
    // A thread for it when every thread there is has a connection of its own.
    if (static_cast<int>(threads_.size()) <= taken) threads_.emplace_back([this] { Work(); });
    wake_.notify_one();
}

void ConnectionQueue::shutdown() {
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        // Swapped out, the threads are joined once, even when the destructor calls shutdown again.
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void ConnectionQueue::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        // Reached with an empty queue only when ending, so waiting connections are served first.
        if (waiting_.empty()) return;
        std::function<void()> connection = std::move(waiting_.front());
        waiting_.pop_front();
        ++busy_;
        lock.unlock();
        connection();
        lock.lock();
        --busy_;
    }
}
