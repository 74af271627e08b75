/*
 * Tests the level-up dialog by setting its portrait, text and star display and reading the results
 * back from its objects. It also checks that its hero picture stays silent when pressed and that
 * the OK button closes it.
 */
#include <gtest/gtest.h>

#include "core/catalog/GameCharacter.h"
#include "interface/dialogs/LevelUpPopup.h"
#include "interface/tests/DialogTestKit.h"
#include "utility/Event.h"

namespace {

using interface::CharacterButton;
using interface::LevelUpPopup;

class LevelUp : public dialogtest::DialogScene {};

TEST_F(LevelUp, ThePropertiesFillThePictureAndTheText) {
    LevelUpPopup& dialog = Open<LevelUpPopup>();
    dialog.SetCharacterPortrait(engine::Sprite::Named("Portraits/Hero7"));
    dialog.SetLevelText("Hero 7 reached level 3!");
    dialog.SetLevelDisplay(3);
    EXPECT_EQ(*driver.SpriteOf("@LevelUpPopup/CharacterButton/Character"), "Portraits/Hero7");
    ASSERT_TRUE(dialog.CharacterPortrait().has_value());
    EXPECT_EQ(dialog.CharacterPortrait()->name, "Portraits/Hero7");
    EXPECT_EQ(dialog.LevelText(), "Hero 7 reached level 3!");
    // Level 3 lights stars 1 to 3 and leaves 4 and 5 as empty ones.
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(*driver.SpriteOf("@LevelUpPopup/CharacterButton/Stars/Star" + std::to_string(star)),
                  star <= 3 ? "Star" : "NoStar")
            << star;
}

TEST_F(LevelUp, TheHeroPictureAnswersNoPress) {
    core::GameCharacter hero;
    hero.SetIdentifier(7);
    LevelUpPopup& dialog = Open<LevelUpPopup>();
    int presses = 0;
    // Declared after the counter, so the connection goes out of scope before the variable its
    // handler captures by reference.
    const utility::Connection listener =
        CharacterButton::OnPointerUp().Subscribe([&presses](core::GameCharacter&) { ++presses; });
    // A hero is linked first, so that the silence below is due to the button being unresponsive
    // and not to a missing hero.
    dialog.characterButton->SetLinkedCharacter(&hero);
    EXPECT_FALSE(dialog.characterButton->IsResponsive());
    dialog.characterButton->CallEvent();
    EXPECT_EQ(presses, 0);
}

TEST_F(LevelUp, TheOkButtonClosesIt) {
    Open<LevelUpPopup>();
    ASSERT_TRUE(Press("@LevelUpPopup/OkButton"));
    EXPECT_FALSE(IsOpen<LevelUpPopup>());
}

}  // namespace
