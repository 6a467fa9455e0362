#pragma once

#include "platform/device/HostPage.h"

#include <vector>

namespace tamo {

/// A host page that remembers what it was asked.
class FakeHostPage final : public HostPage {
public:
    void setTitle(const QString& newTitle) override { title = newTitle; }

    QString fragment() const override { return m_fragment; }
    void setFragment(const QString& fragment) override { m_fragment = fragment; }

    void open(const QUrl& address) override { opened.push_back(address); }

    bool canReload() const override { return reloadable; }
    void reload() override { ++reloadCount; }

    QString title;
    std::vector<QUrl> opened;
    bool reloadable = false;
    int reloadCount = 0;

private:
    QString m_fragment;
};

} // namespace tamo
