#pragma once

#include "platform/device/Settings.h"
#include "playback/ResponseController.h"
#include "progress/ProgressController.h"
#include "progress/analytics/AnalyticsClient.h"
#include "support/backend/FakeBackend.h"
#include "support/playback/PlaybackRig.h"

#include <QRandomGenerator>

namespace tamo {

/// The playback rig with the controllers that act on responses, over a backend that has every step's media
/// at once. The trail and the stage are left to the test. Without settings no analytics are sent.
struct ProgressRig : PlaybackRig {
    explicit ProgressRig(const Settings& settings = {})
        : analytics(model, objects.http, scheduler, settings)
    {
        backend.onPreload = [this](int id) {
            bus.raise(BackendCommandResultEvent::PRELOAD_STEP_MEDIA_RESULT, {.id = id});
        };
    }

    /// Clicks the go response that leads to a step or a choice.
    void goOn(int targetId, ButtonEventType type = ButtonEventType::NONE)
    {
        bus.raise(ResponsePMEvent::GOON_ITEM_CLICK, {&get<CommonStructureElement>(targetId), type});
    }

    ProgressStatusType statusOf(int id) const { return get<CommonStructureElement>(id).progressStatus(); }

    FakeBackend backend;
    QRandomGenerator random;
    ResponseController responses{bus, model, playback, random};
    AnalyticsClient analytics;
    ProgressController progress{bus, model, playback, backend, analytics, hostPage};
};

} // namespace tamo
