/*
 * Checks the order in which a view runs its hooks, raises its events and changes its state on
 * Show, Refresh, Hide and SetData. Hooks and event handlers write into one journal owned by the
 * fixture, each entry noting whether data was present, so a single comparison covers both order
 * and state. Typed views filter the records they are given, while untyped ones take any record and
 * run a hook for it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/KBehaviour.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using namespace Tessaly::Core::Behaviours;
using Tessaly::Platform::SceneObject;

namespace {

struct BadgeData : KBehaviourData {
    int count = 0;
};
struct GoldBadgeData : BadgeData {};
struct OtherData : KBehaviourData {};
// A record that is no view record at all (a repository's entry).
struct TimedBoxRecord {
    int slot = 0;
};

// Writes each hook into a shared journal, with what the hook saw.
template <typename Base>
class JournalView : public Base {
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void Note(const std::string& hook) {
        // The this-> is needed because Object() comes from a base that depends on the template
        // parameter; without it the name would not be looked up there.
        journal->push_back(hook + (this->Object().ActiveSelf() ? ":active" : ":inactive") +
                           (HasData() ? ":data" : ":nodata"));
    }
    // Left to the subclasses because Data() differs between them: a typed view gives a pointer, an
    // untyped one a KObject.
    virtual bool HasData() const = 0;
    void OnShow() override { Note("OnShow"); }
    void OnRefresh() override { Note("OnRefresh"); }
    void OnHide() override { Note("OnHide"); }
};

class BadgeView : public JournalView<KBehaviour<BadgeData>> {
    bool HasData() const override { return Data() != nullptr; }
};

class InitializerView : public JournalView<KBehaviour<>> {
protected:
    bool HasData() const override { return Data().HasValue(); }
    void OnSetData(const KObject&) override { Note("OnSetData"); }
};

class KBehaviourTest : public ::testing::Test {
protected:
    template <typename View>
    View* Make() {
        SceneObject* object = SceneObject::Create("View");
        // The object starts inactive, so an active entry in the journal must come from Show.
        object->SetActive(false);
        auto* view = object->AddBehaviour<View>();
        view->journal = &journal;
        // Builds a handler for either event. The generic second parameter accepts whatever
        // argument type the event passes.
        auto note = [this, view](const char* what) {
            return [this, view, what](Core::KEventSender sender, const auto&) {
                // The cast picks the base whose address is compared with the sender; in a class
                // with several bases those addresses can differ.
                EXPECT_EQ(sender, static_cast<Platform::Trackable*>(view));
                journal.push_back(std::string(what) + (view->Data() ? ":data" : ":nodata"));
            };
        };
        view->OnShowEvent.Add(note("OnShowEvent"));
        view->OnHideEvent.Add(note("OnHideEvent"));
        return view;
    }

    Platform::Engine engine;
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(KBehaviourTest, ShowAndHideRunTheirStepsInOrderAndHideClearsTheDataLast) {
    BadgeView* view = Make<BadgeView>();
    view->SetData(std::make_shared<BadgeData>());
    view->Show();
    EXPECT_TRUE(view->Visible());
    EXPECT_TRUE(view->Object().ActiveSelf());
    view->Refresh();
    view->Hide();
    // Each hook runs before its event, and OnHide still finds the object active and the data set.
    // The data is present even in OnHideEvent, so a handler can read it; the checks below show
    // that it is gone once Hide returns.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"OnShow:active:data", "OnShowEvent:data", "OnRefresh:active:data",
                                        "OnHide:active:data", "OnHideEvent:data"}));
    EXPECT_FALSE(view->Visible());
    EXPECT_FALSE(view->Object().ActiveSelf());
    EXPECT_EQ(view->Data(), nullptr);
}

TEST_F(KBehaviourTest, NeitherShowNorHideLooksAtVisibleFirst) {
    InitializerView* view = Make<InitializerView>();
    view->Show();
    view->Show();
    view->Hide();
    view->Hide();
    // The second Show and Hide repeat hook and event in full. The second OnHide sees an inactive
    // object because the first Hide switched it off.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"OnShow:active:nodata", "OnShowEvent:nodata", "OnShow:active:nodata",
                                        "OnShowEvent:nodata", "OnHide:active:nodata", "OnHideEvent:nodata",
                                        "OnHide:inactive:nodata", "OnHideEvent:nodata"}));
}

TEST_F(KBehaviourTest, TypedViewKeepsOnlyRecordsOfItsOwnType) {
    BadgeView* view = Make<BadgeView>();
    auto gold = std::make_shared<GoldBadgeData>();
    struct Case {
        const char* name;
        KObject data;
        // An untyped address, so records of different types can be compared for identity; null
        // means that the view should hold nothing.
        const void* kept;
    };
    auto badge = std::make_shared<BadgeData>();
    const Case cases[] = {
        {"its own record", badge, badge.get()},
        {"a derived record", gold, gold.get()},
        {"a derived record handed on as the base", KObject(std::shared_ptr<KBehaviourData>(gold)),
         gold.get()},
        {"another view's record", std::make_shared<OtherData>(), nullptr},
        {"no view record at all", std::make_shared<TimedBoxRecord>(), nullptr},
        {"nothing", KObject(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from a record that is present shows that an unsuitable one clears the data
        // instead of leaving the old record in place. A derived record passes even when handed on
        // as its base, so its real type decides.
        view->SetData(std::make_shared<BadgeData>());  // something to replace
        view->SetData(c.data);
        EXPECT_EQ(view->Data().get(), c.kept);
    }
    view->SetData(gold);  // typed, derived
    EXPECT_EQ(view->Data().get(), gold.get());
    view->SetData(nullptr);
    EXPECT_EQ(view->Data(), nullptr);
    EXPECT_TRUE(journal.empty()) << "a typed SetData runs no hook";
}

TEST_F(KBehaviourTest, UntypedViewRunsOnSetDataOncePerCallWithAnyRecord) {
    InitializerView* view = Make<InitializerView>();
    auto box = std::make_shared<TimedBoxRecord>();
    box->slot = 2;
    // The same record is set twice and the hook runs twice, so setting data is not skipped when
    // nothing has changed. The journal shows that it also works while the object is inactive.
    view->SetData(box);
    view->SetData(box);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnSetData:inactive:data", "OnSetData:inactive:data"}));
    ASSERT_NE(view->Data().As<TimedBoxRecord>(), nullptr);
    EXPECT_EQ(view->Data().As<TimedBoxRecord>()->slot, 2);
    // Asking for a type the record does not have gives null, not a reinterpreted pointer.
    EXPECT_EQ(view->Data().As<BadgeData>(), nullptr);
}

TEST_F(KBehaviourTest, AViewReachedThroughItsInterfaceHasOneSetOfEvents) {
    BadgeView* view = Make<BadgeView>();
    IKBehaviour<>& untyped = *view;
    IKBehaviour<BadgeData>& typed = *view;
    // Equal addresses mean that both interfaces share one event object, so a handler added through
    // either hears every Show.
    EXPECT_EQ(&untyped.OnShowEvent, &typed.OnShowEvent);
    untyped.SetName("BadgePopup");
    EXPECT_EQ(typed.Name(), "BadgePopup");
    // The record goes in through the untyped interface and is found through the typed view, so
    // both work on the same stored data.
    untyped.SetData(KObject(std::make_shared<BadgeData>()));
    typed.Show();
    EXPECT_TRUE(untyped.Visible());
    EXPECT_NE(view->Data(), nullptr);
}

TEST_F(KBehaviourTest, WithoutSubscribersNothingIsRaisedOrLogged) {
    Platform::LogCapture log;
    // Made by hand because Make would subscribe to both events.
    SceneObject* object = SceneObject::Create("Silent");
    auto* view = object->AddBehaviour<BadgeView>();
    // The hooks still write to the journal, so the pointer must be set before Show or Note would
    // dereference null.
    view->journal = &journal;
    view->Show();
    view->Hide();
    EXPECT_TRUE(log.Lines().empty());
}
