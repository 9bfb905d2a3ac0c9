#include "host/publish/StagedPage.h"

#include "platform/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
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

[[noreturn]] void FailErrno(const std::string& what, const fs::path& path) {
    Fail(what, path, std::error_code(errno, std::generic_category()));
}

std::string RandomSuffix() {
    std::random_device random;
    const auto value = (static_cast<unsigned long long>(random()) << 32) | random();
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", value);
    return digits;
}

std::vector<std::string> SplitPath(const std::string& relative) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = relative.find('/', start);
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

std::set<std::string> ReadManifest(const fs::path& outDir) {
    std::set<std::string> files;
    const fs::path manifest = outDir / kManifestName;
    struct stat info {};
    // Anything but a plain file under the manifest's name lists nothing.
    if (::lstat(manifest.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return files;
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadFileBytes(manifest);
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
        if (IsPlainRelativePath(line) && line != kManifestName)
            files.insert(std::move(line));
        start = end + 1;
    }
    return files;
}

std::string ManifestText(const std::set<std::string>& files) {
    std::string text;
    for (const std::string& file : files)
        text += file + "\n";
    return text;
}

void WriteOrFail(const fs::path& file, std::string_view bytes) {
    try {
        WriteFileAtomically(file, bytes);
    } catch (const CFileException& error) {
        throw PublishError(error.what());
    }
}

// Brings one of the user's files into the staging folder: a hard link where
// the file system allows one, else a copy.
void CarryFile(const fs::path& from, const fs::path& to, const struct stat& info) {
    if (S_ISLNK(info.st_mode)) {
        std::error_code error;
        const fs::path target = fs::read_symlink(from, error);
        if (!error)
            fs::create_symlink(target, to, error);
        if (error)
            Fail("bring along", from, error);
        return;
    }
    if (!S_ISREG(info.st_mode))
        throw PublishError("cannot bring along " + from.string() +
                           ": it is not a file, a folder or a link");
    if (::link(from.c_str(), to.c_str()) == 0)
        return;
    if (errno != EXDEV && errno != EPERM && errno != EMLINK && errno != ENOTSUP)
        FailErrno("bring along", from);
    std::error_code error;
    fs::copy_file(from, to, error);
    if (error)
        Fail("bring along", from, error);
}
} // namespace

StagedPage::StagedPage(const fs::path& outDir, std::string pageName, bool force)
    : m_pageName(std::move(pageName)), m_force(force) {
    std::error_code error;
    fs::path out = fs::absolute(outDir, error).lexically_normal();
    if (error)
        Fail("publish into", outDir, error);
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
    m_outDir = out;
    m_parent = out.parent_path();

    fs::create_directories(m_parent, error);
    if (error)
        Fail("create", m_parent, error);
    const fs::file_status status = fs::symlink_status(m_outDir, error);
    if (fs::exists(status) && !fs::is_directory(status))
        throw PublishError("cannot publish into " + m_outDir.string() + ": not a folder");

    // The lock is on the parent folder, whose inode the exchange leaves alone.
    m_lock = ::open(m_parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0)
        FailErrno("open", m_parent);
    while (::flock(m_lock, LOCK_EX) != 0) {
        if (errno != EINTR)
            FailErrno("lock", m_parent);
    }

    // Under the lock every staging folder of this OUTDIR is one a killed publish left.
    const std::string prefix = "." + m_outDir.filename().string() + std::string(kStagingMark);
    for (fs::directory_iterator it(m_parent, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().filename().string().rfind(prefix, 0) == 0) {
            std::error_code ignored;
            fs::remove_all(it->path(), ignored);
        }
    }
    if (error)
        Fail("read", m_parent, error);

    for (int attempt = 0;; ++attempt) {
        const fs::path staging = m_parent / (prefix + RandomSuffix());
        if (::mkdir(staging.c_str(), 0777) == 0) {
            m_staging = staging;
            break;
        }
        if (errno != EEXIST || attempt == 8)
            FailErrno("make a staging folder in", m_parent);
    }
    struct stat info {};
    if (::stat(m_outDir.c_str(), &info) == 0)
        ::chmod(m_staging.c_str(), info.st_mode & 07777);
}

StagedPage::~StagedPage() {
    // After the exchange the staging folder holds the old page.
    if (!m_staging.empty()) {
        std::error_code ignored;
        fs::remove_all(m_staging, ignored);
    }
    if (m_lock >= 0)
        ::close(m_lock);
}

void StagedPage::Write(std::string_view relativePath, std::string_view bytes) {
    fs::path file = m_staging / fs::path(relativePath);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error)
        Fail("create", file.parent_path(), error);
    WriteOrFail(file, bytes);
}

std::set<std::string> StagedPage::StagedFiles() const {
    std::set<std::string> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(m_staging, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file())
            files.insert(fs::relative(it->path(), m_staging).generic_string());
    }
    if (error)
        Fail("read", m_staging, error);
    return files;
}

