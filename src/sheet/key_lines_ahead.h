#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "sheet/key_layout.h"

class QTextLayout;

// The texts of a run of key pages shaped on a thread of their own, a few
// pages ahead of the page being drawn: shaping the lines of worked solutions
// is much of what drawing their pages costs, and the PDF engine, which draws
// page after page on one thread, need not wait for it.
//
// The shapes hold that thread's fonts: it ends with this object, so a
// document drawn from them must be finished before (the PDF engine keeps the
// font it first drew with until then).
class KeyLinesAhead {
  public:
    // A page's texts in the order of TextsOf, each shaped.
    using Page = std::vector<std::shared_ptr<const QTextLayout>>;

    // pages[first … last], taken in that order. The pages must outlive this object.
    KeyLinesAhead(const std::vector<KeyPage>& pages, int first, int last);
    ~KeyLinesAhead();
    KeyLinesAhead(const KeyLinesAhead&) = delete;
    KeyLinesAhead& operator=(const KeyLinesAhead&) = delete;

    // Page `index`'s shapes once made; none unless it is the next page of the run.
    std::optional<Page> Take(int index);

  private:
    // A page of worked solutions shapes in about half the time it takes to
    // draw, and its shapes take some 250 kilobytes. The thread is woken when
    // the pages ahead run low, not at every page taken.
    static constexpr std::size_t kPagesAhead = 3;
    static constexpr std::size_t kPagesLow = 1;
    // Most lines stand in a key once or twice, far apart; of those that come
    // again, as many as this are kept shaped, those wanted soonest (some six
    // kilobytes each).
    static constexpr std::size_t kKeptLines = 500;

    void Shape(int first);

    const std::vector<KeyPage>& pages_;
    int last_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int next_;                // the page at the front of ready_
    std::deque<Page> ready_;  // in order from next_
    bool ending_ = false;
    std::thread thread_;  // last: it starts once the rest is set
};
