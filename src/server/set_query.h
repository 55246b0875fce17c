#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <variant>

#include "sheet/class_set.h"

// What a query is asked for: a set's file (PDF, ODT, the sheet file), the
// image of one of its pages, or what the ranges admit. All take the class
// set's parameters; the page image takes its resolution too.
enum class QueryUse { SetFile, PageImage, Count };

namespace query_limits {
inline constexpr int kDefaultMaxSheets = class_set_limits::kWindowSheetsMax;
inline constexpr int kDpiMin = 24;
inline constexpr int kDpiMax = 192;
inline constexpr int kDefaultDpi = 96;
}  // namespace query_limits

struct SetQuery {
    ClassSetRequest request;
    int dpi = query_limits::kDefaultDpi;
    // The parameters that differ from their defaults, in a fixed order:
    // "sheets=3&set=17&answers=separate". Equal queries give equal texts.
    std::string canonical;
};

// A query that cannot be answered, and why: one sentence naming the
// parameter, as the command line words it, in the language asked for.
struct QueryRefusal {
    QString message;
};

// Reads a URL's query string (what follows "?") as the command line reads
// its class-set options, each parameter named as the option without its
// dashes: sheets, first-card, set, no-repeat, kind, answers, name-line,
// look, title, font-size, lang (the pages' words, ru or en), a-lower ...
// c-upper, and dpi for a page image; and
// date, which names its day (YYYY-MM-DD) where the command line takes today,
// so that a link gives the same pages on any day. A flag is given bare or as
// "1" or "on" (what a form's check box sends), or turned off by "0"; a text
// left empty is not given. At most maxSheets sheets. Unknown, repeated or
// bad parameters are refused, in the language given.
std::variant<SetQuery, QueryRefusal> ParseSetQuery(std::string_view query, QueryUse use,
                                                   int maxSheets,
                                                   Language language = Language::Russian);
