#pragma once

#include <QString>

#include <optional>

// Why a text cannot head the cards, as the end of a Russian sentence
// («заголовок длиннее 80 символов»); none when it can: not blank, at most
// card_style_limits::kMaxTitleLength characters, nothing hidden in it (see
// FirstHiddenCharacter), since it prints on every card.
std::optional<QString> TitleFault(const QString& title);
