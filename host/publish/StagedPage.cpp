/*
 * Builds a page in a hidden staging folder and then switches it into OUTDIR. The constructor
 * resolves the paths, takes the publish lock, clears what a killed publish left and makes the
 * folder; Write and CopyIn fill it, and Commit publishes it. Commit renames the folder when OUTDIR
 * does not exist, exchanges the two folders when it can, and otherwise replaces file by file. A
 * manifest in OUTDIR lists the files publish owns, which decides what a later publish may
 * overwrite or remove. The lock is held as long as the object lives.
 */
#include "host/publish/StagedPage.h"

#include "host/publish/MountBoundary.h"
#include "platform/base/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// What begins the name of a staging folder, after "." and OUTDIR's name.
constexpr std::string_view kStagingMark = ".lumivex-publish-";

[[noreturn]] void Fail(const std::string& what, const fs::path& path,
                       const std::error_code& error) {
    throw PublishError("cannot " + what + " " + path.string() + ": " + error.message());
}

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void FailErrno(const std::string& what, const fs::path& path) {
    Fail(what, path, std::error_code(errno, std::generic_category()));
}

// A staging folder of any publish, at any depth: a nested OUTDIR has its own.
bool IsStagingName(const std::string& name) {
    // The mark may stand anywhere after the dot, so ".site.lumivex-publish-x" matches and so does
    // ".lumivex-publish-x", the form used inside OUTDIR.
    return !name.empty() && name.front() == '.' && name.find(kStagingMark) != std::string::npos;
}

std::vector<std::string> SplitPath(const std::string& relative) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = relative.find('/', start);
        // Empty parts are kept: "a//b" gives "a", "" and "b", which lets IsPlainRelativePath
        // refuse it. For the last part the count is far too large and substr stops at the end of
        // the string.
        parts.push_back(relative.substr(start, slash - start));
        if (slash == std::string::npos)
            return parts;
        start = slash + 1;
    }
}

// A manifest entry the host could have written: relative, no climbing.
bool IsPlainRelativePath(const std::string& relative) {
    if (relative.empty() || relative.front() == '/')
        return false;
    for (const std::string& part : SplitPath(relative)) {
        if (part.empty() || part == "." || part == "..")
            return false;
    }
    return true;
}

// Reads a manifest or journal, one path a line. A missing list gives an empty set; one that exists
// but cannot be read is an error, since its files would otherwise pass for the user's.
std::set<std::string> ReadFileList(const fs::path& list) {
    std::set<std::string> files;
    struct stat info {};
    // Anything but a plain file under the list's name lists nothing.
    if (::lstat(list.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return files;
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadFileBytes(list);
    } catch (const CFileException& error) {
        throw PublishError(error.what());
    }
    const std::string text(bytes.begin(), bytes.end());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // The listed files may be removed later, so lines that are absolute or climb out of OUTDIR
        // are dropped, as are the names of the lists themselves.
        if (IsPlainRelativePath(line) && line != kManifestName && line != kJournalName)
            files.insert(std::move(line));
        start = end + 1;
    }
    return files;
}

// The set is sorted, so the same files give the same bytes, and an unchanged manifest can be
// recognised as such. Commit refuses names with a line break, which this format could not hold.
std::string ManifestText(const std::set<std::string>& files) {
    std::string text;
    for (const std::string& file : files)
        text += file + "\n";
    return text;
}

// Owns an open descriptor; closing keeps errno for the failure being reported.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            const int saved = errno;
            ::close(m_fd);
            errno = saved;
        }
    }
    // The source is left with -1, which its destructor ignores, so exactly one object closes the
    // descriptor.
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;

    int Get() const { return m_fd; }
    // The member is set to -1 before closing, so the destructor does not close the number again
    // after it may have been given to another file. The result matters because some write errors
    // are reported only on close.
    bool Close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

void WriteAll(int fd, std::string_view bytes, const fs::path& shown) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes: of 100, perhaps 60 and then the remaining 40.
        // An interrupted call is repeated from the same place.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            FailErrno("write", shown);
        }
        done += static_cast<std::size_t>(n);
    }
}

