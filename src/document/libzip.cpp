/*
 * Opens libzip at run time and gathers the functions the document calls into one table. The first
 * call of OpenLibZip makes the only attempt, and its outcome, good or bad, stands for the rest of
 * the run. The table is all or nothing: a caller that gets a pointer need not check the members
 * one by one.
 */
#include "document/libzip.h"

#include <optional>

#include "os/shared_library.h"

namespace {

std::optional<LibZip> Open() {
    // RTLD_NOW resolves the library's own symbols here, so an unresolved one fails the opening,
    // where null can still be returned, and not some later call.
    void* library = dlopen("libzip.so.4", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return std::nullopt;
    LibZip zip{};
    // The chain stops at the first name that does not bind, leaving the members after it null from
    // the initialization above; such a partial table is dropped below.
    const bool bound = BindFunction(library, zip.errorInit, "zip_error_init") &&
                       BindFunction(library, zip.errorFini, "zip_error_fini") &&
                       BindFunction(library, zip.errorText, "zip_error_strerror") &&
                       BindFunction(library, zip.bufferCreate, "zip_source_buffer_create") &&
                       BindFunction(library, zip.buffer, "zip_source_buffer") &&
                       BindFunction(library, zip.keep, "zip_source_keep") &&
                       BindFunction(library, zip.sourceFree, "zip_source_free") &&
                       BindFunction(library, zip.sourceError, "zip_source_error") &&
                       BindFunction(library, zip.sourceStat, "zip_source_stat") &&
                       BindFunction(library, zip.sourceOpen, "zip_source_open") &&
                       BindFunction(library, zip.sourceRead, "zip_source_read") &&
                       BindFunction(library, zip.sourceClose, "zip_source_close") &&
                       BindFunction(library, zip.statInit, "zip_stat_init") &&
                       BindFunction(library, zip.openFromSource, "zip_open_from_source") &&
                       BindFunction(library, zip.fileAdd, "zip_file_add") &&
                       BindFunction(library, zip.setCompression, "zip_set_file_compression") &&
                       BindFunction(library, zip.setDosTime, "zip_file_set_dostime") &&
                       BindFunction(library, zip.archiveError, "zip_get_error") &&
                       BindFunction(library, zip.close, "zip_close") &&
                       BindFunction(library, zip.discard, "zip_discard");
    // Kept open for the run.
    if (!bound) return std::nullopt;
    return zip;
}

}  // namespace

const LibZip* OpenLibZip() {
    // A local static is initialized once even if several threads arrive together: the others wait
    // for Open to finish. The pointer returned leads into it, so callers must not free it.
    static const std::optional<LibZip> zip = Open();
    return zip ? &*zip : nullptr;
}
