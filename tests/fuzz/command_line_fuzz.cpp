// libFuzzer target: any command line, its arguments separated by NUL bytes.
// No QCoreApplication, as in main, which parses the line before making one.
#include <QByteArray>

#include <cstdio>
#include <cstdlib>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const std::string problem = CheckCommandLine(bytes); !problem.empty()) {
        std::fprintf(stderr, "command line: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
