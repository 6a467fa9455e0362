#pragma once

#include "backend/SoleInstance.h"

#include <QObject>
#include <QUrl>

#include <unordered_map>

namespace tamo {

/// A video of the project. Nothing loads it ahead: the video display streams it from its address.
struct URLStreamLoadingItem {
    int mediaObjectId = -1;
    QUrl url;
};

/// Where the stage finds the videos, and tells the load balancer when one of them needs the connection.
class VideoCache final : public QObject, public SoleInstance<VideoCache> {
    Q_OBJECT

public:
    VideoCache();

    /// The item of the media object, made with that address if there is none. It lives as long as the cache.
    const URLStreamLoadingItem& getStreamingItem(int mediaObjectId, const QUrl& url);
    /// The item of the media object, or null.
    const URLStreamLoadingItem* getStreamingItemById(int mediaObjectId) const;

signals:
    /// The video display raises this when it takes an item.
    void onStageVideoBufferingStarted();
    /// The video display raises this when its video has arrived whole.
    void onStageVideoBufferingComplete();

private:
    std::unordered_map<int, URLStreamLoadingItem> m_videos;
};

} // namespace tamo
