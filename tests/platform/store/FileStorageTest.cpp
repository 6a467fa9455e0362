/*
 * Checks a store that keeps each key as a file in its own folder below a root, and looks at the
 * disk itself to do so. Each open() builds a new FileStorage, so a text read back by a later one
 * has come from the disk. The file list includes hidden files, so a draft left behind would show
 * up.
 */
#include "platform/store/FileStorage.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>

namespace tamo {
namespace {

class FileStorageTest : public testing::Test {
protected:
    // Takes success for granted; a test that expects a refusal calls FileStorage::open() directly.
    std::unique_ptr<Store> open(const QString& name) { return std::move(*FileStorage(root).open(name)); }

    QStringList filesOnDisk() const
    {
        QStringList paths;
        for (QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();)
            paths += QDir(root).relativeFilePath(it.next());
        return paths;
    }

    // The path is added to the root as it is, so it has to be empty or start with a slash.
    struct stat statusOf(const QString& path) const
    {
        struct stat status {};
        EXPECT_EQ(::stat(qPrintable(root + path), &status), 0);
        return status;
    }

    /// The system ends a process that writes past this limit, or fails the write if the signal is ignored.
    static void limitFileSize()
    {
        // An ordinary process cannot raise a lowered hard limit again, so this belongs in the
        // child process of a death test.
        const rlimit noCoreDump{};
        const rlimit limit{.rlim_cur = 50'000, .rlim_max = 50'000};
        setrlimit(RLIMIT_CORE, &noCoreDump);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    QTemporaryDir home;
    // Neither level exists yet, so opening the first store has to make both.
    const QString root = home.filePath("data/player");
    const QByteArray tooLongText{100'000, 'x'};
};

TEST_F(FileStorageTest, AKeyIsAFileOfItsStoreThatOnlyTheUserCanRead)
{
    EXPECT_EQ(open("guide")->read("key"), std::nullopt);
    ASSERT_TRUE(open("guide")->write("key", "a longer, older text"));
    // Shorter than the first text, so a leftover end of that one would be noticed.
    ASSERT_TRUE(open("guide")->write("key", "שלום\r\n"));

    EXPECT_EQ(open("guide")->read("key"), "שלום\r\n");
    EXPECT_EQ(open("other")->read("key"), std::nullopt);
    EXPECT_EQ(filesOnDisk(), QStringList{"guide/key"});
    for (const char* path : {"", "/guide", "/guide/key"})
        EXPECT_EQ(statusOf(path).st_mode & (S_IRWXG | S_IRWXO), 0U) << path;
}

TEST_F(FileStorageTest, AnEmptyTextIsATextAndAnUnchangedOneIsNotWrittenAgain)
{
    ASSERT_TRUE(open("guide")->write("key", ""));
    // Replacing the file with a new one would change its inode number, even with equal content.
    const auto fileNumber = statusOf("/guide/key").st_ino;
    ASSERT_TRUE(open("guide")->write("key", ""));

    EXPECT_EQ(open("guide")->read("key"), "");
    EXPECT_EQ(statusOf("/guide/key").st_ino, fileNumber);
}

TEST_F(FileStorageTest, NamesThatCannotNameAFileStayInsideTheRootAndApart)
{
    const QString tooLong(300, u'a');
    // The long names exceed the 255 bytes that file systems commonly allow and differ in their
    // last character, so cutting them short would make them collide.
    const QStringList names{"", ".", "..", "../out", "/tmp", ":x", ".draft-x", tooLong + "1", tooLong + "2"};

    for (const QString& name : names)
        ASSERT_TRUE(open(name)->write(name, name.toUtf8()));

    // Reading begins after all the writing, so two names sharing one file would show up as a wrong
    // text.
    for (const QString& name : names)
        EXPECT_EQ(open(name)->read(name), name.toUtf8());
    EXPECT_EQ(filesOnDisk().filter(QRegularExpression("^[^./]+/[^./]+$")).size(), names.size());
}

TEST_F(FileStorageTest, OpeningAStoreClearsTheDraftsThatAKilledWriterLeft)
{
    ASSERT_TRUE(open("guide")->write("key", "text"));
    QFile draft(root + "/guide/.draft-a1B2c3");
    ASSERT_TRUE(draft.open(QIODevice::WriteOnly));
    draft.close();

    EXPECT_EQ(open("guide")->read("key"), "text");
    EXPECT_EQ(filesOnDisk(), QStringList{"guide/key"});
}

TEST_F(FileStorageTest, AStoreCannotBeOpenedWhereItsFolderCannotBeMade)
{
    ASSERT_TRUE(open("guide")->write("key", "text"));

    // The first root lies below a file; in the second, a file stands where the store's folder
    // should go.
    EXPECT_FALSE(FileStorage(root + "/guide/key").open("guide"));
    EXPECT_FALSE(FileStorage(root + "/guide").open("key"));
}

using FileStorageDeathTest = FileStorageTest;

TEST_F(FileStorageDeathTest, AKeyKeepsItsOldTextWhenTheDiskFillsUpOrTheWriterIsKilled)
{
    const auto store = open("guide");
    ASSERT_TRUE(store->write("key", "old"));
    // Runs in the child process of EXPECT_EXIT and turns the outcome of write() into the exit
    // code. _Exit leaves without cleaning up, as the child shares the temporary folder with the
    // test.
    const auto writeTooMuch = [&](sighandler_t onLimit) {
        std::signal(SIGXFSZ, onLimit);
        limitFileSize();
        std::_Exit(store->write("key", tooLongText) ? EXIT_SUCCESS : EXIT_FAILURE);
    };

    // A write that fails has to remove its draft. One that is killed cannot, so after the second
    // case just the old text is checked.
    EXPECT_EXIT(writeTooMuch(SIG_IGN), testing::ExitedWithCode(EXIT_FAILURE), "");
    EXPECT_EQ(filesOnDisk(), QStringList{"guide/key"});
    EXPECT_EXIT(writeTooMuch(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(store->read("key"), "old");
}

} // namespace
} // namespace tamo
