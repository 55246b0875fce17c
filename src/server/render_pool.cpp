#include "server/render_pool.h"

#include <algorithm>
#include <exception>

struct RenderPool::Job {
    const std::function<void()>* run;
    bool done = false;
    std::exception_ptr failure;  // what the job threw, for its caller
    std::condition_variable finished;
};

RenderPool::RenderPool(int threads, int queue) : threads_(std::max(1, threads)), queue_(queue) {
    workers_.reserve(static_cast<std::size_t>(threads_));
    for (int k = 0; k < threads_; ++k) workers_.emplace_back([this] { Work(); });
}

RenderPool::~RenderPool() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

RenderPool::Outcome RenderPool::Run(const std::function<void()>& job, Clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    if (running_ + static_cast<int>(waiting_.size()) >= threads_ + queue_) return Outcome::Busy;
    const auto taken = std::make_shared<Job>();
    taken->run = &job;
    waiting_.push_back(taken);
    wake_.notify_one();
    const auto started = [&] { return std::ranges::find(waiting_, taken) == waiting_.end(); };
    if (!taken->finished.wait_until(lock, deadline, started)) {
        waiting_.erase(std::ranges::find(waiting_, taken));
        return Outcome::TimedOut;
    }
    taken->finished.wait(lock, [&] { return taken->done; });
    if (taken->failure) std::rethrow_exception(taken->failure);
    return Outcome::Done;
}

int RenderPool::Waiting() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(waiting_.size());
}

void RenderPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // ending, and nothing left to do
        const std::shared_ptr<Job> job = waiting_.front();
        waiting_.pop_front();
        ++running_;
        job->finished.notify_all();  // started: its caller no longer times out
        lock.unlock();
        std::exception_ptr failure;
        try {
            (*job->run)();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        job->failure = failure;
        --running_;
        job->done = true;
        job->finished.notify_all();
    }
}
