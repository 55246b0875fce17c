#pragma once

#include <string>
#include <string_view>

// A strong entity tag ("..." with the quotes) for what is served at `what`
// from `source`: the same on every instance of this version, another for
// another version, since the bytes may differ then.
std::string EntityTag(std::string_view what, std::string_view source);

// Whether an If-None-Match header's value names the tag ("*" names any).
bool NoneMatchNames(std::string_view header, std::string_view tag);
