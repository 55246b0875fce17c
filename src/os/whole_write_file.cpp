/*
 * Resumes after each partial write until length bytes are through.
 */
#include "os/whole_write_file.h"

#include <cerrno>

qint64 WholeWriteFile::writeData(const char* data, qint64 length) {
    qint64 written = 0;
    while (written < length) {
        // Cleared so that an errno left by an earlier call isn't recorded.
        errno = 0;
        const qint64 count = QFile::writeData(data + written, length - written);
        if (count <= 0) {
            if (writeErrorNumber_ == 0) writeErrorNumber_ = errno;
            return -1;
        }
        written += count;
    }
    return written;
}
