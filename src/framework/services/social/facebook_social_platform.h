/*
 * Declares the Facebook user, local user and platform classes, plus a score service whose members
 * all throw. A profile is a set of cached values: the platform's request code writes them through
 * the setters, and the getters return them without contacting the SDK. The local user adds a
 * friends list and hands sign-in to its platform, while the platform hands friend loading back to
 * the user it is given. Score operations are filled in by WithoutScores.
 */
#pragma once

#include "framework/services/social/social_platform.h"
#include "platform/social_login.h"

namespace Zelvoran::Social {

class FacebookUserProfile : public ZelvoranUserProfile {
public:
    static constexpr const char* LogCategory = "Social/Facebook";

    using ZelvoranUserProfile::ZelvoranUserProfile;
    /// A friend, on a platform of their own that is never started.
    explicit FacebookUserProfile(const Shared<SocialPlatform>& ownPlatform)
        : ZelvoranUserProfile(Ref<SocialPlatform>(ownPlatform)), ownPlatform(ownPlatform) {}

    // Empty until a graph reply has been read into the profile.
    std::string Id() const override { return cachedId; }
    std::string UserName() const override { return cachedUserName; }
    bool IsFriend() const override { return cachedIsFriend; }
    UserState State() const override { return UserState::Offline; }
    // Empty until FetchImage has decoded a picture.
    Shared<Engine::Texture> Image() const override { return cachedImage; }
    void FetchImage(Action<bool> complete) override;
    void Invite() override { throw NotImplementedError(); }

    void SetId(std::string id) { cachedId = std::move(id); }
    void SetUserName(std::string name) { cachedUserName = std::move(name); }
    void SetAsFriend() { cachedIsFriend = true; }

private:
    // Keeps a friend's platform alive as long as the profile, since the base class stores only a
    // Ref to it. It stays empty when the constructor taking a Ref is used, as for the signed-in
    // player, whose platform owns the user instead.
    Shared<SocialPlatform> ownPlatform;
    std::string cachedId;
    std::string cachedUserName;
    Shared<Engine::Texture> cachedImage;
    bool cachedIsFriend = false;
};

// The two bases meet in one shared IUserProfile, because the interfaces inherit it virtually. That
// is how the getters of FacebookUserProfile also serve the ILocalUser side.
class FacebookLocalUser : public FacebookUserProfile, public IZelvoranLocalUser {
public:
    using FacebookUserProfile::FacebookUserProfile;
    using IZelvoranLocalUser::Authenticate;

    bool Authenticated() const override;
    // Overriding this name would hide the overload whose callback also takes a text, hence the
    // using declaration above.
    void Authenticate(Action<bool> callback) override { GetSocialPlatform()->Authenticate(*this, std::move(callback)); }
    void LoadFriends(Action<bool> callback) override;
    // Builds a new vector on each call, converting every pointer to the plainer IUserProfile;
    // GetFriends gives the same profiles with their platform.
    UserProfiles Friends() const override { return {cachedFriends.begin(), cachedFriends.end()}; }
    ZelvoranUserProfiles GetFriends() const override { return cachedFriends; }
    bool Underage() const override { throw NotImplementedError(); }

private:
    ZelvoranUserProfiles cachedFriends;
};

/// The platform over the social-login SDK. It has friends, but no scores.
class FacebookSocialPlatform : public WithoutScores<SocialPlatform, NotSupportedError> {
public:
    // Initialise and UpdateGdpr share this key. Changing the text would leave choices already
    // saved on devices unread.
    static constexpr const char* AdvertiserTrackingEnabledKey = "FacebookSocialPlatform_AdvertiserTrackingEnabled";

    static bool ValidateResult(const ::Platform::SocialLogin::Result& result) {
        // Both tests are needed: a reply with no error text but with cancelled set still counts as
        // a failure.
        return result.error.empty() && !result.cancelled;
    }
    std::string AccessToken() const;

    void Initialise(bool forceEnableTracking, Action<> onComplete) override;
    bool HasScoreImplementation() const override { return false; }
    bool CanPubliclyPost() const override { return true; }
    void Authenticate(IZelvoranLocalUser& user, Action<bool> callback) override;
    void LoadFriends(IZelvoranLocalUser& user, Action<bool> callback) override {
        user.LoadFriends(std::move(callback));
    }
    void LoadUsers(const std::vector<std::string>&, Action<const ZelvoranUserProfiles&>) override {
        throw NotSupportedError();
    }
    void UpdateGdpr(bool allowTracking) override;
    void UpdateCcpa(bool doNotSell) override;

private:
    void RetrieveLocalUserDetails();
};

/// The SDK seen as a system's own score service, which it is not: every member throws.
class FacebookVantorDerivedSocialPlatform : public WithoutScores<IScoreService, NotImplementedError>,
                                            public IDebugLogType {
public:
    Shared<ILocalUser> LocalUser() const override { throw NotImplementedError(); }
    void Authenticate(ILocalUser&, Action<bool>) override { throw NotImplementedError(); }
    void LoadFriends(ILocalUser&, Action<bool>) override { throw NotImplementedError(); }
    void LoadUsers(const std::vector<std::string>&, Action<const UserProfiles&>) override {
        throw NotImplementedError();
    }
};

}
