// The in-match card hand through the built executable: the tutorial saved complete and a
// level-3 player owning two kinds of card, so --match 1 lays out both decks. A tap on the
// player's card during the countdown does nothing, one while playing uses it (reported,
// taken from the hand, landed on its tile); a screenshot mid-match shows both hands at their
// sides, the landed tile's countdown and the block button's meter.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "main/GameProcess.h"
#include "platform/render/PngFile.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* HAND = "GameView/GameplayCardControllerModule/";
constexpr const char* TILES = "GameView/GameCanvas/ActiveCardControllerModule/";
constexpr const char* BLOCK_PROGRESS =
    "GameView/GameCanvas/GameHoopBlockActivationView/BtnBlock/TxtProgress/Face";
// Taps SlowMo at this time wherever the player's deck put it: the Auto rule draws the order,
// so one of the two lines finds nothing and is skipped with a warning.
std::string TapSlowMo(const char* time) {
    std::string lines;
    for (const char* slot : {"0", "1"})
        lines += std::string(time) +
                 " tap-object GameView/GameplayCardControllerModule/LeftCardPositions/CardPosition_" + slot +
                 "/Player_Card_SlowMo\n";
    return lines;
}

// A data folder whose player has finished the tutorial, is at level 3 (three deck slots) and
// owns SlowMo and CleanShot only.
void PrepareCardPlayer(const GameProcess& game) {
    game.SaveTutorialComplete();
    game.SavePlayerLevel(3);
    const nlohmann::json cards = {
        {"Version", "1.0"}, {"CardDataList", {{{"CardId", 1}, {"Count", 4}}, {{"CardId", 0}, {"Count", 2}}}}};
    std::ofstream(game.DataDir() + "/Data/Common/Card.json") << cards.dump();
}

// Every dumped object whose path starts with `prefix`, in dump order.
std::vector<const nlohmann::json*> Under(const GameRun& run, const std::string& prefix) {
    std::vector<const nlohmann::json*> found;
    const std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& object) {
        if (object.value("path", std::string()).rfind(prefix, 0) == 0) found.push_back(&object);
        // By reference into the tree: the pointers handed back must outlive this walk.
        if (auto it = object.find("children"); it != object.end())
            for (const auto& child : *it) visit(child);
    };
    if (auto scenes = run.tree.find("scenes"); scenes != run.tree.end())
        for (const auto& scene : *scenes)
            if (auto roots = scene.find("objects"); roots != scene.end())
                for (const auto& root : *roots) visit(root);
    return found;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The countdown texts of the landed tiles at one side ("Left" or "Right").
std::vector<const nlohmann::json*> TileTimes(const GameRun& run, const std::string& side) {
    std::vector<const nlohmann::json*> times;
    for (const nlohmann::json* object : Under(run, std::string(TILES) + side + "SideContainer/"))
        if (EndsWith(object->value("path", std::string()), "/TimeLeftContainer/TxtTimeLeft") &&
            object->value("activeInHierarchy", false))
            times.push_back(object);
    return times;
}

