/*
 * Builds the system's services and hands them out as one Platform, along with the settings from an
 * ini file beside the program and from the environment. The application object must exist first,
 * since Qt finds the program's directory through it.
 */
#include "app/SystemPlatform.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace tamo {

// GenericDataLocation carries no application name, so the player's own folder is added, by default
// ~/.local/share/tamo-player on Linux.
SystemPlatform::SystemPlatform()
    : m_storage(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tamo-player"_L1)
    , m_http(m_scheduler)
    , m_videoPlayers(m_scheduler, m_http)
{
}

Platform SystemPlatform::platform()
{
    const QString programDirectory = QCoreApplication::applicationDirPath();
    return {
        .scheduler = m_scheduler,
        .device = m_device,
        .hostPage = m_hostPage,
        .advertising = m_advertising,
        .console = m_console,
        .storage = m_storage,
        .http = m_http,
        .pictureDecoder = m_pictureDecoder,
        .soundDecoder = m_soundDecoder,
        .soundOutput = m_soundOutput,
        .videoPlayers = m_videoPlayers,
        .random = *QRandomGenerator::global(),
        .settings = Settings::load(programDirectory + "/tamo-player.ini"_L1,
                                   QProcessEnvironment::systemEnvironment()),
        .programDirectory = programDirectory,
    };
}

} // namespace tamo
