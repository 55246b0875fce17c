#include "sheet/key_lines_ahead.h"

#include <QHash>
#include <QTextLayout>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <queue>
#include <unordered_map>

#include "sheet/card_sheet.h"
#include "sheet/shaped_line.h"

namespace {

constexpr std::uint32_t kNever = std::numeric_limits<std::uint32_t>::max();

// The texts of the pages in the order they are drawn, each with the place
// its text comes next at (kNever: not again), and how many each page holds.
struct Occurrences {
    std::vector<const QString*> texts;
    std::vector<std::uint32_t> next;
    std::vector<std::size_t> perPage;
};

Occurrences OccurrencesOf(const std::vector<KeyPage>& pages, int first, int last) {
    Occurrences run;
    for (int index = first; index <= last; ++index) {
        const std::vector<const PlacedText*> texts =
            PlacedTextsOf(pages[static_cast<std::size_t>(index)]);
        for (const PlacedText* text : texts) run.texts.push_back(&text->text);
        run.perPage.push_back(texts.size());
    }
    run.next.assign(run.texts.size(), kNever);
    QHash<QString, std::uint32_t> later;
    for (std::size_t k = run.texts.size(); k-- > 0;) {
        const auto it = later.constFind(*run.texts[k]);
        if (it != later.cend()) run.next[k] = *it;
        later.insert(*run.texts[k], static_cast<std::uint32_t>(k));
    }
    return run;
}

// The shapes of texts wanted again, at most `most` of them: when one more
// is wanted, the one wanted farthest ahead goes (the fewest shapings a cache
// of that size can have, the future being known).
class KeptShapesByNextUse {
  public:
    explicit KeptShapesByNextUse(std::size_t most) : most_(most) {}

    // The text's shape, kept if it is wanted again at `next`.
    std::shared_ptr<const QTextLayout> Of(const QString& text, std::uint32_t next,
                                          const QFont& font) {
        std::shared_ptr<const QTextLayout> shape;
        if (const auto it = kept_.find(text); it != kept_.end()) {
            shape = it->second.shape;
            if (next == kNever) {
                kept_.erase(it);
                return shape;
            }
            it->second.next = next;
        } else {
            shape = ShapedLine(text, font);
            if (next == kNever) return shape;
            kept_.emplace(text, Kept{next, shape});
        }
        farthest_.emplace(next, &text);
        while (kept_.size() > most_) {
            const auto [at, of] = farthest_.top();
            farthest_.pop();
            // Passed over where the text is wanted sooner since.
            if (const auto it = kept_.find(*of); it != kept_.end() && it->second.next == at)
                kept_.erase(it);
        }
        return shape;
    }

  private:
    struct Kept {
        std::uint32_t next;
        std::shared_ptr<const QTextLayout> shape;
    };
    std::size_t most_;
    std::unordered_map<QString, Kept> kept_;
    std::priority_queue<std::pair<std::uint32_t, const QString*>> farthest_;
};

}  // namespace

KeyLinesAhead::KeyLinesAhead(const std::vector<KeyPage>& pages, int first, int last)
    : pages_(pages),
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
        const Occurrences run = OccurrencesOf(pages_, first, last_);
        KeptShapesByNextUse kept(kKeptLines);
        std::size_t k = 0;
        for (const std::size_t count : run.perPage) {
            Page page;
            for (const std::size_t end = k + count; k < end; ++k)
                page.push_back(kept.Of(*run.texts[k], run.next[k], font));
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
