// Whole-file reads that refuse what is not a plain input file, and atomic
// writes whose temporary files cannot be planted and do not pile up.
#include "platform/base/CString.h"
#include "platform/base/FileIO.h"
#include "tests/ScratchFolder.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// The descriptors the process holds. Listing them takes one, the lowest free
// number, so two listings match unless a descriptor was left open between them.
std::set<int> OpenDescriptors() {
    std::set<int> open;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd"))
        open.insert(std::stoi(entry.path().filename().string()));
    return open;
}

// Flushes that fail as a full or failing disk would make them.
int FlushFailsWithIoError(int /*fd*/) {
    errno = EIO;
    return -1;
}
// Also leaves the descriptor unusable, so the close that follows fails as well
// and must not take the place of the first error.
int FlushFailsAndBreaksTheClose(int fd) {
    ::close(fd);
    errno = ENOSPC;
    return -1;
}

class AtomicWrite : public ScratchFolderTest {
protected:
    AtomicWrite() : ScratchFolderTest("fileio") {}

    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(AtomicWrite, PlantedLinksUnderTemporaryNamesAreNeverWrittenThrough) {
    Write("victim.txt", "keep");
    // The names a writer could have used: the old pid-based one and the mark's.
    for (const std::string& planted :
         {"bar.lvx.tmp-" + std::to_string(::getpid()),
          std::string(".bar.lvx") + std::string(kTemporaryMark) + "0000000000000000"})
        fs::create_symlink(Path("victim.txt"), Path(planted));
    WriteFileAtomically(Path("bar.lvx"), std::string_view("new bar"));
    EXPECT_EQ(Read("bar.lvx"), "new bar");
    EXPECT_EQ(Read("victim.txt"), "keep");
    EXPECT_EQ(fs::status(Path("bar.lvx")).permissions() & fs::perms::owner_read,
              fs::perms::owner_read);
}

TEST_F(AtomicWrite, AbandonedTemporariesAreRemovedButALiveWritersIsNot) {
    const std::string prefix = ".bar.lvx" + std::string(kTemporaryMark);
    Write(prefix + "aaaaaaaaaaaaaaaa", "killed midway");
    Write(prefix + "bbbbbbbbbbbbbbbb", "still being written");
    Write(".other.lvx" + std::string(kTemporaryMark) + "cccccccccccccccc", "another file's");
    // A writer that is still running holds a lock on its temporary file.
    const int live = ::open(Path(prefix + "bbbbbbbbbbbbbbbb").c_str(), O_RDONLY);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    WriteFileAtomically(Path("bar.lvx"), std::string_view("bar"));
    ::close(live);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{
                  prefix + "bbbbbbbbbbbbbbbb",
                  ".other.lvx" + std::string(kTemporaryMark) + "cccccccccccccccc", "bar.lvx"}));
    EXPECT_TRUE(IsTemporaryFileName(prefix + "bbbbbbbbbbbbbbbb"));
    EXPECT_FALSE(IsTemporaryFileName("bar.lvx"));
}

// Every writer takes its temporary names from here (publish too, which
// removes the left temporaries of a file by their prefix): each must fit in a
// file name, cut no character in two, and stay apart from another file's
// however long both names are.
TEST_F(AtomicWrite, TemporaryNamesFitAndLongNamesThatStartAlikeKeepPrefixesOfTheirOwn) {
    const std::string start(230, 'a');
    const std::string names[] = {
        "bar.lvx",
        start,                                 // fits as it is
        start + std::string(20, 'b') + ".lvx", // 254 bytes
        start + std::string(20, 'c') + ".lvx", // the same start
        std::string(201, 'd') +
            "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9" +
            std::string(30, 'e'), // a two-byte character where the cut falls
    };
    std::vector<std::string> prefixes;
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        const std::string temp = TemporaryNameBeside(Path(name)).filename().string();
        EXPECT_LE(temp.size(), std::size_t{NAME_MAX});
        EXPECT_TRUE(IsTemporaryFileName(temp));
        const std::string prefix = HiddenNamePrefix(name, kTemporaryMark);
        EXPECT_EQ(temp.rfind(prefix, 0), 0u);
        EXPECT_EQ(temp.size(), prefix.size() + 16);
        EXPECT_EQ(ToUtf8(FromUtf8(prefix).view()), prefix) << "a character cut in two";
        if (name.size() + 1 + kTemporaryMark.size() + 16 <= NAME_MAX) {
            EXPECT_EQ(prefix, "." + name + std::string(kTemporaryMark));
        }
        for (const std::string& other : prefixes)
            EXPECT_NE(other.rfind(prefix, 0), 0u) << "a prefix of another file's";
        prefixes.push_back(prefix);
        WriteFileAtomically(Path(name), std::string_view("written"));
        EXPECT_EQ(Read(name), "written");
    }
    EXPECT_NE(TemporaryNameBeside(Path("bar.lvx")), TemporaryNameBeside(Path("bar.lvx")));
}

