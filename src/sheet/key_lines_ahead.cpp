#include "sheet/key_lines_ahead.h"

#include <QTextLayout>

#include <algorithm>

#include "sheet/card_sheet.h"
#include "sheet/shaped_line.h"

KeyLinesAhead::KeyLinesAhead(const std::vector<KeyPage>& pages, int first, int last,
                             const QSet<QString>& kept)
    : pages_(pages),
      kept_(kept),
      last_(std::min(last, static_cast<int>(pages.size()) - 1)),
      next_(std::max(0, first)),
      thread_([this, from = next_] { Shape(from); }) {}

KeyLinesAhead::~KeyLinesAhead() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::optional<KeyLinesAhead::Page> KeyLinesAhead::Take(int index) {
    std::unique_lock lock(mutex_);
    if (index != next_ || index > last_) return std::nullopt;
    changed_.wait(lock, [&] { return !ready_.empty(); });
    Page page = std::move(ready_.front());
    ready_.pop_front();
    ++next_;
    const bool low = ready_.size() == kPagesLow;
    lock.unlock();
    if (low) changed_.notify_all();
    return page;
}

void KeyLinesAhead::Shape(int first) {
    std::unique_lock lock(mutex_, std::defer_lock);
    {
        // A font of this thread's own: one shared with the drawing thread
        // would have its engines swapped between the two threads' at every use.
        const QFont font = SheetFont();
        for (int index = first; index <= last_; ++index) {
            Page page;
            for (const PlacedText& text : TextsOf(pages_[static_cast<std::size_t>(index)]))
                page.push_back(kept_.contains(text.text) ? nullptr : ShapedLine(text.text, font));
            lock.lock();
            if (ready_.size() >= kPagesAhead)
                changed_.wait(lock, [&] { return ending_ || ready_.size() <= kPagesLow; });
            if (ending_) break;
            ready_.push_back(std::move(page));
            lock.unlock();
            changed_.notify_all();
        }
    }
    // The shapes not drawn go with this thread's fonts, before they do.
    if (!lock.owns_lock()) lock.lock();
    changed_.wait(lock, [&] { return ending_; });
    ready_.clear();
}
