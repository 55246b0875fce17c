#pragma once

#include <QStringView>

#include <optional>

// The languages the program speaks. Its texts are written in Russian; the
// other languages have a catalog each.
enum class Language { Russian, English };

// The language a command line names ("ru", "en"); none for any other word.
std::optional<Language> LanguageNamed(QStringView code);

// The system's language for messages, as gettext chooses it (LANGUAGE, then
// LC_ALL, LC_MESSAGES, LANG) when the program has a catalog for it; Russian
// otherwise, also under the C and POSIX locales.
Language SystemLanguage();

// Installs the program's catalog for the language. Call once, after the
// application object exists and before any text is asked for.
void InstallProgramTexts(Language language);

// For Russian, installs Qt's own Russian texts for the windows (standard
// buttons, file and print dialogs); Qt speaks English without a catalog.
void InstallQtTexts(Language language);
