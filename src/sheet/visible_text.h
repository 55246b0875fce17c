#pragma once

#include <QStringView>

#include <optional>

// A text from a file that prints on every page must read there as it reads
// in the file. Only Latin and Cyrillic letters, digits, punctuation, symbols
// and the plain space pass: no controls or line breaks, nothing invisible
// (format characters such as U+200B, U+202E, U+FEFF; other spaces; blank
// letters such as U+3164), no combining marks to stack on a letter, no
// right-to-left letters to turn the line around, nothing unassigned or
// private. The first character that does not pass, if any.
std::optional<char32_t> FirstHiddenCharacter(QStringView text);
