#pragma once

#include "os/language.h"

// Installs the program's catalog for the language. Call once, after the
// application object exists and before any text is asked for.
void InstallProgramTexts(Language language);

// For Russian, installs Qt's own Russian texts for the windows (standard
// buttons, file and print dialogs); Qt speaks English without a catalog.
void InstallQtTexts(Language language);
