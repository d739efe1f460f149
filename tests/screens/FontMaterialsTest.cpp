/*
 * These tests check which shadow colour a heading gets when the theme, the language or the game
 * changes. The changes are sent as MenuEvents signals or made in LocalizationManager, and the
 * result is compared with what FontMaterialManager returns. A material is visible here as the
 * shadowColor of the heading. A language change is followed by a theme or game signal before the
 * heading is read.
 */
#include "screens/menu/FontMaterials.h"
#include "foundation/localisation/LocalizationManager.h"
#include "foundation/match/PlayerDataHandler.h"
#include "support/TestScene.h"

namespace {

void LoadThemedTitle() {
    LoadTestScene(R"(import Pexaro.Foundation
        import Pexaro.Screens
        Item {
            Item { LocalizationManager {} }
            Heading { objectName: "title"; FontMaterialChanger {} }
        })");
    // The wait lets the changer start before a test emits, since a signal sent before it connects
    // would be lost.
    Advance(0.1);
}

} // namespace

TEST(FontMaterials, AHeadingFollowsTheThemeAndTheLanguage) {
    LoadThemedTitle();
    const auto materialFor = [](EThemeType theme) {
        emit MenuEvents::Events()->OnSetDarkTheme(theme);
        // Comparing rgba() values reduces both colours to eight bits per channel, so tiny
        // differences in how they are stored do not matter.
        return Named("title")->property("shadowColor").value<QColor>().rgba();
    };
    const FontMaterialManager* materials = FontMaterialManager::Instance();
    EXPECT_EQ(materialFor(EThemeType::dark), materials->GetDarkMaterial(false).rgba());
    // With no theme given, the heading shows the dark material.
    EXPECT_EQ(materialFor(EThemeType::None), materials->GetDarkMaterial(false).rgba());
    LocalizationManager::GetInsatance()->ChangeLnTo(1);
    EXPECT_EQ(materialFor(EThemeType::light), materials->GetLightPreetiMaterial().rgba());
}

TEST(FontMaterials, AGameHeadingTakesTheRegularMaterialAndKeepsItsColourOnlyInLudo) {
    // The game is set before the scene is built, because the heading takes its first material
    // without any signal.
    PlayerDataHandler::GetPlayerData()->gameName = EGameName::SnakeClassic;
    LoadTestScene(R"(import Pexaro.Foundation
        import Pexaro.Screens
        Item {
            Item { LocalizationManager {} }
            Heading { objectName: "mode"; color: "white"; shadowColor: "red"; ThemedFontMaterial {} }
            Heading { objectName: "fixed"; color: "white"; shadowColor: "red"; ThemedFontMaterial { dontChangeFont: true } }
        })");
    Advance(0.1);
    const FontMaterialManager* materials = FontMaterialManager::Instance();
    QQuickItem* heading = Named("mode");
    EXPECT_EQ(heading->property("shadowColor").value<QColor>(), materials->GetNormalRegularMat());

    // Yellow stands for a colour set at run time. The switch to Ludo leaves it; the switch back to
    // the snake game restores the white that the heading was declared with.
    heading->setProperty("color", QColor("yellow"));
    emit MenuEvents::Events()->OnGameModeSwitched(EGameName::Ludo);
    EXPECT_EQ(heading->property("color").value<QColor>(), QColor("yellow"));
    LocalizationManager::GetInsatance()->ChangeLnTo(1);
    emit MenuEvents::Events()->OnGameModeSwitched(EGameName::SnakeClassic);
    EXPECT_EQ(heading->property("color").value<QColor>(), QColor("white"));
    EXPECT_EQ(heading->property("shadowColor").value<QColor>(), materials->GetNormalRegularPreetiMat());

    // This heading got the same signals and kept its red shadow, as dontChangeFont is set.
    EXPECT_EQ(Named("fixed")->property("shadowColor").value<QColor>(), QColor("red"));
}

TEST(FontMaterials, AHeadingThatLeftItsEventsNoLongerFollowsTheThemeUntilItJoinsThemAgain) {
    LoadThemedTitle();
    auto* changer = FindComponent<FontMaterialChanger>(Inactive::Include);
    const FontMaterialManager* materials = FontMaterialManager::Instance();
    const auto shadow = [] { return Named("title")->property("shadowColor").value<QColor>().rgba(); };
    emit MenuEvents::Events()->OnSetDarkTheme(EThemeType::dark);

    changer->UnRegisterEvents();
    // The light theme is announced while the changer is disconnected, so the dark shadow has to
    // stay.
    emit MenuEvents::Events()->OnSetDarkTheme(EThemeType::light);
    EXPECT_EQ(shadow(), materials->GetDarkMaterial(false).rgba());

    changer->RegisterEvents();
    // The theme is emitted again after joining, since the earlier signal is not delivered late.
    emit MenuEvents::Events()->OnSetDarkTheme(EThemeType::light);
    EXPECT_EQ(shadow(), materials->GetLightMaterial(false).rgba());
}
