#pragma once

#include <QStringView>

#include <optional>

// The languages the program speaks. Its texts are written in Russian; the
// other languages have a catalog each.
enum class Language { Russian, English };

// The language a command line or a sheet file names ("ru", "en"); none for
// any other word.
std::optional<Language> LanguageNamed(QStringView code);
// The language's name there: "ru", "en".
QStringView LanguageCode(Language language);

// The system's language for messages, as gettext chooses it (LANGUAGE, then
// LC_ALL, LC_MESSAGES, LANG) when the program has a catalog for it; Russian
// otherwise, also under the C and POSIX locales.
Language SystemLanguage();
