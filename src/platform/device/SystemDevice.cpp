/*
 * Answers questions about the machine from Qt's screen, input device and system information,
 * asking anew at each call. Orientations are expressed as quarter turns from the screen's native
 * position, and one mapping serves both directions: reading applies it, setting searches for the
 * value that it maps to the wanted one. The resolution and the following of turns both build on
 * orientation().
 */
#include "platform/device/SystemDevice.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QScreen>
#include <QSysInfo>
#include <QWindow>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

/// iPads measure at least this many points on their shorter side, and iPhones less.
constexpr int SMALLEST_TABLET_SIDE = 700;

// Needs a running QGuiApplication with a screen, since primaryScreen() is null without one.
const QScreen& screen()
{
    return *QGuiApplication::primaryScreen();
}

Orientation fromScreenOrientation(Qt::ScreenOrientation orientation)
{
    constexpr std::array BY_QUARTER_TURNS{Orientation::Default, Orientation::RotatedRight,
                                          Orientation::UpsideDown, Orientation::RotatedLeft};
    // angleBetween() returns 0, 90, 180 or 270, so the index stays within 0 to 3. A half turn
    // gives 180 / 90 = 2, UpsideDown.
    return BY_QUARTER_TURNS.at(screen().angleBetween(screen().nativeOrientation(), orientation) / 90);
}

} // namespace

bool SystemDevice::hasTouch() const
{
    return std::ranges::any_of(QInputDevice::devices(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

bool SystemDevice::isHandheld() const
{
    const QString product = QSysInfo::productType();
    return product == "android"_L1 || product == "ios"_L1;
}

QString SystemDevice::operatingSystem() const
{
    if (QSysInfo::productType() != "ios"_L1)
        return QSysInfo::prettyProductName();

    const QSize points = screen().size();
    // The shorter side is the same however the device is held: 768 x 1024 points make an iPad, 390
    // x 844 an iPhone.
    const bool isTablet = std::min(points.width(), points.height()) >= SMALLEST_TABLET_SIDE;
    return QSysInfo::prettyProductName() + (isTablet ? " iPad"_L1 : " iPhone"_L1);
}

QString SystemDevice::runtimeVersion() const
{
    return u"Qt "_s + QLatin1StringView(qVersion());
}

QString SystemDevice::runtimeMaker() const
{
    return u"The Qt Company"_s;
}

QSize SystemDevice::screenResolution() const
{
    // Qt's size is in device-independent points and follows the rotation. At ratio 2, 1024 x 768
    // points become 2048 x 1536 pixels, and on a screen turned sideways the result is 1536 x 2048.
    const QSize pixels = screen().size() * screen().devicePixelRatio();
    const bool isTurned =
        orientation() == Orientation::RotatedLeft || orientation() == Orientation::RotatedRight;
    return isTurned ? pixels.transposed() : pixels;
}

Orientation SystemDevice::orientation() const
{
    return fromScreenOrientation(screen().orientation());
}

void SystemDevice::setOrientation(Orientation orientation)
{
    constexpr std::array SCREEN_ORIENTATIONS{Qt::PortraitOrientation, Qt::LandscapeOrientation,
                                             Qt::InvertedPortraitOrientation,
                                             Qt::InvertedLandscapeOrientation};
    // The four candidates lie a quarter turn apart and so map to four different values. One of
    // them therefore matches whatever the native orientation is, and the result can be
    // dereferenced.
    const auto* const match = std::ranges::find(SCREEN_ORIENTATIONS, orientation, fromScreenOrientation);
    for (QWindow* window : QGuiApplication::topLevelWindows())
        window->reportContentOrientationChange(*match);
}

void SystemDevice::followOrientation(OrientationFilter filter)
{
    QObject::connect(&screen(), &QScreen::orientationChanged, &m_screenListener,
                     [this, filter = std::move(filter)] {
                         // Where the filter refuses, the windows keep the content orientation last
                         // reported.
                         if (filter(orientation()))
                             setOrientation(orientation());
                     });
}

} // namespace tamo
