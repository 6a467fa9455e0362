#pragma once

#include "backend/MediaCache.h"
#include "platform/picture/PictureDecoder.h"
#include "platform/sound/SoundDecoder.h"

namespace tamo {

class DownloadManager;
class InstructionVO;
struct MediaObjectVO;

/// Gives the stage and the views their pictures and voices, decoded.
///
/// Each request is answered once, unless its subscription ends first. What was decoded lately, and what
/// plainly cannot be had, is answered inside the call. A failure is told to nobody but the caller.
class MediaLibrary {
public:
    /// About a dozen full-HD pictures. What is on show stays alive outside these bounds.
    static constexpr qsizetype PICTURE_CAPACITY = 96 * 1024 * 1024;
    static constexpr qsizetype VOICE_CAPACITY = 32 * 1024 * 1024;

    MediaLibrary(const DownloadManager& downloads, PictureDecoder& pictureDecoder,
                 SoundDecoder& soundDecoder);

    /// These two take the file from the step's loader, and fetch it only where the step has no loader.
    Subscription loadPicture(const MediaObjectVO& media, PictureDecoder::Callback onResult);
    Subscription loadVoice(const InstructionVO& instruction, SoundDecoder::Callback onResult);

    /// Fetches a picture such as a background, a presenter or the icon of a tile.
    Subscription loadPicture(const QString& path, PictureDecoder::Callback onResult);

private:
    const DownloadManager& m_downloads;
    MediaCache<QImage> m_pictures;
    MediaCache<Sound> m_voices;
};

} // namespace tamo
