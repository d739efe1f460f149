/*
 * Holds one avatar with its selected mark and passes a press on to the action it was given. The
 * mark is set through SelectAvatar, so a press changes nothing in the cell unless the action does.
 * Init must come first, since it supplies the avatar and the action.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/SceneComponent.h"
#include "services/pictures/AvatarHolder.h"

/// One cell of the avatar picker.
class AvatarUIView : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString avatarName READ AvatarName NOTIFY changed)
    Q_PROPERTY(QUrl avatarImage READ AvatarImage NOTIFY changed)
    Q_PROPERTY(bool selected MEMBER _selected NOTIFY changed)
public:
    using AvatarData = KelvoPlugins::Avatar::AvatarData;

    /// Runs the action once at once, as a press does.
    void Init(const AvatarData& avatarData, Callback<> avatarSelectionAction) {
        _avatarData = avatarData;
        _selectionAction = std::move(avatarSelectionAction);
        // Clears the mark before the press, because the action may set it; the other order would
        // erase it.
        SelectAvatar(false);
        Press();
    }

    Q_INVOKABLE void Press() { _selectionAction(); }

    void SelectAvatar(bool val) {
        _selected = val;
        emit changed();
    }

    const AvatarData& GetAvatarData() const { return _avatarData; }
    QString AvatarName() const { return _avatarData.avatarName; }
    Sprite AvatarImage() const { return _avatarData.avatarSprite; }

signals:
    void changed();

private:
    AvatarData _avatarData;
    Callback<> _selectionAction;
    bool _selected = false;
};
