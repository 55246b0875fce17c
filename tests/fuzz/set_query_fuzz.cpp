// libFuzzer target: any bytes as the query string of a request to the web
// edition, read for each of its uses.
#include <QByteArray>

#include <cstdio>
#include <cstdlib>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const std::string problem = CheckSetQuery(bytes); !problem.empty()) {
        std::fprintf(stderr, "set query: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
