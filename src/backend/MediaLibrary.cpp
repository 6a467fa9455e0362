/*
 * Chooses for each picture or voice between the bytes that a step's loader holds and a fetch by
 * path, and hands either to the cache for that kind of media. The element's instruction leads to
 * its step, and the step's id names the loader. Where that loader exists it is the only source: a
 * file that it lacks is answered with an error, not fetched. Pictures and voices have separate
 * caches, so neither pushes out the other.
 */
#include "backend/MediaLibrary.h"

#include "model/structure/InstructionVO.h"
#include "platform/downloads/DownloadManager.h"

#include <utility>

namespace tamo {

namespace {

// Null for media without an instruction and for an instruction without a parent, which sends the
// callers to the fetch by path.
const Loader* findStepLoader(const DownloadManager& downloads, const InstructionVO* instruction)
{
    const CommonStructureElement* const step = instruction ? instruction->parent() : nullptr;
    return step ? downloads.findLoader(QString::number(step->id())) : nullptr;
}

template <typename Media>
Subscription fromLoader(MediaCache<Media>& cache, const Loader& loader, int elementId,
                        typename MediaCache<Media>::Callback onResult)
{
    const LoadingItem* const item = loader.getItem(QString::number(elementId));
    // An item without content counts as missing, so the request fails at once instead of waiting
    // for the loader.
    if (!item || item->content.isEmpty()) {
        onResult(Error{"The step has loaded no such file"});
        return {};
    }
    // The cache goes by path, so elements that name the same file share a decoded copy while it is
    // kept.
    return cache.decode(item->path, item->content, std::move(onResult));
}

template <typename Media>
Subscription fromFile(MediaCache<Media>& cache, const Fetcher& fetcher, const QString& path,
                      typename MediaCache<Media>::Callback onResult)
{
    // An element that names no file has the bare project folder for its path.
    if (path.isEmpty() || path.endsWith(u'/') || path.endsWith(u'\\')) {
        onResult(Error{"No file is named"});
        return {};
    }
    return cache.fetchAndDecode(path, fetcher, std::move(onResult));
}

} // namespace

MediaLibrary::MediaLibrary(const DownloadManager& downloads, PictureDecoder& pictureDecoder,
                           SoundDecoder& soundDecoder)
    : m_downloads(downloads)
    , m_pictures(pictureDecoder, PICTURE_CAPACITY)
    , m_voices(soundDecoder, VOICE_CAPACITY)
{
}

Subscription MediaLibrary::loadPicture(const MediaObjectVO& media, PictureDecoder::Callback onResult)
{
    if (const Loader* loader = findStepLoader(m_downloads, media.instruction))
        return fromLoader(m_pictures, *loader, media.id(), std::move(onResult));
    return loadPicture(media.file, std::move(onResult));
}

Subscription MediaLibrary::loadVoice(const InstructionVO& instruction, SoundDecoder::Callback onResult)
{
    if (const Loader* loader = findStepLoader(m_downloads, &instruction))
        return fromLoader(m_voices, *loader, instruction.id(), std::move(onResult));
    return fromFile(m_voices, m_downloads.fetcher(), instruction.voice().file, std::move(onResult));
}

Subscription MediaLibrary::loadPicture(const QString& path, PictureDecoder::Callback onResult)
{
    return fromFile(m_pictures, m_downloads.fetcher(), path, std::move(onResult));
}

} // namespace tamo
