/*
 * Loads settings from a file and from the environment, and checks that a value reaches its field
 * unaltered apart from a closing slash on the server address.
 */
#include "platform/device/Settings.h"

#include <QTemporaryFile>

#include <gmock/gmock.h>

namespace tamo {
namespace {

TEST(SettingsTest, AMissingFileLeavesEverythingEmpty)
{
    const Settings settings = Settings::load("/nowhere/tamo-player.ini", {});

    EXPECT_EQ(settings.serverAddress + settings.account + settings.password + settings.adPublisherKey, "");
    EXPECT_TRUE(settings.homePageAddress.isEmpty());
}

TEST(SettingsTest, ValuesAreTakenAsWrittenAndTheEnvironmentOverridesThem)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // Mixes line endings, puts spaces around one equals sign and leaves the last line
    // unterminated; none of this may show in the values.
    file.write("[General]\r\n"
               "server = https://example.org/\r\n"
               "account=from-the-file\n"
               "password=a;b,\"c\"\\=d\n"
               "# ad_key=commented-out\n"
               "home_page=https://example.org/home");
    file.flush();
    QProcessEnvironment environment;
    environment.insert("TAMO_ACCOUNT", "from-the-environment");

    const Settings settings = Settings::load(file.fileName(), environment);

    EXPECT_EQ(settings.serverAddress, "https://example.org");
    EXPECT_EQ(settings.account, "from-the-environment");
    // Semicolon, comma, quotes and backslash are ordinary characters in a value, with no escaping
    // or list splitting.
    EXPECT_EQ(settings.password, "a;b,\"c\"\\=d");
    EXPECT_EQ(settings.adPublisherKey, "");
    EXPECT_EQ(settings.homePageAddress, QUrl("https://example.org/home"));
}

} // namespace
} // namespace tamo
