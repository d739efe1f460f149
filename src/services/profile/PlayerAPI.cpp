/*
 * Builds requests for the profile routes, sends them through Rest and turns the answers into
 * callbacks and futures. The fetching calls create a future, send, and in the reply handler run
 * the matching callback, if there is one, before resolving the future. The two updates go through
 * PatchProfile and report by callback alone. Only downloads of the own profile are shared between
 * callers, through the state in MyProfileDownload.
 */
#include "services/profile/PlayerAPI.h"

#include "engine/core/Log.h"
#include "services/Service.h"
#include "services/config/Links.h"
#include "services/rest/Rest.h"

namespace MainGameLogic::Profile_Package {
namespace {

using namespace KelvoPlugins;

constexpr auto noResponse = "response not received";

/// The download of the own profile that is in flight.
struct MyProfileDownload : QObject {
    // Carries the failure text beside the profile, so that each caller sharing the download can
    // report the reason itself.
    struct Reply {
        ProfilePtr profile;
        QString failure;
    };

    // Stays set after the download has ended, so IsReady has to be asked before it is shared.
    std::optional<Future<Reply>> myProfileTask;
    /// Who asked: a player who has just switched accounts must not be given the previous one's profile.
    HttpFields headers;
};

bool TimedOut(const HttpResponse& response) {
    return response.outcome == HttpResponse::Outcome::TimedOut;
}

/// A record without an id is nobody's profile.
ProfilePtr ReadProfile(const HttpResponse& response) {
    // A successful status is not enough. Callers treat null as the failure, so a body with an
    // empty id ends up on their error path.
    const auto profile = Rest::IsSuccess(response) ? Json::ReadShared<ProfileFullData>(response.body) : nullptr;
    return profile && !profile->id.isEmpty() ? profile : nullptr;
}

Future<MyProfileDownload::Reply> DownloadMyProfile() {
    auto& download = Service<MyProfileDownload>();
    // Built before the check below, because its headers tell who is asking.
    const HttpRequest request = Rest::Request(HttpMethod::Get, Links::suffix_profile);
    // Sharing needs a download that is still running and was sent with the same headers. A
    // finished one is not reused, so a later call asks the server again.
    if (download.myProfileTask && !download.myProfileTask->IsReady() && download.headers == request.headers) {
        Log::Info("using cache task");
        return *download.myProfileTask;
    }
    // Replaces the remembered future only. A download still running for other headers keeps its
    // own handle in its reply handler, and its callers still get their answer.
    const auto future = download.myProfileTask.emplace();
    download.headers = request.headers;
    Rest::Send(request, [future](const HttpResponse& response) {
        // The failure text is filled in even after a success; it is read only when the profile is
        // null.
        future.Resolve({ReadProfile(response), TimedOut(response) ? response.reason : "profile fetch failed"});
    });
    return future;
}

// Changes one field of the own profile. The status in the error is -1 when no response was
// received, which lets onError tell silence from a refusal. `failureText` is a plain function
// pointer, so a lambda passed for it cannot capture anything.
void PatchProfile(const QString& field, const QString& value, Callback<> onUpdated, ErrorCallback onError,
                  QString (*failureText)(const HttpResponse&)) {
    const auto request = Rest::Request(HttpMethod::Patch, Links::suffix_profile, {{field, value}});
    Rest::Send(request, [=](const HttpResponse& response) {
        if (Rest::IsSuccess(response))
            onUpdated();
        else
            onError(RequestError(failureText(response), response.Received() ? response.status : -1, {}));
    });
}

QString BodyOrNoResponse(const HttpResponse& response) {
    return response.Received() ? response.Text() : noResponse;
}

} // namespace

void PlayerAPI::UpdateProfileName(const QString& profileName, Callback<> onProfileUpdated, ErrorCallback onError) {
    // The server's text is ignored here: every failure gets the same message, and only the status
    // differs.
    PatchProfile(Fields::name, profileName, onProfileUpdated, onError,
                 [](const HttpResponse&) { return QString("error updating profile name"); });
}

void PlayerAPI::UpdateAvatar(const QString& avatarName, Callback<> onAvatarChangeComplete, ErrorCallback onError) {
    PatchProfile(Fields::avatar, avatarName, onAvatarChangeComplete, onError, BodyOrNoResponse);
}

PlayerAPI::ProfileFuture PlayerAPI::GetPlayerProfile(Callback<ProfilePtr> onFetched, ErrorCallback onError) {
    const ProfileFuture future;
    // Runs once for each caller, even when several share one download, so each gets its own
    // callback and its own future resolved.
    const auto report = [=](const MyProfileDownload::Reply& reply) {
        if (reply.profile)
            onFetched(reply.profile);
        else
            onError(DeviceError(reply.failure));
        future.Resolve(reply.profile);
    };
    DownloadMyProfile().Then({ServiceRoot(), report});
    return future;
}

PlayerAPI::ProfileFuture PlayerAPI::GetPlayerProfileById_Async(const QString& id, Callback<ProfilePtr> onFetched,
                                                               ErrorCallback onError) {
    const ProfileFuture future;
    const auto request = Rest::Request(HttpMethod::Get, Links::suffix_get_profile + Url::Encode(id));
    Rest::Send(request, [=](const HttpResponse& response) {
        const ProfilePtr profile = ReadProfile(response);
        // An answer that succeeds without a usable profile is an error of the request, and a
        // timeout is one of the device. Other failures show only as the null result of the future.
        if (profile)
            onFetched(profile);
        else if (Rest::IsSuccess(response))
            onError(RequestError("profile fetch failed for id " + id, response.status, {}));
        else if (TimedOut(response))
            onError(DeviceError(response.reason));
        future.Resolve(profile);
    });
    return future;
}

PlayerAPI::ListFuture PlayerAPI::GetPlayerProfileByIdArray_Async(const QStringList& ids,
                                                                 Callback<ProfileList> onFetched,
                                                                 ErrorCallback onError) {
    HttpFields query;
    // Each id becomes a separate field under the same key, so two ids give two fields. An empty
    // list is still sent, without any.
    for (const QString& id : ids)
        query.emplace_back(Fields::ids, id);

    const ListFuture future;
    const auto request = Rest::Request(HttpMethod::Get, Url::WithQuery(Links::suffix_profile_list, query));
    Rest::Send(request, [=](const HttpResponse& response) {
        const bool succeeded = Rest::IsSuccess(response);
        // An unreadable body after a success gives a RequestError with the status. A refusal, like
        // a missing response, gives a DeviceError, with the response text if there is one.
        const auto profiles = succeeded ? Json::Read<ProfileList>(response.body) : std::nullopt;
        if (profiles)
            onFetched(*profiles);
        else if (succeeded)
            onError(RequestError("Multiple profile fetch failed", response.status, {}));
        else
            onError(DeviceError(BodyOrNoResponse(response)));
        future.Resolve(profiles);
    });
    return future;
}

PlayerAPI::ListFuture PlayerAPI::GetProfilesByName_Async(const QString& name, Callback<ProfileList> onSearchedUsers,
                                                         ErrorCallback onError) {
    const ListFuture future;
    const auto request =
        Rest::Request(HttpMethod::Get, Url::WithQuery(Links::suffix_profile_search, {{Fields::name, name}}));
    Rest::Send(request, [=](const HttpResponse& response) {
        // The body decides here, not the status: one that reads as a list goes to onSearchedUsers,
        // and one that does not gives an error carrying the status.
        const auto profiles = Json::Read<ProfileList>(response.body);
        if (profiles)
            onSearchedUsers(*profiles);
        else if (response.Received())
            onError(RequestError("could not search for user ", response.status, {}));
        else
            onError(DeviceError(response.reason));
        future.Resolve(profiles);
    });
    return future;
}

} // namespace MainGameLogic::Profile_Package
