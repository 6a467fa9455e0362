#include "StageFixture.h"

#include <QPointer>

#include <gmock/gmock.h>

#include <limits>
#include <string>

namespace tamo {
namespace {

using namespace guide;
using testing::ElementsAre;

/// Writes down the hooks that run.
class Probe final : public PreviewPanelObject {
public:
    explicit Probe(Period period)
        : PreviewPanelObject(IMediaElement(period), Kind::Form)
    {
    }

    std::vector<std::string> take() { return std::exchange(m_hooks, {}); }
    void playbackEnded() override {}

private:
    void changeCurrentTime() override { m_hooks.emplace_back(isVisible() ? "shown" : "hidden"); }
    void changeSeek() override { m_hooks.emplace_back("seek"); }
    void changeStageSize() override
    {
        m_hooks.push_back("width " + std::to_string(qRound(stageSize().width())));
    }
    void addedToStage() override { m_hooks.emplace_back("added"); }
    void removedFromStage() override { m_hooks.emplace_back("removed"); }

    std::vector<std::string> m_hooks;
};

TEST(PreviewObject, ShowsInItsPeriodAndSeeksOnlyAfterAJump)
{
    struct Case {
        int from;
        int to;
        std::vector<std::string> hooks;
    };
    const Case cases[] = {
        {199, 199, {"hidden"}},
        {199, 200, {"shown"}},
        {680, 699, {"shown"}},
        {699, 700, {"hidden"}},
        {500, 450, {"shown"}},
        {500, 449, {"shown", "seek"}},
        {500, 600, {"shown"}},
        {500, 601, {"shown", "seek"}},
        {-5, std::numeric_limits<int>::max(), {"hidden", "seek"}},
    };
    for (const auto& [from, to, hooks] : cases) {
        Probe probe({200, 500});
        probe.setCurrentTime(from);
        probe.take();
        probe.setCurrentTime(to);
        EXPECT_EQ(probe.take(), hooks) << from << " to " << to;
    }
}

using MediaGroupTest = StageFixture;

TEST_F(MediaGroupTest, KeepsAPanelInformedAndLetsItGoAfterTheEventThatBringsNewMedia)
{
    group.setSize({400, 300});
    group.setPanel(std::make_unique<Probe>(Period{0, 100}));
    const QPointer<Probe> probe = dynamic_cast<Probe*>(group.panel());
    EXPECT_THAT(probe->take(), ElementsAre("shown", "width 400", "added"));

    group.setSize({400, 300});
    group.setSize({-20, 300});
    EXPECT_THAT(probe->take(), ElementsAre("width 0"));

    group.setMediaObjects({});
    group.setSize({500, 300});
    EXPECT_EQ(group.panel(), nullptr);
    ASSERT_TRUE(probe);
    EXPECT_THAT(probe->take(), ElementsAre("removed"));

    scheduler.runDeferred();
    EXPECT_FALSE(probe);
}

TEST_F(MediaGroupTest, HoldsTheMediaOfTheInstructionsInOrderNumberedWithinTheStep)
{
    const auto instructions = openStep({
        instruction(2, 0, 100).with({image(10, 0, 50), video(11, 50, 50)}),
        tip(3).with({image(12, 0, 50)}),
        instruction(4, 100, 100)
            .with({video(13, 100, 50).set("isEmpty", "true"), image(14, 150, 50).set("type", "odd")}),
    });
    std::vector<int> videosMade;
    rig.factory.setVideoMaker([&](const MediaObjectVO& media) {
        videosMade.push_back(media.id());
        return std::make_unique<PreviewMediaObject>(media);
    });

    group.setMediaObjects(rig.factory.createMediaObjects(instructions));
    group.setMediaObjects(rig.factory.createMediaObjects(instructions));

    QStringList labels;
    for (const PreviewMediaObject* object : group.mediaObjects())
        labels << object->mediaObject().visualId + (object->isVisible() ? " shown" : "");
    EXPECT_THAT(labels, ElementsAre("image 1 shown", "video 1", "video 2", "image 2"));
    EXPECT_THAT(videosMade, ElementsAre(11, 11));
}

} // namespace
} // namespace tamo
