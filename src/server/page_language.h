#pragma once

#include <string_view>

#include "os/language.h"

// The language of the page at "/": the one its query's lang names (the
// link of a set), else the first of Russian and English that the browser's
// Accept-Language prefers, else Russian. Only the page follows the
// browser: the set's files always follow lang alone.
Language PageLanguage(std::string_view query, std::string_view acceptLanguage);
