/*
 * Loads libcups at run time and fills a table of its functions. The table is given out only when
 * every name was bound, so a caller with a non-null pointer may use each member without checking
 * it.
 */
#include "print/libcups.h"

#include <optional>

#include "os/shared_library.h"

namespace {

std::optional<LibCups> Open() {
    // RTLD_NOW makes an unresolved symbol fail here rather than at a later call; RTLD_LOCAL keeps
    // the library's symbols out of the lookup for others.
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return std::nullopt;
    LibCups cups{};
    // The chain stops at the first missing name, and the half-filled table is dropped.
    const bool bound = BindFunction(library, cups.server, "cupsServer") &&
                       BindFunction(library, cups.setServer, "cupsSetServer") &&
                       BindFunction(library, cups.encryption, "cupsEncryption") &&
                       BindFunction(library, cups.doRequest, "cupsDoRequest") &&
                       BindFunction(library, cups.lastError, "cupsLastError") &&
                       BindFunction(library, cups.connect, "httpConnect2") &&
                       BindFunction(library, cups.setTimeout, "httpSetTimeout") &&
                       BindFunction(library, cups.close, "httpClose") &&
                       BindFunction(library, cups.assembleUri, "httpAssembleURI") &&
                       BindFunction(library, cups.port, "ippPort") &&
                       BindFunction(library, cups.newRequest, "ippNewRequest") &&
                       BindFunction(library, cups.addString, "ippAddString") &&
                       BindFunction(library, cups.addStrings, "ippAddStrings") &&
                       BindFunction(library, cups.findAttribute, "ippFindAttribute") &&
                       BindFunction(library, cups.getBoolean, "ippGetBoolean") &&
                       BindFunction(library, cups.getString, "ippGetString") &&
                       BindFunction(library, cups.deleteMessage, "ippDelete");
    // Kept open for the run, as Qt's print support keeps it.
    if (!bound) return std::nullopt;
    return cups;
}

}  // namespace

const LibCups* OpenLibCups() {
    // Initialised once even when the pool's thread and the window's thread arrive together; a
    // failure is kept too and not tried again.
    static const std::optional<LibCups> cups = Open();
    return cups ? &*cups : nullptr;
}
