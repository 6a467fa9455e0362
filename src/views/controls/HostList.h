#pragma once

#include "core/Scheduler.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QQmlEngine>

#include <algorithm>
#include <memory>
#include <vector>

namespace tamo {

/// A list of hosts as skins see it: each delegate takes its own as `required property <Host> host`.
class HostListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A host makes its lists")

public:
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "host"}}; }
    QVariant data(const QModelIndex& index, int) const override
    {
        return QVariant::fromValue(hostAt(index.row()));
    }

protected:
    virtual QObject* hostAt(int row) const = 0;
};

/// Owns the hosts of a repeated view. A host that is taken out may be the one whose click is being handled,
/// so it lives until the event is over.
template <typename Host>
class HostList final : public HostListModel {
public:
    explicit HostList(Scheduler& scheduler)
        : m_scheduler(scheduler)
    {
    }

    auto begin() const { return m_hosts.begin(); }
    auto end() const { return m_hosts.end(); }
    int size() const { return static_cast<int>(m_hosts.size()); }
    bool empty() const { return m_hosts.empty(); }
    Host& at(int row) const { return *m_hosts.at(row); }

    Host& append(std::unique_ptr<Host> host)
    {
        Host& added = *host;
        beginInsertRows({}, size(), size());
        m_hosts.push_back(std::move(host));
        endInsertRows();
        return added;
    }

    /// Does nothing for a host that is not listed.
    void remove(const Host& host)
    {
        const auto found = std::ranges::find(m_hosts, &host, &std::unique_ptr<Host>::get);
        if (found != m_hosts.end())
            remove(static_cast<int>(found - m_hosts.begin()), 1);
    }

    void remove(int firstRow, int count)
    {
        if (count <= 0)
            return;
        beginRemoveRows({}, firstRow, firstRow + count - 1);
        const auto first = m_hosts.begin() + firstRow;
        std::for_each(first, first + count, [this](auto& host) { release(std::move(host)); });
        m_hosts.erase(first, first + count);
        endRemoveRows();
    }

    void clear() { remove(0, size()); }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : size(); }

private:
    QObject* hostAt(int row) const override { return &at(row); }

    /// Qt deletes the host's skin later too. Its bindings are live until then, so it has to go first.
    void release(std::unique_ptr<Host> host)
    {
        m_scheduler.release(std::shared_ptr<Host>(host.release(), [](Host* released) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            delete released;
        }));
    }

    Scheduler& m_scheduler;
    std::vector<std::unique_ptr<Host>> m_hosts;
};

} // namespace tamo
