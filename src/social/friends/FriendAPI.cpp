/*
 * Turns friend operations into HTTP requests and their responses into callbacks. Reads go through
 * FetchList, which reports to a callback and also resolves a future; changes go through Act, which
 * has callbacks alone. Both judge success by Rest::IsSuccess and build the error with Refusal,
 * while GetFriendListAsync keeps its own wider status rule. The public methods mostly choose the
 * route, the verb and the part of a refusal that becomes the error's text.
 */
#include "social/friends/FriendAPI.h"

#include "services/Service.h"
#include "services/config/Links.h"
#include "services/login/Login.h"
#include "services/rest/Rest.h"

namespace KelvoPlugins::FriendsSystem::Controllers {

namespace {

// Applies to the fetches made by FetchList; Act and GetFriendListAsync set no limit of their own.
constexpr double maxResponseTime = 15;

/// Which part of a refusal becomes the error's text.
enum class ErrorText { Reason, Body };

// Keeps the two kinds of failure apart by code: DeviceError gives -1 when no response came, while
// an answered refusal keeps its HTTP status. FriendController relies on this to tell an unanswered
// action from a refused one.
RequestError Refusal(const HttpResponse& response, ErrorText text) {
    if (!response.Received())
        return DeviceError(response.reason);
    return RequestError(text == ErrorText::Body ? response.Text() : response.reason, response.status);
}

template <class List>
Future<std::optional<List>> FetchList(const QString& path, ErrorText errorText, Callback<List> onFetched,
                                      ErrorCallback onError) {
    HttpRequest request = Rest::Request(HttpMethod::Get, path);
    request.timeLimit = maxResponseTime;
    // The completion below captures a copy of this future and resolves it, so the copy returned to
    // the caller ends when the response has been handled.
    const Future<std::optional<List>> future;
    Rest::Send(request, [=](const HttpResponse& response) {
        // Status and body are judged separately: a 200 whose body cannot be read as List ends as
        // ParseError, a 404 as a Refusal with code 404.
        const auto list = Rest::IsSuccess(response) ? Json::Read<List>(response.body) : std::nullopt;
        if (list)
            onFetched(*list);
        else
            onError(Rest::IsSuccess(response) ? Rest::ParseError() : Refusal(response, errorText));
        // Resolved after the callback, so onFetched or onError has already been called when the
        // future ends. A failure resolves it with nullopt.
        future.Resolve(list);
    });
    return future;
}

// Sends a change and reports it by callback alone. The id travels as a form field here, besides
// its place in the path that the callers build.
void Act(HttpMethod method, const QString& path, const QString& id, Callback<> onSuccess, ErrorCallback onError,
         ErrorText errorText = ErrorText::Reason) {
    Rest::Send(Rest::Request(method, path, {{"id", id}}), [=](const HttpResponse& response) {
        if (Rest::IsSuccess(response))
            onSuccess();
        else
            onError(Refusal(response, errorText));
    });
}

} // namespace

bool FriendAPI::ResponseIsValid(const HttpResponse& response) {
    return Rest::IsSuccess(response);
}

QString FriendAPI::GetAccessToken() {
    const auto accessToken = Login::GetAccessToken();
    return accessToken ? accessToken->token : QString();
}

FutureFriends FriendAPI::GetFriendList_Async(const QString& friendType, FriendListCallback onFetched,
                                             ErrorCallback onError) {
    // Checked before anything is sent: without a token onError runs before this method returns,
    // and the returned future is already resolved with no list.
    if (GetAccessToken().isEmpty()) {
        onError(DeviceError("Not Logged In Yet, need access token"));
        return FutureFriends::Resolved({});
    }
    return FetchList(Links::suffix_friends + friendType, ErrorText::Reason, onFetched, onError);
}

FutureFriends FriendAPI::GetFriendListAsync(const QString& friendType, FriendListCallback onFetched,
                                            ErrorCallback onError) {
    if (GetAccessToken().isEmpty()) {
        onError(DeviceError("Not Logged In Yet, need access token"));
        // An empty list rather than nullopt, in line with how this variant ends its other
        // failures.
        return FutureFriends::Resolved(FriendList());
    }
    const FutureFriends future;
    Rest::Send(Rest::Request(HttpMethod::Get, Links::suffix_friends + friendType), [=](const HttpResponse& response) {
        // Any status from 200 to 299 passes, so a 204 gets as far as the parser while a 304 is a
        // refusal, the reverse of Rest::IsSuccess.
        const bool succeeded = response.Received() && response.status >= 200 && response.status < 300;
        const auto list = succeeded ? Json::Read<FriendList>(response.body) : std::nullopt;
        if (list)
            onFetched(*list);
        else
            onError(succeeded ? Rest::ParseError() : Refusal(response, ErrorText::Reason));
        // Whoever waits on the future sees an empty list both for a player without friends and for
        // a failure; onError alone tells them apart.
        future.Resolve(list.value_or(FriendList()));
    });
    return future;
}

FutureFriends FriendAPI::GetNormalFriends_Async(FriendListCallback onFetched, ErrorCallback onError) {
    return GetFriendList_Async(FriendType::NORMAL, onFetched, onError);
}

FutureFriends FriendAPI::GetFavouriteFriends_Async(FriendListCallback onFetched, ErrorCallback onError) {
    return GetFriendList_Async(FriendType::FAVORITE, onFetched, onError);
}

// Chains the two fetches through their futures, which is why they get empty fetch callbacks. A
// failed fetch still resolves its future, so the chain goes on: if both fail, onError is called
// twice and both report callbacks receive nullopt.
void FriendAPI::GetAllFriends_Async(Callback<OptionalFriends> onFavouritesFetched,
                                    Callback<OptionalFriends> onNormalFetched, ErrorCallback onError) {
    const auto fetchFavourites = [=](const OptionalFriends& normal) {
        const auto report = [=](const OptionalFriends& favourites) {
            onFavouritesFetched(favourites);
            onNormalFetched(normal);
        };
        GetFavouriteFriends_Async({}, onError).Then({ServiceRoot(), report});
    };
    GetNormalFriends_Async({}, onError).Then({ServiceRoot(), fetchFavourites});
}

// Has no login check of its own, unlike GetFriendList_Async: without a token the request is still
// sent, and the response decides. The text of a refusal is the response body, not the status
// reason.
FutureFriends FriendAPI::GetPendingRequestsList(const QString& friendType, FriendListCallback onFetched,
                                                ErrorCallback onError) {
    return FetchList(Links::suffix_friends_requests + friendType, ErrorText::Body, onFetched, onError);
}

FutureFriends FriendAPI::GetSentFriendRequests(FriendListCallback onFetched, ErrorCallback onError) {
    return GetPendingRequestsList(FriendRequestType::Sent, onFetched, onError);
}

FutureFriends FriendAPI::GetReceivedFriendRequests(FriendListCallback onFetched, ErrorCallback onError) {
    return GetPendingRequestsList(FriendRequestType::Received, onFetched, onError);
}

FutureFriends FriendAPI::GetBLockedFriendList(FriendListCallback onFetched, ErrorCallback onError) {
    return GetPendingRequestsList(FriendRequestType::Blocked, onFetched, onError);
}

// "ids" stands where the list fetches put the list's word, and the reply is read as plain integers
// instead of friend entries.
Future<std::optional<std::vector<int>>> FriendAPI::GetALLFriendIds(Callback<std::vector<int>> onFetched,
                                                                   ErrorCallback onError) {
    return FetchList(Links::suffix_friends + "ids", ErrorText::Reason, onFetched, onError);
}

// The id is encoded for the path, while the form field gets it as it was given.
void FriendAPI::SendFriendRequest(const QString& id, Callback<> onSuccess, ErrorCallback onError) {
    Act(HttpMethod::Post, Links::suffix_friends_request + Url::Encode(id), id, onSuccess, onError);
}

void FriendAPI::AcceptFriendRequest(const QString& id, Callback<> onSuccess, ErrorCallback onError) {
    HandleDifferentFriendRequests_API(id, FriendRequestType::Accept, onSuccess, onError);
}

void FriendAPI::RejectFriendRequest(const QString& id, Callback<> onSuccess, ErrorCallback onError) {
    HandleDifferentFriendRequests_API(id, FriendRequestType::Reject, onSuccess, onError);
}

void FriendAPI::CancelFriendRequest(const QString& id, Callback<> onSuccess, ErrorCallback onError) {
    HandleDifferentFriendRequests_API(id, FriendRequestType::Cancel, onSuccess, onError);
}

void FriendAPI::BlockFriend(const QString& id, Callback<> onSuccess, ErrorCallback onError) {
    HandleDifferentFriendRequests_API(id, FriendRequestType::Block, onSuccess, onError);
}

void FriendAPI::UnblockUser(const QString& id, Callback<> onSuccess, ErrorCallback onError) {
    HandleDifferentFriendRequests_API(id, FriendRequestType::Unblock, onSuccess, onError);
}

void FriendAPI::MarkFriendAsFavourite(const QString& id, Callback<> onSuccess, ErrorCallback onError) {
    MarkUnmarkFav(id, FriendRequestType::Fav, onSuccess, onError);
}

void FriendAPI::MarkFriendAsUnfavourite(const QString& id, Callback<> onSuccess, ErrorCallback onError) {
    MarkUnmarkFav(id, FriendRequestType::Unfav, onSuccess, onError);
}

void FriendAPI::RemoveFriend(const QString& id, Callback<> onSuccess, ErrorCallback onError) {
    Act(HttpMethod::Delete, Links::suffix_delete_friend + Url::Encode(id), id, onSuccess, onError);
}

// Builds the path as route, encoded id, slash and action word: accepting player 42 ends in
// "42/accept". The word is not encoded, so it should be one of the FriendRequestType constants.
void FriendAPI::HandleDifferentFriendRequests_API(const QString& id, const QString& requestType, Callback<> onSuccess,
                                                  ErrorCallback onError) {
    const QString path = Links::suffix_pending_friend_request + Url::Encode(id) + "/" + requestType;
    Act(HttpMethod::Patch, path, id, onSuccess, onError);
}

// Same path form as the request actions but on the favourites route, for example "42/fav". A
// refusal carries the response body as its text.
void FriendAPI::MarkUnmarkFav(const QString& id, const QString& requestType, Callback<> onSuccess,
                              ErrorCallback onError) {
    const QString path = Links::suffix_add_fav_friend + Url::Encode(id) + "/" + requestType;
    Act(HttpMethod::Patch, path, id, onSuccess, onError, ErrorText::Body);
}

} // namespace KelvoPlugins::FriendsSystem::Controllers
