// The card module in a running match: hands dealt from the decks, the twelve cards' effects on
// the per-user tables and the clock, the cards that undo each other, and the card timers on
// the match's scaled frame time. The frame loop is driven from the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/ConfigRepositoryContainer.h"
#include "cards/application/CardManager.h"
#include "cards/application/DeckManager.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "common/CardConfigData.h"
#include "framework/core/KMissing.h"
#include "game/CardEventSupport.h"
#include "game/MatchTestSupport.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/cards/CardProcessorFactory.h"
#include "game/application/cards/CardProcessors.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/CardModule.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::AppManagerSlot;
using App::Config;
using Common::CardId;
using Common::UserType;

// Exact in binary, so a 4 s card ends on its 32nd frame.
constexpr float FRAME = 0.125f;
// Record writes this into each config. A test that needs another length changes the Duration of
// that config before using the card.
constexpr float DURATION = 4.0f;
// This is DURATION / FRAME, 4 / 0.125 = 32, written out by hand; the three values have to change
// together.
constexpr int FRAMES_PER_CARD = 32;

// The list serves as a full deck, as the set the factory must cover, and as the count the effects
// table is checked against.
constexpr CardId ALL_CARDS[] = {CardId::CleanShot, CardId::SlowMo,     CardId::Multiplier2x, CardId::Pistons,
                                CardId::Gravity,   CardId::Locked3Pts, CardId::ClutchPlus10, CardId::FreeZone,
                                CardId::DrDiet,    CardId::XLarge,     CardId::BlindTest,    CardId::Magnet};

UserType Other(UserType user) {
    return user == UserType::Player ? UserType::Enemy : UserType::Player;
}

// Builds a config of the concrete class T and returns it as the base type. The callback runs last,
// so it could also override the common fields; an empty one is skipped.
template <typename T>
std::unique_ptr<Data::CardConfigData> Record(CardId id, std::function<void(T&)> values = {}) {
    auto record = std::make_unique<T>();
    record->Id = id;
    record->Duration = DURATION;
    if (values) values(*record);
    return record;
}

// One config per card, each running 4 s.
std::vector<std::unique_ptr<Data::CardConfigData>> Catalogue() {
    std::vector<std::unique_ptr<Data::CardConfigData>> list;
    // The values given in this list come back as the differences in the effects table further
    // down, so a change here must be made there too.
    list.push_back(
        Record<Data::CleanShotCardConfigData>(CardId::CleanShot, [](auto& r) { r.IncreaseValue = 2; }));
    list.push_back(
        Record<Data::SlowMoCardConfigData>(CardId::SlowMo, [](auto& r) { r.ExtraSpawnDuration = 0.5f; }));
    list.push_back(Record<Data::Multiplier2xCardConfigData>(CardId::Multiplier2x,
                                                            [](auto& r) { r.ExtraMultiplierValue = 1; }));
    // The same amount as SlowMo but negative, so a mix-up of the two cards shows as the wrong sign
    // in the prepare time.
    list.push_back(
        Record<Data::PistonsCardConfigData>(CardId::Pistons, [](auto& r) { r.ExtraSpawnDuration = -0.5f; }));
    list.push_back(Record<Data::GravityCardConfigData>(CardId::Gravity,
                                                       [](auto& r) { r.ExtraGravityScaleYValue = 2.0f; }));
    // A card without a callback carries only its id and duration; the tests look for no more than
    // a flag from it.
    list.push_back(Record<Data::Locked3PtsCardConfigData>(CardId::Locked3Pts));
    list.push_back(
        Record<Data::ClutchPlus10CardConfigData>(CardId::ClutchPlus10, [](auto& r) { r.Value = 10.0f; }));
    list.push_back(Record<Data::FreeZoneCardConfigData>(CardId::FreeZone));
    list.push_back(Record<Data::DrDietCardConfigData>(CardId::DrDiet));
    list.push_back(Record<Data::XLargeCardConfigData>(CardId::XLarge));
    list.push_back(Record<Data::BlindTestCardConfigData>(CardId::BlindTest));
    list.push_back(Record<Data::MagnetCardConfigData>(CardId::Magnet));
    return list;
}

