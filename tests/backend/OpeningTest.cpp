#include "BackendFixture.h"

namespace tamo {
namespace {

using guide::step;
using testing::ElementsAre;

using Opening = BackendFixture;

TEST_F(Opening, FetchesTheVersionAndThenTheProjectAndNoMedia)
{
    backend.openTamo(PROJECT);
    EXPECT_EQ(savedState.openedPath, PROJECT);
    EXPECT_THAT(http.openFiles(), ElementsAre("version.txt"));

    answerOpening({voiced(1)});

    EXPECT_THAT(http.requestedFiles(), ElementsAre("version.txt", "Plovana.tamoproj"));
    EXPECT_EQ(http.last().request().address.toLocalFile(), "/opt/player/tamoproj/Plovana.tamoproj");
    EXPECT_THAT(takeNotices(), ElementsAre("opened"));
    EXPECT_EQ(opened->path, "/tamoproj/");
    EXPECT_STREQ(opened->tamoStructure->root().attribute("guid").value(), "guide-1");
    EXPECT_FALSE(opened->errorText);
}

TEST_F(Opening, ASecondOpenWaitsAndIsAnsweredFromTheLoadedProject)
{
    backend.openTamo(PROJECT);
    backend.openTamo("/elsewhere/Other.tamoproj");

    answerOpening({step(1)});

    EXPECT_THAT(takeNotices(), ElementsAre("opened", "opened"));
    EXPECT_EQ(opened->path, "/tamoproj/");
    EXPECT_EQ(http.exchanges().size(), 2);
}

TEST_F(Opening, TheFolderEndsAtTheLastSeparatorOfEitherKind)
{
    backend.openTamo("/guides\\mine/Plovana.tamoproj");
    answerOpening({step(1)});

    EXPECT_EQ(http.last("version").request().address.toLocalFile(), "/guides/mine/version.txt");
    EXPECT_EQ(opened->path, "/guides\\mine/");
}

TEST_F(Opening, AFailureSaysWhichFileAndWhyAndHoldsNothingUp)
{
    const QByteArray whole = guide::project({step(1)}).text();
    const std::pair<FakeHttpClient::Responder, std::string> cases[] = {
        {[](FakeExchange& exchange) { exchange.respond("Gone", 404); }, "404"},
        {[](FakeExchange&) {}, "No answer came in time"},
        {[&](FakeExchange& exchange) { exchange.respond(whole.chopped(20)); }, "cannot be read"},
        {[](FakeExchange& exchange) { exchange.respond("Plain words"); }, "cannot be read"},
        {[](FakeExchange& exchange) { exchange.respond("<html>Please log in</html>"); }, "holds no project"},
    };
    for (const auto& [responder, reason] : cases) {
        http.respondTo("Plovana", responder);
        backend.openTamo("http://dana:secret@host/Plovana.tamoproj");
        backend.setProgressStatus(1, ProgressStatusType::VIEWED);

        scheduler.advance(4 * Fetcher::TIMEOUT);

        ASSERT_THAT(takeNotices(), ElementsAre("not opened", "status set")) << reason;
        EXPECT_THAT(
            opened->errorText.value().toStdString(),
            AllOf(testing::HasSubstr("http://dana@host/Plovana.tamoproj"), testing::HasSubstr(reason)));
    }
}

struct VersionCase {
    const char* name;
    std::optional<QString> stored;
    /// None where the version file cannot be fetched.
    std::optional<QString> fetched;
    bool isNew;
    QString projectQuery;
};

class VersionCheck : public BackendFixture, public testing::WithParamInterface<VersionCase> {};

TEST_P(VersionCheck, RecordsANewVersionAndMarksTheProjectAddress)
{
    const auto& [name, stored, fetched, isNew, projectQuery] = GetParam();
    savedState.version = stored;

    backend.openTamo("https://host/guide/Plovana.tamoproj");
    EXPECT_EQ(http.last().request().address.toString(),
              QString("https://host/guide/version.txt?cache=%1").arg(scheduler.now().toMSecsSinceEpoch()));
    http.last().respond(fetched.value_or("Not found").toUtf8(), fetched ? 200 : 404);

    EXPECT_THAT(http.openFiles(), ElementsAre("Plovana.tamoproj"));
    EXPECT_EQ(http.last().request().address.query(), projectQuery);
    EXPECT_EQ(model.loadedNewVersion(), isNew);
    EXPECT_EQ(savedState.version, isNew ? fetched : stored);
    EXPECT_EQ(std::ranges::count(savedState.takeCalls(), "setLastVersion"), isNew ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, VersionCheck,
                         testing::ValuesIn<VersionCase>({
                             {"FirstRun", {}, "1.2.3", true, "cache=1_2.3"},
                             {"Unchanged", "1.2.3", "1.2.3", false, "cache=1_2.3"},
                             {"ALineBreakCounts", "1.2", "1.2\n", true, "cache=1_2%0A"},
                             {"MissingFallsBackOnTheStored", "1.1", {}, false, "cache=1_1"},
                             {"MissingWithNoneStored", {}, {}, false, ""},
                         }),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tamo
