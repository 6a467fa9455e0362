#include "app/CommandLine.h"

#include <QDir>
#include <QTemporaryFile>

#include <gmock/gmock.h>

namespace tamo {
namespace {

TEST(CommandLineTest, TheProjectIsSplitFromItsFragmentUnlessTheFileIsNamedSo)
{
    QTemporaryFile odd(QDir::tempPath() + "/guide #XXXXXX.tamoproj");
    ASSERT_TRUE(odd.open());
    const QString shipped = "/tamoproj/Plovana.tamoproj";
    const struct {
        QStringList arguments;
        QString path;
        QString fragment;
    } cases[] = {
        {{}, shipped, ""},
        {{"#stepId=7"}, shipped, "stepId=7"},
        {{"a/b.tamoproj#stepId=7"}, QDir::current().filePath("a/b.tamoproj"), "stepId=7"},
        {{"https://example.org/b.tamoproj#stepId=7"}, "https://example.org/b.tamoproj", "stepId=7"},
        {{odd.fileName()}, odd.fileName(), ""},
        {{odd.fileName() + "#stepId=7"}, odd.fileName(), "stepId=7"},
    };
    for (const auto& [arguments, path, fragment] : cases) {
        const auto commandLine = CommandLine::parse(arguments);
        ASSERT_TRUE(commandLine);
        EXPECT_EQ(commandLine->projectPath, path);
        EXPECT_EQ(commandLine->fragment, fragment);
    }
    EXPECT_FALSE(CommandLine::parse({"one.tamoproj", "two.tamoproj"}));
}

} // namespace
} // namespace tamo
