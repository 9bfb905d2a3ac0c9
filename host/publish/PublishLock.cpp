/*
 * Holds one open, locked descriptor for each folder from the root down to the parent, and releases
 * the locks by closing them.
 */
#include "host/publish/PublishLock.h"

#include "host/publish/StagedPage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

PublishLock::PublishLock(const fs::path& parent) {
    try {
        LockFromTheRoot(parent);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the descriptors gathered so far
        // are closed here.
        for (const int fd : m_folders)
            ::close(fd);
        throw;
    }
}

void PublishLock::LockFromTheRoot(const fs::path& parent) {
    // Always from the root down, so two publishes never wait for each other in turn.
    std::vector<fs::path> folders;
    // Collected upwards and walked in reverse below: for "/srv/www" the list is "/srv/www",
    // "/srv", "/".
    for (fs::path at = parent;; at = at.parent_path()) {
        folders.push_back(at);
        if (at == at.root_path() || at.parent_path() == at)
            break;
    }
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
        const bool isParent = *it == parent;
        const int fd = ::open(it->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            if (!isParent)
                continue;
            throw PublishError("cannot open " + it->string() + ": " + std::strerror(errno));
        }
        // Stored before locking, so that a failed flock still leaves the descriptor to the
        // constructor's cleanup.
        m_folders.push_back(fd);
        while (::flock(fd, isParent ? LOCK_EX : LOCK_SH) != 0) {
            if (errno != EINTR)
                throw PublishError("cannot lock " + it->string() + ": " + std::strerror(errno));
        }
    }
}

PublishLock::~PublishLock() {
    for (const int fd : m_folders)
        ::close(fd);
}
