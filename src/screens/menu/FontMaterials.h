#pragma once

#include "engine/scene/IEventRegistrationHandler.h"
#include "foundation/hubs/MenuEvents.h"
#include "foundation/objects/SingletonBehaviour.h"

#include <QColor>

class UIManager;

/// The looks of the menu's headings. A material is the colour of the shadow that sets a text off from its ground;
/// the "Preeti" ones, for languages with a font of their own, are fainter because its strokes lie closer together.
class FontMaterialManager : public SingletonBehaviour<FontMaterialManager> {
    Q_OBJECT
    QML_ELEMENT
public:
    QColor GetLightMaterial(bool isRegular) const { return isRegular ? lightRegularFontMat : lightFontMat; }
    QColor GetDarkMaterial(bool isRegular) const { return isRegular ? darkRegularFontMat : darkFontMat; }
    QColor GetLightPreetiMaterial() const { return lightPreetiMat; }
    QColor GetDarkPreetiMaterial() const { return darkPreetiMat; }
    QColor GetNormalRegularMat() const { return normalRegularMat; }
    QColor GetNormalRegularPreetiMat() const { return normalRegularPreetiMat; }

private:
    QColor darkFontMat{"#e0170d45"};
    QColor lightFontMat{"#e01650b4"};
    QColor darkPreetiMat{"#a0170d45"};
    QColor lightPreetiMat{"#a01650b4"};
    QColor darkRegularFontMat{"#80170d45"};
    QColor lightRegularFontMat{"#801650b4"};
    QColor normalRegularMat{"#732b1d63"};
    QColor normalRegularPreetiMat{"#502b1d63"};
};

/// Gives its Heading the light or the dark material as the menu changes its window or its tab.
class FontMaterialChanger : public SceneComponent, public IEventRegistrationHandler {
    Q_OBJECT
    QML_ELEMENT
public:
    void OnModeChanged(EThemeType type);

    /// The menu's window changes and the footer's tab changes.
    void RegisterEvents() override;
    void UnRegisterEvents() override;

protected:
    void OnStart() override { RegisterEvents(); }
    void OnDestroy() override { UnRegisterEvents(); }

private:
    QPointer<UIManager> _menu;
};

/// Gives its Heading the regular material whenever the menu changes its game.
class ThemedFontMaterial : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dontChangeFont MEMBER DontChangeFont)
public:
    void OnGameModeSwitched(EGameName game);

protected:
    void OnStart() override;

private:
    QVariant defaultVertexColor;
    bool DontChangeFont = false;
};
