#include "host/publish/MountBoundary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

std::optional<MountOf> MountOfPath(const fs::path& path) {
    struct statx info {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_MNT_ID,
                &info) != 0)
        return std::nullopt;
    MountOf mount;
    mount.device = (std::uint64_t{info.stx_dev_major} << 32) | info.stx_dev_minor;
    if ((info.stx_mask & STATX_MNT_ID) != 0)
        mount.mountId = info.stx_mnt_id;
    return mount;
}

void RemoveTreeOnItsMount(const fs::path& path) {
    const std::optional<MountOf> root = MountOfPath(path);
    if (!root)
        return;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
        ::unlink(path.c_str());
        return;
    }
    // Listed parents first, so removing in reverse order empties each folder
    // before it is removed. Links are never followed.
    std::vector<fs::path> entries{path};
    // A read-only folder of the tree is opened up first, so it can be emptied.
    auto openUp = [](const fs::path& folder) {
        struct stat mode {};
        if (::lstat(folder.c_str(), &mode) == 0 && S_ISDIR(mode.st_mode) &&
            mode.st_uid == ::geteuid() && (mode.st_mode & S_IRWXU) != S_IRWXU)
            ::chmod(folder.c_str(), (mode.st_mode & 07777) | S_IRWXU);
    };
    openUp(path);
    std::error_code error;
    for (fs::recursive_directory_iterator
             it(path, fs::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
        if (MountOfPath(it->path()) != root) {
            it.disable_recursion_pending();
            continue;
        }
        openUp(it->path());
        entries.push_back(it->path());
    }
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (::lstat(it->c_str(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode))
            ::rmdir(it->c_str()); // fails, harmlessly, above a mount point left in place
        else
            ::unlink(it->c_str());
    }
}
