// A folder of its own for each test that writes files, named after the
// process and the test so that parallel test processes never meet, and
// removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <utility>

class ScratchFolderTest : public testing::Test {
protected:
    // `tag` names the test file's folders ("lumivex-TAG-PID-TEST").
    explicit ScratchFolderTest(std::string tag) : m_tag(std::move(tag)) {}

    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("lumivex-" + m_tag + "-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // A file or folder in the test's folder, and the same as the text a
    // command line takes.
    std::filesystem::path Path(const std::string& name) const { return m_dir / name; }
    std::string PathText(const std::string& name) const { return Path(name).string(); }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }

    std::filesystem::path m_dir;

private:
    std::string m_tag;
};
