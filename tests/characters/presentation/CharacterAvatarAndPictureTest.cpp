// The two character drawings the other screens embed: the avatar (portrait, period background,
// rarity frame) and the large picture (images, shadow, two animation layers), over the
// shipped character configuration.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/presentation/CharacterAvatar.h"
#include "characters/presentation/CharacterPicture.h"
#include "common/CharacterData.h"
#include "game/MatchTestSupport.h"
#include "platform/widgets/Image.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Characters::Testing {
namespace {

using Common::CharacterPeriod;
using Common::CharacterRarity;
using Data::CharacterEmotionType;

// Checks both drawings by placing a view on a bare canvas object, joining it to a model through
// the MVC factory, and reading back the sprites, colours and animator states left in the view.
// Each test fills its model first, then creates the controller, then calls Show. Where a test
// loops over cases, one view serves them all, and each controller is ended with DeInit before the
// next one takes the view. The last test changes the emotion and the ball after Show, through the
// controller.
class CharacterAvatarAndPictureTest : public Game::Testing::MatchServicesFixture {
protected:
    CharacterAvatarAndPictureTest() { canvas = Platform::SceneObject::Create("Canvas"); }

    CharacterAvatarView* PlaceAvatar() {
        return Mvc::MvcFactory::Instance().PlaceView<CharacterAvatarView>(*canvas);
    }
    CharacterView* PlacePicture() { return Mvc::MvcFactory::Instance().PlaceView<CharacterView>(*canvas); }

    // Only type, id and period are filled in. The names the tests expect, such as "Ray" for
    // "rookie_ray", have to come from what CharacterAvatarModel::Of derives from this data.
    static Data::CharacterData Character(Data::CharacterType type, const std::string& id,
                                         CharacterPeriod period) {
        Data::CharacterData character;
        character.Type = type;
        character.Id = id;
        character.ActivePeriod = period;
        return character;
    }

    // Set in the constructor, so both Place helpers can dereference it in every test.
    Platform::SceneObject* canvas = nullptr;
};

TEST_F(CharacterAvatarAndPictureTest,
       ADefaultCharacterAsksForTheDefaultBackgroundInTheGreyFrameKeepingItsAlpha) {
    CharacterAvatarView* view = PlaceAvatar();
    ASSERT_NE(view, nullptr);
    // The starting colour differs from the expected grey in each channel, and its alpha is neither
    // 0 nor 1, so a recolour that also replaced the alpha would show.
    view->ImgFrame()->SetColor({0.1f, 0.2f, 0.3f, 0.5f});
    auto model = std::make_shared<CharacterAvatarModel>(CharacterAvatarModel::Of(
        Character(Data::CharacterType::Default, "rookie_ray", CharacterPeriod::Rookie),
        CharacterEmotionType::Happy));
    EXPECT_EQ(model->CharacterName, "Ray");
    // The data carries Rookie as its active period, so Default here shows that the character type
    // decides over the period.
    EXPECT_EQ(model->CharacterPeriod, CharacterPeriod::Default);
    EXPECT_EQ(model->CharacterRarity, CharacterRarity::Default);
    auto controller = Mvc::MvcFactory::Instance().CreateController<CharacterAvatarController>(model, view);
    controller->Show();

    EXPECT_TRUE(view->Object().ActiveSelf());
    EXPECT_EQ(view->ImgCharacter()->Sprite(), "Image_Ray_Happy_Medium");
    EXPECT_EQ(view->ImgBackground()->Sprite(), "Image_Character_Avatar_Default_Bg");
    const Platform::Color frame = view->ImgFrame()->GetColor();
    // 0xD8 is 216, about 0.847 of 255. The tolerance of 0.001 is smaller than one byte step (about
    // 0.004), so a neighbouring shade would fail.
    const Platform::Color grey = Platform::Color::FromBytes(0xD8, 0xD8, 0xD8);
    EXPECT_NEAR(frame.r, grey.r, 1e-3f);
    EXPECT_NEAR(frame.g, grey.g, 1e-3f);
    EXPECT_NEAR(frame.b, grey.b, 1e-3f);
    EXPECT_FLOAT_EQ(frame.a, 0.5f) << "the frame keeps its alpha";

    controller->DeInit();
    EXPECT_FALSE(view->Object().ActiveSelf());
}

TEST_F(CharacterAvatarAndPictureTest,
       APremiumCharacterIsDrawnInItsPeriodAtLeastRookieWithItsConfiguredRarity) {
    struct Case {
        CharacterPeriod active;
        CharacterPeriod drawn;
        const char* background;
    };
    // Only the None row has a drawn period that differs from the active one. The Prime row is the
    // one that proves the background is replaced on the reused view, as the two rows before it
    // expect the same sprite.
    const Case cases[] = {
        {CharacterPeriod::None, CharacterPeriod::Rookie, "Image_Character_Avatar_Rookie_Bg"},
        {CharacterPeriod::Rookie, CharacterPeriod::Rookie, "Image_Character_Avatar_Rookie_Bg"},
        {CharacterPeriod::Prime, CharacterPeriod::Prime, "Image_Character_Avatar_Prime_Bg"}};
    CharacterAvatarView* view = PlaceAvatar();
    for (const Case& c : cases) {
        SCOPED_TRACE(Platform::EnumName(c.active));
        auto model = std::make_shared<CharacterAvatarModel>(CharacterAvatarModel::Of(
            Character(Data::CharacterType::Premium, "blaze", c.active), CharacterEmotionType::Crying));
        EXPECT_EQ(model->CharacterName, "Blaze");
        EXPECT_EQ(model->CharacterPeriod, c.drawn);
        auto controller =
            Mvc::MvcFactory::Instance().CreateController<CharacterAvatarController>(model, view);
        controller->Show();
        EXPECT_EQ(view->ImgCharacter()->Sprite(), "Image_Blaze_Crying_Medium");
        EXPECT_EQ(view->ImgBackground()->Sprite(), c.background);
        // Ends this controller before the next case binds a new one to the same view.
        controller->DeInit();
    }
}

TEST_F(CharacterAvatarAndPictureTest, WithBothBounceFlagsClearedEachLayerIsAskedForIdle) {
    CharacterView* view = PlacePicture();
    ASSERT_NE(view, nullptr);
    struct Case {
        bool menu;
        bool home;
        const char* menuState;
        const char* homeState;
    };
    // Each flag drives its own layer. As the view is shared, the third row also proves that the
    // first layer goes back to Idle after the bounce of the second row.
    const Case cases[] = {{false, false, "Idle", "Idle"},
                          {true, false, "CharacterMenuBounce", "Idle"},
                          {false, true, "Idle", "HomeMenuBounce"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menuState) + " / " + c.homeState);
        auto model = std::make_shared<CharacterModel>();
        model->CharacterConfigData.Name = "Blaze";
        model->AllowPlayCharacterMenuBounceAnimation = c.menu;
        model->AllowPlayHomeMenuBounceAnimation = c.home;
        auto controller = Mvc::MvcFactory::Instance().CreateController<CharacterController>(model, view);
        controller->Show();
        // Moves time on by one step, so the states are read from running animators and not
        // straight after Show.
        engine.Tick(0.1f);
        EXPECT_EQ(view->Animator()->CurrentState(), c.menuState);
        EXPECT_EQ(view->HomeAnimator()->CurrentState(), c.homeState);
        controller->DeInit();
    }
}

