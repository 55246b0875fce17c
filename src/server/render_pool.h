#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The threads that render: at most one job a thread at once, and a short
// queue beyond them. Rendering stays on these few threads, so the fonts'
// caches, which Qt keeps for each thread that draws text, stay few too
// however many connections are open; each thread keeps its texts' shapes
// from one job to the next (KeptShapes). The thread that rested last takes
// the next job: its caches are the warmest.
class RenderPool {
  public:
    // threads at least 1; queue may be 0 (no job waits). Each thread runs
    // `warm` first, if given, and the pool is ready once all have.
    RenderPool(int threads, int queue, const std::function<void()>& warm = {});
    // Finishes the jobs taken, then ends the threads.
    ~RenderPool();
    RenderPool(const RenderPool&) = delete;
    RenderPool& operator=(const RenderPool&) = delete;

    enum class Outcome {
        Done,      // the job ran
        Busy,      // every thread was busy and the queue full: the job never ran
        TimedOut,  // the deadline came while the job waited for a thread: it never ran
    };
    using Clock = std::chrono::steady_clock;
    // Runs the job on one of the threads and waits for it; what it throws
    // comes out here.
    Outcome Run(const std::function<void()>& job, Clock::time_point deadline);

    // How many jobs wait for a thread now.
    int Waiting() const;

  private:
    struct Job;
    struct Worker {
        std::condition_variable wake;
        bool called = false;
        std::thread thread;
    };
    void Work(Worker& me);

    const int queue_;
    mutable std::mutex mutex_;
    std::condition_variable rested_;  // a thread began to rest
    std::deque<std::shared_ptr<Job>> waiting_;
    std::vector<Worker*> resting_;  // the last to rest at the back
    int running_ = 0;
    bool ending_ = false;
    std::vector<std::unique_ptr<Worker>> workers_;
};
