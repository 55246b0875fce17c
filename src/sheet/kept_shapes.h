#pragma once

#include <QFont>

#include <memory>
#include <vector>

#include "sheet/text_shapes.h"

// While one lives on a thread, the pages drawn on that thread shape their
// texts into it and keep them from one set to the next: a thread that draws
// set after set (the web edition's) shapes a text once, not once a set. It
// must end on its thread, before the application does, since its shapes
// hold the thread's fonts.
class KeptShapes {
  public:
    KeptShapes();
    ~KeptShapes();
    KeptShapes(const KeptShapes&) = delete;
    KeptShapes& operator=(const KeptShapes&) = delete;

    // The shapes of the font kept on this thread, made at the first asking;
    // none where no KeptShapes lives on it.
    static const TextShapes* Of(const QFont& font);

  private:
    std::vector<std::unique_ptr<TextShapes>> shapes_;  // a font each: a page has few
    KeptShapes* outer_;
};
