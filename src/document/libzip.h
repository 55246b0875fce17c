#pragma once

#include <zip.h>

// The calls of libzip the document makes, from the library opened at the
// first document rather than at start: linked in, it and what it brings
// (libcrypto, libbz2) would cost every start time and memory for what only
// an ODT needs.
struct LibZip {
    decltype(&::zip_error_init) errorInit;
    decltype(&::zip_error_fini) errorFini;
    decltype(&::zip_error_strerror) errorText;
    decltype(&::zip_source_buffer_create) bufferCreate;
    decltype(&::zip_source_buffer) buffer;
    decltype(&::zip_source_keep) keep;
    decltype(&::zip_source_free) sourceFree;
    decltype(&::zip_source_error) sourceError;
    decltype(&::zip_source_stat) sourceStat;
    decltype(&::zip_source_open) sourceOpen;
    decltype(&::zip_source_read) sourceRead;
    decltype(&::zip_source_close) sourceClose;
    decltype(&::zip_stat_init) statInit;
    decltype(&::zip_open_from_source) openFromSource;
    decltype(&::zip_file_add) fileAdd;
    decltype(&::zip_set_file_compression) setCompression;
    decltype(&::zip_file_set_dostime) setDosTime;
    decltype(&::zip_get_error) archiveError;
    decltype(&::zip_close) close;
    decltype(&::zip_discard) discard;
};

// None where the library cannot be opened.
const LibZip* OpenLibZip();