// The card and deck managers in their slots (the app's only managers) over a catalogue the
// test writes, and a match container whose frame update ticks the card module; the events are
// recorded in order.
class CardModuleTest : public Testing::MatchServicesFixture {
protected:
    CardModuleTest()
        : MatchServicesFixture([](Swishvale::Testing::GameHarness& harness) { harness.OnlySetManagers(); }) {
        // The tables are static and shared by all tests in the process, so they are filled anew
        // here and cleared in the destructor.
        GameConfig::Init();
        // The container takes ownership of both managers; the raw pointers fetched below are only
        // for access.
        managers->Set<AppManagerSlot::Card>(std::make_unique<Application::Managers::CardManager>());
        managers->Set<AppManagerSlot::Deck>(std::make_unique<Application::Managers::DeckManager>());
        cards = managers->Get<AppManagerSlot::Card>();
        decks = managers->Get<AppManagerSlot::Deck>();
        cards->Build();
        decks->Build();
        Data::CardConfigDataCollection* collection = App::ConfigRepositoryContainer::Instance()
                                                         .Get<App::ConfigRepositorySlot::CardConfig>()
                                                         ->DataCollection();
        EXPECT_NE(collection, nullptr);
        // The test's configs go in after both managers are built and before any match starts, so
        // later lookups find these records. A constructor cannot use the fatal checks, hence the
        // plain expectation followed by an if.
        if (collection != nullptr) collection->CardConfigDataList = Catalogue();
    }
    ~CardModuleTest() override { GameConfig::Clear(); }

    // Replaces the user's whole deck. It has to run before StartMatch, because the hands are dealt
    // at launch and a later deck would not reach them.
    void Deal(UserType user, std::vector<Data::CardData> deck) { decks->GetDeck(user) = std::move(deck); }
    // One copy of each card for both users, so each card can be used once per user and match.
    void DealAll() {
        for (UserType user : {UserType::Player, UserType::Enemy}) {
            std::vector<Data::CardData> deck;
            for (CardId id : ALL_CARDS) deck.push_back({id, 1});
            Deal(user, deck);
        }
    }
    // The match scene's container, made and launched: the card module deals its hands now.
    void StartMatch() {
        container = Platform::SceneObject::Create("GameManagerContainer")
                        ->AddBehaviour<Testing::CardsOnlyContainer>();
        container->Init();
        container->Launch();
        // The cast gives null for a missing module or one of another class, and the check below
        // then stops the setup before the listeners are added.
        module = dynamic_cast<CardModule*>(container->Game()->At(GameModuleSlot::Card));
        ASSERT_NE(module, nullptr);
        // The listeners are added after the launch, so they record what the test does with the
        // cards. A test that starts a second match gets a new module with its own listeners, while
        // the records carry on in the same fixture.
        module->OnCardUsedEvent.Add([this](Core::KEventSender, const CardUsedEventArgs& e) {
            // Compared by address: the event must carry the card manager's own record and not a
            // copy of it.
            EXPECT_EQ(e.CardConfigData, cards->GetCardConfigData(e.CardConfigData->Id));
            events.push_back("used " + Name(e.UserType, e.CardConfigData));
        });
        module->OnCardUseCompletedEvent.Add([this](Core::KEventSender, const CardUseCompletedEventArgs& e) {
            events.push_back("completed " + Name(e.UserType, e.CardConfigData));
        });
        module->OnCardTotalElapsedTimeUpdatedEvent.Add(
            [this](Core::KEventSender, const TotalElapsedTimeUpdatedEventArgs& e) {
                // Elapsed-time events come nearly every frame, so they are counted by user and
                // card instead of being added to the ordered list.
                ++elapsedCount[Name(e.UserType, e.CardConfigData)];
                lastElapsed[Name(e.UserType, e.CardConfigData)] = e.TotalElapsedTime;
            });
    }
    // The two overloads give the same text, such as "Player Magnet", so a test can build the
    // expected entry from an id and compare it with one built from an event.
    static std::string Name(UserType user, const Data::CardConfigData* config) {
        return std::string(Platform::EnumName(user)) + " " + std::string(Platform::EnumName(config->Id));
    }
    static std::string Name(UserType user, CardId id) {
        return std::string(Platform::EnumName(user)) + " " + std::string(Platform::EnumName(id));
    }
    // Takes a number of frames, not seconds: 8 of them are 1 s at a time scale of 1.
    void Frames(int count) { engine.Run(count, FRAME); }
    GameStateManager& State() { return *container->State(); }
    // Counts the copies still in the hand. A card in use has already left it, even while its
    // processor runs.
    int Count(UserType user, CardId id) const {
        int count = 0;
        for (const Data::CardConfigData* entry : module->HandOf(user)) count += entry->Id == id ? 1 : 0;
        return count;
    }

    // None of these pointers owns its target. The container and the module stay null until
    // StartMatch has run.
    Application::Managers::CardManager* cards = nullptr;
    Application::Managers::DeckManager* decks = nullptr;
    Testing::CardsOnlyContainer* container = nullptr;
    CardModule* module = nullptr;
    std::vector<std::string> events;
    std::map<std::string, int> elapsedCount;
    std::map<std::string, float> lastElapsed;
};

