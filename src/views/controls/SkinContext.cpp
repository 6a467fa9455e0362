/*
 * Gives every skin of an engine access to one object made in C++. serve() leaves the object's
 * pointer in a property of the engine, and create(), which QML calls for the singleton, reads it
 * back, so serve() has to run before the first skin is created.
 */
#include "views/controls/SkinContext.h"

#include "core/Assign.h"
#include "platform/device/Device.h"
#include "views/controls/EmbeddedFonts.h"
#include "views/controls/EmbeddedImages.h"

#include <QQmlFile>

namespace tamo {

namespace {
constexpr const char* ENGINE_PROPERTY = "skinContext";
}

SkinContext::SkinContext(Scheduler& scheduler, const Device& device, const EmbeddedImages& images)
    : m_scheduler(scheduler)
    , m_device(device)
    , m_images(images)
    , m_toolTip(scheduler)
{
    connect(&images, &EmbeddedImages::hebrewModeChanged, this, &SkinContext::hebrewModeChanged);
}

void SkinContext::serve(QQmlEngine& engine)
{
    // Otherwise the engine would own the singleton that create() returns and delete it along with
    // itself.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    engine.setProperty(ENGINE_PROPERTY, QVariant::fromValue(this));
    engine.addImportPath(QStringLiteral("qrc:/"));
}

SkinContext* SkinContext::create(QQmlEngine* engine, QJSEngine*)
{
    return engine->property(ENGINE_PROPERTY).value<SkinContext*>();
}

bool SkinContext::hebrewMode() const
{
    return m_images.hebrewMode();
}

bool SkinContext::hasTouch() const
{
    return m_device.hasTouch();
}

QString SkinContext::familyFor(const QString& requested) const
{
    return EmbeddedFonts::familyFor(requested);
}

void SkinContext::setPixelRatio(qreal pixelRatio)
{
    if (assign(m_pixelRatio, pixelRatio))
        emit pixelRatioChanged();
}

Drawing& SkinContext::drawing(const QUrl& source)
{
    // A new address gets a null entry here, which the next step fills. The pictures live behind
    // shared pointers, so references handed out earlier stay valid when the table grows.
    auto& drawing = m_drawings[source];
    if (!drawing)
        drawing = std::make_shared<Drawing>(QQmlFile::urlToLocalFileOrQrc(source));
    return *drawing;
}

} // namespace tamo
