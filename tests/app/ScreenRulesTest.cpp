#include "app/ScreenRules.h"

#include "support/platform/FakeDevice.h"

#include <gmock/gmock.h>

namespace tamo {
namespace {

using enum Orientation;

TEST(ScreenRulesTest, OnlyAnIPadWithMoreThan2000PixelsHasTheHigherDensity)
{
    const std::tuple<const char*, QSize, int> cases[] = {
        {"iOS iPad3,1", {1536, 2048}, 240},
        {"iOS iPad3,1", {2001, 1000}, 240},
        {"iOS iPad2,1", {2000, 2000}, 160},
        {"Android", {2560, 1600}, 160},
    };
    for (const auto& [system, resolution, dpi] : cases) {
        FakeDevice device;
        device.system = system;
        device.resolution = resolution;
        EXPECT_EQ(CustomRuntimeDPIProvider::runtimeDPI(device), dpi) << system;
    }
}

TEST(ScreenRulesTest, AHandheldFoundInPortraitIsTurnedAndKeptInLandscape)
{
    constexpr QSize TALL{600, 1000};
    constexpr QSize WIDE{1000, 600};
    const struct {
        const char* system;
        bool isHandheld;
        QSize resolution;
        Orientation found;
        Orientation afterStart;
        Orientation afterTurningUpsideDown;
    } cases[] = {
        {"Android", true, TALL, Default, RotatedRight, RotatedRight},
        {"Android", true, WIDE, RotatedLeft, RotatedLeft, RotatedLeft},
        {"Android", true, WIDE, Default, Default, UpsideDown},
        {"Android", true, TALL, RotatedLeft, RotatedLeft, UpsideDown},
        {"iPad3,1", true, WIDE, Default, RotatedRight, RotatedRight},
        {"iPad3,1", true, TALL, Default, Default, UpsideDown},
        {"iPad1,1", true, WIDE, Default, Default, UpsideDown},
        {"Linux", false, TALL, Default, Default, UpsideDown},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(&testCase - cases);
        FakeDevice device;
        device.system = testCase.system;
        device.handheld = testCase.isHandheld;
        device.resolution = testCase.resolution;
        device.currentOrientation = testCase.found;

        keepInLandscape(device);
        EXPECT_EQ(device.orientation(), testCase.afterStart);
        device.turn(UpsideDown);
        EXPECT_EQ(device.orientation(), testCase.afterTurningUpsideDown);
        device.turn(RotatedLeft);
        EXPECT_EQ(device.orientation(), RotatedLeft);
    }
}

} // namespace
} // namespace tamo
