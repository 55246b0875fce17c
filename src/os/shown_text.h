#pragma once

#include <QString>

// Text from outside the program (a file name, an option's value) as a
// one-line message shows it: a control character, which would colour or
// clear the terminal (an escape) or split the line (a newline), becomes "?".
QString ShownText(QString text);

// A path so shown, with the system's separators.
QString ShownPath(const QString& path);
