// A page is built whole in a staging folder beside OUTDIR, together with the
// user's files that the page does not touch, and switched in with one atomic
// exchange of the two folders: a reader, a crash or a kill finds the old page
// or the new one, never a mixture, and nothing of the user's is lost.
//
// OUTDIR/.lumivex-published lists the files publish wrote. Publishing again
// replaces those and drops the ones the new page no longer has; a file the
// list does not hold and the page would overwrite is refused unless forced.
// Publishes into folders of one parent folder take turns under a lock on it.
#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class PublishError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kManifestName = ".lumivex-published";

// How the finished page replaces OUTDIR.
enum class SwitchMode {
    Exchange,   // one atomic exchange of the staging folder and OUTDIR
    FileByFile, // for file systems without the exchange: each file renamed into place
};

class StagedPage {
public:
    // Takes the lock for `outDir`, removes staging folders killed publishes
    // left and makes a new one. Throws PublishError when `outDir` is not a
    // folder or its parent cannot be made or written.
    StagedPage(const std::filesystem::path& outDir, std::string pageName, bool force);
    ~StagedPage();
    StagedPage(const StagedPage&) = delete;
    StagedPage& operator=(const StagedPage&) = delete;

    const std::filesystem::path& Folder() const { return m_staging; }
    // Writes one file, relative to the page's folder, making its sub-folders.
    void Write(std::string_view relativePath, std::string_view bytes);
    // Checks the page against OUTDIR, brings the user's files along and
    // switches. Throws PublishError, with OUTDIR unchanged, for a file the
    // manifest does not list (unless forced), a sub-folder that is a symbolic
    // link or a file where the page needs a folder. When the file system
    // cannot exchange folders it falls back to FileByFile and says so in
    // `warnings`.
    void Commit(std::vector<std::string>& warnings, SwitchMode mode = SwitchMode::Exchange);

private:
    std::set<std::string> StagedFiles() const;
    void CheckAgainstOutDir(const std::set<std::string>& written,
                            const std::set<std::string>& published) const;
    bool CarryFolder(const std::string& relative, const std::set<std::string>& written,
                     const std::set<std::string>& published) const;
    void SwitchFileByFile(const std::set<std::string>& written,
                          const std::set<std::string>& published) const;

    std::filesystem::path m_outDir;
    std::filesystem::path m_parent;
    std::string m_pageName;
    bool m_force;
    int m_lock = -1;
    std::filesystem::path m_staging;
};
