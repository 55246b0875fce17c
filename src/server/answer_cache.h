#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

// Answers made lately, by their tag, up to a number of bytes: the same query
// asked again (a class opening one link, a page turned back to) is answered
// without rendering, the oldest answer making room for a new one.
class AnswerCache {
  public:
    struct Answer {
        std::string body;
        std::string type;
        std::string disposition;  // empty: none
    };

    explicit AnswerCache(std::size_t bytes) : capacity_(bytes) {}

    // The answer kept under the tag, if any; any thread.
    std::shared_ptr<const Answer> Find(const std::string& tag);
    // Keeps it, unless it would take more than an eighth of the room.
    void Keep(const std::string& tag, std::shared_ptr<const Answer> answer);

  private:
    struct Entry {
        std::string tag;
        std::shared_ptr<const Answer> answer;
    };
    const std::size_t capacity_;
    std::mutex mutex_;
    std::list<Entry> recent_;  // the latest used first
    std::unordered_map<std::string, std::list<Entry>::iterator> byTag_;
    std::size_t bytes_ = 0;
};
