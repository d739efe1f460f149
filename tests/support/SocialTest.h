/*
 * Puts a logged-in guest into a known social state and lets a test play the other side by sending
 * control calls to the server. SetUp stores the guest's id in `me` before anything else, since
 * Other() names it as the target of each action. A change made there comes back through the friend
 * code, so helpers wait for the relation to change before they go on.
 */
#pragma once

#include "social/friends/Friends.h"
#include "social/leaderboards/Leaderboard.h"
#include "social/presence/ApiSocketHandler.h"
#include "social/presence/OwnPresence.h"
#include "support/ServicesTest.h"

#include <QJsonArray>

/// A logged-in guest with friend lists and a presence connection. The server's residents play the other parts.
class SocialTest : public ServicesTest {
protected:
    void SetUp() override {
        using namespace KelvoPlugins;
        LogInAsGuest();
        me = Profile::GetMyProfileData()->id;
        ShareOwnPresenceWithFriends();
        Leaderboard::Init();
        FetchLists();
        ASSERT_TRUE(WaitUntil(IsConnected));
    }

    static bool IsConnected() { return KelvoPlugins::ApiSocketHandler::Instance()->FriendSocketConnected(); }

    void FetchLists() {
        bool ready = false;
        // The callback writes to a local variable, so the wait has to stay in the same function as
        // the request.
        KelvoPlugins::Friends::Init({&receiver, [&] { ready = true; }});
        ASSERT_TRUE(AdvanceUntil([&] { return ready; }));
    }

    /// What another player does to the own one.
    void Other(const QString& id, const QString& action) {
        server.Control("friend-action", {{"player", id}, {"action", action}, {"other", me}});
    }

    [[nodiscard]] static bool Becomes(const QString& id, KelvoPlugins::EFriendType relation) {
        return WaitUntil([&] { return KelvoPlugins::Friends::GetFriendTypeFromID(id) == relation; });
    }

    void Befriend(const QString& id) {
        Other(id, "send");
        // The request has to be known here before it can be accepted.
        ASSERT_TRUE(Becomes(id, KelvoPlugins::EFriendType::RequestReceived));
        KelvoPlugins::Friends::AcceptFriendRequest(id);
        ASSERT_TRUE(Becomes(id, KelvoPlugins::EFriendType::Normal));
    }

    void Push(const QString& event, const QJsonValue& data) {
        server.Control("push", {{"socket", "presence"}, {"event", event}, {"data", data}});
    }

    QObject receiver;
    QString me;
};