// One value a card changes, read for the card's user U: before the use, right after it, and
// once the card has completed.
struct Probe {
    const char* what;
    // Takes the user of the card and not the user whose entry is read, so one row serves both
    // users.
    std::function<double(UserType)> read;
    // Flags are compared as numbers too: 0 for off and 1 for on.
    double before, used, completed;
};

// The table is captured by reference, so each call reads the current entry. A copy would freeze
// the value from before the card was used.
template <typename T>
std::function<double(UserType)> Own(const GameConfig::UserTable<T>& table) {
    return [&table](UserType user) { return static_cast<double>(table.at(user)); };
}
// The same for effects that land on the other side, such as SlowMo, which lengthens the opponent's
// prepare time.
template <typename T>
std::function<double(UserType)> Opponent(const GameConfig::UserTable<T>& table) {
    return [&table](UserType user) { return static_cast<double>(table.at(Other(user))); };
}
// A card that only raises its user's flag while it runs.
std::vector<Probe> FlagProbes(const GameConfig::UserTable<bool>& table) {
    // The second probe catches a card that raises the flag for the wrong user or for both.
    return {{"own flag", Own(table), 0, 1, 0}, {"opponent's flag", Opponent(table), 0, 0, 0}};
}

TEST_F(CardModuleTest, EveryCardChangesItsTablesOnUseAndRestoresThemOnCompletion) {
    // The expected values are built from the configured base values, so changing a base does not
    // break the table.
    const double prepare = Config::BALL_PREPARING_DURATION;
    const double gravity = Config::PHYSICS_GRAVITY_SCALE_Y;
    const double clean = Config::EXTRA_SCORE_INCREASE_FOR_CLEAN_SHOT;
    using G = GameConfig;
    // Each row gives the value before use, while the card runs, and after it ends. Most effects go
    // back to their first value; the clean-shot bonus and the clutch seconds stay. The clutch
    // probe ignores its user because there is a single clock.
    const std::map<CardId, std::vector<Probe>> table{
        {CardId::CleanShot,
         {{"own clean bonus (stays)", Own(G::EXTRA_SCORE_INCREASE_FOR_USERS_CLEAN_SHOT_DICTIONARY), clean,
           clean + 2, clean + 2},
          {"opponent's clean bonus", Opponent(G::EXTRA_SCORE_INCREASE_FOR_USERS_CLEAN_SHOT_DICTIONARY), clean,
           clean, clean}}},
        {CardId::SlowMo,
         {{"own slowmo flag", Own(G::USERS_SLOWMO_ACTIVE_DICTIONARY), 0, 1, 0},
          {"opponent's prepare", Opponent(G::USERS_BALL_PREPARE_DURATION_DICTIONARY), prepare, prepare + 0.5,
           prepare},
          {"own prepare", Own(G::USERS_BALL_PREPARE_DURATION_DICTIONARY), prepare, prepare, prepare}}},
        {CardId::Multiplier2x,
         {{"own multiplier", Own(G::USERS_SCORE_MULTIPLIER_DICTIONARY), 1, 2, 1},
          {"opponent's multiplier", Opponent(G::USERS_SCORE_MULTIPLIER_DICTIONARY), 1, 1, 1}}},
        {CardId::Pistons,
         {{"own pistons flag", Own(G::USERS_PISTONS_ACTIVE_DICTIONARY), 0, 1, 0},
          {"own prepare", Own(G::USERS_BALL_PREPARE_DURATION_DICTIONARY), prepare, prepare - 0.5, prepare},
          {"opponent's prepare", Opponent(G::USERS_BALL_PREPARE_DURATION_DICTIONARY), prepare, prepare,
           prepare}}},
        {CardId::Gravity,
         {{"opponent's gravity", Opponent(G::USERS_GRAVITY_SCALE_Y_DICTIONARY), gravity, gravity + 2,
           gravity},
          {"own gravity", Own(G::USERS_GRAVITY_SCALE_Y_DICTIONARY), gravity, gravity, gravity},
          {"own gravity flag", Own(G::USERS_GRAVITY_ACTIVE_DICTIONARY), 0, 1, 0}}},
        {CardId::Locked3Pts, FlagProbes(G::USERS_LOCKED3PTS_ACTIVE_DICTIONARY)},
        {CardId::ClutchPlus10,
         {{"clutch seconds on the clock",
           [this](UserType) { return State().TotalTurnTime() - State().TurnDurationSeconds(); }, 0, 10, 10}}},
        {CardId::FreeZone, FlagProbes(G::USERS_FREE_ZONE_ACTIVE_DICTIONARY)},
        {CardId::DrDiet, FlagProbes(G::USERS_DRDIET_ACTIVE_DICTIONARY)},
        {CardId::XLarge, FlagProbes(G::USERS_XLARGE_ACTIVE_DICTIONARY)},
        {CardId::BlindTest, FlagProbes(G::USERS_BLIND_TEST_ACTIVE_DICTIONARY)},
        {CardId::Magnet, FlagProbes(G::USERS_MAGNET_ACTIVE_DICTIONARY)},
    };
    // A card added to ALL_CARDS without a row here stops the test before it can pass untested.
    ASSERT_EQ(table.size(), std::size(ALL_CARDS)) << "every card has its row";
    DealAll();
    StartMatch();

    // Both users go through all the cards in one match, so each hand is used up by the end and
    // each use needs its own dealt copy.
    for (UserType user : {UserType::Player, UserType::Enemy}) {
        for (const auto& [id, probes] : table) {
            const std::string card = Name(user, id);
            SCOPED_TRACE(card);
            // Some effects outlast their card, like the clean-shot bonus. Without this reset the
            // next card would not start from the base values.
            GameConfig::Init();
            // A new turn takes the extra clutch seconds off the clock again, so that probe starts
            // at 0 for the second user as well.
            State().StartTurn();
            events.clear();
            for (const Probe& p : probes) EXPECT_DOUBLE_EQ(p.read(user), p.before) << p.what;
            const double leftBefore = State().GetTurnTimeLeft();

            // The effect is checked with no frame in between, so it must be applied inside the
            // call and not at the first update.
            module->UseCard(user, id);
            EXPECT_EQ(events, std::vector<std::string>{"used " + card});
            for (const Probe& p : probes) EXPECT_DOUBLE_EQ(p.read(user), p.used) << p.what << " on use";
            if (id == CardId::ClutchPlus10) {
                // The 10 s must reach the running clock as well as the total. The comparison
                // allows for rounding in the time values.
                EXPECT_NEAR(State().GetTurnTimeLeft(), leftBefore + 10.0, 1e-4);
            }
            EXPECT_EQ(module->ActiveCardProcessors().size(), 1u);

            // Stops after frame 31, at 3.875 s: the last moment at which the card must still be
            // running.
            Frames(FRAMES_PER_CARD - 1);
            for (const Probe& p : probes)
                EXPECT_DOUBLE_EQ(p.read(user), p.used) << p.what << " while it runs";
            EXPECT_EQ(events.size(), 1u);
            Frames(1);
            EXPECT_EQ(events, (std::vector<std::string>{"used " + card, "completed " + card}));
            for (const Probe& p : probes)
                EXPECT_DOUBLE_EQ(p.read(user), p.completed) << p.what << " on completion";
            EXPECT_TRUE(module->ActiveCardProcessors().empty());
            // The frame that completes the card raises the completion alone. With 32 frames there
            // are 31 elapsed events, the last at 4 - 0.125 = 3.875 s.
            EXPECT_EQ(elapsedCount[card], FRAMES_PER_CARD - 1) << "one per frame, none in the last";
            EXPECT_FLOAT_EQ(lastElapsed[card], DURATION - FRAME);
            EXPECT_EQ(Count(user, id), 0) << "the copy is spent";
        }
    }
}

