// Loaded with LD_PRELOAD: every open asking for O_TMPFILE fails as it does
// on file systems without it (vfat USB sticks, some network shares), so
// that the program's temporary files get names, FILE.XXXXXX, beside the
// target. Every other open goes through to the C library unchanged.
#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>

namespace {

constexpr int kNoFolder = -1000;  // open and open64 take no folder descriptor

int Forward(const char* name, int folder, const char* path, int flags, mode_t mode) {
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    void* next = dlsym(RTLD_NEXT, name);
    if (folder == kNoFolder)
        return reinterpret_cast<int (*)(const char*, int, ...)>(next)(path, flags, mode);
    return reinterpret_cast<int (*)(int, const char*, int, ...)>(next)(folder, path, flags, mode);
}

}  // namespace

// The mode argument is there only with O_CREAT (or O_TMPFILE, refused anyway).
#define QUADCARDS_MODE(flags)                                        \
    mode_t mode = 0;                                                 \
    if (((flags)&O_CREAT) != 0) {                                    \
        va_list arguments;                                           \
        va_start(arguments, flags);                                  \
        mode = static_cast<mode_t>(va_arg(arguments, unsigned int)); \
        va_end(arguments);                                           \
    }

extern "C" {

int open(const char* path, int flags, ...) {
    QUADCARDS_MODE(flags)
    return Forward("open", kNoFolder, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    QUADCARDS_MODE(flags)
    return Forward("open64", kNoFolder, path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    QUADCARDS_MODE(flags)
    return Forward("openat", folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    QUADCARDS_MODE(flags)
    return Forward("openat64", folder, path, flags, mode);
}
}
