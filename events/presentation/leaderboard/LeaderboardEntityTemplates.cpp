/*
 * Builds the scene objects behind the leaderboard table: one row layout, the list's row template
 * and the panel template. BuildRow is the shared step: it draws a row into a given root and
 * returns references to its parts, which go both to the recycled row's view and to the pinned
 * row's view, so the two look alike. The panel template registers the row template, lays the list
 * above the pinned strip and hands the finished parts to the panel view last. The objects are
 * created when a template's lambda runs on a root; model data plays no part here.
 */
#include "events/presentation/leaderboard/LeaderboardEntityTemplates.h"

#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "events/presentation/leaderboard/LeaderboardEntityView.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/RecyclingList.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/RecyclingListView.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// A leaderboard row, 110 high across its list: the frame and background tinted by kind (the
// player's own in orange), the medal disc and placement at the left, the avatar and the name,
// the kind's icon and value, and the gem reward at the right; the separator line hangs in the
// gap under it. The table is the list over the panel with the pinned row's strip under it.
namespace Tessaly::Swishvale::Events {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using Layout = LeaderboardEntityLayout;

constexpr Vec2 LEFT{0.0f, 0.5f};
constexpr Vec2 RIGHT{1.0f, 0.5f};
constexpr Platform::Color MEDAL = Platform::Color::FromBytes(255, 196, 48);
constexpr Platform::Color GEM = Platform::Color::FromBytes(64, 210, 120);
// The pinned row with a gap above and below it: 110 + 2 * 15 = 140. The list's bottom inset and
// the strip's height both use this value, so the two meet without overlapping.
constexpr float PINNED_STRIP = Layout::ROW_HEIGHT + 2.0f * Layout::ROW_GAP;

struct StatLook {
    const char* Container;
    const char* Text;
    Platform::Color Icon;
};
// The order is a contract: BuildRow pairs entry i with the i-th text, container and ImgStat slot,
// and the animated row picks its parts by the same numbers (0 crown, 1 ring, 2 kings cup, 3 GOAT).
// Reordering one without the others puts a kind's value under the wrong icon.
constexpr StatLook STATS[] = {
    {"GoCrownContainer", "TxtCrownAmount", Palette::COURT_GOLD},
    {"GoRingContainer", "TxtRingAmount", Platform::Color::FromBytes(79, 214, 248)},
    {"GoKingsCupContainer", "TxtKingsCupAmount", Platform::Color::FromBytes(232, 84, 40)},
    {"GoGOATContainer", "TxtGOATBallAmount", Platform::Color::FromBytes(90, 150, 240)},
};

// Places a part by its distance from a side of the row, centred vertically because y stays 0. With
// LEFT a positive x moves into the row; with RIGHT the offset has to be negative, such as -20 for
// the reward.
Platform::RectTransform* Side(SceneObject& parent, const char* name, Vec2 anchor, float x, Vec2 size) {
    return Screen::Rect(parent, {.name = name, .position = {x, 0.0f}, .size = size, .anchor = anchor});
}

}  // namespace

LeaderboardEntityReferences LeaderboardEntityLayout::BuildRow(SceneObject& root) {
    LeaderboardEntityReferences r;
    // The frame covers the whole row and the background, added after it, is inset by 5, so a 5
    // unit border of the frame stays visible around it.
    r.ImgFrame = Screen::Cover(root, {.name = "ImgFrame", .color = Palette::NIGHT, .blocking = false});
    r.ImgBg =
        Screen::Cover(root, {.name = "ImgBg", .color = Palette::GREEN, .blocking = false, .inset = 5.0f});

    SceneObject& placement = Side(root, "PlacementContainer", LEFT, 14.0f, {100.0f, 100.0f})->Object();
    r.ImgPlacementBg = Screen::Disc(placement, {.name = "ImgPlacementBg", .radius = 44.0f, .color = MEDAL});
    r.TxtPlacement =
        Screen::Bordered(placement, {.name = "TxtPlacement", .size = {100.0f, 70.0f}, .fontSize = 48.0f});
    r.ImgAvatar = Screen::Disc(root, {.name = "ImgAvatar", .radius = 40.0f, .color = Palette::NIGHT_LIGHT});
    // The disc is created without an anchor of its own, so it is moved to the left edge
    // afterwards. The anchors go first because the 170 is measured from them.
    Platform::RectTransform::Of(r.ImgAvatar.Get()->Object()).SetAnchors(LEFT, LEFT);
    Platform::RectTransform::Of(r.ImgAvatar.Get()->Object()).SetAnchoredPosition({170.0f, 0.0f});
    SceneObject& name = Side(root, "NameContainer", LEFT, 225.0f, {360.0f, 70.0f})->Object();
    r.TxtName = Screen::Bordered(
        name,
        {.name = "TxtName", .size = {360.0f, 70.0f}, .fontSize = 40.0f, .align = Platform::TextAlign::Left});

    SceneObject& stat = Side(root, "StatContainer", RIGHT, -200.0f, {210.0f, 80.0f})->Object();
    // These two arrays run parallel to STATS and point at the reference fields the loop fills; a
    // new kind needs an entry in STATS and in both of them.
    Platform::Weak<Components::UI::BorderedTextUIComponent>* texts[] = {
        &r.TxtCrownAmount, &r.TxtRingAmount, &r.TxtKingsCupAmount, &r.TxtGOATBallAmount};
    Platform::Weak<SceneObject>* containers[] = {&r.GoCrownContainer, &r.GoRingContainer,
                                                 &r.GoKingsCupContainer, &r.GoGOATContainer};
    for (std::size_t i = 0; i < std::size(STATS); ++i) {
        // Each kind's group fills the same container, so the groups lie on top of each other. They
        // are built here without switching any of them off.
        SceneObject& group = Screen::Fill(stat, STATS[i].Container);
        r.ImgStat[i] = Screen::Disc(
            group, {.name = "ImgStat", .position = {-75.0f, 0.0f}, .radius = 30.0f, .color = STATS[i].Icon});
        *texts[i] = Screen::Bordered(
            group,
            {.name = STATS[i].Text, .position = {30.0f, 0.0f}, .size = {150.0f, 70.0f}, .fontSize = 42.0f});
        *containers[i] = &group;
    }

    SceneObject& reward = Side(root, "RewardContainer", RIGHT, -20.0f, {170.0f, 80.0f})->Object();
    // A 42 unit square turned by 45 degrees stands on its corner as a diamond, about 59 units
    // across.
    Screen::Box(reward, {.name = "ImgGem",
                         .position = {-55.0f, 0.0f},
                         .size = {42.0f, 42.0f},
                         .color = GEM,
                         .rotation = 45.0f});
    r.TxtRewardAmount = Screen::Bordered(
        reward,
        {.name = "TxtRewardAmount", .position = {25.0f, 0.0f}, .size = {110.0f, 70.0f}, .fontSize = 42.0f});

    // Centres the line in the gap under the row: -(15 - 3) / 2 = -6, so with the pivot at its top
    // the line starts 6 below the row's bottom edge, takes 3 and leaves 6 before the next row.
    Platform::RectTransform* separator =
        Screen::Rect(root, {.name = "GoSeparator",
                            .position = {0.0f, -(ROW_GAP - SEPARATOR_HEIGHT) / 2.0f},
                            .size = {0.0f, SEPARATOR_HEIGHT},
                            .anchor = {0.5f, 0.0f}});
    // The zero width in the size above now means exactly the span between the anchors, 5% to 95%
    // of the row: 864 units in a row 960 wide. The line thus follows the row's width.
    separator->SetAnchors({0.05f, 0.0f}, {0.95f, 0.0f});
    separator->SetPivot({0.5f, 1.0f});
    Screen::Cover(separator->Object(),
                  {.name = "ImgLine", .color = Palette::CREAM.WithAlpha(0.5f), .blocking = false});
    r.GoSeparator = &separator->Object();
    return r;
}

