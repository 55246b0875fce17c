/*
 * Keeps answers in a list ordered by last use, with a map from tag to list position, both changed
 * only under the mutex.
 */
#include "server/answer_cache.h"

#include <utility>

std::shared_ptr<const AnswerCache::Answer> AnswerCache::Find(const std::string& tag) {
    const std::lock_guard lock(mutex_);
    const auto found = byTag_.find(tag);
    if (found == byTag_.end()) return nullptr;
    // Splicing relinks the node without copying, so the iterator in byTag_ stays valid.
    recent_.splice(recent_.begin(), recent_, found->second);
    return found->second->answer;
}

void AnswerCache::Keep(const std::string& tag, std::shared_ptr<const Answer> answer) {
    const std::size_t size = answer->body.size() + tag.size();
    // With room for 8000 bytes, 1000 are kept and 1001 are not; so the loop below never drops the
    // entry just added.
    if (size > capacity_ / 8) return;
    const std::lock_guard lock(mutex_);
    if (byTag_.contains(tag)) return;  // made twice at once: one is enough
    recent_.push_front({tag, std::move(answer)});
    byTag_.emplace(tag, recent_.begin());
    bytes_ += size;
    while (bytes_ > capacity_) {
        const Entry& oldest = recent_.back();
        bytes_ -= oldest.answer->body.size() + oldest.tag.size();
        // The tag belongs to the list entry, so the map lets go of it first.
        byTag_.erase(oldest.tag);
        recent_.pop_back();
    }
}
