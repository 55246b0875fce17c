#pragma once

// Where a set's answers go: beside each card, as on the single sheet, or on
// key pages after the last sheet, the card pages keeping only the headers;
// the key gives either the answers or the worked solutions.
enum class AnswerPlacement { Beside, Separate, Solutions };