const Tessaly::Mvc::KViewTemplate LEADERBOARD_RECYCLING_ENTITY_TEMPLATE{
    LeaderboardRecyclingEntityView::TEMPLATE_NAME, [](SceneObject& root) {
        Platform::RectTransform::Of(root).SetSizeDelta({960.0f, Layout::ROW_HEIGHT});
        const LeaderboardEntityReferences r = Layout::BuildRow(root);
        root.AddBehaviour<LeaderboardRecyclingEntityView>()->SetSceneReferences(r);
    }};

const Tessaly::Mvc::KViewTemplate LeaderboardEntityPanelView::TEMPLATE{
    "LeaderboardEntityPanelView", [](SceneObject& root) {
        // The list knows its row by template name alone, so the template is registered before the
        // list is set up with that name.
        LEADERBOARD_RECYCLING_ENTITY_TEMPLATE.Register();
        Platform::RectTransform::Of(root).Stretch();
        SceneReferences r;
        r.CanvasGroup = root.AddBehaviour<Platform::CanvasGroup>();

        Platform::RectTransform* scroll = Platform::RectTransform::Create(root, SCROLL_RECT);
        // Leaves the bottom 140 units free for the pinned strip, also while that strip is hidden,
        // so the list keeps its size when the pinned row appears.
        scroll->Stretch(0.0f, 0.0f, 0.0f, PINNED_STRIP);
        // Takes the drags that scroll it.
        scroll->Object().AddBehaviour<Platform::Image>()->SetColor(Platform::Color::Clear());
        auto* list = scroll->Object().AddBehaviour<Platform::RecyclingList>();
        list->SetRowTemplate(LeaderboardRecyclingEntityView::TEMPLATE_NAME);
        list->SetRowHeight(Layout::ROW_HEIGHT);
        list->SetGap(Layout::ROW_GAP);
        scroll->Object().AddBehaviour<UI::Controls::RecyclingListView>();
        r.ScrollRect = &scroll->Object();

        Platform::RectTransform* pinned = Platform::RectTransform::Create(root, OUT_OF_LIST_CONTAINER);
        // Spans the panel's width along its bottom edge and grows upwards from there, filling the
        // space the list leaves free.
        pinned->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        pinned->SetPivot({0.5f, 0.0f});
        pinned->SetSizeDelta({0.0f, PINNED_STRIP});
        pinned->SetAnchoredPosition({0.0f, 0.0f});
        Platform::RectTransform* row =
            Platform::RectTransform::Create(pinned->Object(), "OutOfListEntityView");
        row->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        row->SetPivot({0.5f, 1.0f});
        row->SetSizeDelta({0.0f, Layout::ROW_HEIGHT});
        // Hung from the strip's top, one gap down: 15 above, 110 of row, and 15 below, where the
        // row's own separator line falls.
        row->SetAnchoredPosition({0.0f, -Layout::ROW_GAP});
        auto* rowView = row->Object().AddBehaviour<LeaderboardEntityView>();
        rowView->SetSceneReferences(Layout::BuildRow(row->Object()));
        // Both the row and its container start inactive, so showing the pinned row takes switching
        // on the two of them.
        row->Object().SetActive(false);
        r.GoEntityOutOfListContainer = &pinned->Object();
        r.OutOfListEntityView = rowView;
        pinned->Object().SetActive(false);
        // The panel view is added last, once the objects its references point to exist.
        root.AddBehaviour<LeaderboardEntityPanelView>()->SetSceneReferences(r);
    }};

}  // namespace Tessaly::Swishvale::Events