TEST_F(AtomicWrite, AFailedRenameNamesTheTargetAndLeavesNoTemporary) {
    // A folder that is not empty cannot be replaced by a file.
    fs::create_directories(Path("bar.lvx/inside"));
    try {
        WriteFileAtomically(Path("bar.lvx"), std::string_view("bar"));
        ADD_FAILURE() << "the write did not fail";
    } catch (const CFileException& error) {
        EXPECT_NE(std::string(error.what()).find("cannot replace " + Path("bar.lvx").string()),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"bar.lvx"});
}

TEST_F(AtomicWrite, TheReplacedFileKeepsItsModeAndOwner) {
    // The superuser may give the file back to anyone; another process keeps
    // its own ids, which the file has already.
    const bool root = ::geteuid() == 0;
    const uid_t owner = root ? 4321 : ::geteuid();
    const gid_t group = root ? 4322 : ::getegid();
    for (const mode_t mode : {0600, 0640, 0604, 0755, 0620, 02750, 0200}) {
        SCOPED_TRACE(mode);
        Write("bar.lvx", "old");
        ASSERT_EQ(::chown(Path("bar.lvx").c_str(), owner, group), 0);
        ASSERT_EQ(::chmod(Path("bar.lvx").c_str(), mode), 0);
        struct stat before {};
        ASSERT_EQ(::stat(Path("bar.lvx").c_str(), &before), 0);

        WriteFileAtomically(Path("bar.lvx"), std::string_view("new"));
        struct stat after {};
        ASSERT_EQ(::stat(Path("bar.lvx").c_str(), &after), 0);
        EXPECT_EQ(Read("bar.lvx"), "new");
        EXPECT_NE(after.st_ino, before.st_ino); // replaced, not written over
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(after.st_uid, owner);
        EXPECT_EQ(after.st_gid, group);
        EXPECT_EQ(Names(), std::vector<std::string>{"bar.lvx"});
    }
}

TEST_F(AtomicWrite, AReadOnlyFileIsRefusedAndLeftAsItIs) {
    for (const mode_t mode : {0444, 0400, 0000, 0555}) {
        SCOPED_TRACE(mode);
        Write("bar.lvx", "kept");
        ASSERT_EQ(::chmod(Path("bar.lvx").c_str(), mode), 0);
        try {
            WriteFileAtomically(Path("bar.lvx"), std::string_view("lost"));
            ADD_FAILURE() << "a read-only file was replaced";
        } catch (const CReadOnlyFileException& error) {
            EXPECT_EQ(std::string(error.what()),
                      "cannot write " + Path("bar.lvx").string() + ": the file is read-only");
        }
        ::chmod(Path("bar.lvx").c_str(), 0600);
        EXPECT_EQ(Read("bar.lvx"), "kept");
        EXPECT_EQ(Names(), std::vector<std::string>{"bar.lvx"});
    }
}

