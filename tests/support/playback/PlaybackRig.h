#pragma once

#include "playback/PlaybackPM.h"
#include "support/model/ModelFixture.h"
#include "support/platform/FakeHostPage.h"
#include "support/playback/StageObjectsRig.h"

namespace tamo {

/// The model and the playback model over fakes and the manual scheduler.
///
/// A change of step needs three neighbours. The rig plays the part of those that a test asks it to, without
/// taking any time, and leaves the others to the real classes or to the test.
struct PlaybackRig : ModelFixture {
    /// The playback model asks the device only once, so whether it has touch is settled here.
    enum class Input { Mouse, Touch };

    explicit PlaybackRig(Input input = Input::Mouse, SoundOutput* loudspeaker = nullptr);
    ~PlaybackRig();

    /// Reports a step's media as loaded as soon as they are asked for.
    void actAsLoader();
    /// Raises the four slide notices as soon as there is a new breadcrumb step.
    void actAsTrail();
    /// Calls the playback model on those notices, as the stage does.
    void actAsStage();
    void actAsAllNeighbours();

    /// Begins a change to the step with that id.
    void show(int stepId, Arrival arrival = Arrival::AtStart);
    /// Starts the clock unless it runs, and lets the step's time go on by that much, or to its end.
    void playFor(Milliseconds duration);

    FakeHostPage hostPage;
    StageObjectsRig objects;
    PlaybackPM playback;

private:
    Subscriptions m_roles;
};

} // namespace tamo
