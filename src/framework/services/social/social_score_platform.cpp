/*
 * Adapts a device's own score service to the social platform interface by forwarding calls and
 * converting the users that come back. Initialise must run first, since it obtains the service the
 * other calls go through.
 */
#include "framework/services/social/social_score_platform.h"

#include "base/type_info.h"

namespace Zelvoran::Social {

REGISTER_TYPE(SocialScorePlatform);

void ZelvoranScorePlatformLocalUser::LoadFriends(Action<bool> callback) {
    user->LoadFriends(Bind(this, [this, callback](bool success) {
        // Copied only on success, so a failed load keeps the earlier friends.
        if (success) cachedFriends = CastAndGetFriends(user->Friends());
        callback(success);
    }));
}

void SocialScorePlatform::Initialise(bool, Action<> onComplete) {
    service = GetInstanceOfVantorDerivedSocialPlatform();
    if (onComplete) onComplete();
}

void SocialScorePlatform::Authenticate(IZelvoranLocalUser& user, Action<bool> callback) {
    // The service needs its own user object, which is unwrapped here. A user of another class
    // makes the cast throw std::bad_cast.
    service->Authenticate(*dynamic_cast<ZelvoranScorePlatformLocalUser&>(user).VantorDerivedLocalUser(),
                          std::move(callback));
}

void SocialScorePlatform::LoadUsers(const std::vector<std::string>& userIds,
                                    Action<const ZelvoranUserProfiles&> callback) {
    service->LoadUsers(
        userIds, Bind(this, [this, callback](const UserProfiles& profiles) { CastLoadedUsers(profiles, callback); }));
}

void SocialScorePlatform::QueryPlayerHighScore(const std::string& board, Action<const Score&> onGetScore,
                                               Action<> onFailed) {
    const Shared<Leaderboard> leaderboard = CreateLeaderboard();
    leaderboard->id = board;
    // The lambda's copy of the Shared keeps the leaderboard alive until its scores are in.
    // onFailed may be empty, but onGetScore is called untested and must be set.
    LoadScores(leaderboard, [=](bool success) {
        if (success) onGetScore(leaderboard->localUserScore);
        if (!success && onFailed) onFailed();
    });
}

}
