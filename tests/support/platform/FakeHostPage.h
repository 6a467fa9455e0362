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

    bool open(const QUrl& address) override
    {
        opened.push_back(address);
        return opens;
    }

    bool canReload() const override { return reloadable; }
    void reload() override { ++reloadCount; }

    QString title;
    std::vector<QUrl> opened;
    /// Whether the system finds something that opens what it is asked.
    bool opens = true;
    bool reloadable = false;
    int reloadCount = 0;

private:
    QString m_fragment;
};

} // namespace tamo
