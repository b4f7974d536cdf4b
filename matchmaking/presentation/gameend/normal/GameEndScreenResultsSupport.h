#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/BoxConfigData.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::App {
class AppStateManager;
}

// What both results panels (normal and Blacktop) and the normal end screen share: the reads
// of the app state's box fields, the box drawing, and the click feedback.
namespace Tessaly::Swishvale::Matchmaking::GameEndScreenResultsSupport {

// The face colour of a bordered text, from a "#RRGGBB" text.
void SetFaceHex(Components::UI::BorderedTextUIComponent* text, const std::string& hex);

// The app state's "the end-match reply has arrived" (also set when the request failed).
bool IsReplyArrived(const char* owner, const char* step);
bool IsGiveBoxRewardSucceeded(const char* owner, const char* step);
std::string DroppedBoxId(const char* owner, const char* step);
std::string DroppedBoxInstanceId(const char* owner, const char* step);
bool IsMatchEndRequestSucceeded(const char* owner, const char* step);
bool IsBoxTutorialCompleted(const char* owner);
// What the end-match reply says of the won box: no free slot for it. Before the reply (or after
// a failed request) nothing is known to be full.
bool IsSlotsFullByReply(const char* owner, const char* step);
void ResetWatchedAdCountForSlotFullBox(const char* owner, const char* step);
// The scene transition, then the app state's scene change (`change`, a no-argument member of
// the app state manager) once the screen is covered; without the cover the scene changes at once.
void TransitionThen(const char* owner, void (App::AppStateManager::*change)(), const char* step);

// The box manager's configuration of that box id, or the tutorial box's; none without one.
std::optional<Data::TimedBoxConfigData> BoxConfigOf(const std::string& boxId, const char* owner,
                                                    const char* step);
std::optional<Data::TimedBoxConfigData> TutorialBoxConfig(const char* owner, const char* step);

struct BoxDrawing {
    Platform::Image* ImgBox = nullptr;
    Platform::Image* ImgBoxMask = nullptr;
    Platform::Text* TxtBoxName = nullptr;
    Platform::Text* TxtRarity = nullptr;
    Platform::Image* BoxTitleBorder = nullptr;
};
// The box's picture, its name and rarity in the rarity's tint. `tutorialRule`: a tutorial box
// hides its rarity text and any other shows it; without the rule the text's visibility stays.
void DrawBox(const BoxDrawing& drawing, const Data::TimedBoxConfigData& box, bool tutorialRule);

// The click sound and a haptic preset.
void PlayClickFeedback(const char* owner, const char* clip, bool medium);

// --- the panels' own animations ---

// The experience text shrinks away (0.6 s), comes back as "0" at 1.2 and settles at 1
// (0.2 s); then `onFinished`.
void PlayXpTextAnimation(Components::UI::BorderedTextUIComponent* text, std::function<void()> onFinished);
// The text counts whole numbers from `from` down to 0 over `duration` s (out-quart), then
// `onFinished` when given.
void PlayCountDown(Components::UI::BorderedTextUIComponent* text, int from, float duration,
                   std::function<void()> onFinished = nullptr);

struct BoxFlight {
    // The result panel: the box image flies under it.
    Platform::SceneObject* Panel = nullptr;
    Platform::Image* ImgBox = nullptr;
    Platform::SceneObject* GoBoxRewardContainer = nullptr;
    Platform::SceneObject* GoSeperator = nullptr;
};
// The won box's flight (0.5 s) from where its image is to `slot` (a world position): up to
// an apex 2 units above the box, halfway across, then down into the slot from above,
// tilting 30 degrees away from the side it flies to and back, shrinking to 0.8, while the
// box block folds to no height and the separator goes.
void PlayMoveBoxToSlotAnimation(const BoxFlight& flight, Platform::Vec2 slot);

// The top of both results panels: the won and lost banners (the lost one hidden), and the two
// scores with the labels above them.
struct BannersAndScores {
    Platform::SceneObject* ImgYouWin = nullptr;
    Platform::SceneObject* ImgYouLose = nullptr;
    Platform::SceneObject* Scores = nullptr;
    Components::UI::BorderedTextUIComponent* TxtPlayerScore = nullptr;
    Components::UI::BorderedTextUIComponent* TxtSeperator = nullptr;
    Components::UI::BorderedTextUIComponent* TxtOpponentScore = nullptr;
};
BannersAndScores BuildBannersAndScores(Platform::SceneObject& panel);

// The box block of both results panels, under the rewards: the box with its title, picture and
// rarity, and the waiting spinner (hidden). Each panel adds its own box animation to the block.
struct BoxBlock {
    Platform::SceneObject* GoBoxRewardContainer = nullptr;
    Platform::SceneObject* GoBoxContainer = nullptr;
    Platform::Image* BoxTitleBorder = nullptr;
    Platform::Text* TxtBoxName = nullptr;
    ::Tessaly::UI::Controls::KButton* BtnBox = nullptr;
    Platform::Image* ImgBoxMask = nullptr;
    Platform::Image* ImgBox = nullptr;
    Platform::Text* TxtRarity = nullptr;
    Platform::SceneObject* GoWaitingResponse = nullptr;
};
BoxBlock BuildBoxBlock(Platform::SceneObject& rewards);

}  // namespace Tessaly::Swishvale::Matchmaking::GameEndScreenResultsSupport
