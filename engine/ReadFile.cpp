/*
 * Reads a whole regular file into a string with POSIX calls, checking type and size on the open
 * descriptor first and giving the reason in `why` on failure.
 */
#include "engine/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::optional<std::string> readDataFile(const std::filesystem::path& file, std::size_t maxBytes,
                                        std::string& why) {
    // Non-blocking, so a FIFO in the file's place opens at once instead of waiting for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    // Declared right after the open succeeded, so each return below closes the descriptor.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks the descriptor, not the path, so the answer holds for the very file being read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        why = S_ISDIR(info.st_mode) ? "it is a folder" : "it is no regular file";
        return std::nullopt;
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        why = "it is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // The file may have grown since fstat, so the limit is checked again per chunk. Exactly
        // maxBytes still passes.
        if (bytes.size() > maxBytes) {
            why = "it is larger than " + std::to_string(maxBytes) + " bytes";
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace engine
