#pragma once

#include "backend/BackendConnection.h"
#include "backend/BackendConnectionDelegate.h"
#include "backend/BackendContentLoaderEvent.h"
#include "backend/VideoCache.h"
#include "support/model/ModelFixture.h"
#include "support/platform/FakeHttpClient.h"

#include <QStringList>

#include <gmock/gmock.h>

#include <utility>

namespace tamo {

/// The whole backend behind its facade, with a record of what it puts on the bus.
template <typename Client>
class BackendFixtureOn : public testing::Test, public ModelFixture {
public:
    using Reply = BackendCommandResultEvent::Reply;

    BackendFixtureOn()
    {
        using namespace BackendCommandResultEvent;
        using namespace BackendContentLoaderEvent;
        record(OPEN_TAMO_RESULT, [this](const Reply& reply) {
            opened = reply;
            return reply.status == BackendResponseStatus::OK ? "opened" : "not opened";
        });
        record(SET_PROGRESS_STATUS, [](const Reply&) { return "status set"; });
        record(PRELOAD_STEP_MEDIA_RESULT,
               [](const Reply& reply) { return QString("ready %1").arg(reply.id); });
        record(PROGRESS, [](const Loading& loading) {
            return QString("%1 at %2").arg(loading.loader->name()).arg(loading.loader->loadedFraction());
        });
        record(COMPLETE, [](const Loading&) { return "complete"; });
        record(ItemLoadEvent::ITEM_LOAD_ERROR,
               [](const ItemLoadEvent::Failure& failure) { return failure.errorText; });
    }

    /// What has been raised since the last call.
    QStringList takeNotices() { return std::exchange(m_notices, {}); }

    Client http{scheduler};
    DownloadManager downloads{http, PathResolver("/opt/player")};
    VideoCache videoCache;
    BackendConnection connection{model, downloads, videoCache, scheduler};
    BackendConnectionDelegate backend{bus, connection};
    std::optional<Reply> opened;
    Subscriptions subscriptions;

private:
    template <typename Payload, typename Describe>
    void record(const Notice<Payload>& notice, Describe describe)
    {
        subscriptions += bus.subscribe(
            notice, [this, describe](const Payload& payload) { m_notices += describe(payload); });
    }

    QStringList m_notices;
};

/// On a network that answers only when the test does.
class BackendFixture : public BackendFixtureOn<FakeHttpClient> {
public:
    static constexpr auto PROJECT = "/tamoproj/Plovana.tamoproj";

    /// A step whose only file is the voice "<id>.mp3".
    static guide::Element voiced(int id)
    {
        return guide::step(id).with({guide::instruction(100 + id, 0, 1000).voice(QString("%1.mp3").arg(id))});
    }

    void answerOpening(guide::Elements content)
    {
        http.last("version.txt").respond("1.0");
        http.last("Plovana").respond(guide::project(std::move(content)).text());
    }

    void openGuide(guide::Elements content)
    {
        backend.openTamo(PROJECT);
        answerOpening(std::move(content));
        takeNotices();
    }

    void deliverVoice(int stepId) { http.last(QString("/%1.mp3").arg(stepId)).respond("voice"); }
};

} // namespace tamo
