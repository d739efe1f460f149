/*
 * Recolours the shadow of menu headings by theme or game, and by the font in use.
 * FontMaterialChanger follows the theme signals of MenuEvents and UIManager, while
 * ThemedFontMaterial follows the game. Both take their colours from FontMaterialManager, which
 * must exist by then.
 */
#include "screens/menu/FontMaterials.h"

#include "foundation/localisation/LocalizationManager.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "screens/menu/UIManager.h"

namespace {
// IsNormalFont is asked on each call, so the colour fits the font in use at that moment. The dark
// pair, for example, differs only in alpha: 0xe0 (224) for the normal font and 0xa0 (160) for the
// other.
void SetMaterial(QQuickItem* heading, const QColor& forNormalFont, const QColor& forOwnFont) {
    heading->setProperty("shadowColor", LocalizationManager::IsNormalFont() ? forNormalFont : forOwnFont);
}
} // namespace

void FontMaterialChanger::RegisterEvents() {
    connect(MenuEvents::Events(), &MenuEvents::OnSetDarkTheme, this, &FontMaterialChanger::OnModeChanged,
            Qt::UniqueConnection);
    // Once found, the menu is kept for the matching disconnect; without one, only MenuEvents is
    // followed.
    if (!_menu)
        _menu = FindComponent<UIManager>();
    if (_menu)
        connect(_menu, &UIManager::OnModeChanged, this, &FontMaterialChanger::OnModeChanged, Qt::UniqueConnection);
}

void FontMaterialChanger::UnRegisterEvents() {
    disconnect(MenuEvents::Events(), &MenuEvents::OnSetDarkTheme, this, &FontMaterialChanger::OnModeChanged);
    if (_menu)
        disconnect(_menu, &UIManager::OnModeChanged, this, &FontMaterialChanger::OnModeChanged);
}

void FontMaterialChanger::OnModeChanged(EThemeType type) {
    const FontMaterialManager* materials = FontMaterialManager::Instance();
    if (type == EThemeType::dark)
        SetMaterial(Item(), materials->GetDarkMaterial(false), materials->GetDarkPreetiMaterial());
    else if (type == EThemeType::light)
        SetMaterial(Item(), materials->GetLightMaterial(false), materials->GetLightPreetiMaterial());
}

void ThemedFontMaterial::OnStart() {
    // Read before the first call of OnGameModeSwitched, which puts this colour back for games
    // other than Ludo.
    defaultVertexColor = Item()->property("color");
    connect(MenuEvents::Events(), &MenuEvents::OnGameModeSwitched, this, &ThemedFontMaterial::OnGameModeSwitched);
    // The signal reports later switches only, so the current game is applied by hand.
    OnGameModeSwitched(PlayerDetailsManager::PlayerData()->gameName);
}

void ThemedFontMaterial::OnGameModeSwitched(EGameName game) {
    if (DontChangeFont)
        return;
    const FontMaterialManager* materials = FontMaterialManager::Instance();
    SetMaterial(Item(), materials->GetNormalRegularMat(), materials->GetNormalRegularPreetiMat());
    if (game != EGameName::Ludo)
        Item()->setProperty("color", defaultVertexColor);
}
