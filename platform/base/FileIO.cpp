#include "platform/base/FileIO.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
CFileSyncOverride::SyncFunction g_sync = ::fsync;

[[noreturn]] void Fail(const char* action, const std::filesystem::path& file) {
    const std::string why = std::strerror(errno);
    throw CFileException(std::string("cannot ") + action + " " + file.string() + ": " + why, why);
}

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& why) {
    throw CFileException("cannot read " + file.string() + ": " + why, why);
}

// Owns an open descriptor and closes it on every way out, a thrown exception
// included. Closing keeps errno, so a failure reported with the descriptor
// still open is reported with its own error, not with the close's.
class CDescriptor {
public:
    explicit CDescriptor(int fd) : m_fd(fd) {}
    ~CDescriptor() {
        if (m_fd >= 0) {
            const int saved = errno;
            ::close(m_fd);
            errno = saved;
        }
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;

    int Get() const { return m_fd; }
    // Closes now and says whether the close succeeded; for a written file a
    // failed close can mean lost data.
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// ".NAME" and the temporary mark: how every temporary name of `file` starts.
std::string TemporaryPrefix(const std::filesystem::path& file) {
    return HiddenNamePrefix(file.filename().string(), kTemporaryMark);
}

// The file a write of `file` replaces: `file` itself, or the end of the chain
// of symbolic links it starts, which may not exist yet. A relative link is
// read from the folder that holds it.
std::filesystem::path FollowLinks(const std::filesystem::path& file) {
    std::filesystem::path target = file;
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        if (hops == 40) {
            errno = ELOOP;
            Fail("write", file);
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0)
            Fail("write", file);
        link.resize(static_cast<std::size_t>(length));
        target = target.parent_path() / std::filesystem::path(link);
    }
}

// What the new file keeps of the one it replaces.
struct KeptAttributes {
    mode_t mode;
    uid_t owner;
    gid_t group;
};

// The mode and owner of the file `target` names, or nothing when there is no
// such regular file. A file nobody may write is refused rather than replaced.
std::optional<KeptAttributes> AttributesToKeep(const std::filesystem::path& target,
                                               const std::filesystem::path& shown) {
    struct stat info {};
    // A file that cannot be looked at cannot be made either: the creation
    // reports why.
    if (::stat(target.c_str(), &info) != 0)
        return std::nullopt;
    // Anything else fails at the rename, with its own error.
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    // Checked by the mode too: the superuser passes every access check, but a
    // file without any write permission was still meant to stay as it is.
    if ((info.st_mode & 0222) == 0 ||
        (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES))
        throw CReadOnlyFileException("cannot write " + shown.string() + ": the file is read-only");
    return KeptAttributes{static_cast<mode_t>(info.st_mode & 07777), info.st_uid, info.st_gid};
}

// Gives the temporary file the replaced file's owner, group and mode. The
// owner is set first, as changing it clears the set-id bits. An owner or group
// the process may not give is left as the process makes it.
void KeepAttributes(int fd, const KeptAttributes& kept) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && (info.st_uid != kept.owner || info.st_gid != kept.group) &&
        ::fchown(fd, kept.owner, kept.group) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), kept.group);
    // A file system without modes (FAT) refuses; the file is still written.
    (void)::fchmod(fd, kept.mode);
}

// Removes the temporary files of `file` that writers killed midway left. A
// writer holds a lock on its temporary file until it has renamed it, so only
// the files nobody holds are taken away.
void RemoveAbandonedTemporaries(const std::filesystem::path& file) {
    const std::string prefix = TemporaryPrefix(file);
    const std::filesystem::path folder =
        file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0)
            continue;
        const CDescriptor fd(
            ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        if (fd.Get() >= 0 && ::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
    }
}

