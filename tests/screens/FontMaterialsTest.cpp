#include "screens/menu/FontMaterials.h"
#include "foundation/localisation/LocalizationManager.h"
#include "support/TestScene.h"

TEST(FontMaterials, AHeadingFollowsTheThemeAndTheLanguage) {
    LoadTestScene(R"(import Pexaro.Foundation
        import Pexaro.Screens
        Item {
            Item { LocalizationManager {} }
            Heading { objectName: "title"; FontMaterialChanger {} }
        })");
    Advance(0.1);
    const auto materialFor = [](EThemeType theme) {
        emit MenuEvents::Events()->OnSetDarkTheme(theme);
        return Named("title")->property("shadowColor").value<QColor>().rgba();
    };
    const FontMaterialManager* materials = FontMaterialManager::Instance();
    EXPECT_EQ(materialFor(EThemeType::dark), materials->GetDarkMaterial(false).rgba());
    EXPECT_EQ(materialFor(EThemeType::None), materials->GetDarkMaterial(false).rgba());
    LocalizationManager::GetInsatance()->ChangeLnTo(1);
    EXPECT_EQ(materialFor(EThemeType::light), materials->GetLightPreetiMaterial().rgba());
}