// Pistons of one user and SlowMo of the other both write the first user's prepare time; the
// later card owns the entry, so only its end restores it.
TEST_F(CardModuleTest, PistonsAndTheOpponentsSlowMoLeaveThePrepareTimeToTheLaterCard) {
    struct Case {
        UserType firstUser;
        CardId first;
        UserType secondUser;
        CardId second;
        double afterBoth, afterFirstEnds;
    };
    const double prepare = Config::BALL_PREPARING_DURATION;
    // The second card replaces the first one's change instead of adding to it. Pistons followed by
    // SlowMo gives prepare + 0.5; a sum of both would give the bare prepare.
    for (const Case& c : std::vector<Case>{
             {UserType::Player, CardId::Pistons, UserType::Enemy, CardId::SlowMo, prepare + 0.5,
              prepare + 0.5},
             {UserType::Enemy, CardId::SlowMo, UserType::Player, CardId::Pistons, prepare - 0.5,
              prepare - 0.5},
         }) {
        SCOPED_TRACE(Name(c.firstUser, c.first) + " then " + Name(c.secondUser, c.second));
        GameConfig::Init();
        DealAll();
        StartMatch();
        const auto& playerPrepare = GameConfig::USERS_BALL_PREPARE_DURATION_DICTIONARY;
        module->UseCard(c.firstUser, c.first);
        Frames(8);  // 1 s later
        module->UseCard(c.secondUser, c.second);
        EXPECT_DOUBLE_EQ(playerPrepare.at(UserType::Player), c.afterBoth);
        // The first card reaches its 32nd frame here, while the second has run only 24.
        Frames(FRAMES_PER_CARD - 8);
        ASSERT_EQ(module->ActiveCardProcessors().size(), 1u) << "the first card has ended";
        // This is the point at risk: if the first card restored the base value when it ended, the
        // effect of the card still running would be lost.
        EXPECT_DOUBLE_EQ(playerPrepare.at(UserType::Player), c.afterFirstEnds)
            << "the later card owns the entry";
        // The second card's last 8 frames. Its end brings both prepare times back to the base.
        Frames(8);
        EXPECT_TRUE(module->ActiveCardProcessors().empty());
        EXPECT_DOUBLE_EQ(playerPrepare.at(UserType::Player), prepare);
        EXPECT_DOUBLE_EQ(playerPrepare.at(UserType::Enemy), prepare);
        EXPECT_FALSE(GameConfig::USERS_PISTONS_ACTIVE_DICTIONARY.at(UserType::Player));
        EXPECT_FALSE(GameConfig::USERS_SLOWMO_ACTIVE_DICTIONARY.at(UserType::Enemy));
        // The match is removed, with a frame to let that take effect, so the next case can start a
        // new container of its own.
        Platform::SceneObject::Destroy(&container->Object());
        engine.Tick(FRAME);
    }
}

