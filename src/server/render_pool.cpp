/*
 * Hands jobs from calling threads to a fixed set of workers and blocks each caller until its job
 * ends or its wait times out; a full pool turns the caller away at once. Run queues a Job and
 * calls the worker at the back of resting_. Work takes jobs from the front of waiting_, runs them
 * unlocked and reports through the Job. One mutex guards the queue, the resting list, the flags
 * and the Job states.
 */
#include "server/render_pool.h"

#include <algorithm>
#include <exception>

#include "sheet/kept_shapes.h"

struct RenderPool::Job {
    const std::function<void()>* run;
    bool started = false;
    bool done = false;
    std::exception_ptr failure;  // what the job threw, for its caller
    std::condition_variable finished;
};

RenderPool::RenderPool(int threads, int queue, const std::function<void()>& warm) : queue_(queue) {
    const int count = std::max(1, threads);
    for (int k = 0; k < count; ++k) workers_.push_back(std::make_unique<Worker>());
    for (const std::unique_ptr<Worker>& worker : workers_)
        worker->thread = std::thread([this, &me = *worker, &warm] {
            // Ends with the thread, before the pool and the application do.
            const KeptShapes kept;
            // warm is held by reference, which works because the constructor does not return
            // before the threads have run it.
            if (warm) warm();
            Work(me);
        });
    // Ready once every thread rests: the first job too goes to the last of them.
    std::unique_lock lock(mutex_);
    rested_.wait(lock, [&] { return resting_.size() == workers_.size(); });
}

RenderPool::~RenderPool() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        for (const std::unique_ptr<Worker>& worker : workers_) worker->wake.notify_one();
    }
    for (const std::unique_ptr<Worker>& worker : workers_) worker->thread.join();
}

RenderPool::Outcome RenderPool::Run(const std::function<void()>& job, Clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    const int threads = static_cast<int>(workers_.size());
    // With 2 threads and a queue of 1, a fourth job is turned away while three are running or
    // waiting.
    if (running_ + static_cast<int>(waiting_.size()) >= threads + queue_) return Outcome::Busy;
    const auto taken = std::make_shared<Job>();
    taken->run = &job;
    waiting_.push_back(taken);
    if (!resting_.empty()) {
        Worker* next = resting_.back();
        resting_.pop_back();
        next->called = true;
        next->wake.notify_one();
    }
    if (!taken->finished.wait_until(lock, deadline, [&] { return taken->started; })) {
        // Not started, so the job is still queued; it must leave before the return, since it
        // points to the caller's function.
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

void RenderPool::Work(Worker& me) {
    std::unique_lock lock(mutex_);
    for (;;) {
        // A called worker may find nothing here, when the job timed out or a busy worker took it
        // first; it then rests again.
        if (waiting_.empty()) {
            if (ending_) return;
            resting_.push_back(&me);
            rested_.notify_all();
            me.wake.wait(lock, [&] { return me.called || ending_; });
            // Woken by the end alone, it is still in the list; Run has already taken out a called
            // one.
            if (!me.called) std::erase(resting_, &me);
            me.called = false;
            continue;
        }
        const std::shared_ptr<Job> job = waiting_.front();
        waiting_.pop_front();
        ++running_;
        job->started = true;
        job->finished.notify_all();  // started: its caller no longer times out
        lock.unlock();
        std::exception_ptr failure;
        try {
            (*job->run)();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        --running_;
        job->failure = failure;
        job->done = true;
        job->finished.notify_all();
    }
}
