#pragma once

#include "board/turns/ITurnHandler.h"
#include "board/turns/RuleSetVariants.h"

/// Makes the turn handler that fits the match and hands the same one to everybody.
class TurnHandlerProvider : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    using Variants = RuleSetVariants<ITurnHandler>;

    static TurnHandlerProvider* GetInstance() { return FindInstance<TurnHandlerProvider>(); }
    /// The scene's handler; null outside a game scene.
    static ITurnHandler* Current();

    ITurnHandler* GetTurnHandler();

protected:
    void OnCreate() override { GetTurnHandler(); }

private:
    QPointer<ITurnHandler> _turnHandler;
};
