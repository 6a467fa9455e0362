/*
 * Equips a playback rig for videos: it gives the rig's factory a video maker, fills the cache that
 * the maker's context names, and finds the videos on the stage by media id.
 */
#include "support/playback/VideoRig.h"

#include "model/content/MediaObjectVO.h"

#include <stdexcept>
#include <string>

namespace tamo {

VideoRig::VideoRig(PlaybackRig& rig, VideoPlayerMaker& playerMaker)
    : playback(rig.playback)
    , clickGate(rig.scheduler, rig.device)
    , context{rig.bus, rig.scheduler, rig.device, clickGate, rig.playback, cache, playerMaker}
{
    // Objects that the factory made earlier did not come from this maker, so set up the VideoRig
    // before showing a step with a video.
    rig.objects.factory.setVideoMaker(PreviewVideoObject::maker(context));
}

void VideoRig::addVideo(int mediaId, const QUrl& url)
{
    cache.getStreamingItem(mediaId, url.isEmpty() ? QUrl(QString("file:///guide/%1.mp4").arg(mediaId)) : url);
}

PreviewVideoObject& VideoRig::object(int mediaId) const
{
    for (PreviewMediaObject* object : playback.mediaGroup().mediaObjects()) {
        auto* video = qobject_cast<PreviewVideoObject*>(object);
        if (video && video->mediaObject().id() == mediaId)
            return *video;
    }
    throw std::out_of_range("The stage has no such video: " + std::to_string(mediaId));
}

} // namespace tamo
