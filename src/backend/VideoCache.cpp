/*
 * Holds one video item per media object id in a map whose elements never move, so references given
 * out survive later insertions.
 */
#include "backend/VideoCache.h"

namespace tamo {

VideoCache::VideoCache()
    : SoleInstance("VideoCache can only be accessed through VideoCache.instance")
{
}

const URLStreamLoadingItem& VideoCache::getStreamingItem(int mediaObjectId, const QUrl& url)
{
    // insert() keeps an existing entry, so the first address stays.
    return m_videos.insert({mediaObjectId, {mediaObjectId, url}}).first->second;
}

const URLStreamLoadingItem* VideoCache::getStreamingItemById(int mediaObjectId) const
{
    const auto found = m_videos.find(mediaObjectId);
    return found == m_videos.end() ? nullptr : &found->second;
}

} // namespace tamo
