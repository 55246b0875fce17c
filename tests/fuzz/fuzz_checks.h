#pragma once

#include <QByteArray>

#include <string>

// What the loader, the command line and the web edition's query promise for any input whatever.
// Each returns an empty string when the promise holds, else what was broken. The fuzzers abort on a
// broken promise; the ordinary suite replays the corpora through the same checks.

// Loads the bytes as a sheet file; a sheet it gives must hold only values in
// range and rows whose texts are the program's own for their coefficients,
// show and paint, and save back to a file that loads as the same sheet.
std::string CheckSheetFile(const QByteArray& bytes);

// Splits the bytes on NUL into arguments after the program's name and parses
// them; whatever comes back must be an action the program can carry out.
std::string CheckCommandLine(const QByteArray& bytes);

// Reads the bytes as a URL's query string for each use of the web edition;
// a request it gives must hold only values in range and read back the same
// from its canonical text, and a refusal must be one line of plain text.
std::string CheckSetQuery(const QByteArray& bytes);
