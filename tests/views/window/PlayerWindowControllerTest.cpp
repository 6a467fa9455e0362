/*
 * Checks which commands the window's controller sends to the backend, and what it makes of the
 * answers. The tests raise the window's and the backend's events on the bus themselves; the fake
 * backend notes each command as a line of text, and takeCommands() hands over those since the last
 * call. The outcome is read from the model, the popups and isStructureLoading().
 */
#include "views/window/PlayerWindowController.h"

#include "model/content/MediaObjectVO.h"
#include "support/backend/FakeBackend.h"
#include "support/model/ModelFixture.h"
#include "views/dialogs/PopupsController.h"
#include "views/window/PlayerWindowEvent.h"

#include <gmock/gmock.h>

namespace tamo {
namespace {

using namespace guide;
using BackendCommandResultEvent::OPEN_TAMO_RESULT;
using BackendCommandResultEvent::Reply;
using testing::ElementsAre;

class PlayerWindowControllerTest : public testing::Test, public ModelFixture {
protected:
    void announceWindow() { bus.raise(PlayerWindowPMEvent::PM_CREATED, {}); }

    FakeBackend backend;
    PopupsController popups{scheduler};
    PlayerWindowController controller{bus, backend, model, popups};
};

TEST_F(PlayerWindowControllerTest, TheWindowAsksForSettingsAndThenClosesBeforeItOpens)
{
    announceWindow();
    EXPECT_THAT(backend.takeCommands(), ElementsAre("getPlayerSettings"));
    EXPECT_FALSE(controller.isStructureLoading()) << "with no project waiting";

    controller.setFilePathToOpen("/tamoproj/Plovana.tamoproj");
    announceWindow();
    // The two spaces in "closeTamo  0" are no slip: the step history is still empty, so nothing
    // stands between them.
    EXPECT_THAT(backend.takeCommands(),
                ElementsAre("getPlayerSettings", "closeTamo  0", "openTamo /tamoproj/Plovana.tamoproj"));
    EXPECT_TRUE(controller.isStructureLoading());

    // Closing passes on the history of the guide being left, so it has to be sent before the next
    // one opens.
    model.setStepHistory({3, 5, 8}, 2);
    controller.openTamo("/guides/Tea.tamoproj");
    EXPECT_THAT(backend.takeCommands(), ElementsAre("closeTamo 3,5,8 2", "openTamo /guides/Tea.tamoproj"));
}

TEST_F(PlayerWindowControllerTest, AnOpenedProjectIsReadBeneathItsFolder)
{
    controller.openTamo("/tamoproj/Plovana.tamoproj");

    // The reply is raised by hand, since the fake backend only notes the command.
    bus.raise(OPEN_TAMO_RESULT,
              Reply{.tamoStructure =
                        project({step(1).with({instruction(2, 0, 100).with({image(3, 0, 100)})})}).xml(),
                    .path = "/tamoproj/"});

    EXPECT_FALSE(controller.isStructureLoading());
    EXPECT_EQ(model.projectDirectory(), "/tamoproj/");
    EXPECT_EQ(get<MediaObjectVO>(3).file, "/tamoproj/3.png") << "the folder comes before the parse";
    EXPECT_EQ(popups.popups()->size(), 0);
}

TEST_F(PlayerWindowControllerTest, AFailedOpenIsAnAlertAndLeavesTheModelAsItWas)
{
    // A guide is open first, so that the last two checks can tell a model left alone from one that
    // was cleared or half replaced.
    open(project({step(1)}), "/guides/");
    controller.openTamo("/tamoproj/Plovana.tamoproj");

    bus.raise(OPEN_TAMO_RESULT, Reply{.status = BackendResponseStatus::ERROR, .errorText = "Not there"});

    EXPECT_FALSE(controller.isStructureLoading());
    ASSERT_EQ(popups.popups()->size(), 1);
    const CommonPopup& alert = *popups.popups()->at(0).popup();
    EXPECT_EQ(alert.title(), "Zaviruz Evivar");
    EXPECT_EQ(alert.property("msg"), "Not there");
    EXPECT_EQ(model.projectDirectory(), "/guides/");
    EXPECT_THAT(model.stepIds(), ElementsAre(1));
}

} // namespace
} // namespace tamo
