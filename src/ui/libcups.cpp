/*
 * Loads the CUPS client library at run time, so the program starts without it. The first call
 * opens it and fills a table of function pointers by name; later calls return the same table, or
 * null again after a failure.
 */
#include "ui/libcups.h"

#include <dlfcn.h>

#include <optional>

namespace {

template <typename Function>
bool Bind(void* library, Function& function, const char* name) {
    // The pointer type comes from the table's field, so that field's declaration must match the
    // library's real signature; nothing checks it here.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<LibCups> Open() {
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return std::nullopt;
    LibCups cups{};
    // The chain stops at the first missing name, and a partly filled table is never handed out.
    const bool bound =
        Bind(library, cups.server, "cupsServer") &&
        Bind(library, cups.setServer, "cupsSetServer") &&
        Bind(library, cups.encryption, "cupsEncryption") &&
        Bind(library, cups.doRequest, "cupsDoRequest") &&
        Bind(library, cups.lastError, "cupsLastError") &&
        Bind(library, cups.connect, "httpConnect2") &&
        Bind(library, cups.setTimeout, "httpSetTimeout") &&
        Bind(library, cups.close, "httpClose") &&
        Bind(library, cups.assembleUri, "httpAssembleURI") &&
        Bind(library, cups.port, "ippPort") && Bind(library, cups.newRequest, "ippNewRequest") &&
        Bind(library, cups.addString, "ippAddString") &&
        Bind(library, cups.addStrings, "ippAddStrings") &&
        Bind(library, cups.findAttribute, "ippFindAttribute") &&
        Bind(library, cups.getBoolean, "ippGetBoolean") &&
        Bind(library, cups.getString, "ippGetString") &&
        Bind(library, cups.deleteMessage, "ippDelete");
    // Kept open for the run, as Qt's print support keeps it.
    if (!bound) return std::nullopt;
    return cups;
}

}  // namespace

const LibCups* OpenLibCups() {
    static const std::optional<LibCups> cups = Open();
    return cups ? &*cups : nullptr;
}
