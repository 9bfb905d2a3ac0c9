// A page is written into a staging folder and moved into place only when all
// its files are there, the page file itself last: a failed publish leaves the
// previous page (or nothing) behind, never a half-written one.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

class PublishError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StagedPage {
public:
    // Prepares the staging folder for `outDir`; throws PublishError when
    // `outDir` cannot be made or written.
    StagedPage(std::filesystem::path outDir, std::string pageName);
    ~StagedPage();
    StagedPage(const StagedPage&) = delete;
    StagedPage& operator=(const StagedPage&) = delete;

    const std::filesystem::path& Folder() const { return m_staging; }
    // Writes one file, relative to the page's folder, making its sub-folders.
    void Write(std::string_view relativePath, std::string_view bytes);
    // Moves everything into `outDir`; the page file arrives last.
    void Commit();

private:
    std::filesystem::path m_outDir;
    std::filesystem::path m_staging;
    std::string m_pageName;
    bool m_wholeFolder = false; // outDir did not exist: the staging folder becomes it
};