TEST_F(AtomicWrite, ALinkIsFollowedAndStaysALink) {
    // The target lives in another folder; each link is read from its own one.
    fs::create_directories(Path("real/deeper"));
    fs::create_directories(Path("links"));
    struct Case {
        const char* what;
        std::string link;   // what is written, under the scratch folder
        std::string target; // the file the chain ends at
        std::vector<std::pair<std::string, std::string>> chain; // link name, what it holds
    };
    const Case cases[] = {
        {"a relative link",
         "links/bar.lvx",
         "real/bar.lvx",
         {{"links/bar.lvx", "../real/bar.lvx"}}},
        {"an absolute link",
         "links/bar.lvx",
         "real/bar.lvx",
         {{"links/bar.lvx", Path("real/bar.lvx").string()}}},
        {"a chain of links",
         "links/bar.lvx",
         "real/deeper/bar.lvx",
         {{"links/bar.lvx", "../real/step.lvx"}, {"real/step.lvx", "deeper/bar.lvx"}}},
        {"a link to a file not yet made",
         "links/bar.lvx",
         "real/new.lvx",
         {{"links/bar.lvx", "../real/new.lvx"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Path("real"));
        fs::remove_all(Path("links"));
        fs::create_directories(Path("real/deeper"));
        fs::create_directories(Path("links"));
        const bool exists = std::string(c.what) != "a link to a file not yet made";
        if (exists) {
            Write(c.target, "old");
            ASSERT_EQ(::chmod(Path(c.target).c_str(), 0600), 0);
        }
        for (const auto& [name, holds] : c.chain)
            fs::create_symlink(holds, Path(name));

        WriteFileAtomically(Path(c.link), std::string_view("new"));
        for (const auto& [name, holds] : c.chain) {
            ASSERT_TRUE(fs::is_symlink(Path(name))) << name;
            EXPECT_EQ(fs::read_symlink(Path(name)), fs::path(holds));
        }
        EXPECT_EQ(Read(c.target), "new");
        if (exists) {
            EXPECT_EQ(fs::status(Path(c.target)).permissions(), fs::perms(0600));
        }
        // The temporary file was made and renamed beside the target: none is
        // left anywhere.
        for (const auto& entry : fs::recursive_directory_iterator(m_dir))
            EXPECT_FALSE(IsTemporaryFileName(entry.path().filename().string())) << entry.path();
    }
}

TEST_F(AtomicWrite, AReadOnlyTargetBehindALinkIsRefused) {
    Write("real.lvx", "kept");
    ASSERT_EQ(::chmod(Path("real.lvx").c_str(), 0444), 0);
    fs::create_symlink("real.lvx", Path("bar.lvx"));
    EXPECT_THROW(WriteFileAtomically(Path("bar.lvx"), std::string_view("lost")),
                 CReadOnlyFileException);
    EXPECT_TRUE(fs::is_symlink(Path("bar.lvx")));
    EXPECT_EQ(Read("real.lvx"), "kept");
}

TEST_F(AtomicWrite, LongNamesAreWrittenAndANameOverTheLimitIsRefused) {
    // Up to the longest name the file system takes, with a multi-byte
    // character where the temporary name is cut.
    for (const std::size_t length : {200u, 224u, 225u, 226u, 240u, 254u, 255u}) {
        SCOPED_TRACE(length);
        std::string name(length - 3, 'n');
        name.replace(length - 40, 2, "\xC3\xA9"); // é, two bytes
        name += ".bx";
        ASSERT_EQ(name.size(), length);
        WriteFileAtomically(Path(name), std::string_view("bar"));
        EXPECT_EQ(Read(name), "bar");
        WriteFileAtomically(Path(name), std::string_view("again"));
        EXPECT_EQ(Read(name), "again");
        EXPECT_EQ(Names(), std::vector<std::string>{name});
        fs::remove(Path(name));
    }
    const std::string tooLong(256, 'n');
    try {
        WriteFileAtomically(Path(tooLong), std::string_view("bar"));
        ADD_FAILURE() << "a 256-byte name was written";
    } catch (const CFileException& error) {
        EXPECT_NE(std::string(error.what()).find("File name too long"), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(Names().empty());
}

TEST_F(AtomicWrite, AFailedWriteClosesWhatItOpenedReportsTheFirstErrorAndKeepsTheOldFile) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string target;
        CFileSyncOverride::SyncFunction flush; // nullptr: the real fsync
        std::string message;
    };
    const Case cases[] = {
        {"a folder that is a file", [this] { Write("plain", "x"); }, "plain/bar.lvx", nullptr,
         "cannot create " + Path("plain/bar.lvx").string() + ": Not a directory"},
        {"a folder that is not there", [] {}, "absent/bar.lvx", nullptr,
         "cannot create " + Path("absent/bar.lvx").string() + ": No such file or directory"},
        {"a rename onto a folder that is not empty",
         [this] { fs::create_directories(Path("bar.lvx/inside")); }, "bar.lvx", nullptr,
         "cannot replace " + Path("bar.lvx").string() + ": Is a directory"},
        {"a failing flush", [this] { Write("bar.lvx", "old bar"); }, "bar.lvx",
         FlushFailsWithIoError,
         "cannot write " + Path("bar.lvx").string() + ": Input/output error"},
        {"a failing flush and close", [this] { Write("bar.lvx", "old bar"); }, "bar.lvx",
         FlushFailsAndBreaksTheClose,
         "cannot write " + Path("bar.lvx").string() + ": No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        c.prepare();
        const std::vector<std::string> namesBefore = Names();
        const std::string contentsBefore =
            fs::is_regular_file(Path(c.target)) ? Read(c.target) : "";
        const std::set<int> descriptorsBefore = OpenDescriptors();
        try {
            std::optional<CFileSyncOverride> flush;
            if (c.flush)
                flush.emplace(c.flush);
            WriteFileAtomically(Path(c.target), std::string_view("new bar"));
            ADD_FAILURE() << "the write did not fail";
        } catch (const CFileException& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
        EXPECT_EQ(Names(), namesBefore);
        if (fs::is_regular_file(Path(c.target))) {
            EXPECT_EQ(Read(c.target), contentsBefore);
        }
    }
    // With the override gone, writes flush through the disk again.
    WriteFileAtomically(Path("bar.lvx"), std::string_view("new bar"));
    EXPECT_EQ(Read("bar.lvx"), "new bar");
}

TEST_F(AtomicWrite, AFolderThatCannotBeWrittenIsReportedWithoutLeavingADescriptorOpen) {
    fs::path folder = Path("locked");
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Permissions do not stop root; sysfs refuses new files to root as well.
    if (::geteuid() == 0)
        folder = "/sys";
    const fs::path probe = folder / "lumivex-probe";
    if (const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600); fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        fs::permissions(Path("locked"), fs::perms::owner_all);
        GTEST_SKIP() << "no folder here refuses this user a new file";
    }
    const std::set<int> descriptorsBefore = OpenDescriptors();
    try {
        WriteFileAtomically(folder / "bar.lvx", std::string_view("bar"));
        ADD_FAILURE() << "the write did not fail";
    } catch (const CFileException& error) {
        EXPECT_EQ(std::string(error.what()),
                  "cannot create " + (folder / "bar.lvx").string() + ": Permission denied");
    }
    EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
    EXPECT_FALSE(fs::exists(folder / "bar.lvx"));
    fs::permissions(Path("locked"), fs::perms::owner_all);
}

TEST_F(AtomicWrite, ReadsRefuseWhatIsNotAnOrdinaryFileWithoutWaitingOnIt) {
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_directories(Path("folder"));
    {
        // A sparse file one byte over the limit costs no disk space.
        std::ofstream(Path("huge"), std::ios::binary).put('x');
        fs::resize_file(Path("huge"), kMaxInputFileBytes + 1);
    }
    struct Case {
        fs::path file;
        std::string why;
    };
    const Case cases[] = {
        {"/dev/zero", "not a regular file"},    {Path("pipe"), "not a regular file"},
        {Path("folder"), "not a regular file"}, {Path("huge"), "larger than 512 MiB"},
        {Path("absent"), "No such file"},
    };
    for (const Case& c : cases) {
        try {
            ReadFileBytes(c.file);
            ADD_FAILURE() << c.file << " was read";
        } catch (const CFileException& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(c.file.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.why), std::string::npos) << what;
        }
    }
    fs::resize_file(Path("huge"), 3);
    EXPECT_EQ(ReadFileBytes(Path("huge")).size(), 3u);
}
} // namespace
