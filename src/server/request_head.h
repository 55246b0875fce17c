#pragma once

#include <string_view>

// Whether a request's head (its request line and headers, each line ending
// in CRLF, and the empty line after them) is written as HTTP/1.1 has it:
// "METHOD SP target SP HTTP/1.x", one space apart, the target of visible
// ASCII only; each header "name: value", the name a token, the value with
// no control character but tab, no line folded onto the one before. The
// HTTP library forgives much of this; a server behind another server must
// not read a request otherwise than the one in front of it does.
bool WellFormedHead(std::string_view head);
