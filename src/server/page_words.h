#pragma once

#include <QByteArray>

#include <optional>

#include "os/language.h"

// The page's HTML in the language, from its one template: each {{text}}
// (the text in Russian, as the page shows it) becomes the text in the
// language, {{@lang}} the language's code, and {{@selected:CODE}}
// " selected" on the page of that language. None when the template holds a
// text the program does not know, or a placeholder left open.
std::optional<QByteArray> FilledPage(const QByteArray& page, Language language);
