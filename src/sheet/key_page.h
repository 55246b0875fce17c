#pragma once

#include <QSize>

#include <vector>

#include "sheet/class_set.h"
#include "sheet/key_layout.h"

class QFontMetrics;

// The key pages of a set laid out as they print: the answers or the worked
// solutions after the card pages; none when the answers stand beside the cards.
std::vector<KeyPage> KeyPagesOf(const ClassSet& set, QSize page, const QFontMetrics& metrics);
