#pragma once

#include "board/turns/IMoveValidator.h"
#include "board/turns/RuleSetVariants.h"

/// Makes the move validator that fits the match and hands the same one to everybody.
class MoveValidatorProvider : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    using Variants = RuleSetVariants<IMoveValidator>;

    static MoveValidatorProvider* GetInstance() { return FindInstance<MoveValidatorProvider>(Inactive::Include); }
    /// The scene's validator; null outside a game scene.
    static IMoveValidator* Current();

    IMoveValidator* GetMoveValidator();

protected:
    void OnCreate() override { GetMoveValidator(); }

private:
    QPointer<IMoveValidator> _moveValidator;
};
