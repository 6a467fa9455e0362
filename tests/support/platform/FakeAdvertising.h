#pragma once

#include "platform/device/Advertising.h"

#include <QStringList>

namespace tamo {

/// Writes down what the advertising service is asked: "key <key>", "cache" and "show".
class FakeAdvertising final : public Advertising {
public:
    void setAndroidPublisherKey(const QString& key) override { requests.append("key " + key); }
    void cacheAds() override { requests.append("cache"); }
    void showInterstitial() override { requests.append("show"); }

    QStringList requests;
};

} // namespace tamo