TEST_F(CharacterAvatarAndPictureTest, AnEmotionChangeSwapsEveryImageAndABallChangeNone) {
    CharacterView* view = PlacePicture();
    auto model = std::make_shared<CharacterModel>();
    model->CharacterConfigData.Name = "Frost";
    model->BallId = "0";
    model->EmotionType = CharacterEmotionType::Happy;
    auto controller = Mvc::MvcFactory::Instance().CreateController<CharacterController>(model, view);
    controller->Show();
    auto sprites = [view] {
        std::vector<std::string> names;
        for (const auto& image : view->ImgCharacterList()) names.push_back(image.Get()->Sprite());
        return names;
    };
    // Two images carry the character, so each expected list names the same sprite twice.
    ASSERT_EQ(view->ImgCharacterList().size(), 2u);
    EXPECT_EQ(sprites(), (std::vector<std::string>{"Image_Frost_Happy_Large", "Image_Frost_Happy_Large"}));

    controller->SetCharacterEmotionType(CharacterEmotionType::Idle);
    EXPECT_EQ(sprites(), (std::vector<std::string>{"Image_Frost_Idle_Large", "Image_Frost_Idle_Large"}));

    // The ball is written straight into the model and needs Refresh to be taken up. The images
    // must also keep Idle here, so Refresh may not fall back to the Happy the model started with.
    model->BallId = "3";
    controller->Refresh();
    EXPECT_EQ(sprites(), (std::vector<std::string>{"Image_Frost_Idle_Large", "Image_Frost_Idle_Large"}));

    // These calls go to the view without the controller, and each state is read with no tick in
    // between, so the change has to be immediate.
    view->PlayLevelUpAnimation();
    EXPECT_EQ(view->Animator()->CurrentState(), "CharacterLevelUp");
    view->PlayEquippedAnimation();
    EXPECT_EQ(view->Animator()->CurrentState(), "CharacterEquipped");
    view->SetShadowActive(false);
    EXPECT_FALSE(view->Object().FindChild("Shadow")->ActiveSelf());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Characters::Testing
