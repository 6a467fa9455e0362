/*
 * Plays a guide, lets the progress go to a store and then builds a second player on the same store
 * to see what comes back. Progress of one guide lies under several keys in a store named after its
 * path, while the user's data lies in a store shared by all guides. The tests then change the
 * version or the path, damage single keys, or make stores and writes fail, and count which keys
 * the next player lacks.
 */
#include "progress/saving/SaveRestoreController.h"

#include "platform/store/FileStorage.h"
#include "support/platform/FakeStorage.h"
#include "support/progress/ProgressRig.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace tamo {
namespace {

using namespace guide;
using enum ProgressStatusType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

const QString PATH = QStringLiteral("/guides/Tea.tamoproj");
// The slashes of the path become underscores, which gives each guide a store of its own.
const QString STORE = QStringLiteral("_guides_Tea.tamoproj");
const QString GLOBAL_STORE = QStringLiteral("tamoSaveRestore");

/// One run of the player, which has opened the guide as the backend does and shows no step yet.
struct Player : ProgressRig {
    explicit Player(Storage& storage, const QString& version = "1.0", const QString& path = PATH)
        : saveRestore(model, playback, objects.downloads, storage)
    {
        actAsTrail();
        actAsStage();
        model.setSaveRestore(saveRestore);
        // The path selects the store, so this must come before the version is read or written.
        saveRestore.tamoOpening(path);
        // A store without a version returns no value, which also differs, so a first run is marked
        // as a new version as well. The mark is set before the project is opened below.
        if (saveRestore.lastVersion() != version) {
            saveRestore.setLastVersion(version);
            model.markLoadedNewVersion();
        }
        // Auto-start is off, so opening the guide enters no step and adds nothing to what was
        // restored.
        const Element voice = instruction(100, 0, 1000);
        open(project({step(1).next(2).with({voice}),
                      step(2).with({voice, choose(20, 30), form(50, "Contact", {field(51, "Name")})}),
                      chooseZone(30, {content(31, {step(3).next(4).with({voice})})}), step(4)},
                     {.autoStart = false}));
    }

    /// Leaves something under every key.
    void useTheGuide()
    {
        show(1);
        goOn(2);
        // Choosing content 31 leads to step 3, so the history becomes 2 and 3, without the start
        // screen, and the visits are those of steps 1, 2 and 3.
        goOn(31);
        bus.raise(LinkClickedEvent::LINK_CLICKED, {.id = 60, .url = "https://example.org"});
        get<FormFieldVO>(51).setValue("Dana");
        // The form data, the rating and the user id are saved by explicit calls here; the steps,
        // the history and both logs are stored without one.
        saveRestore.saveFormInfo();
        model.setRating(4);
        saveRestore.saveTamoInfo();
        model.setUserID(42);
        saveRestore.saveGlobalInfo();
    }

    /// The keys whose part of useTheGuide() the model does not hold.
    QStringList missingKeys() const
    {
        // Pairs each key with a value that only useTheGuide() brings about, so a player that
        // restored nothing lacks all seven. The order of the keys is the order of the result.
        const std::pair<const char*, bool> keys[] = {
            {"formData", get<FormFieldVO>(51).value() == "Dana"},
            {"globalInfo", model.userID() == 42},
            {"linkClicksLog", model.linkClicksLog().size() == 1},
            {"stepHistory", model.stepHistoryList() == std::vector{2, 3} && model.historyIndex() == 2},
            {"stepInfo", get<ChooseZoneVO>(30).selectedContentId() == 31},
            {"stepVisitsLog", model.visitsLog().size() == 3},
            {"tamoInfo", model.rating() == 4},
        };
        QStringList missing;
        for (const auto& [key, isHeld] : keys) {
            if (!isHeld)
                missing += key;
        }
        return missing;
    }