// Starts writing a file's data to the disk without waiting for it, so that
// several files travel together and the waits that follow are short.
void StartWriteback(int fd) {
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

std::string ReadAsText(const fs::path& file) {
    try {
        const std::vector<std::uint8_t> bytes = ReadFileBytes(file);
        return {bytes.begin(), bytes.end()};
    } catch (const CFileException& error) {
        throw PublishError(error.what());
    }
}

// Tells whether two plain files hold the same bytes. The sizes are compared first, so files that
// differ in length are not read. A failure counts as a difference, which merely makes the caller
// keep or write the new copy.
bool SameBytes(const fs::path& a, const fs::path& b) {
    struct stat infoA {};
    struct stat infoB {};
    if (::lstat(a.c_str(), &infoA) != 0 || ::lstat(b.c_str(), &infoB) != 0 ||
        !S_ISREG(infoA.st_mode) || !S_ISREG(infoB.st_mode) || infoA.st_size != infoB.st_size)
        return false;
    try {
        return ReadFileBytes(a) == ReadFileBytes(b);
    } catch (const CFileException&) {
        return false;
    }
}

// Waits until the data of every file and the entries of every folder named
// have reached the disk: writeback is started on all of them first.
void SyncTogether(const std::vector<fs::path>& files, const std::vector<fs::path>& folders) {
    // Every file stays open until all are synced. The second member points into the caller's list
    // and serves only to name the file in an error.
    std::vector<std::pair<Descriptor, const fs::path*>> open;
    for (const fs::path& file : files) {
        Descriptor fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (fd.Get() < 0)
            FailErrno("write", file);
        StartWriteback(fd.Get());
        open.emplace_back(std::move(fd), &file);
    }
    for (const auto& [fd, file] : open) {
        if (::fdatasync(fd.Get()) != 0)
            FailErrno("write", *file);
    }
    for (const fs::path& folder : folders) {
        // Syncing a file does not by itself make its name durable; the folder that holds the entry
        // needs its own fsync.
        const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fd.Get() < 0 || ::fsync(fd.Get()) != 0)
            FailErrno("write", folder);
    }
}

// Temporary files of `target` a killed publish left; none is in use, since
// only a publish writes them and publishes there take turns.
void RemoveLeftTemporaries(const fs::path& target) {
    const std::string prefix = HiddenNamePrefix(target.filename().string(), kTemporaryMark);
    std::error_code error;
    for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().filename().string().rfind(prefix, 0) == 0)
            ::unlink(it->path().c_str());
    }
}

// Replaces `target` by a new file of `bytes`, through a temporary file beside
// it, and waits until both the file and its folder entry are on the disk.
void ReplaceDurably(const fs::path& target, std::string_view bytes) {
    // The order carries the guarantee: the data is synced before the rename, so the final name
    // does not come to stand for unwritten contents, and the folder is synced after it. A reader
    // sees either the old file or the whole new one.
    RemoveLeftTemporaries(target);
    const fs::path temp = TemporaryNameBeside(target);
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.Get() < 0)
        FailErrno("create", target);
    try {
        WriteAll(fd.Get(), bytes, target);
        if (::fdatasync(fd.Get()) != 0 || !fd.Close())
            FailErrno("write", target);
        if (::rename(temp.c_str(), target.c_str()) != 0)
            FailErrno("replace", target);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    SyncTogether({}, {target.parent_path()});
}

// Every folder below `root`, `root` included.
std::vector<fs::path> FoldersBelow(const fs::path& root) {
    std::vector<fs::path> folders{root};
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error)) {
        // Links to folders are left out, because what they lead to is not part of the tree.
        if (it->is_directory(error) && !it->is_symlink(error))
            folders.push_back(it->path());
    }
    return folders;
}
} // namespace

