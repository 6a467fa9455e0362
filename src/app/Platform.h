#pragma once

#include "platform/device/Settings.h"
#include "platform/picture/PictureDecoder.h"
#include "platform/sound/SoundDecoder.h"

#include <QString>

class QRandomGenerator;

namespace tamo {

class Advertising;
class DebugConsole;
class Device;
class HostPage;
class HttpClient;
class Scheduler;
class SoundOutput;
class Storage;
class VideoPlayerMaker;

/// The whole world outside a player. The program hands in the real one, and a test whatever it needs.
struct Platform {
    Scheduler& scheduler;
    Device& device;
    HostPage& hostPage;
    Advertising& advertising;
    DebugConsole& console;
    Storage& storage;
    HttpClient& http;
    PictureDecoder& pictureDecoder;
    SoundDecoder& soundDecoder;
    SoundOutput& soundOutput;
    VideoPlayerMaker& videoPlayers;
    QRandomGenerator& random;
    Settings settings;
    /// The folder in which the shipped guide lies as "tamoproj".
    QString programDirectory;
};

} // namespace tamo
