// Publishes take turns with every publish into the same folder, a sibling
// folder, a folder inside OUTDIR or one that holds it: each holds an
// exclusive lock (flock) on OUTDIR's parent and a shared one on every folder
// above it. A publish into OUTDIR/blog holds OUTDIR shared, which a publish
// into OUTDIR's sibling or OUTDIR itself holds exclusively through their
// common parent, so nested publishes never run at once.
#pragma once

#include <filesystem>
#include <vector>

class PublishLock {
public:
    // Blocks until every lock is held, from the root down. A folder above the
    // parent that cannot be opened is skipped; the parent must open. Throws
    // PublishError.
    explicit PublishLock(const std::filesystem::path& parent);
    ~PublishLock();
    PublishLock(const PublishLock&) = delete;
    PublishLock& operator=(const PublishLock&) = delete;

private:
    void LockFromTheRoot(const std::filesystem::path& parent);

    std::vector<int> m_folders;
};
