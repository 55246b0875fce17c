#pragma once

#include <cups/cups.h>

// The few calls of libcups the preview makes, from the library opened at
// the first question rather than at start: linked in, it and what it brings
// (Kerberos, GnuTLS, Avahi) would cost every start time and memory for what
// only printing needs. It is the same library Qt's print support loads.
struct LibCups {
    decltype(&::cupsServer) server;
    decltype(&::cupsSetServer) setServer;
    decltype(&::cupsEncryption) encryption;
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::cupsLastError) lastError;
    decltype(&::httpConnect2) connect;
    decltype(&::httpSetTimeout) setTimeout;
    decltype(&::httpClose) close;
    decltype(&::httpAssembleURI) assembleUri;
    decltype(&::ippPort) port;
    decltype(&::ippNewRequest) newRequest;
    decltype(&::ippAddString) addString;
    decltype(&::ippAddStrings) addStrings;
    decltype(&::ippFindAttribute) findAttribute;
    decltype(&::ippGetBoolean) getBoolean;
    decltype(&::ippGetString) getString;
    decltype(&::ippDelete) deleteMessage;
};

// None where the library cannot be opened; then there is nothing to ask
// beyond what Qt asks itself.
const LibCups* OpenLibCups();
