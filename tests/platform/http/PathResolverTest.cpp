/*
 * Runs tables of paths through one resolver and compares the URLs, as file names for local paths
 * and in encoded form for web addresses.
 */
#include "platform/http/PathResolver.h"

#include <QDir>

#include <gtest/gtest.h>

namespace tamo {
namespace {

const PathResolver resolver("/opt/player");

TEST(PathResolver, FindsALocalFileWhateverItsNameHolds)
{
    // The root goes before /tamoproj/ but not before /tamoprojects/, which merely starts alike.
    // The query is dropped, while # and %20 stay plain characters of the name.
    const std::pair<QString, QString> cases[] = {
        {"/tamoproj/Plovana.tamoproj", "/opt/player/tamoproj/Plovana.tamoproj"},
        {"/tamoproj/pics\\host.png?cache=1_2/3\n", "/opt/player/tamoproj/pics/host.png"},
        {"/tamoprojects/a.png", "/tamoprojects/a.png"},
        {"/guides/מדריך #1/100% %20 why?.png?cache=7", "/guides/מדריך #1/100% %20 why?.png"},
        {"guide/a.png", QDir::currentPath() + "/guide/a.png"},
    };
    for (const auto& [path, file] : cases)
        EXPECT_EQ(resolver.toUrl(path).toLocalFile(), file);
}

TEST(PathResolver, EscapesAWebPathAndKeepsItsQuery)
{
    // An existing %20 is not escaped twice, but a lone % becomes %25.
    const std::pair<QString, QByteArray> cases[] = {
        {"https://host/my%20guide/pics\\100% #1.png", "https://host/my%20guide/pics/100%25%20%231.png"},
        {"HTTP://host/א.png?cache=1_2 #3\r\n", "http://host/%D7%90.png?cache=1_2%20%233%0D%0A"},
        {"http://host/guide/file:///etc/passwd", "http://host/guide/file:///etc/passwd"},
    };
    for (const auto& [path, address] : cases)
        EXPECT_EQ(resolver.toUrl(path).toEncoded(), address);
}

} // namespace
} // namespace tamo
