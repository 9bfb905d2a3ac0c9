// A page is built whole in a staging folder beside OUTDIR, together with the
// user's files that the page does not touch, and switched in with one atomic
// exchange of the two folders: a reader, a crash or a kill finds the old page
// or the new one, never a mixture, and nothing of the user's is lost.
//
// Where the exchange would change something that is not publish's own (a
// mount inside OUTDIR or OUTDIR itself a mount point, a parent folder the
// publisher may not write, a file or folder it could only bring along as a
// copy, the current folder inside OUTDIR), the page is written in place
// instead: each file through a temporary file and a rename, with a journal
// beside the manifest that lists both pages' files until the manifest is
// written, last. A publish killed midway leaves files the next publish there
// owns and replaces or removes, so it is completed by the next one.
//
// OUTDIR/.lumivex-published lists the files publish wrote. Publishing again
// replaces those and drops the ones the new page no longer has; a file the
// list does not hold and the page would overwrite is refused unless forced.
// Publishes into one folder, or into folders inside one another, take turns
// (PublishLock).
#pragma once

#include "host/publish/PublishLock.h"

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PublishError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The page would overwrite files in OUTDIR that publish did not write: all of
// them, by their paths relative to OUTDIR, so that a designer can be asked
// about them at once. Publishing again with force replaces them.
class UnpublishedFilesError : public PublishError {
public:
    UnpublishedFilesError(const std::string& message, std::vector<std::string> files)
        : PublishError(message), m_files(std::move(files)) {}
    const std::vector<std::string>& Files() const { return m_files; }

private:
    std::vector<std::string> m_files;
};

inline constexpr const char* kManifestName = ".lumivex-published";
// Both pages' files while a publish writes in place; gone once the manifest is written.
inline constexpr const char* kJournalName = ".lumivex-published.journal";

// How the finished page replaces OUTDIR.
enum class SwitchMode {
    Exchange, // one atomic exchange of the staging folder and OUTDIR, where it is safe
    InPlace,  // each file renamed into place, under the journal
};

class StagedPage {
public:
    // Takes the lock for `outDir`, removes staging folders killed publishes
    // left and makes a new one. Throws PublishError when `outDir` is not a
    // folder or its parent cannot be made or written.
    StagedPage(const std::filesystem::path& outDir, std::string pageName, bool force);
    // Removes what is left of the old page (see Finish) and releases the lock.
    ~StagedPage();
    StagedPage(const StagedPage&) = delete;
    StagedPage& operator=(const StagedPage&) = delete;

    const std::filesystem::path& Folder() const { return m_staging; }
    // Writes one file, relative to the page's folder, making its sub-folders.
    // It starts the file's way to the disk and does not wait for it; Commit does.
    void Write(std::string_view relativePath, std::string_view bytes);
    // Copies a file the page links to as it is, relative to the page's folder.
    void CopyIn(const std::string& relativePath, const std::filesystem::path& source);
    // Checks the page against OUTDIR, brings the user's files along and
    // switches. Throws PublishError, with OUTDIR unchanged, for files the
    // manifest does not list (UnpublishedFilesError, unless forced), a sub-folder that is a
    // symbolic link or a mount point, or a file where the page needs a folder. When the exchange is
    // not safe or the file system cannot exchange folders, the page is written in place; the latter
    // is said in `warnings`.
    void Commit(std::vector<std::string>& warnings, SwitchMode mode = SwitchMode::Exchange);
    // Removes the old page the exchange left in the staging folder, which
    // nobody needs to wait for once the new page is in place.
    void Finish();

private:
    std::set<std::string> StagedFiles() const;
    void CheckAgainstOutDir(const std::set<std::string>& written,
                            const std::set<std::string>& published) const;
    bool CarryFolder(const std::string& relative, const std::set<std::string>& written,
                     const std::set<std::string>& published);
    std::set<std::string> LinkUnchangedFiles(const std::set<std::string>& files,
                                             const std::set<std::string>& published) const;
    std::string InPlaceReason() const;
    void PublishInPlace(const std::set<std::string>& written,
                        const std::set<std::string>& published) const;

    std::filesystem::path m_outDir;
    std::filesystem::path m_parent;
    std::string m_pageName;
    bool m_force;
    std::unique_ptr<PublishLock> m_lock;
    std::filesystem::path m_staging;
    bool m_stagingInside = false; // in OUTDIR itself, for a parent that is not writable
    std::string m_carryProblem;   // why the user's files cannot come along unchanged
};
