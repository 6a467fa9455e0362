#include "platform/device/Advertising.h"

#include <QLoggingCategory>

namespace tamo {

namespace {
Q_LOGGING_CATEGORY(lcAds, "tamo.ads", QtInfoMsg)
}

void TracedAdvertising::setAndroidPublisherKey(const QString& key)
{
    // The key is a secret, so the trace says only whether there is one.
    qCDebug(lcAds) << (key.isEmpty() ? "No publisher key is set" : "A publisher key is set");
}

void TracedAdvertising::cacheAds()
{
    qCDebug(lcAds) << "Asked to cache ads";
}

void TracedAdvertising::showInterstitial()
{
    qCDebug(lcAds) << "Asked to show an interstitial";
}

} // namespace tamo