// Leaves the object with a canonical parent, the lock held and an empty staging folder. Nothing of
// the page in OUTDIR has changed at that point.
StagedPage::StagedPage(const fs::path& outDir, std::string pageName, bool force)
    : m_pageName(std::move(pageName)), m_force(force) {
    std::error_code error;
    fs::path out = fs::absolute(outDir, error).lexically_normal();
    if (error)
        Fail("publish into", outDir, error);
    // A path that ends in a slash has an empty last name; "site/" becomes "site", since the name
    // is needed for the staging folder.
    if (out.filename().empty() && out != out.root_path())
        out = out.parent_path();
    // A link to a folder is published into the folder it names.
    if (fs::is_symlink(out, error)) {
        out = fs::canonical(out, error);
        if (error)
            Fail("publish into", outDir, error);
    }
    if (out == out.root_path())
        throw PublishError("cannot publish into " + out.string() + ": not a folder of its own");

    // Only the parents are created. OUTDIR itself may stay absent, which Commit uses to choose a
    // plain rename.
    fs::create_directories(out.parent_path(), error);
    if (error)
        Fail("create", out.parent_path(), error);
    // The folders above as they really are, so that nested publishes meet on their locks.
    m_parent = fs::canonical(out.parent_path(), error);
    if (error)
        Fail("publish into", outDir, error);
    // The last name is joined to the resolved parent rather than resolved itself, because the
    // folder need not exist yet.
    m_outDir = m_parent / out.filename();
    const fs::file_status status = fs::symlink_status(m_outDir, error);
    if (fs::exists(status) && !fs::is_directory(status))
        throw PublishError("cannot publish into " + m_outDir.string() + ": not a folder");

    // May wait for another publish. It has to come before the clean-up below, which would
    // otherwise delete the staging folder of a publish that is still running.
    m_lock = std::make_unique<PublishLock>(m_parent);

    // Under the lock every staging folder of this OUTDIR is one a killed publish left.
    const std::string prefix = HiddenNamePrefix(m_outDir.filename().string(), kStagingMark);
    for (fs::directory_iterator it(m_parent, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().filename().string().rfind(prefix, 0) == 0)
            RemoveTreeOnItsMount(it->path());
    }
    if (error)
        Fail("read", m_parent, error);
    // Asked again under the lock, since another publish may have created or replaced the folder
    // while this one waited.
    const bool exists = fs::is_directory(fs::symlink_status(m_outDir, error));
    if (exists) {
        for (fs::directory_iterator it(m_outDir, error), end; !error && it != end;
             it.increment(error)) {
            // Staging folders inside OUTDIR begin with the bare mark, without OUTDIR's name, so
            // they need a search of their own.
            if (it->path().filename().string().rfind(kStagingMark, 0) == 0)
                RemoveTreeOnItsMount(it->path());
        }
    }

    // A parent the publisher may not write, or OUTDIR as a mount point, keeps
    // the staging folder inside OUTDIR; the page is then written in place.
    m_stagingInside = exists && (::access(m_parent.c_str(), W_OK | X_OK) != 0 ||
                                 MountOfPath(m_outDir) != MountOfPath(m_parent));
    // The staging folder must share a file system with OUTDIR for renames and hard links to work
    // between them.
    const fs::path home = m_stagingInside ? m_outDir : m_parent;
    const std::string name = m_stagingInside ? std::string(kStagingMark) : prefix;
    for (int attempt = 0;; ++attempt) {
        const fs::path staging = home / (name + UnguessableSuffix());
        // mkdir fails on a name that exists, so a folder someone else made is not taken over.
        // Another suffix is tried up to nine times in all; any other error ends the attempt at
        // once.
        if (::mkdir(staging.c_str(), 0777) == 0) {
            m_staging = staging;
            break;
        }
        if (errno != EEXIST || attempt == 8)
            FailErrno("make a staging folder in", home);
    }
    struct stat info {};
    // This folder is to become OUTDIR, so it takes over the old folder's permission bits. For a
    // new OUTDIR the mode from mkdir stays.
    if (!m_stagingInside && ::stat(m_outDir.c_str(), &info) == 0)
        ::chmod(m_staging.c_str(), info.st_mode & 07777);
}