// Creates a new temporary file beside `file`, never opening one that already
// exists or following a link planted under its name, and locks it.
int CreateTemporary(const std::filesystem::path& file, std::filesystem::path& temp) {
    for (int attempt = 0;; ++attempt) {
        temp = TemporaryNameBeside(file);
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno != EEXIST || attempt == 8)
                return fd;
            continue;
        }
        // A cleaner may have taken the file between its creation and the lock.
        struct stat info {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0)
            return fd;
        ::close(fd);
        if (attempt == 8) {
            errno = EAGAIN;
            return -1;
        }
    }
}
} // namespace

// The random digits after a hidden name's prefix.
constexpr std::size_t kSuffixLength = 16;

std::string HiddenNamePrefix(std::string_view name, std::string_view mark) {
    std::string prefix = "." + std::string(name) + std::string(mark);
    if (prefix.size() + kSuffixLength <= NAME_MAX)
        return prefix;
    std::uint32_t hash = 2166136261U; // FNV-1a
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hashDigits;
    for (int shift = 28; shift >= 0; shift -= 4)
        hashDigits += kDigits[(hash >> shift) & 0xF];
    std::size_t keep = NAME_MAX - kSuffixLength - mark.size() - 2 - hashDigits.size();
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep; // never cut a character in two
    return "." + std::string(name.substr(0, keep)) + "~" + hashDigits + std::string(mark);
}

std::string UnguessableSuffix() {
    unsigned char random[kSuffixLength / 2];
    std::size_t have = 0;
    while (have < sizeof random) {
        const ssize_t n = ::getrandom(random + have, sizeof random - have, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw CFileException(std::string("cannot make a temporary name: ") +
                                 std::strerror(errno));
        }
        have += static_cast<std::size_t>(n);
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string suffix;
    for (unsigned char byte : random) {
        suffix += kDigits[byte >> 4];
        suffix += kDigits[byte & 0xF];
    }
    return suffix;
}

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp.replace_filename(TemporaryPrefix(file) + UnguessableSuffix());
    return temp;
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const CDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0)
        Fail("open", file);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0)
        Fail("read", file);
    if (!S_ISREG(info.st_mode))
        Refuse(file, "not a regular file");
    if (static_cast<std::uint64_t>(info.st_size) > kMaxInputFileBytes)
        Refuse(file, "larger than " + std::to_string(kMaxInputFileBytes >> 20) + " MiB");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail("read", file);
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + n);
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > kMaxInputFileBytes)
            Refuse(file, "larger than " + std::to_string(kMaxInputFileBytes >> 20) + " MiB");
    }
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& shown, std::span<const std::uint8_t> bytes,
                         DiskFlush flush) {
    if (shown.filename().string().size() > NAME_MAX) {
        errno = ENAMETOOLONG;
        Fail("write", shown);
    }
    const std::filesystem::path file = FollowLinks(shown);
    const std::optional<KeptAttributes> kept = AttributesToKeep(file, shown);
    RemoveAbandonedTemporaries(file);
    std::filesystem::path temp;
    CDescriptor fd(CreateTemporary(file, temp));
    if (fd.Get() < 0)
        Fail("create", shown);
    if (kept)
        KeepAttributes(fd.Get(), *kept);
    // The first failure is the one reported; the descriptor closes as the
    // exception leaves.
    auto failWith = [&temp, &shown](const char* action) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        Fail(action, shown);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failWith("write");
        }
        done += static_cast<std::size_t>(n);
    }
    if (flush == DiskFlush::StartOnly)
        ::sync_file_range(fd.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
    else if (g_sync(fd.Get()) != 0)
        failWith("write");
    // Renamed while still locked, so no cleaner takes it away first.
    if (::rename(temp.c_str(), file.c_str()) != 0)
        failWith("replace");
    if (!fd.Close())
        Fail("write", shown);
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view text,
                         DiskFlush flush) {
    WriteFileAtomically(
        file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), flush);
}

CFileSyncOverride::CFileSyncOverride(SyncFunction sync) : ScopedHook(g_sync, sync) {}

bool IsTemporaryFileName(std::string_view name) {
    return !name.empty() && name.front() == '.' &&
           name.find(kTemporaryMark) != std::string_view::npos;
}
