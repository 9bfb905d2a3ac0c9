/*
 * Moves whole files between disk and memory through POSIX descriptors. Reading gathers chunks
 * until end of file, while writing fills a temporary file that takes the target's place only once
 * complete. Failures leave through Fail, which builds its message from errno, so the cleanup
 * before it must preserve that value.
 */
#include "platform/FileIO.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {
[[noreturn]] void Fail(const char* action, const std::filesystem::path& file) {
    throw CFileException(std::string("cannot ") + action + " " + file.string() + ": " +
                         std::strerror(errno));
}
} // namespace

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Fail("open", file);
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int saved = errno;
            ::close(fd);
            errno = saved;
            Fail("read", file);
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::filesystem::path temp = file;
    // The same directory keeps the rename within one filesystem, and the process id keeps two
    // processes from sharing a temporary file.
    temp += ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail("create", temp);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may accept only part: if 6 of 10 bytes go out, the next pass offers the 4 from
        // offset 6.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int saved = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            errno = saved;
            Fail("write", temp);
        }
        done += static_cast<std::size_t>(n);
    }
    // Flushing comes before the rename, so the target's name is not given to contents whose write
    // has failed.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        Fail("write", temp);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        Fail("replace", file);
    }
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
    WriteFileAtomically(file,
                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}