TEST_F(CardModuleTest, DrDietAgainstTheOpponentsXLargeLeavesOnlyTheLaterFlag) {
    struct Case {
        UserType firstUser;
        CardId first;
        UserType secondUser;
        CardId second;
    };
    for (const Case& c : std::vector<Case>{
             {UserType::Player, CardId::DrDiet, UserType::Enemy, CardId::XLarge},
             {UserType::Enemy, CardId::XLarge, UserType::Player, CardId::DrDiet},
         }) {
        SCOPED_TRACE(Name(c.firstUser, c.first) + " then " + Name(c.secondUser, c.second));
        GameConfig::Init();
        DealAll();
        StartMatch();
        // Chooses the table by card, so the same checks work for both orders of use.
        auto flag = [](CardId id, UserType user) {
            return (id == CardId::DrDiet ? GameConfig::USERS_DRDIET_ACTIVE_DICTIONARY
                                         : GameConfig::USERS_XLARGE_ACTIVE_DICTIONARY)
                .at(user);
        };
        module->UseCard(c.firstUser, c.first);
        EXPECT_TRUE(flag(c.first, c.firstUser));
        // One second apart, so the two cards cannot end in the same frame and each ending can be
        // checked alone.
        Frames(8);
        module->UseCard(c.secondUser, c.second);
        EXPECT_FALSE(flag(c.first, c.firstUser)) << "the later card clears the earlier one's flag";
        EXPECT_TRUE(flag(c.second, c.secondUser));
        // Frame 32 for the first card and frame 24 for the second. The first one's flag was
        // already cleared, and its end must not touch the other.
        Frames(FRAMES_PER_CARD - 8);
        EXPECT_FALSE(flag(c.first, c.firstUser));
        EXPECT_TRUE(flag(c.second, c.secondUser)) << "the earlier card's end leaves the later flag";
        Frames(8);
        EXPECT_FALSE(flag(c.second, c.secondUser));
        Platform::SceneObject::Destroy(&container->Object());
        engine.Tick(FRAME);
    }
}

