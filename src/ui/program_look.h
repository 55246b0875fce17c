#pragma once

class QFont;
enum class Language;

// The program's look, for the whole application: its texts and Qt's own in
// the language (see InstallProgramTexts), focus that shows on scroll
// bars and buttons, a scroll-bar thumb that stands out from its trough, and
// message boxes in the program's own font. Call once, after the application
// object exists and before any window is made.
void ApplyProgramLook(Language language);

// The two faces of the windows, by the families they resolve to: Times New
// Roman, the sheet's face (see SheetFont), and MS Sans Serif, which
// fontconfig does not know and would give a much wider face for: it is drawn
// in the metric-compatible Liberation Sans.
enum class Face { Serif, Sans };
QFont ProgramFont(Face face, int pixelSize, bool bold = false);
// The same faces asked for by the names they are known by, which the font
// database resolves only when the font is first drawn: for the main window,
// which is made and shown before any font is looked up.
QFont ProgramFontByName(Face face, int pixelSize, bool bold = false);

// The font of the program's message boxes.
QFont MessageFont();
