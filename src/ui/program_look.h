#pragma once

class QFont;

// The program's look, for the whole application: Qt's own texts in Russian
// (standard buttons, file and print dialogs), the Windows font names the
// windows use mapped to metric-compatible faces, focus that shows on scroll
// bars and buttons, a scroll-bar thumb that stands out from its trough, and
// message boxes in the program's own font. Call once, after the application
// object exists and before any window is made.
void ApplyProgramLook();

// The font of the program's message boxes.
QFont MessageFont();
