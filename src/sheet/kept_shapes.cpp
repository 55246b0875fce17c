#include "sheet/kept_shapes.h"

#include <algorithm>

namespace {

thread_local KeptShapes* kept = nullptr;

// Kept from set to set, every text of the default ranges (about 900: the
// equations' two parts and the answers) stays: about 1.5 MB a font.
constexpr std::size_t kKeptRecentShapes = 1024;

}  // namespace

KeptShapes::KeptShapes() : outer_(kept) {
    kept = this;
}

KeptShapes::~KeptShapes() {
    kept = outer_;
}

const TextShapes* KeptShapes::Of(const QFont& font) {
    if (!kept) return nullptr;
    std::vector<std::unique_ptr<TextShapes>>& shapes = kept->shapes_;
    const auto same = std::ranges::find_if(
        shapes, [&](const std::unique_ptr<TextShapes>& of) { return of->Font() == font; });
    if (same != shapes.end()) return same->get();
    return shapes.emplace_back(std::make_unique<TextShapes>(font, kKeptRecentShapes)).get();
}
