#include "host/publish/StagedPage.h"

#include "platform/FileIO.h"

#include <algorithm>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
[[noreturn]] void Fail(const std::string& what, const fs::path& path,
                       const std::error_code& error) {
    throw PublishError("cannot " + what + " " + path.string() + ": " + error.message());
}
} // namespace

StagedPage::StagedPage(fs::path outDir, std::string pageName)
    : m_outDir(std::move(outDir)), m_pageName(std::move(pageName)) {
    std::error_code error;
    if (m_outDir.filename().empty())
        m_outDir = m_outDir.parent_path();
    std::string tag = ".lumivex-publish-" + std::to_string(::getpid());
    fs::file_status status = fs::status(m_outDir, error);
    if (fs::exists(status)) {
        if (!fs::is_directory(status))
            throw PublishError("cannot publish into " + m_outDir.string() + ": not a folder");
        m_staging = m_outDir / tag;
    } else {
        fs::path parent = m_outDir.parent_path().empty() ? fs::path(".") : m_outDir.parent_path();
        fs::create_directories(parent, error);
        if (error)
            Fail("create", parent, error);
        m_staging = parent / ("." + m_outDir.filename().string() + tag);
        m_wholeFolder = true;
    }
    fs::remove_all(m_staging, error);
    if (!fs::create_directory(m_staging, error) || error)
        Fail(m_wholeFolder ? "create" : "write into", m_outDir, error);
}

StagedPage::~StagedPage() {
    std::error_code ignored;
    fs::remove_all(m_staging, ignored);
}

void StagedPage::Write(std::string_view relativePath, std::string_view bytes) {
    fs::path file = m_staging / fs::path(relativePath);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error)
        Fail("create", file.parent_path(), error);
    try {
        WriteFileAtomically(file, bytes);
    } catch (const CFileException& failure) {
        throw PublishError(failure.what());
    }
}

void StagedPage::Commit() {
    std::error_code error;
    if (m_wholeFolder) {
        fs::rename(m_staging, m_outDir, error);
        if (error)
            Fail("move the page into", m_outDir, error);
        return;
    }
    // Into an existing folder: file by file, the page file after its files.
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(m_staging, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file())
            files.push_back(fs::relative(it->path(), m_staging));
    }
    if (error)
        Fail("read", m_staging, error);
    std::stable_partition(files.begin(), files.end(),
                          [this](const fs::path& file) { return file != m_pageName; });
    for (const fs::path& file : files) {
        fs::path target = m_outDir / file;
        fs::create_directories(target.parent_path(), error);
        if (error)
            Fail("create", target.parent_path(), error);
        fs::rename(m_staging / file, target, error);
        if (error)
            Fail("replace", target, error);
    }
}
