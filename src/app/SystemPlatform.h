/*
 * Keeps the services as plain members, so that they live and end together, and lends them to the
 * player through one call.
 */
#pragma once

#include "app/Platform.h"
#include "core/EventLoopScheduler.h"
#include "platform/device/Advertising.h"
#include "platform/device/DebugConsole.h"
#include "platform/device/SystemDevice.h"
#include "platform/device/SystemHostPage.h"
#include "platform/http/NetworkHttpClient.h"
#include "platform/sound/SystemSoundOutput.h"
#include "platform/store/FileStorage.h"
#include "platform/video/MpvVideoPlayerMaker.h"

namespace tamo {

/// Owns the real implementation of everything outside the player.
class SystemPlatform {
public:
    SystemPlatform();

    // The result refers to the members, so this object must outlive it and the player built on it.
    Platform platform();

private:
    // Declared before m_http and m_videoPlayers, which are built with it and so are destroyed
    // before it.
    EventLoopScheduler m_scheduler;
    SystemDevice m_device;
    SystemHostPage m_hostPage;
    TracedAdvertising m_advertising;
    TracedDebugConsole m_console;
    FileStorage m_storage;
    NetworkHttpClient m_http;
    SystemPictureDecoder m_pictureDecoder;
    SystemSoundDecoder m_soundDecoder;
    SystemSoundOutput m_soundOutput;
    MpvVideoPlayerMaker m_videoPlayers;
};

} // namespace tamo