StagedPage::~StagedPage() {
    // Runs before the members are destroyed, so the folder is removed while the lock is still
    // held.
    Finish();
}

void StagedPage::Finish() {
    // After the exchange the staging folder holds the old page.
    if (!m_staging.empty()) {
        RemoveTreeOnItsMount(m_staging);
        m_staging.clear();
    }
}

// Creates the folders on the way and replaces a file staged earlier under the same path. Writeback
// is only started here; Commit waits for the data, so staging many files does not mean waiting for
// each.
void StagedPage::Write(std::string_view relativePath, std::string_view bytes) {
    const fs::path file = m_staging / fs::path(relativePath);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error)
        Fail("create", file.parent_path(), error);
    Descriptor fd(
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.Get() < 0)
        FailErrno("create", file);
    WriteAll(fd.Get(), bytes, file);
    StartWriteback(fd.Get());
    if (!fd.Close())
        FailErrno("write", file);
}

// Copies in chunks of 65536 bytes, so a large linked file is not held in memory as a whole.
void StagedPage::CopyIn(const std::string& relativePath, const fs::path& source) {
    const fs::path file = m_staging / fs::path(relativePath);
    std::uint64_t copied = 0;
    struct stat info {};
    // Captures by reference, so the message shows the progress at the moment of failure, such as
    // "65536 of 100000 bytes were written". Until fstat has filled in info the size is 0 and that
    // part is left out.
    auto fail = [&](int error) {
        std::string message = "cannot copy the linked file " + source.string() + " to " +
                              relativePath + ": " + std::strerror(error);
        if (info.st_size > 0)
            message += ", " + std::to_string(copied) + " of " + std::to_string(info.st_size) +
                       " bytes were written";
        throw PublishError(message);
    };
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error)
        fail(error.value());
    // O_NONBLOCK keeps the open from hanging when the source is a named pipe without a writer.
    const Descriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (from.Get() < 0 || ::fstat(from.Get(), &info) != 0)
        fail(errno);
    Descriptor to(
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (to.Get() < 0)
        fail(errno);
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(from.Get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(errno);
        if (n == 0)
            break;
        // Writes the whole chunk before the next read, however many calls it takes, and counts
        // each part for the error message.
        for (ssize_t done = 0; done < n;) {
            const ssize_t written =
                ::write(to.Get(), chunk + done, static_cast<std::size_t>(n - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                fail(errno);
            done += written;
            copied += static_cast<std::uint64_t>(written);
        }
    }
    StartWriteback(to.Get());
    if (!to.Close())
        fail(errno);
}

std::set<std::string> StagedPage::StagedFiles() const {
    std::set<std::string> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(m_staging, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Paths are relative with "/" separators, the form the manifest uses, so the two sets can
        // be compared directly.
        if (it->is_regular_file())
            files.insert(fs::relative(it->path(), m_staging).generic_string());
    }
    if (error)
        Fail("read", m_staging, error);
    return files;
}

// Refuses a publish that would leave OUTDIR or overwrite a file that is not publish's own. It only
// looks and changes nothing, so a refusal leaves OUTDIR as it was.
void StagedPage::CheckAgainstOutDir(const std::set<std::string>& written,
                                    const std::set<std::string>& published) const {
    const std::optional<MountOf> outMount = MountOfPath(m_outDir);
    std::vector<std::string> unpublished;
    for (const std::string& file : written) {
        const std::vector<std::string> parts = SplitPath(file);
        fs::path folder = m_outDir;
        struct stat info {};
        bool present = true;
        // Visits the folders above the file: for "a/b/c.css" these are "a" and "a/b". It stops at
        // the first one that is missing, as nothing below it can be in the way.
        for (std::size_t i = 0; i + 1 < parts.size() && present; ++i) {
            folder /= parts[i];
            // lstat, not stat, so that a link is seen as a link instead of as the folder it leads
            // to.
            present = ::lstat(folder.c_str(), &info) == 0;
            if (present && S_ISLNK(info.st_mode))
                throw PublishError(folder.string() +
                                   " is a symbolic link; publish writes only inside " +
                                   m_outDir.string());
            if (present && !S_ISDIR(info.st_mode))
                throw PublishError(folder.string() + " is not a folder, and the page puts " + file +
                                   " in it");
            if (present && MountOfPath(folder) != outMount)
                throw PublishError(folder.string() +
                                   " is a mount point; publish writes only on the file system "
                                   "of " +
                                   m_outDir.string());
        }
        const fs::path target = m_outDir / file;
        if (!present || ::lstat(target.c_str(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode))
            throw PublishError(target.string() + " is a folder where the page has a file");
        // A single file can be a mount point too, and a rename could not replace it.
        if (MountOfPath(target) != outMount)
            throw PublishError(target.string() +
                               " is a mount point; publish writes only on the file system of " +
                               m_outDir.string());
        // Collected instead of thrown at once, so that the error can carry the full list. Force
        // lifts only this rule; links, mount points and folders in the way are refused above
        // regardless.
        if (!m_force && published.count(file) == 0)
            unpublished.push_back(file);
    }
    // Named by the first; the rest come with it, for a window that asks about them all.
    if (!unpublished.empty()) {
        const std::string message = (m_outDir / unpublished.front()).string() +
                                    " is not a file lumivex published; --force overwrites it";
        throw UnpublishedFilesError(message, std::move(unpublished));
    }
}

// Brings everything in OUTDIR that is not the page's into the staging folder, so that the exchange
// loses none of it. Files are hard-linked and folders are made anew, level by level. An obstacle
// is noted in m_carryProblem, which stops the walk at every level and makes Commit publish in
// place. The result tells the caller whether the target folder has any entries.
bool StagedPage::CarryFolder(const std::string& relative, const std::set<std::string>& written,
                             const std::set<std::string>& published) {
    const fs::path from = relative.empty() ? m_outDir : m_outDir / relative;
    const fs::path to = relative.empty() ? m_staging : m_staging / relative;
    const std::optional<MountOf> outMount = MountOfPath(m_outDir);
    std::error_code error;
    for (fs::directory_iterator it(from, error), end; !error && it != end && m_carryProblem.empty();
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        const std::string path =
            relative.empty() ? name : std::string(relative).append("/").append(name);
        // The old lists, any publish's staging folder and abandoned temporaries stay behind.
        if (relative.empty() && (name == kManifestName || name == kJournalName))
            continue;
        if (IsStagingName(name) || IsTemporaryFileName(name))
            continue;
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) != 0 || MountOfPath(it->path()) != outMount) {
            m_carryProblem = it->path().string() + " is a mount point";
            return true;
        }
        if (S_ISDIR(info.st_mode)) {
            // A copy of another user's folder would be the publisher's.
            if (info.st_uid != ::geteuid()) {
                m_carryProblem = it->path().string() + " belongs to another user";
                return true;
            }
            const fs::path target = to / name;
            // Made with mode 0700 so that it can be filled whatever the original allows. EEXIST is
            // expected when a staged file already lies in this folder.
            const bool made = ::mkdir(target.c_str(), 0700) == 0;
            if (!made && errno != EEXIST)
                FailErrno("make", target);
            std::error_code ignored;
            // Remembered because a folder that was empty to begin with is the user's and must be
            // kept.
            const bool hadEntries = !fs::is_empty(it->path(), ignored);
            // A folder that held only files the page no longer has goes with them.
            const bool kept = CarryFolder(path, written, published);
            // Its own mode last, so that a read-only folder could be filled first.
            ::chmod(target.c_str(), info.st_mode & 07777);
            // Removed only if this call made it, nothing was carried into it and the original had
            // entries, which were then all left behind.
            if (!kept && made && hadEntries)
                fs::remove(target, ignored);
            continue;
        }
        // A written file already has its new version in the staging folder, and a published one
        // that is no longer written is stale. Neither is carried over.
        if (written.count(path) != 0 || published.count(path) != 0)
            continue;
        // The same inode, whatever it is: owner, mode and contents stay the user's.
        if (::link(it->path().c_str(), (to / name).c_str()) != 0) {
            m_carryProblem = it->path().string() + " cannot be linked: " + std::strerror(errno);
            return true;
        }
    }
    if (error)
        m_carryProblem = from.string() + " cannot be read: " + error.message();
    std::error_code ignored;
    // An entry may also come from the staged page itself, so the folder is asked rather than the
    // links counted.
    return !fs::is_empty(to, ignored);
}

// Returns the files that now share their inode with the old page. They bring no new data, so
// Commit leaves them out of the sync.
std::set<std::string> StagedPage::LinkUnchangedFiles(const std::set<std::string>& files,
                                                     const std::set<std::string>& published) const {
    // A file the old page has with the same bytes is linked, not written again.
    std::set<std::string> linked;
    const std::optional<MountOf> outMount = MountOfPath(m_outDir);
    for (const std::string& file : files) {
        // The manifest is named separately because ReadFileList drops it from the lists. Another
        // file must be publish's own: a user's file that is being overwritten does not lend its
        // inode, even if the bytes are equal.
        if (file != kManifestName && published.count(file) == 0)
            continue;
        const fs::path old = m_outDir / file;
        const fs::path staged = m_staging / file;
        if (MountOfPath(old) != outMount || !SameBytes(old, staged))
            continue;
        // link cannot replace an existing name, so the old file is linked under a temporary name
        // and then renamed over the staged copy. If either step fails, the staged copy stays and
        // is used.
        const fs::path temp = TemporaryNameBeside(staged);
        if (::link(old.c_str(), temp.c_str()) != 0)
            continue;
        if (::rename(temp.c_str(), staged.c_str()) != 0) {
            ::unlink(temp.c_str());
            continue;
        }
        linked.insert(file);
    }
    return linked;
}

// An empty result means that the folders may be exchanged. Otherwise the text says why the page
// has to be put in place file by file.
std::string StagedPage::InPlaceReason() const {
    if (m_stagingInside)
        return m_outDir.string() + " is a mount point or its parent cannot be written";
    struct stat info {};
    // The exchanged folder would be one the publisher made, and so would change its owner.
    if (::stat(m_outDir.c_str(), &info) == 0 && info.st_uid != ::geteuid())
        return m_outDir.string() + " belongs to another user";
    // The exchange would leave this process, and a shell it was started from,
    // in the old folder, which is then removed.
    std::error_code error;
    const fs::path here = fs::current_path(error);
    if (!error) {
        // The added slash keeps a neighbour apart: with "/srv/site", the folder "/srv/site2" does
        // not count as inside.
        const std::string inside = m_outDir.string() + "/";
        if (here == m_outDir || here.string().rfind(inside, 0) == 0)
            return "the current folder is inside " + m_outDir.string();
    }
    return {};
}

// Updates OUTDIR itself in steps that a kill may interrupt. The journal is written first, then all
// new files under temporary names, which are renamed into place; after that the stale files go,
// the manifest is replaced and the journal is removed. The next publish reads manifest and journal
// together and so still knows every file as its own.
void StagedPage::PublishInPlace(const std::set<std::string>& written,
                                const std::set<std::string>& published) const {
    // The journal names both pages' files until the manifest is written, so a
    // publish killed midway leaves no file of either page unlisted.
    std::set<std::string> both = written;
    both.insert(published.begin(), published.end());
    ReplaceDurably(m_outDir / kJournalName, ManifestText(both));

    std::vector<std::string> order(written.begin(), written.end());
    // Moves the page to the end and keeps the rest sorted: "css/index.css", "index.html",
    // "js/a.js" becomes "css/index.css", "js/a.js", "index.html". The new page thus appears only
    // after the files it refers to.
    std::stable_partition(order.begin(), order.end(),
                          [this](const std::string& file) { return file != m_pageName; });
    struct Pending {
        fs::path temp;
        fs::path target;
    };
    // The temporaries written so far. None is renamed until all are complete and synced, so a full
    // disk, for example, fails while the old files still stand.
    std::vector<Pending> pending;
    std::vector<fs::path> temps;
    auto removeTemps = [&pending] {
        for (const Pending& file : pending)
            ::unlink(file.temp.c_str());
    };
    try {
        for (const std::string& file : order) {
            const fs::path target = m_outDir / file;
            std::error_code error;
            fs::create_directories(target.parent_path(), error);
            if (error)
                Fail("create", target.parent_path(), error);
            RemoveLeftTemporaries(target);
            // An unchanged file keeps its inode.
            if (SameBytes(target, m_staging / file))
                continue;
            const fs::path temp = TemporaryNameBeside(target);
            Descriptor fd(
                ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
            if (fd.Get() < 0)
                FailErrno("create", target);
            // Noted right after it is created, so that a failure while writing also removes this
            // temporary.
            pending.push_back({temp, target});
            temps.push_back(temp);
            struct stat info {};
            // A replaced file keeps its permission bits; a new one has those from open.
            if (::lstat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
                ::fchmod(fd.Get(), info.st_mode & 07777);
            WriteAll(fd.Get(), ReadAsText(m_staging / file), target);
            StartWriteback(fd.Get());
            if (!fd.Close())
                FailErrno("write", target);
        }
        // Waits for the data of all temporaries at once; the folder entries are synced later,
        // after the renames.
        SyncTogether(temps, {});
    } catch (...) {
        removeTemps();
        throw;
    }
    // Folders whose entries changed, each held once, so that one sync covers all the changes in
    // it.
    std::set<fs::path> touched;
    for (const Pending& file : pending) {
        if (::rename(file.temp.c_str(), file.target.c_str()) != 0) {
            removeTemps();
            FailErrno("replace", file.target);
        }
        touched.insert(file.target.parent_path());
    }

    const std::optional<MountOf> outMount = MountOfPath(m_outDir);
    // Removes the files an earlier publish listed and this one no longer has.
    for (const std::string& file : published) {
        if (written.count(file) != 0)
            continue;
        // Never through a link or into another mount: every folder on the way
        // must be a real one of OUTDIR's own file system.
        fs::path at = m_outDir;
        bool inside = true;
        const std::vector<std::string> parts = SplitPath(file);
        for (std::size_t i = 0; i + 1 < parts.size() && inside; ++i) {
            at /= parts[i];
            struct stat info {};
            // A missing folder also ends up here as not inside, and then there is nothing to
            // remove.
            inside = ::lstat(at.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
                     MountOfPath(at) == outMount;
        }
        const fs::path target = m_outDir / file;
        if (!inside)
            continue;
        RemoveLeftTemporaries(target);
        struct stat info {};
        if (::lstat(target.c_str(), &info) == 0 && MountOfPath(target) == outMount)
            ::unlink(target.c_str());
        touched.insert(target.parent_path());
        // A folder that held only the page's files goes with them.
        for (fs::path folder = target.parent_path(); folder != m_outDir;
             folder = folder.parent_path()) {
            // rmdir fails on a folder that still has entries, which ends the climb and keeps
            // folders with the user's files. OUTDIR itself is not tried.
            if (::rmdir(folder.c_str()) != 0)
                break;
            touched.insert(folder.parent_path());
        }
    }
    std::vector<fs::path> folders;
    for (const fs::path& folder : touched) {
        // A folder noted earlier may have been removed by a later climb, and opening it for the
        // sync would fail.
        if (fs::is_directory(folder))
            folders.push_back(folder);
    }
    SyncTogether({}, folders);

    // The manifest last, once the page is whole and the stale files are gone.
    ReplaceDurably(m_outDir / kManifestName, ManifestText(written));
    ::unlink((m_outDir / kJournalName).c_str());
    // Makes the journal's removal durable. If it came back after a power loss, the next publish
    // would merely add its names to the manifest's.
    SyncTogether({}, {m_outDir});
}

// Chooses among three ways into OUTDIR: a rename when it does not exist, an exchange of folders
// when the mode and InPlaceReason allow it, and replacement file by file otherwise. The checks
// come first, so a refused page leaves OUTDIR unchanged.
void StagedPage::Commit(std::vector<std::string>& warnings, SwitchMode mode) {
    const std::set<std::string> written = StagedFiles();
    for (const std::string& file : written) {
        // A line break would split one name into two manifest lines, and the two list names are
        // reserved for publish's own records.
        if (file.find('\n') != std::string::npos || file == kManifestName || file == kJournalName)
            throw PublishError("cannot publish a file named \"" + file + "\"");
    }
    std::error_code error;
    const bool exists = fs::exists(fs::symlink_status(m_outDir, error));
    std::set<std::string> published;
    if (exists) {
        // A publish killed while it wrote in place left its journal: its files are publish's own.
        published = ReadFileList(m_outDir / kManifestName);
        const std::set<std::string> journal = ReadFileList(m_outDir / kJournalName);
        published.insert(journal.begin(), journal.end());
        CheckAgainstOutDir(written, published);
    }

    if (!exists) {
        Write(kManifestName, ManifestText(written));
        std::vector<fs::path> files;
        // Listed again because the manifest was added after the first listing and must be synced
        // as well.
        for (const std::string& file : StagedFiles())
            files.push_back(m_staging / file);
        // The whole tree is on the disk before the rename, so the new name does not lead to a
        // half-written page after a power loss.
        SyncTogether(files, FoldersBelow(m_staging));
        if (::rename(m_staging.c_str(), m_outDir.c_str()) != 0)
            FailErrno("move the page into", m_outDir);
        // The staging folder now is OUTDIR under its new name, so Finish must have nothing to
        // remove.
        m_staging.clear();
        SyncTogether({}, {m_parent});
        return;
    }
    if (mode == SwitchMode::Exchange && InPlaceReason().empty()) {
        Write(kManifestName, ManifestText(written));
        // Runs after the page is staged, because files already there take precedence over the old
        // ones.
        CarryFolder("", written, published);
        if (m_carryProblem.empty()) {
            std::set<std::string> pageFiles = written;
            pageFiles.insert(kManifestName);
            const std::set<std::string> linked = LinkUnchangedFiles(pageFiles, published);
            std::vector<fs::path> files;
            for (const std::string& file : pageFiles) {
                if (linked.count(file) == 0)
                    files.push_back(m_staging / file);
            }
            SyncTogether(files, FoldersBelow(m_staging));
            // Swaps the two names in one step, so OUTDIR exists at every moment and holds either
            // the old page or the new one.
            if (::renameat2(AT_FDCWD, m_staging.c_str(), AT_FDCWD, m_outDir.c_str(),
                            RENAME_EXCHANGE) == 0) {
                // The new page survives a power loss once its parent's entry does.
                SyncTogether({}, {m_parent});
                return; // Finish removes the old page, now in the staging folder
            }
            // These errors are taken to mean that the folders cannot be exchanged here, and the
            // publish falls back to the slower way with a warning. Any other error ends it.
            if (errno != EINVAL && errno != ENOSYS && errno != EXDEV && errno != ENOTSUP &&
                errno != EOPNOTSUPP && errno != EBUSY)
                FailErrno("switch the page into", m_outDir);
            warnings.push_back("the file system of " + m_outDir.string() +
                               " cannot exchange folders in one step; the page was put in place "
                               "file by file");
        }
    }
    // Also reached when something could not be carried over. The set was taken before the manifest
    // was staged, so the manifest is not copied with the page's files but written as the last step
    // there.
    PublishInPlace(written, published);
}
