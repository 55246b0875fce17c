#pragma once

#include <dlfcn.h>

// A library opened when first needed rather than linked: what it brings
// costs a start nothing. Binds one of its functions by name; false when the
// library has none of that name.
template <typename Function>
bool BindFunction(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}
