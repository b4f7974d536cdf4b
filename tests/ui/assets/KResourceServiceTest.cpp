/*
 * Rebuilds a resource collection from files written to a temporary folder, then checks the
 * resource service's look-up by name. The collection is filled by a scan in the first test and by
 * hand in the second. There a template is registered for just one of two records, so an unknown
 * name and a record without a template can be told apart by their log lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "ResourceServiceFixture.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/storage/TextAssets.h"
#include "ui/assets/KResourceDataCollection.h"

using namespace Tessaly;
using Swishvale::Testing::ResourceServiceTest;
using Tessaly::Services::Resource::KResourceData;
using Tessaly::Services::Resource::KResourceDataCollection;

namespace {

// A shipped-data folder of its own, so the collection can be rebuilt from files.
class KResourceDataCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::TextAssets::SetRoot(folder.File("shipped"));
        // Seven files lead to four records: the notes and the collection's own asset are passed
        // over, and the two Card files share a name, so one of them is refused.
        for (const char* file :
             {"Resources/LobbyMenuView.template", "Resources/Views/Popups/ErrorPopup.template",
              "Resources/Views/Card.png", "Resources/Art/Card.png", "Resources/Notes.txt",
              "Resources/KResourceDataCollection.asset", "Resources/Audio/Mixer.mixer"})
            folder.Write(std::string("shipped/") + file, "x");
        collection.SetPathAfterAssetsFolder("Resources");
    }
    // The root is set through a static call, so it would outlast this test and its folder if it
    // were not reset.
    void TearDown() override { Platform::TextAssets::SetRoot({}); }

    Platform::Testing::TempFolder folder;
    Platform::LogCapture log;
    KResourceDataCollection collection;
};

}  // namespace

TEST_F(KResourceDataCollectionTest, LoadTakesTheKnownFilesBelowTheRootAndRefusesASecondName) {
    ASSERT_TRUE(collection.Load());
    EXPECT_EQ(collection.GetCount(), 4) << "the notes and the collection's own file are not resources";
    // The path leaves out both the root folder and the file name, so a file directly under
    // Resources has an empty one and its location is the bare name.
    EXPECT_EQ(*collection.Get("LobbyMenuView"), (KResourceData{".template", "LobbyMenuView", ""}));
    EXPECT_EQ(collection.Get("LobbyMenuView")->Location(), "LobbyMenuView");
    EXPECT_EQ(collection.Get("ErrorPopup")->Location(), "Views/Popups/ErrorPopup");
    EXPECT_EQ(collection.Get("Mixer")->Type, ".mixer");
    // Views/Card.png was written before Art/Card.png, so the order of writing does not decide
    // which one is kept.
    EXPECT_EQ(collection.Get("Card")->Path, "Art") << "the first in path order stays";
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Error,
                     "[KResourceDataCollection]: ResourceData is already added! (Name: Card) (Path: Views)"));
    EXPECT_TRUE(log.Contains("[KResourceDataCollection]: 4 Resources loaded."));
    EXPECT_EQ(collection.Get("Notes"), nullptr);
    EXPECT_EQ(collection.Get("cardd"), nullptr);

    EXPECT_TRUE(collection.Clear());
    EXPECT_TRUE(log.Contains("[KResourceDataCollection]:: 4 Resources cleared."));
    EXPECT_EQ(collection.GetCount(), 0);

    collection.SetPathAfterAssetsFolder("Missing");
    EXPECT_FALSE(collection.Load());
}

TEST_F(ResourceServiceTest, GetResourceAnswersTheTemplateOfARecordOrLogsWhyNot) {
    auto& resources = service->ResourceDataCollection();
    ASSERT_TRUE(resources.Add({".template", "ErrorPopup", "Views/Popups"}));
    ASSERT_TRUE(resources.Add({".template", "LobbyMenuView", ""}));
    // The name alone is the key: another path does not make the record a new one.
    EXPECT_FALSE(resources.Add({".template", "LobbyMenuView", "Other"}));
    // Registered under the record's location, path and name joined by a slash. LobbyMenuView gets
    // no template, which leads to the second error below.
    Platform::ObjectTemplates::Register("Views/Popups/ErrorPopup", [](Platform::SceneObject&) {});

    EXPECT_EQ(service->GetResource("ErrorPopup"), "Views/Popups/ErrorPopup");
    Platform::SceneObject* popup = Platform::ObjectTemplates::Instantiate(service->GetResource("ErrorPopup"));
    ASSERT_NE(popup, nullptr) << "the factory can instantiate what it is given";

    EXPECT_EQ(service->GetResource("Nothing"), "");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "[KResourceService] ResourceData is NULL: (ResourceName: Nothing)"));
    EXPECT_EQ(service->GetResource("LobbyMenuView"), "");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "[KResourceService] Resource not found: (Location: LobbyMenuView)"));
}
