/*
 * Relays the socket handler's achievements as a signal of the Achievement service, once Init has
 * connected them.
 */
#include "economy/rewards/Achievement.h"

#include "social/presence/ApiSocketHandler.h"

namespace KelvoPlugins {

void Achievement::Init() {
    connect(ApiSocketHandler::Instance(), &ApiSocketHandler::OnAchievementReceived, Events(),
            &Achievement::onAchievementReceived);
}

} // namespace KelvoPlugins
