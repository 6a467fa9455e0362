#pragma once

#include "platform/device/HostPage.h"

namespace tamo {

/// The surroundings of a player that runs as a program of its own: its window and the system's opener.
class SystemHostPage final : public HostPage {
public:
    void setTitle(const QString& title) override;

    QString fragment() const override { return m_fragment; }
    void setFragment(const QString& fragment) override { m_fragment = fragment; }

    bool open(const QUrl& address) override;

    bool canReload() const override { return false; }
    void reload() override {}

private:
    QString m_fragment;
};

} // namespace tamo