void StagedPage::CheckAgainstOutDir(const std::set<std::string>& written,
                                    const std::set<std::string>& published) const {
    for (const std::string& file : written) {
        const std::vector<std::string> parts = SplitPath(file);
        fs::path folder = m_outDir;
        struct stat info {};
        bool present = true;
        for (std::size_t i = 0; i + 1 < parts.size() && present; ++i) {
            folder /= parts[i];
            present = ::lstat(folder.c_str(), &info) == 0;
            if (present && S_ISLNK(info.st_mode))
                throw PublishError(folder.string() +
                                   " is a symbolic link; publish writes only inside " +
                                   m_outDir.string());
            if (present && !S_ISDIR(info.st_mode))
                throw PublishError(folder.string() + " is not a folder, and the page puts " + file +
                                   " in it");
        }
        const fs::path target = m_outDir / file;
        if (!present || ::lstat(target.c_str(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode))
            throw PublishError(target.string() + " is a folder where the page has a file");
        if (!m_force && published.count(file) == 0)
            throw PublishError(target.string() +
                               " is not a file lumivex published; --force overwrites it");
    }
}

bool StagedPage::CarryFolder(const std::string& relative, const std::set<std::string>& written,
                             const std::set<std::string>& published) const {
    const fs::path from = relative.empty() ? m_outDir : m_outDir / relative;
    const fs::path to = relative.empty() ? m_staging : m_staging / relative;
    std::error_code error;
    for (fs::directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const std::string path =
            relative.empty() ? name : std::string(relative).append("/").append(name);
        // The old list, staging folders of older versions and abandoned temporaries stay behind.
        if (relative.empty() && (name == kManifestName || name.rfind(kStagingMark, 0) == 0))
            continue;
        if (IsTemporaryFileName(name))
            continue;
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) != 0)
            FailErrno("read", it->path());
        if (S_ISDIR(info.st_mode)) {
            const fs::path target = to / name;
            const bool made = ::mkdir(target.c_str(), 0700) == 0;
            if (!made && errno != EEXIST)
                FailErrno("make", target);
            ::chmod(target.c_str(), info.st_mode & 07777);
            std::error_code ignored;
            const bool hadEntries = !fs::is_empty(it->path(), ignored);
            // A folder that held only files the page no longer has goes with them.
            if (!CarryFolder(path, written, published) && made && hadEntries)
                fs::remove(target, ignored);
            continue;
        }
        if (written.count(path) != 0 || published.count(path) != 0)
            continue;
        CarryFile(it->path(), to / name, info);
    }
    if (error)
        Fail("read", from, error);
    std::error_code ignored;
    return !fs::is_empty(to, ignored);
}

void StagedPage::SwitchFileByFile(const std::set<std::string>& written,
                                  const std::set<std::string>& published) const {
    // The list names both pages' files until the switch is done, so a publish
    // killed midway leaves no file of either page unlisted.
    std::set<std::string> both = written;
    both.insert(published.begin(), published.end());
    WriteOrFail(m_outDir / kManifestName, ManifestText(both));
    std::vector<std::string> order(written.begin(), written.end());
    std::stable_partition(order.begin(), order.end(),
                          [this](const std::string& file) { return file != m_pageName; });
    for (const std::string& file : order) {
        const fs::path target = m_outDir / file;
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        if (error)
            Fail("create", target.parent_path(), error);
        try {
            const std::vector<std::uint8_t> bytes = ReadFileBytes(m_staging / file);
            WriteFileAtomically(target, bytes);
        } catch (const CFileException& failure) {
            throw PublishError(failure.what());
        }
    }
    WriteOrFail(m_outDir / kManifestName, ManifestText(written));
    for (const std::string& file : published) {
        if (written.count(file) != 0)
            continue;
        // Never through a link: every folder on the way must be a real one.
        fs::path at = m_outDir;
        bool inside = true;
        const std::vector<std::string> parts = SplitPath(file);
        for (std::size_t i = 0; i + 1 < parts.size() && inside; ++i) {
            at /= parts[i];
            struct stat info {};
            inside = ::lstat(at.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        }
        if (inside)
            ::unlink((m_outDir / file).c_str());
    }
}

void StagedPage::Commit(std::vector<std::string>& warnings, SwitchMode mode) {
    const std::set<std::string> written = StagedFiles();
    for (const std::string& file : written) {
        if (file.find('\n') != std::string::npos || file == kManifestName)
            throw PublishError("cannot publish a file named \"" + file + "\"");
    }
    std::error_code error;
    const bool exists = fs::exists(fs::symlink_status(m_outDir, error));
    const std::set<std::string> published =
        exists ? ReadManifest(m_outDir) : std::set<std::string>{};
    if (exists)
        CheckAgainstOutDir(written, published);
    Write(kManifestName, ManifestText(written));

    if (!exists) {
        if (::rename(m_staging.c_str(), m_outDir.c_str()) != 0)
            FailErrno("move the page into", m_outDir);
        m_staging.clear();
        return;
    }
    CarryFolder("", written, published);
    if (mode == SwitchMode::Exchange) {
        if (::renameat2(AT_FDCWD, m_staging.c_str(), AT_FDCWD, m_outDir.c_str(), RENAME_EXCHANGE) ==
            0)
            return; // the destructor removes the old page, now in the staging folder
        if (errno != EINVAL && errno != ENOSYS && errno != EXDEV && errno != ENOTSUP &&
            errno != EOPNOTSUPP)
            FailErrno("switch the page into", m_outDir);
        warnings.push_back("the file system of " + m_outDir.string() +
                           " cannot exchange folders in one step; the page was put in place "
                           "file by file");
    }
    SwitchFileByFile(written, published);
}