    SaveRestoreController saveRestore;
};

class SaveRestoreControllerTest : public testing::Test {
protected:
    FakeStorage storage;
};

TEST_F(SaveRestoreControllerTest, WhatOnePlayerStoresTheNextRestores)
{
    // The temporary player is gone at the end of this statement, so the next one can get its state
    // only from the storage.
    Player(storage).useTheGuide();
    EXPECT_THAT(storage.stores[GLOBAL_STORE], ElementsAre(Key("globalInfo")));
    EXPECT_THAT(storage.stores[STORE]["tamoInfo"].toStdString(), testing::HasSubstr("<LatestStep>3<"));

    const Player next(storage);

    EXPECT_THAT(next.missingKeys(), IsEmpty());
    // Step 2 was left by making a choice and counts as completed; step 3 was merely reached.
    EXPECT_EQ(next.statusOf(2), COMPLETED);
    EXPECT_EQ(next.statusOf(3), VIEWED);
}

TEST_F(SaveRestoreControllerTest, TheFilesOfOneRunAreRestoredByTheNextUntilTheVersionChanges)
{
    const QTemporaryDir folder;
    FileStorage files(folder.path());
    Player(files).useTheGuide();

    EXPECT_THAT(Player(files).missingKeys(), IsEmpty());

    const Player newer(files, "2.0");
    // The answers, logs and choices outlast the change of version; the history and the step
    // statuses do not.
    EXPECT_THAT(newer.missingKeys(), ElementsAre("stepHistory"));
    EXPECT_EQ(newer.statusOf(2), NOT_SEEN);
}

TEST_F(SaveRestoreControllerTest, ANewVersionDropsOnlyTheHistoryAndTheStatusesAndDropsThemForGood)
{
    Player(storage).useTheGuide();

    // In the second run the stored version is already 2.0 and nothing is marked as new. The
    // history is still missing, which shows that the first run removed it from the storage and did
    // not just skip it.
    for (const char* run : {"first run", "second run"}) {
        const Player player(storage, "2.0");
        EXPECT_THAT(player.missingKeys(), ElementsAre("stepHistory")) << run;
        EXPECT_EQ(player.statusOf(2), NOT_SEEN) << run;
    }
}

TEST_F(SaveRestoreControllerTest, AnotherGuideSharesOnlyTheUser)
{
    Player(storage).useTheGuide();

    const Player other(storage, "1.0", "C:\\Guides/My guide: é א.tamoproj");

    // Six of the seven keys belong to the guide, and only the user's data is found again under
    // another path.
    EXPECT_THAT(other.missingKeys(),
                testing::AllOf(testing::SizeIs(6), testing::Not(testing::Contains("globalInfo"))));
    // The colon of the drive and both kinds of slash become underscores. Other characters are
    // escaped: the later colon as %3A, é as %E9 and א as %u05D0.
    EXPECT_TRUE(storage.stores.contains("C__Guides_My%20guide%3A%20%E9%20%u05D0.tamoproj"));
}

TEST_F(SaveRestoreControllerTest, TheVersionIsStoredUnchangedAndHandedToTheDownloadsAsAToken)
{
    PlaybackRig rig;
    SaveRestoreController saveRestore(rig.model, rig.playback, rig.objects.downloads, storage);
    // Before a guide is opened the version is an empty text; once one is open with nothing stored,
    // it is no value at all.
    EXPECT_EQ(saveRestore.lastVersion(), "");

    // Without an open guide the version is remembered in memory, but neither this call nor the
    // save after it writes to the storage.
    saveRestore.setLastVersion("0.9");
    saveRestore.saveStepInfo();
    EXPECT_EQ(saveRestore.lastVersion(), "0.9");
    EXPECT_EQ(storage.writeCount, 0) << "no project is open";

    saveRestore.tamoOpening(PATH);
    EXPECT_EQ(saveRestore.lastVersion(), std::nullopt);
    saveRestore.setLastVersion("1.2.3\n");
    EXPECT_EQ(storage.stores[STORE]["lastVersion"], "1.2.3\n");
    // Only the first dot is replaced, so "1.2.3" becomes "1_2.3", and the line feed stays.
    EXPECT_EQ(rig.objects.downloads.versionString(), "1_2.3\n");
}

TEST_F(SaveRestoreControllerTest, ADamagedKeyDoesNotStopTheOthersFromBeingRestored)
{
    Player(storage).useTheGuide();

    for (const QString key : {"globalInfo", "tamoInfo", "stepInfo", "formData", "stepHistory",
                              "stepVisitsLog", "linkClicksLog"}) {
        // Works on a copy, so each round damages one key and finds the others intact.
        FakeStorage damaged = storage;
        // Cutting off the last five characters leaves the stored text incomplete.
        damaged.stores[key == "globalInfo" ? GLOBAL_STORE : STORE][key].chop(5);
        EXPECT_THAT(Player(damaged).missingKeys(), ElementsAre(key));
    }
}

TEST_F(SaveRestoreControllerTest, AStoreThatCannotBeOpenedLeavesTheRunAndTheOtherStoreAlone)
{
    // The shared store holds one key and the guide's store six, which is the number the next
    // player misses when that store cannot be opened.
    for (const auto& [name, lostKeyCount] : {std::pair{GLOBAL_STORE, 1}, {STORE, 6}}) {
        FakeStorage device;
        device.unavailableNames = {name};
        Player player(device);
        player.useTheGuide();

        // The running player keeps its progress in the model, so a failing store costs it nothing
        // until the next start.
        EXPECT_THAT(player.missingKeys(), IsEmpty());
        EXPECT_THAT(Player(device).missingKeys(), testing::SizeIs(lostKeyCount));
    }
}

TEST_F(SaveRestoreControllerTest, WhicheverWriteFailsTheRunGoesOnAndAtMostItsKeyFallsBehind)
{
    Player(storage).useTheGuide();

    // The run above counts how many writes a full session makes; each round then repeats the
    // session with exactly one of them failing.
    for (int write = 1; write <= storage.writeCount; ++write) {
        FakeStorage device;
        device.failingWrite = write;
        Player player(device);
        player.useTheGuide();

        EXPECT_THAT(player.missingKeys(), IsEmpty()) << write;
        // The limit is one key and not exactly one, because a later write of the same key can make
        // up for the one that failed.
        EXPECT_LE(Player(device).missingKeys().size(), 1) << write;
    }
}

} // namespace
} // namespace tamo
