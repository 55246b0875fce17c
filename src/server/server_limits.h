#pragma once

#include <chrono>
#include <cstddef>

#include "server/set_query.h"

// What the server lets a request and a client have. Each bound keeps one
// client from holding what the others need.
struct ServerLimits {
    using Seconds = std::chrono::seconds;

    int maxSheets = query_limits::kDefaultMaxSheets;  // a request's sheets at most
    int connections = 512;             // served at once; one more is answered 503 and closed
    std::size_t headBytes = 8 * 1024;  // a request line and its headers together
    Seconds idle{5};                   // a connection waiting for its (next) request
    Seconds head{10};                  // from a request's first byte to its last header
    Seconds renderWait{10};            // waiting for a render thread, then 503
    Seconds answer{30};                // from a request's first byte to its answer taken
    Seconds grace{4};                  // after the stop, what is in flight may take this long
    int requestsPerConnection = 100;
    std::size_t answerCacheBytes = 64 * 1024 * 1024;  // answers kept for the same query again
    int retryAfter = 1;                               // seconds, in a 503's Retry-After
};
