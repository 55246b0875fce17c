#pragma once

#include <QString>

#include <optional>

#include "os/language.h"

// Why a text cannot head the cards, as the end of a sentence in the
// program's language («заголовок длиннее 80 символов»); none when it can:
// not blank, at most card_style_limits::kMaxTitleLength characters, nothing
// hidden in it (see FirstHiddenCharacter), since it prints on every card.
std::optional<QString> TitleFault(const QString& title);
// The same in the language given, as the web edition answers a request.
std::optional<QString> TitleFault(const QString& title, Language language);
