#pragma once

#include <QString>

namespace tamo {

/// The advertising service. It reports nothing back: the player runs on whatever becomes of a request.
class Advertising {
public:
    virtual ~Advertising() = default;

    virtual void setAndroidPublisherKey(const QString& key) = 0;
    virtual void cacheAds() = 0;
    virtual void showInterstitial() = 0;
};

/// Stands where an advertising network would be connected, and writes each request to the trace.
class TracedAdvertising final : public Advertising {
public:
    void setAndroidPublisherKey(const QString& key) override;
    void cacheAds() override;
    void showInterstitial() override;
};

} // namespace tamo