// Two copies are two hand entries and two independent processors, but the flags are one per
// card and user: the first copy's end clears the flag while the second still runs.
TEST_F(CardModuleTest, ADeckEntryOfTwoCopiesGivesTwoEntriesAndTwoProcessorsSharingOneFlag) {
    // The double card sits between two single ones, so the checks show both the order of the deck
    // and the copies side by side. The hand has 1 + 2 + 1 = 4 entries.
    Deal(UserType::Player, {{CardId::BlindTest, 1}, {CardId::Locked3Pts, 2}, {CardId::Magnet, 1}});
    StartMatch();
    const CardModule::Hand& hand = module->HandOf(UserType::Player);
    const Data::CardConfigData* locked = cards->GetCardConfigData(CardId::Locked3Pts);
    ASSERT_EQ(hand.size(), 4u);
    EXPECT_EQ(hand[0], cards->GetCardConfigData(CardId::BlindTest));
    EXPECT_EQ(hand[1], locked) << "deck order, the two copies in a row";
    EXPECT_EQ(hand[2], locked);
    EXPECT_EQ(hand[3], cards->GetCardConfigData(CardId::Magnet));
    // A user without a deck still has an entry, only with an empty hand, so HandOf can be asked
    // for either user.
    EXPECT_TRUE(module->HandOf(UserType::Enemy).empty());
    EXPECT_EQ(module->UsersCardDataListDictionary().size(), 2u) << "both users have a hand";

    module->UseCard(UserType::Player, CardId::Locked3Pts);
    EXPECT_EQ(Count(UserType::Player, CardId::Locked3Pts), 1);
    Frames(8);
    module->UseCard(UserType::Player, CardId::Locked3Pts);
    EXPECT_EQ(Count(UserType::Player, CardId::Locked3Pts), 0);
    ASSERT_EQ(module->ActiveCardProcessors().size(), 2u);
    EXPECT_NE(module->ActiveCardProcessors()[0].get(), module->ActiveCardProcessors()[1].get());
    // The hand decides whether a card may be used: both copies are spent, even though both are
    // still running.
    EXPECT_FALSE(module->AllowUseCard(UserType::Player, CardId::Locked3Pts));

    // The first copy ends at its 32nd frame, and the second has 8 frames left.
    Frames(FRAMES_PER_CARD - 8);
    ASSERT_EQ(module->ActiveCardProcessors().size(), 1u) << "the second copy still runs";
    EXPECT_FALSE(GameConfig::USERS_LOCKED3PTS_ACTIVE_DICTIONARY.at(UserType::Player))
        << "one flag per card and user: the first copy's end clears it";
    Frames(8);
    EXPECT_TRUE(module->ActiveCardProcessors().empty());
    EXPECT_EQ(events,
              (std::vector<std::string>{"used Player Locked3Pts", "used Player Locked3Pts",
                                        "completed Player Locked3Pts", "completed Player Locked3Pts"}));
}

TEST_F(CardModuleTest, ACardOfNoSecondsCompletesAtTheNextUpdateWithoutAnElapsedEvent) {
    // The change goes into the shared record before the card is used, and the processor made later
    // runs with it.
    cards->GetCardConfigData(CardId::Magnet)->Duration = 0.0f;
    Deal(UserType::Enemy, {{CardId::Magnet, 1}});
    StartMatch();
    module->UseCard(UserType::Enemy, CardId::Magnet);
    EXPECT_TRUE(GameConfig::USERS_MAGNET_ACTIVE_DICTIONARY.at(UserType::Enemy)) << "the effect starts at use";
    EXPECT_EQ(events, std::vector<std::string>{"used Enemy Magnet"});
    // With a duration of 0 the first update already completes the card. As with longer cards, the
    // completing frame raises no elapsed event, so none comes at all.
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"used Enemy Magnet", "completed Enemy Magnet"}));
    EXPECT_FALSE(GameConfig::USERS_MAGNET_ACTIVE_DICTIONARY.at(UserType::Enemy));
    EXPECT_TRUE(module->ActiveCardProcessors().empty());
    EXPECT_TRUE(elapsedCount.empty());
}

TEST_F(CardModuleTest, CardsEndingInOneFrameCompleteInTheOrderTheyWereUsed) {
    // Magnet runs 4 s, BlindTest 3 s and FreeZone 2 s: used a second apart, all three end in
    // the same frame, and the list keeps the use order.
    cards->GetCardConfigData(CardId::BlindTest)->Duration = 3.0f;
    cards->GetCardConfigData(CardId::FreeZone)->Duration = 2.0f;
    DealAll();
    StartMatch();
    // Magnet starts at frame 0 with 32 frames to run, BlindTest at frame 8 with 24, and FreeZone
    // at frame 16 with 16. All of them end at frame 32.
    module->UseCard(UserType::Player, CardId::Magnet);
    Frames(8);
    module->UseCard(UserType::Enemy, CardId::BlindTest);
    Frames(8);
    module->UseCard(UserType::Player, CardId::FreeZone);
    // 32 - 16 - 1 = 15 frames bring the match to frame 31, one before the common end.
    Frames(FRAMES_PER_CARD - 16 - 1);
    EXPECT_EQ(module->ActiveCardProcessors().size(), 3u);
    // Drops the three uses, so that only the order of the completions is compared.
    events.clear();
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"completed Player Magnet", "completed Enemy BlindTest",
                                                "completed Player FreeZone"}));
}

