/*
 * Runs FcInit on a thread of its own; the future tells whether it succeeded, and destroying it
 * early blocks until the thread is done.
 */
#include "app/fonts_meanwhile.h"

#include <fontconfig/fontconfig.h>

std::future<bool> SetUpFontsMeanwhile() {
    return std::async(std::launch::async, [] { return FcInit() == FcTrue; });
}
