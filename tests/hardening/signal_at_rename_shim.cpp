// Loaded with LD_PRELOAD: a rename onto the path QUADCARDS_RENAME_TARGET
// names first raises the signal QUADCARDS_RENAME_SIGNAL gives, so that the
// signal lands exactly where an export has given its temporary file a name
// beside the target and not yet the target's. Every other rename goes
// through to the C library unchanged.
#include <dlfcn.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

extern "C" int rename(const char* from, const char* to) noexcept {
    const char* target = std::getenv("QUADCARDS_RENAME_TARGET");
    const char* signal = std::getenv("QUADCARDS_RENAME_SIGNAL");
    if (target != nullptr && signal != nullptr && std::strcmp(to, target) == 0)
        std::raise(std::atoi(signal));
    using Rename = int (*)(const char*, const char*);
    return reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"))(from, to);
}