// The module hears each running card once a frame; a card that completes stops being heard
// while the one still running goes on being relayed.
TEST_F(CardModuleTest, CardsRunningTogetherAreEachHeardOnceAFrameUntilEachCompletes) {
    cards->GetCardConfigData(CardId::BlindTest)->Duration = 2.0f;  // 16 frames, Magnet runs 32
    DealAll();
    StartMatch();
    module->UseCard(UserType::Player, CardId::Magnet);
    module->UseCard(UserType::Enemy, CardId::BlindTest);
    for (const auto& processor : module->ActiveCardProcessors())
        EXPECT_EQ(processor->OnTotalElapsedTimeUpdatedEvent().Count(), 1u);
    Frames(24);
    EXPECT_EQ(module->ActiveCardProcessors().size(), 1u);
    // BlindTest ends at frame 16 and is heard in the 15 before it. The 8 frames after its end must
    // add nothing.
    EXPECT_EQ(elapsedCount[Name(UserType::Enemy, CardId::BlindTest)], 15)
        << "one per frame, none in the last";
    // Magnet is heard in each of the 24 frames, so the end of the other card in between has cost
    // it none.
    EXPECT_EQ(elapsedCount[Name(UserType::Player, CardId::Magnet)], 24);
    Frames(FRAMES_PER_CARD - 24);
    EXPECT_EQ(elapsedCount[Name(UserType::Player, CardId::Magnet)], FRAMES_PER_CARD - 1);
    EXPECT_EQ(events.back(), "completed Player Magnet");
}

TEST_F(CardModuleTest, ARefusedUseChangesNothing) {
    Deal(UserType::Player, {{CardId::Gravity, 1}});
    Deal(UserType::Enemy, {{CardId::SlowMo, 1}});
    StartMatch();
    // The only copy is used and runs to its end, so its effect has been undone before the tables
    // are recorded.
    module->UseCard(UserType::Player, CardId::Gravity);
    Frames(FRAMES_PER_CARD);
    events.clear();
    elapsedCount.clear();

    // Covers entries on both sides, since the refused cards could write to their own user's values
    // or to the opponent's.
    const auto tablesNow = [] {
        return std::vector<double>{
            double(GameConfig::EXTRA_SCORE_INCREASE_FOR_USERS_CLEAN_SHOT_DICTIONARY.at(UserType::Player)),
            GameConfig::USERS_BALL_PREPARE_DURATION_DICTIONARY.at(UserType::Player),
            GameConfig::USERS_BALL_PREPARE_DURATION_DICTIONARY.at(UserType::Enemy),
            GameConfig::USERS_GRAVITY_SCALE_Y_DICTIONARY.at(UserType::Enemy),
            double(GameConfig::USERS_GRAVITY_ACTIVE_DICTIONARY.at(UserType::Player)),
            double(GameConfig::USERS_SLOWMO_ACTIVE_DICTIONARY.at(UserType::Player)),
            double(GameConfig::USERS_SLOWMO_ACTIVE_DICTIONARY.at(UserType::Enemy)),
        };
    };
    const std::vector<double> before = tablesNow();
    struct Case {
        const char* why;
        UserType user;
        CardId id;
    };
    for (const Case& c : std::vector<Case>{
             {"every copy used", UserType::Player, CardId::Gravity},
             {"never dealt", UserType::Player, CardId::CleanShot},
             {"the other user's card", UserType::Player, CardId::SlowMo},
             {"not in this user's hand", UserType::Enemy, CardId::Gravity},
         }) {
        EXPECT_FALSE(module->AllowUseCard(c.user, c.id)) << c.why;
        // Called in spite of the refusal above, to show that UseCard makes the check itself and
        // does not depend on callers asking first.
        module->UseCard(c.user, c.id);
        EXPECT_TRUE(module->ActiveCardProcessors().empty()) << c.why;
        EXPECT_EQ(tablesNow(), before) << c.why;
        // The enemy's unused SlowMo must still be there: asking for it in the player's name may
        // not take it out of the enemy's hand.
        EXPECT_EQ(module->HandOf(UserType::Enemy).size(), 1u) << c.why;
    }
    // Two frames give a processor made by mistake the chance to raise its events.
    Frames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(elapsedCount.empty());
}

// The game manager ticks the cards with the scaled frame time: at a time scale of 0.4 a 4 s
// card runs 10 s of real time, whichever card it is.
TEST_F(CardModuleTest, ASlowMotionOfTheMatchSlowsEveryCard) {
    DealAll();
    StartMatch();
    State().StartTurn();
    // All twelve run at once for one user. They last equally long, so they must also end together.
    for (CardId id : ALL_CARDS) module->UseCard(UserType::Player, id);
    ASSERT_EQ(module->ActiveCardProcessors().size(), std::size(ALL_CARDS));
    // Slowed only after the cards are in use, so the scale has to act on cards already running and
    // not only on new ones.
    engine.SetTimeScale(0.4f);
    engine.RunFor(9.5, FRAME);
    EXPECT_EQ(module->ActiveCardProcessors().size(), std::size(ALL_CARDS)) << "3.8 s of match time";
    // A frame is now 0.125 * 0.4 = 0.05 s of match time, which is not exact in binary, so the sums
    // are compared with a tolerance.
    for (CardId id : ALL_CARDS) EXPECT_NEAR(lastElapsed[Name(UserType::Player, id)], 3.8f, 1e-3f);
    // 10.5 s in all, times 0.4, is 4.2 s of match time and so past the 4 s of each card.
    engine.RunFor(1.0, FRAME);
    EXPECT_TRUE(module->ActiveCardProcessors().empty());
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.starts_with("completed"); }),
              static_cast<long>(std::size(ALL_CARDS)));
}

