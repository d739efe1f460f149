/*
 * Sends links from the inbox and from the launch to the same opener; without a launch link only
 * the inbox counts.
 */
#include "app/wiring/LinksWiring.h"

#include "platform/links/LinkInbox.h"
#include "tools/links/DeepLinkingManager.h"

void WireLinks(QObject& owner, const QString& launchLink) {
    auto* inbox = new LinkInbox(&owner);
    QObject::connect(inbox, &LinkInbox::linkReceived, inbox, &DeepLinkingManager::OpenLink);
    if (!launchLink.isEmpty())
        DeepLinkingManager::OpenLink(launchLink);
}
