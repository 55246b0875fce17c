#pragma once

#include <future>

// fontconfig reads its configuration and font caches, the larger part of the
// fonts' first use, in a thread of its own while the caller goes on (the
// application connects to the display, the sheets are drawn). Wait for it
// before the first font is used.
std::future<bool> SetUpFontsMeanwhile();
