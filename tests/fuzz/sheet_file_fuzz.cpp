// libFuzzer target: any bytes as a sheet file, as "Load Report" opens it.
#include <QByteArray>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Showing and painting a loaded sheet needs fonts, off any screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const std::string problem = CheckSheetFile(bytes); !problem.empty()) {
        std::fprintf(stderr, "sheet file: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