// A card the catalogue does not know is not dealt (a processor without its record could only
// do nothing); the hand keeps the rest.
TEST_F(CardModuleTest, ADeckCardWithoutAConfigIsNotDealt) {
    // A reference to the live list: the record has to go from the repository itself, before the
    // match deals its hands.
    auto& list = App::ConfigRepositoryContainer::Instance()
                     .Get<App::ConfigRepositorySlot::CardConfig>()
                     ->DataCollection()
                     ->CardConfigDataList;
    std::erase_if(list, [](const auto& c) { return c->Id == CardId::XLarge; });
    Deal(UserType::Enemy, {{CardId::XLarge, 1}, {CardId::Magnet, 1}});
    StartMatch();
    ASSERT_EQ(module->HandOf(UserType::Enemy).size(), 1u);
    EXPECT_EQ(module->HandOf(UserType::Enemy)[0]->Id, CardId::Magnet);
    EXPECT_FALSE(module->AllowUseCard(UserType::Enemy, CardId::XLarge));
    // Using the card that was not dealt must be refused quietly, like any card missing from the
    // hand.
    module->UseCard(UserType::Enemy, CardId::XLarge);
    EXPECT_TRUE(module->ActiveCardProcessors().empty());
    EXPECT_TRUE(log.Contains("no config for the Enemy card XLarge"));
    // This is the message of a processor built on unusable data; its absence shows that no such
    // processor was made.
    EXPECT_FALSE(log.Contains("Data is NULL"));
}

TEST_F(CardModuleTest, WithoutTheDeckOrCardManagerTheHandsStayEmpty) {
    // Emptied before the launch, which is when the module looks for the manager. The fixture's
    // decks pointer must not be used from here on.
    managers->Set<AppManagerSlot::Deck>(nullptr);
    StartMatch();
    // One line for the whole deal, although the hands of two users are left empty.
    EXPECT_EQ(Core::MissingLine::Count(log, "CardModule", "DeckManager"), 1);
    EXPECT_TRUE(module->HandOf(UserType::Player).empty());
    EXPECT_TRUE(module->HandOf(UserType::Enemy).empty());
    EXPECT_EQ(Core::MissingLine::Count(log, "GameManager", "CardModule"), 0) << "the card module is made";
}

// Every card id has its processor; a record of another card's class makes one that says so
// and changes nothing.
TEST_F(CardModuleTest, TheFactoryHasAProcessorForEveryCard) {
    for (CardId id : ALL_CARDS) {
        auto processor =
            CardProcessorFactory::CreateCardProcessor(cards->GetCardConfigData(id), UserType::Enemy);
        ASSERT_NE(processor, nullptr) << Platform::EnumName(id);
        EXPECT_EQ(processor->GetCardConfigData(), cards->GetCardConfigData(id));
        EXPECT_EQ(processor->UserType(), UserType::Enemy);
        EXPECT_FALSE(processor->IsCompleted());
    }
    // Without a record there is no id to choose a processor by, so the result is null instead of
    // an empty processor.
    EXPECT_EQ(CardProcessorFactory::CreateCardProcessor(nullptr, UserType::Player), nullptr);

    // The id and the class of the record disagree. The log line expected below names the XLarge
    // processor, so the choice follows the id, and the mismatch is found when the record is read.
    Data::MagnetCardConfigData wrongClass;
    wrongClass.Id = CardId::XLarge;
    auto broken = CardProcessorFactory::CreateCardProcessor(&wrongClass, UserType::Player);
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(log.Contains("(XLargeCardProcessor - Constructor: Data is NULL)"));
    // Both calls must be harmless on a processor without data, so a caller need not ask first
    // whether it is usable.
    broken->Use();
    broken->Update(FRAME);
    EXPECT_FALSE(GameConfig::USERS_XLARGE_ACTIVE_DICTIONARY.at(UserType::Player));
    // The rejected record is not kept, so a caller reading the config of such a processor gets
    // null.
    EXPECT_EQ(broken->GetCardConfigData(), nullptr);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