TEST(CardHandProcessTest, ATapOnThePlayersCardUsesItOnlyOnceTheMatchIsPlaying) {
    GameProcess game;
    PrepareCardPlayer(game);
    // 4.5 s: the match scene counts down; 14 s: the match is playing.
    const std::string script = TapSlowMo("4.5") + TapSlowMo("14.0");
    GameRun run = game.RunHeadless(script, {"--match", "1", "--seconds", "17", "--seed", "7"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    ASSERT_TRUE(
        std::regex_search(run.log, std::regex(R"(--match: decks built, Player: \[\w+, \w+\], Enemy: )")))
        << "both cards the player owns\n"
        << run.log;
    EXPECT_EQ(run.CountLogged("tap-object: no active object"), 2) << "each time, one line found the card";

    const std::vector<nlohmann::json> used = game.Analytics("Card_Used");
    ASSERT_EQ(used.size(), 1u) << "the countdown's tap is ignored";
    EXPECT_EQ(AnalyticsParameter(used[0], "Card_Name"), "SlowMo");
    EXPECT_EQ(AnalyticsParameter(used[0], "Court_Id"), "1");
    EXPECT_EQ(AnalyticsParameter(used[0], "Level"), 3);
    EXPECT_EQ(AnalyticsParameter(used[0], "Remaining_Amount"), 3) << "the deck took one of the four";
    const nlohmann::json seconds = AnalyticsParameter(used[0], "Used_Sec");
    ASSERT_TRUE(seconds.is_number_integer()) << used[0].dump();
    EXPECT_GT(seconds.get<int>(), 0);
    EXPECT_LT(seconds.get<int>(), 14);

    // The card left the hand, the other stays on its anchor, and the used one runs on its tile.
    for (const nlohmann::json* object : Under(run, HAND))
        EXPECT_EQ(object->value("path", std::string()).find("Player_Card_SlowMo"), std::string::npos)
            << object->value("path", std::string());
    EXPECT_EQ(run.Shows(std::string(HAND) + "LeftCardPositions/CardPosition_0/Player_Card_CleanShot") +
                  run.Shows(std::string(HAND) + "LeftCardPositions/CardPosition_1/Player_Card_CleanShot"),
              1);
    const std::vector<const nlohmann::json*> times = TileTimes(run, "Left");
    ASSERT_EQ(times.size(), 1u);
    EXPECT_TRUE(std::regex_match(times[0]->value("text", std::string()), std::regex(R"([1-8]\.\d\d)")))
        << times[0]->dump();
}

TEST(CardHandProcessTest, AScreenshotMidMatchShowsBothHandsATileCountingDownAndTheBlockMeter) {
    GameProcess game;
    PrepareCardPlayer(game);
    const std::string picture = game.Folder().File("card-hand-" + std::to_string(::getpid()) + ".png");
    // A few shots fill part of the block meter; SlowMo is used and has landed by the end.
    const std::string script = ShotScript(13.5, 6.5) + TapSlowMo("14.0");
    GameRun run =
        game.RunHeadless(script, {"--match", "1", "--seconds", "17", "--seed", "7", "--screenshot", picture});
    ASSERT_EQ(run.status, 0) << run.log;
    const Platform::PixelImage image = Platform::PngFile::Read(picture);
    ASSERT_FALSE(image.Empty());
    const Platform::Rgba background = image.Pixel(image.width / 2, image.height * 2 / 3);

    // Each card still in a hand: drawn at its centre in its face's colour (the player's) or
    // its back's (the opponent's), on its user's half; the two rows mirror each other.
    struct Seen {
        int slot;
        float x, y;
    };
    std::vector<Seen> player, enemy;
    const std::regex cardPath(
        R"(GameView/GameplayCardControllerModule/(Left|Right)CardPositions/CardPosition_(\d)/(Player|Enemy)_Card_\w+/CardVisual/(Card|CardBackground))");
    for (const nlohmann::json* object : Under(run, HAND)) {
        std::smatch m;
        const std::string path = object->value("path", std::string());
        if (!std::regex_match(path, m, cardPath) || !object->value("activeInHierarchy", false)) continue;
        const bool isEnemy = m[3] == "Enemy";
        // The face of an opponent's card lies under its back.
        if (isEnemy != (m[4] == "CardBackground")) continue;
        EXPECT_EQ(m[1], isEnemy ? "Right" : "Left") << path;
        const auto& at = object->at("screenPosition");
        const Seen seen{std::stoi(m[2]), at[0].get<float>(), at[1].get<float>()};
        const Platform::Rgba pixel = image.Pixel(static_cast<int>(seen.x), static_cast<int>(seen.y));
        EXPECT_LT(ColourDistance(pixel, Blend(object->at("color"), background)), 24) << path;
        EXPECT_EQ(seen.x > image.width / 2.0f, isEnemy) << path;
        (isEnemy ? enemy : player).push_back(seen);
    }
    ASSERT_EQ(player.size(), 1u) << "CleanShot is still in the player's hand";
    ASSERT_GE(enemy.size(), 2u) << "the opponent has cards left";
    // The opponent's row, evenly spaced from the outermost slot 0 inward; the player's card
    // lies where the mirror of its slot is, at the same height.
    const Seen& a = enemy[0];
    const Seen& b = enemy[1];
    ASSERT_NE(a.slot, b.slot);
    const float step = (b.x - a.x) / static_cast<float>(b.slot - a.slot);
    EXPECT_LT(step, -50.0f) << "slot 0 outermost, the cards apart";
    for (const Seen& e : enemy) {
        EXPECT_NEAR(e.x, a.x + step * static_cast<float>(e.slot - a.slot), 2.0f) << "slot " << e.slot;
        EXPECT_NEAR(e.y, a.y, 1.0f) << "slot " << e.slot;
    }
    const Seen& p = player[0];
    EXPECT_NEAR(static_cast<float>(image.width) - p.x, a.x + step * static_cast<float>(p.slot - a.slot),
                2.0f);
    EXPECT_NEAR(p.y, a.y, 1.0f);

    // The landed tile's countdown, in light digits on the player's side.
    const std::vector<const nlohmann::json*> times = TileTimes(run, "Left");
    ASSERT_EQ(times.size(), 1u);
    EXPECT_TRUE(std::regex_match(times[0]->value("text", std::string()), std::regex(R"(\d\.\d\d)")));
    const auto& tileRect = times[0]->at("screenRect");
    EXPECT_LT(tileRect[0].get<float>(), image.width / 2.0f);
    EXPECT_GT(LightPixels(image, tileRect), 40);

    // The block button's meter: "{m}/{T}" with some of it filled, drawn in light digits.
    const nlohmann::json* progress = run.Object(BLOCK_PROGRESS);
    ASSERT_NE(progress, nullptr);
    std::smatch meter;
    const std::string text = progress->value("text", std::string());
    ASSERT_TRUE(std::regex_match(text, meter, std::regex(R"((\d+)/(\d+))"))) << text;
    EXPECT_GT(std::stoi(meter[1]), 0) << "the shots scored";
    EXPECT_LT(std::stoi(meter[1]), std::stoi(meter[2]));
    EXPECT_GT(LightPixels(image, progress->at("screenRect")), 100);
}

}  // namespace
}  // namespace Tessaly::Testing
