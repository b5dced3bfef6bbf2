/*
 * Puts a system's score service behind the framework's `SocialPlatform` interface by handing calls
 * on to it. The profile and local user classes do the same for the service's users: they hold the
 * service's object and answer from it, so a caller sees the framework's types only. The inline
 * methods use the held pointers without a check, so the service, the user and the profile must all
 * be there before the first call.
 */
#pragma once

#include "framework/services/social/social_platform.h"

namespace Zelvoran::Social {

/// The base for a user of a system's own score service.
class ZelvoranScorePlatformUserProfile : public ZelvoranUserProfile {
public:
    // The body is empty, but `Id` and the other getters dereference `profile` at once, so it must
    // not be null.
    ZelvoranScorePlatformUserProfile(Ref<SocialPlatform> platform, Shared<IUserProfile> profile)
        : ZelvoranUserProfile(std::move(platform)), profile(std::move(profile)) {}

    // Returns a reference to the held pointer, which lives no longer than this object. Copy the
    // pointer to keep the profile.
    const Shared<IUserProfile>& VantorDerivedUserProfile() const { return profile; }

    // Nothing is cached: each getter asks the wrapped profile again.
    std::string Id() const override { return profile->Id(); }
    std::string UserName() const override { return profile->UserName(); }
    bool IsFriend() const override { return profile->IsFriend(); }
    UserState State() const override { return profile->State(); }
    Shared<Engine::Texture> Image() const override { return profile->Image(); }

private:
    Shared<IUserProfile> profile;
};

// Two service objects stand behind one local user: `user` answers for login, friends and age,
// while the inherited profile answers for identity, name, state and picture.
class ZelvoranScorePlatformLocalUser : public ZelvoranScorePlatformUserProfile, public IZelvoranLocalUser {
public:
    using IZelvoranLocalUser::Authenticate;

    ZelvoranScorePlatformLocalUser(Ref<SocialPlatform> platform, Shared<ILocalUser> user, Shared<IUserProfile> profile)
        : ZelvoranScorePlatformUserProfile(std::move(platform), std::move(profile)), user(std::move(user)) {}

    const Shared<ILocalUser>& VantorDerivedLocalUser() const { return user; }

    bool Authenticated() const override { return user->Authenticated(); }
    // Declaring this overload would hide others of the same name in the interface, which is why
    // the using-declaration above brings them back.
    void Authenticate(Action<bool> callback) override { user->Authenticate(std::move(callback)); }
    void LoadFriends(Action<bool> callback) override;
    // Gives the service's own profile objects, unlike `GetFriends`, which returns a copy of the
    // framework's list.
    UserProfiles Friends() const override { return user->Friends(); }
    ZelvoranUserProfiles GetFriends() const override { return cachedFriends; }
    bool Underage() const override { return user->Underage(); }

protected:
    // Turns the service's profiles into the framework's type. Only a derived class knows the
    // concrete profile class to make.
    virtual ZelvoranUserProfiles CastAndGetFriends(const UserProfiles& profiles) = 0;

private:
    Shared<ILocalUser> user;
    // Empty until filled, so `GetFriends` before that gives an empty list and no error.
    ZelvoranUserProfiles cachedFriends;
};

/// The base for a platform that is a system's own score service, to which it passes every call.
class SocialScorePlatform : public SocialPlatform {
public:
    const Shared<IScoreService>& VantorDerivedSocialPlatform() const { return service; }
    // `onFailed` may be left out and is then a default-constructed action.
    void QueryPlayerHighScore(const std::string& board, Action<const Score&> onGetScore, Action<> onFailed = {});

    void Initialise(bool forceEnableTracking, Action<> onComplete) override;
    void Authenticate(IZelvoranLocalUser& user, Action<bool> callback) override;
    // The user argument is ignored: friends are loaded for the service's own local user, which
    // must not be null.
    void LoadFriends(IZelvoranLocalUser&, Action<bool> callback) override {
        service->LoadFriends(*service->LocalUser(), callback);
    }
    void LoadUsers(const std::vector<std::string>& userIds, Action<const ZelvoranUserProfiles&> callback) override;

    Shared<Achievement> CreateAchievement() override { return service->CreateAchievement(); }
    void LoadAchievementDescriptions(Action<const std::vector<AchievementDescription>&> callback) override {
        service->LoadAchievementDescriptions(callback);
    }
    void LoadAchievements(Action<const std::vector<Achievement>&> callback) override {
        service->LoadAchievements(callback);
    }
    void ReportProgress(const std::string& achievementId, double progress, Action<bool> callback) override {
        service->ReportProgress(achievementId, progress, callback);
    }
    void ShowAchievementsUI() override { service->ShowAchievementsUI(); }
    Shared<Leaderboard> CreateLeaderboard() override { return service->CreateLeaderboard(); }
    bool GetLoading(const Shared<Leaderboard>& leaderboard) override { return service->GetLoading(leaderboard); }
    void LoadScores(const Shared<Leaderboard>& leaderboard, Action<bool> callback) override {
        service->LoadScores(leaderboard, callback);
    }
    // This overload delivers the scores themselves, whereas the one above reports only a bool.
    void LoadScores(const std::string& leaderboardId, Action<const std::vector<Score>&> callback) override {
        service->LoadScores(leaderboardId, callback);
    }
    void ReportScore(int64_t score, const std::string& board, Action<bool> callback) override {
        service->ReportScore(score, board, callback);
    }
    void ShowLeaderboardUI() override { service->ShowLeaderboardUI(); }

protected:
    // A base constructor cannot reach this override, so the service has to be fetched after
    // construction.
    virtual Shared<IScoreService> GetInstanceOfVantorDerivedSocialPlatform() = 0;
    // The result comes through a callback, so an implementation is free to finish later.
    virtual void CastLoadedUsers(const UserProfiles& profiles, Action<const ZelvoranUserProfiles&> callback) = 0;

private:
    Shared<IScoreService> service;
};

}
