#pragma once

#include "app/Platform.h"
#include "app/StartUpTrace.h"
#include "views/controls/EmbeddedImages.h"
#include "views/controls/SkinContext.h"
#include "views/controls/SkinWindow.h"

#include <QObject>

#include <memory>

namespace tamo {

class ApplicationController;
class StartUp;
struct Beans;
struct Views;

/// The application root: one running player. It opens its window with the splash, builds the beans and the
/// views behind it, and opens the project.
class TamoPlayerMobile : public QObject {
    Q_OBJECT

public:
    static constexpr QSize MINIMUM_SIZE{960, 500};
    static constexpr QSize DESKTOP_SIZE{1024, 768};
    static constexpr QRgb BACKGROUND_COLOR = 0x292929;

    TamoPlayerMobile(Platform platform, QString projectPath);
    ~TamoPlayerMobile() override;

    QQuickWindow& window() { return *m_window; }
    /// The splash is gone, and the beans and the views are there.
    bool isStarted() const { return m_isStarted; }
    Beans& beans() const { return *m_beans; }
    Views& views() const;

private:
    void buildBeans();
    void showPlayer();
    qreal skinScale() const;

    const Platform m_platform;
    const QString m_projectPath;
    EmbeddedImages m_images;
    SkinContext m_skinContext;
    std::unique_ptr<Beans> m_beans;
    std::unique_ptr<ApplicationController> m_applicationController;
    std::unique_ptr<StartUp> m_startUp;
    /// It goes first, since no skin may outlive its host.
    std::unique_ptr<SkinWindow> m_window;
    StartUpTrace m_trace;
    bool m_isStarted = false;
};

} // namespace tamo
