/*
 * Checks how a repository chooses between a shipped default and the player's stored copy, and what
 * it then keeps, writes, logs and raises. Tests put JSON text into the shipped or stored folder,
 * build a repository over both with Make, call Load, and read back the collection, the stored text
 * and the counters of the hook subclasses. An exception in the merge hook ends in the fail event,
 * while one in the inject hook escapes Load. Saving depends on an earlier load: with no collection
 * loaded, or after a missing default, Save leaves the player's folder as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/data/DataTestFolders.h"
#include "framework/data/KDataConverterJson.h"
#include "framework/data/KDataProviderPath.h"
#include "framework/data/KDataProviderResource.h"
#include "framework/data/KRepositoryMulti.h"
#include "framework/data/KRepositorySingle.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

using namespace Tessaly;
using namespace Tessaly::Data;
using Platform::LogCapture;
using Platform::LogLevel;

namespace {

// Best stands for a value the player's copy may carry forward, Courts for one that the merge hook
// takes from the shipped default. The base adds Version, FileName and Path, which are written into
// the same JSON object.
struct ScoreCollection : KRepositoryDataCollection {
    int Best = 0;
    std::vector<std::string> Courts;
    TESSALY_JSON_FIELDS_WITH_BASE(KRepositoryDataCollection, Best, Courts)
};

// Counts its hooks and can be told to fail in them.
class ScoreRepository : public KRepositorySingle<ScoreCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // The counters let a test tell a hook that never ran from one that ran and changed nothing.
    int Injected = 0;
    int Completed = 0;
    bool LastCompleteFlag = false;
    // The switches start off, so a test has to set them before it calls Load.
    bool Migrate = false;
    bool ThrowInMerge = false;
    bool ThrowInInject = false;

protected:
    std::string OnGetPath() const override { return "Data/Common/"; }
    // The result is kept when the two versions differ. With equal versions the stored values stay,
    // although this hook would hand back the shipped ones. Returning local gives up the player's
    // values.
    std::shared_ptr<ScoreCollection> OnUpdateDataCollection(
        std::shared_ptr<ScoreCollection> local, std::shared_ptr<ScoreCollection> persistent) override {
        if (!Migrate) return local;
        // The copy of the shipped collection brings the new Version with it, and just Best comes
        // over from the player's file: version 3 with Best 5 against version 2 with Best 40 gives
        // version 3 with Best 40.
        auto migrated = std::make_shared<ScoreCollection>(*local);
        migrated->Best = persistent->Best;
        return migrated;
    }
    // Runs with or without a player file, so a throw here fails a first start too. It writes into
    // kept, the collection the repository goes on to expose.
    void OnMergeDataCollection(ScoreCollection& local, ScoreCollection& kept) override {
        if (ThrowInMerge) throw std::runtime_error("merge broke");
        kept.Courts = local.Courts;
    }
    void OnInjectDataCollection(ScoreCollection&) override {
        if (ThrowInInject) throw std::runtime_error("inject broke");
        // Counted after the throw, so a failed injection leaves the counter alone.
        ++Injected;
    }
    void OnLoadComplete(bool success) override {
        ++Completed;
        LastCompleteFlag = success;
    }
};

// Loads one key from two folders, which shows how far a load gets when one of them has no shipped
// file.
class TwoFolderRepository : public KRepositoryMulti<ScoreCollection> {
public:
    using KRepositoryMulti::KRepositoryMulti;
    std::vector<int> Seen;

protected:
    std::vector<std::string> OnGetPathList() const override { return {"Data/Common/", "Data/Extra/"}; }
    void OnLoadDataCollection(std::shared_ptr<ScoreCollection> collection) override {
        Seen.push_back(collection->Best);
    }
    // Adding 100 makes the order of the hooks visible: a shipped Best of 1 is recorded in Seen as
    // 1 and ends up as 101, so OnLoadDataCollection runs first.
    void OnInjectDataCollection(ScoreCollection& collection) override { collection.Best += 100; }
};

class KRepositoryTest : public ::testing::Test {
protected:
    // The first processor reads the shipped files and the second handles the player's, both
    // through one converter. With savable false, Save writes nothing.
    template <typename R = ScoreRepository>
    std::unique_ptr<R> Make(const std::string& key = "Score", bool savable = true) {
        auto converter = std::make_shared<KDataConverterJson>();
        return std::make_unique<R>(std::make_unique<KDataProcessor>(shipped, converter),
                                   std::make_unique<KDataProcessor>(files, converter),
                                   KRepositoryConfig(key, savable));
    }

    // Loads and records which event was raised.
    template <typename R>
    std::string LoadAndListen(R& repository) {
        // Each event appends its name, so an event raised twice, or both events in one load, would
        // show up in the returned text.
        std::string raised;
        Platform::EventToken success =
            repository.OnLoadSuccess().Add([&](Core::KEventSender sender, const Core::KEventArgs&) {
                EXPECT_EQ(sender, &repository);
                raised += "success;";
            });
        Platform::EventToken fail = repository.OnLoadFail().Add(
            [&](Core::KEventSender, const Core::KEventArgs&) { raised += "fail;"; });
        repository.Load();
        // Both handlers hold a reference to the local string, so they must be gone before this
        // returns: the repository lives on and may be loaded again.
        repository.OnLoadSuccess().Remove(success);
        repository.OnLoadFail().Remove(fail);
        return raised;
    }

    // Members are built in this order and destroyed in reverse, so the folders exist before either
    // provider is made and outlast both.
    Testing::DataTestFolders folders;
    LogCapture quiet;  // keeps the load lines off the console
    KDataProviderResource shipped;
    KDataProviderPath files;
};

TEST_F(KRepositoryTest, FirstStartKeepsTheShippedDefaultAndWritesNothing) {
    folders.Ship("Data/Common/Score", R"({"Version":"2","Best":5,"Courts":["1"]})");
    auto repository = Make();
    EXPECT_EQ(LoadAndListen(*repository), "success;");
    ASSERT_NE(repository->DataCollection(), nullptr);
    EXPECT_EQ(repository->DataCollection()->Best, 5);
    // The shipped JSON names neither FileName nor Path. Load stamps them from the key and the
    // folder.
    EXPECT_EQ(repository->DataCollection()->FileName, "Score");
    EXPECT_EQ(repository->DataCollection()->Path, "Data/Common/");
    EXPECT_EQ(repository->Injected, 1);
    EXPECT_EQ(repository->Completed, 1);
    EXPECT_TRUE(repository->LastCompleteFlag);
    // Loading alone creates no player file, even though the collection has been stamped and
    // injected by now.
    EXPECT_FALSE(folders.Stored("Data/Common/Score"));
    EXPECT_FALSE(repository->IsDirty());

    repository->Save();
    // The flag goes up with a save, not down: false after the load, true once Save has run.
    EXPECT_TRUE(repository->IsDirty());
    // The whole text is compared. Keys come out in alphabetical order, so the base's fields stand
    // among the derived ones.
    EXPECT_EQ(folders.ReadStored("Data/Common/Score"),
              R"({"Best":5,"Courts":["1"],"FileName":"Score","Path":"Data/Common/","Version":"2"})");
}

TEST_F(KRepositoryTest, VersionDecidesWhichCopyStays) {
    struct Case {
        const char* name;
        const char* shipped;
        const char* stored;
        int best;
    };
    // Versions must match exactly for the stored Best to stay. Two absent versions count as a
    // match and keep 40, but a version on one side alone is a mismatch, so the shipped 5 wins.
    const Case cases[] = {
        {"same version keeps the player's values", R"({"Version":"2","Best":5})",
         R"({"Version":"2","Best":40})", 40},
        {"another version starts over", R"({"Version":"3","Best":5})", R"({"Version":"2","Best":40})", 5},
        {"absent versions are equal", R"({"Best":5})", R"({"Best":40})", 40},
        {"absent against present differs", R"({"Version":"2","Best":5})", R"({"Best":40})", 5},
        {"versions are case-sensitive", R"({"Version":"v2","Best":5})", R"({"Version":"V2","Best":40})", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are written anew and a new repository is made for each case, so no case
        // depends on the one before it.
        folders.Ship("Data/Common/Score", c.shipped);
        folders.Store("Data/Common/Score", std::string(c.stored));
        auto repository = Make();
        EXPECT_EQ(LoadAndListen(*repository), "success;");
        EXPECT_EQ(repository->DataCollection()->Best, c.best);
    }
}

TEST_F(KRepositoryTest, ThePlayersFileIsReStampedWhateverItSays) {
    folders.Ship("Data/Common/Score", R"({"Version":"2","Courts":["1","2"]})");
    // The versions are equal, so this stored copy is the one kept. Its FileName and Path
    // contradict the place it was read from, and its Courts list is empty, so a value that slipped
    // through unchanged would show.
    folders.Store("Data/Common/Score",
                  R"({"Version":"2","Best":40,"FileName":"Other","Path":"Elsewhere/","Courts":[]})");
    auto repository = Make();
    repository->Load();
    EXPECT_EQ(repository->DataCollection()->FileName, "Score");
    EXPECT_EQ(repository->DataCollection()->Path, "Data/Common/");
    // The merge hook takes what always comes from the shipped default.
    EXPECT_EQ(repository->DataCollection()->Courts, (std::vector<std::string>{"1", "2"}));
}

TEST_F(KRepositoryTest, AMigrationKeepsThePlayersValuesUnderTheNewVersion) {
    folders.Ship("Data/Common/Score", R"({"Version":"3","Best":5})");
    folders.Store("Data/Common/Score", R"({"Version":"2","Best":40})");
    auto repository = Make();
    repository->Migrate = true;
    repository->Load();
    EXPECT_EQ(repository->DataCollection()->Best, 40);
    // The version has to be the shipped one: had the migrated collection kept 2, the next load
    // would find a mismatch again.
    EXPECT_EQ(repository->DataCollection()->Version, "3");
}

TEST_F(KRepositoryTest, AnUnsavableRepositoryNeitherWritesNorSetsDirty) {
    folders.Ship("Data/Common/Score", R"({"Best":5})");
    auto repository = Make("Score", false);
    repository->Load();
    // The collection can still be edited in memory. The following Save leaves both the folder and
    // the flag untouched.
    repository->DataCollection()->Best = 9;
    repository->Save();
    EXPECT_FALSE(repository->IsDirty());
    EXPECT_FALSE(folders.Stored("Data/Common/Score"));
}

TEST_F(KRepositoryTest, EachLoadMakesNewCollectionsAndCallsSubscribersAgain) {
    folders.Ship("Data/Common/Score", R"({"Best":5})");
    auto repository = Make();
    std::vector<int> seen;  // what each success subscriber finds in DataCollection()
    // This handler stays subscribed through both loads and adds one entry for each.
    repository->OnLoadSuccess().Add([&](Core::KEventSender, const Core::KEventArgs&) {
        seen.push_back(repository->DataCollection()->Best);
    });
    repository->Load();
    // Held, as a holder that ignores the rule would: the next load must not reuse it.
    const std::shared_ptr<ScoreCollection> first = repository->LoadedDataCollections().front();
    // Neither file holds 77, so finding it after the second load would mean that the held
    // collection had been reused.
    first->Best = 77;

    repository->Load();
    EXPECT_EQ(seen, (std::vector<int>{5, 5})) << "the second load's subscribers see a fresh collection";
    EXPECT_EQ(repository->DataCollection()->Best, 5);
    // This edit shows up in the list below because DataCollection() and the list's front are the
    // same object. The size of 1 shows that a second load starts the list again instead of adding
    // to it.
    repository->DataCollection()->Best = 9;
    EXPECT_EQ(first->Best, 77) << "the old collection is neither refilled nor the one now kept";
    ASSERT_EQ(repository->LoadedDataCollections().size(), 1u);
    EXPECT_EQ(repository->LoadedDataCollections().front()->Best, 9);
}

TEST_F(KRepositoryTest, AMissingShippedDefaultFailsAndNeverOverwritesThePlayersFile) {
    folders.Store("Data/Common/Score", R"({"Best":40})");
    auto repository = Make();
    LogCapture log;
    EXPECT_EQ(LoadAndListen(*repository), "fail;");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[ScoreRepository] - LoadProcess: Error! (Key: Data/Common/Score) - Message:"));
    EXPECT_FALSE(repository->LastCompleteFlag);
    ASSERT_NE(repository->DataCollection(), nullptr);
    // The stored 40 is not taken up without a shipped default. What remains is an empty collection
    // with the type's own Best of 0.
    EXPECT_EQ(repository->DataCollection()->Best, 0);
    EXPECT_EQ(repository->Injected, 0);

    // Writing the empty collection would replace the player's 40 with 0, so Save has to do nothing
    // after this failure.
    repository->Save();
    EXPECT_FALSE(repository->IsDirty());
    EXPECT_EQ(folders.ReadStored("Data/Common/Score"), R"({"Best":40})");
    // A path that had lost its folder part would put the file at the root, so that place is
    // checked as well.
    EXPECT_FALSE(folders.Player().Exists("Score.json"));
}

TEST_F(KRepositoryTest, AnUnreadablePlayerFileIsKeptAsideAndTheDefaultIsUsed) {
    // The three texts are cut off mid-object, hold a string where a number belongs, and hold an
    // object where a list belongs. They share one folder, so from the second round on a copy aside
    // already exists and must give way to the newer one.
    for (const char* stored : {"{\"Best\":", R"({"Best":"forty"})", R"({"Courts":{"a":1}})"}) {
        SCOPED_TRACE(stored);
        folders.Ship("Data/Common/Score", R"({"Version":"2","Best":5})");
        folders.Store("Data/Common/Score", stored);
        auto repository = Make();
        LogCapture log;
        // The fail event tells subscribers that the player's file could not be used. It does not
        // mean the repository is empty, as the checks on the default show.
        EXPECT_EQ(LoadAndListen(*repository), "fail;");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Message: Data DeSerialization Fail!"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Score.json.corrupt"));
        EXPECT_EQ(folders.Player().Read("Data/Common/Score.json.corrupt"), stored);

        // No feature meets an empty collection: the shipped default, stamped and completed.
        EXPECT_EQ(repository->DataCollection()->Best, 5);
        EXPECT_EQ(repository->DataCollection()->Path, "Data/Common/");
        EXPECT_EQ(repository->Injected, 1);

        // A later save replaces the broken file; the copy aside stays.
        repository->Save();
        EXPECT_EQ(folders.ReadStored("Data/Common/Score"),
                  R"({"Best":5,"Courts":[],"FileName":"Score","Path":"Data/Common/","Version":"2"})");
        EXPECT_EQ(folders.Player().Read("Data/Common/Score.json.corrupt"), stored);
    }
}

TEST_F(KRepositoryTest, AnUnreadableShippedDefaultFails) {
    // A broken default gives the same message as a broken player file, but here there is no other
    // copy to fall back on.
    folders.Ship("Data/Common/Score", "{oops");
    auto repository = Make();
    LogCapture log;
    EXPECT_EQ(LoadAndListen(*repository), "fail;");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Message: Data DeSerialization Fail!"));
}

TEST_F(KRepositoryTest, AFailureInsideTheDecidingHooksFailsTheStep) {
    folders.Ship("Data/Common/Score", R"({"Best":5})");
    auto repository = Make();
    // Load catches this exception itself and puts its text into the error line, so the caller sees
    // just the fail event.
    repository->ThrowInMerge = true;
    LogCapture log;
    EXPECT_EQ(LoadAndListen(*repository), "fail;");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Message: merge broke"));
}

TEST_F(KRepositoryTest, AFailureInsideTheInjectHookLeavesLoad) {
    folders.Ship("Data/Common/Score", R"({"Best":5})");
    auto repository = Make();
    repository->ThrowInInject = true;
    std::string raised;
    repository->OnLoadSuccess().Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { raised += "success;"; });
    // Unlike a throw from the merge hook, this one reaches the caller. It cuts Load short before
    // OnLoadComplete and before the success event.
    EXPECT_THROW(repository->Load(), std::runtime_error);
    EXPECT_EQ(raised, "");
    EXPECT_EQ(repository->Completed, 0);
}

TEST_F(KRepositoryTest, ACrashMidSaveKeepsTheLastGoodFile) {
    folders.Ship("Data/Common/Score", R"({"Best":5})");
    auto repository = Make();
    repository->Load();
    // This save puts a complete file in place, the one that the broken write must leave as it is.
    repository->Save();
    const std::string before = folders.ReadStored("Data/Common/Score");
    repository->DataCollection()->Best = 6;
    LogCapture log;
    // The next write breaks off after 3 bytes. Comparing the full text afterwards rules out both a
    // cut-off file and the new Best of 6.
    Platform::AtomicFile::FailNextWriteAfterBytes(3);
    repository->Save();
    EXPECT_EQ(folders.ReadStored("Data/Common/Score"), before);
    // The flag is still up although the last write failed, so it cannot be read as proof that the
    // newest values are on disk.
    EXPECT_TRUE(repository->IsDirty());
}

TEST_F(KRepositoryTest, SavingBeforeAnyLoadWritesNothing) {
    auto repository = Make();
    LogCapture log;
    // No collection exists yet, so there is nothing to write and no reason to raise the flag.
    repository->Save();
    EXPECT_FALSE(repository->IsDirty());
    EXPECT_EQ(folders.Player().Count(), 0);
}

TEST_F(KRepositoryTest, AMultiRepositoryKeepsWhatLoadedBeforeAFailingFolder) {
    // Just the first folder gets a shipped file, so the load fails at Data/Extra/ after
    // Data/Common/ has gone through.
    folders.Ship("Data/Common/Score", R"({"Best":1})");
    auto repository = Make<TwoFolderRepository>();
    LogCapture log;
    EXPECT_EQ(LoadAndListen(*repository), "fail;");
    EXPECT_EQ(repository->Seen, std::vector<int>{1});
    // The failure does not undo the earlier folder: its collection stays in the list, already
    // injected.
    ASSERT_EQ(repository->LoadedDataCollections().size(), 1u);
    EXPECT_EQ(repository->LoadedDataCollections()[0]->Best, 101);

    folders.Ship("Data/Extra/Score", R"({"Best":2})");
    EXPECT_EQ(LoadAndListen(*repository), "success;");
    // One call writes both collections, each into the folder it was loaded from.
    repository->Save();
    EXPECT_TRUE(folders.Stored("Data/Common/Score"));
    EXPECT_TRUE(folders.Stored("Data/Extra/Score"));
}

}  // namespace
