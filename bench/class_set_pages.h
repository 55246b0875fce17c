#pragma once

#include "recorded_calls.h"

// The drawing calls of the pages that `quadcards --pdf F --sheets 100`
// writes under the C locale, recorded from the program by the build (see
// class_set_calls.cpp).
extern const RecordedPages kClassSetPages;
