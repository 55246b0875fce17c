#include "app/serve_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "app/serve_run.h"
#include "os/shared_library.h"

namespace {

// Beside the program in its build folder, or where the package installs it.
std::filesystem::path ModulePath() {
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path beside = folder / QUADCARDS_SERVE_MODULE;
    if (std::filesystem::exists(beside, error)) return beside;
    return folder / QUADCARDS_SERVE_MODULE_FROM_BIN / QUADCARDS_SERVE_MODULE;
}

}  // namespace

std::optional<int> RunServerModule(int& argc, char** argv, const CommandLine& line, QString* why) {
    const std::filesystem::path path = ModulePath();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    decltype(&QuadcardsRunServer) run = nullptr;
    if (module == nullptr || !BindFunction(module, run, kRunServerEntry)) {
        *why = QString::fromLocal8Bit(dlerror());
        return std::nullopt;
    }
    // Kept open: the server runs until the process ends.
    return run(argc, argv, line);
}
