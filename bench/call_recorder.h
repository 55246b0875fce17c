#pragma once

#include <QString>

#include <cstdio>
#include <deque>
#include <functional>
#include <vector>

#include "recorded_calls.h"

class QPaintDevice;
class QPainter;

// Records what pages draw as the calls a paint engine receives (see
// recorded_calls.h), on a device with the metrics of the program's PDF:
// A4 at 1200 dots to the inch. Lines, rectangles and texts only; anything
// else stops the program, since no floor could make it again.
class CallRecorder {
  public:
    using Paint = std::function<void(QPainter&, const QPaintDevice&)>;
    void AddPage(const Paint& paint);

    // Valid while the recorder lives and records nothing more.
    RecordedPages Pages() const { return {pens_, fonts_, calls_, starts_}; }

    // The pages as C++ definitions: a RecordedPages named `name`.
    void WriteCpp(std::FILE* out, const char* name) const;

    // For the engine.
    int PenIndex(const RecordedPen& pen);
    int FontIndex(const RecordedFont& font, const QString& family);
    void Add(const RecordedCall& call) { calls_.push_back(call); }
    // A text drawn on from where the last call's text ended, as one call of
    // drawText in two scripts reaches the engine in two parts, or a new one.
    void AddText(const RecordedCall& call, const QString& text, double width);

  private:
    std::vector<RecordedPen> pens_;
    std::vector<RecordedFont> fonts_;
    std::vector<RecordedCall> calls_;
    std::vector<int> starts_{0};
    // Where the views of the calls point; a deque keeps them in place.
    std::deque<QString> strings_;
    double textEnd_ = 0;
};
