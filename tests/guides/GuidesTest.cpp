/*
 * Reads each shipped guide with the real reader and checks it as a whole: its modes, its paths
 * from step to step, its files and its ids. SetUp parses the project into the model, and the tests
 * share helpers that derive from a step where it can lead and which files it names. The path
 * checks follow the links a user's responses can take, so a wrong link in a guide shows up as a
 * step that is cut off.
 */
#include "model/content/MediaObjectVO.h"
#include "model/content/Operators.h"
#include "model/reader/ProjectXml.h"
#include "model/structure/InstructionVO.h"
#include "model/structure/StepVO.h"
#include "model/structure/Zones.h"
#include "support/model/ModelFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tamo {
namespace {

using testing::Contains;
using testing::UnorderedElementsAreArray;

struct Guide {
    const char* name;
    const char* path;
    // The value expected of both the Hebrew mode and the quiz mode.
    bool isHebrewQuiz;
};

/// The guides of the repository, read by the real reader. Following an id that names nothing throws.
class GuidesTest : public testing::TestWithParam<Guide>, protected ModelFixture {
protected:
    void SetUp() override
    {
        QFile file(QStringLiteral(TAMO_GUIDES_DIRECTORY) + GetParam().path);
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // parsed guide with at least one step.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        auto parsed = ProjectXml::parse(file.readAll());
        ASSERT_TRUE(parsed);
        xml = *parsed;
        // File names are appended directly to this directory, as with version.txt below, so it
        // needs the closing slash.
        model.setProjectDirectory(QFileInfo(file).path() + '/');
        model.parseStructure(*xml);
        ASSERT_FALSE(model.steps().empty());
    }

    /// The choices and the help topics of a step.
    std::vector<const ContentZoneVO*> branchesOf(const StepVO& step) const
    {
        std::vector<const ContentZoneVO*> branches;
        for (const OperatorVO* action : step.operators()) {
            if (const auto* opener = dynamic_cast<const OperatorZoneVO*>(action)) {
                // Only content zones are expected in such a zone. The cast to a reference throws
                // on any other child instead of passing over it.
                for (const auto* child : get<CommonZoneVO>(opener->zoneId()).children())
                    branches.push_back(&dynamic_cast<const ContentZoneVO&>(*child));
            }
        }
        return branches;
    }

    // Lists the steps that a response on this step can lead to. A skip target and the branches
    // always count. The next step counts only if there is no choice to make, and the return step
    // only if there is also neither a skip nor a next step. A step with both a next and a return
    // step thus yields only the next one.
    std::vector<int> responseTargetsOf(const StepVO& step) const
    {
        std::vector<int> targets;
        if (const auto* skip = step.firstOperator<OperatorSkipVO>())
            targets.push_back(skip->targetId());
        if (step.nextStepId() != StepVO::NONE && !step.hasChooseOperator())
            targets.push_back(step.nextStepId());
        if (step.returnStepId() != StepVO::NONE && targets.empty() && !step.hasChooseOperator())
            targets.push_back(step.returnStepId());
        for (const ContentZoneVO* branch : branchesOf(step))
            targets.push_back(branch->firstStepId());
        return targets;
    }

    // Follows the response targets from step to step and returns the steps met, the starting one
    // included.
    std::set<int> reachableFrom(int stepId) const
    {
        std::set<int> reached;
        std::vector<int> waiting{stepId};
        while (!waiting.empty()) {
            const auto& step = get<StepVO>(waiting.back());
            waiting.pop_back();
            // Guides may lead back to earlier steps. A step already reached is not expanded again,
            // which is what ends the loop.
            if (!reached.insert(step.id()).second)
                continue;
            for (const int target : responseTargetsOf(step))
                waiting.push_back(target);
        }
        return reached;
    }

    /// An absent path reads as empty or as the bare folder, and is among them as that.
    QStringList pathsOf(const StepVO& step) const
    {
        QStringList paths;
        for (const auto* child : step.children()) {
            const auto& instruction = dynamic_cast<const InstructionVO&>(*child);
            paths << instruction.voice().file;
            for (const MediaObjectVO* media : instruction.mediaObjects())
                paths << media->file;
        }
        for (const OperatorVO* action : step.operators()) {
            if (const auto* attachment = dynamic_cast<const OperatorAttachmentVO*>(action))
                paths << attachment->file();
        }
        for (const ContentZoneVO* branch : branchesOf(step))
            paths << branch->icon();
        return paths;
    }

    // Kept beside the model because the check for unique ids needs the raw attributes.
    std::shared_ptr<const ProjectXml> xml;
};

TEST_P(GuidesTest, StartsByItselfInItsModes)
{
    EXPECT_TRUE(model.documentSettings().autoStart);
    EXPECT_EQ(model.hebrewMode(), GetParam().isHebrewQuiz);
    EXPECT_EQ(model.quizMode(), GetParam().isHebrewQuiz);
}

TEST_P(GuidesTest, EveryStepIsReachedFromTheStartAndLeadsToTheEnd)
{
    // The last step in the list is taken to be the end screen, which the next line confirms.
    const StepVO& end = *model.steps().back();
    ASSERT_TRUE(TamoModel::isLastStep(end));
    // The comparison works both ways: a step that cannot be reached fails it, and so does an id
    // listed twice, as the reached ids form a set.
    EXPECT_THAT(reachableFrom(model.getFirstStepId()), UnorderedElementsAreArray(model.stepIds()));

    for (const StepVO* step : model.steps()) {
        SCOPED_TRACE(step->id());
        EXPECT_THAT(reachableFrom(step->id()), Contains(end.id()));
        // Previous links, and return links that a next step hides, are not followed by the search
        // above, so they are checked here for naming a real step.
        for (const int link : {step->previousStepId(), step->nextStepId(), step->returnStepId()})
            EXPECT_TRUE(link == StepVO::NONE || model.getElementById<StepVO>(link)) << link;
    }
}

TEST_P(GuidesTest, EveryFileIsThere)
{
    // The icon may carry a query, which is no part of the file name, so only what stands before
    // the first '?' is kept.
    QStringList paths{model.document().vhost.icon.section('?', 0, 0),
                      model.projectDirectory() + "version.txt"};
    for (const StepVO* step : model.steps())
        paths << pathsOf(*step);
    // Absent paths that read as empty are dropped. Those that read as the bare folder may stay,
    // since a folder exists too.
    paths.removeAll(QString());

    for (const QString& path : paths)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

// Of two objects with one id only the later can be found, and stored progress would go to the wrong one.
TEST_P(GuidesTest, GivesEveryObjectAnIdOfItsOwn)
{
    std::set<std::string> ids;
    // The ids are read from the XML itself, as the model can no longer show an object that a later
    // one has replaced.
    for (const pugi::xpath_node each : xml->root().select_nodes("//@id"))
        EXPECT_TRUE(ids.insert(each.attribute().value()).second) << each.attribute().value();
    // Other objects than steps have ids as well. Should the query find nothing, the loop would
    // pass, but this line would not.
    EXPECT_GT(ids.size(), model.stepIds().size());
}

// The guide's name becomes part of the test's name, so it may consist only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, GuidesTest,
                         testing::Values(Guide{"Coffee", "coffee/Plovana.tamoproj", false},
                                         Guide{"HebrewQuiz", "hebrew-quiz/Quiz.tamoproj", true}),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace tamo
