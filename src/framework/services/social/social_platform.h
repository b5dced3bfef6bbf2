/*
 * Extends the general user interfaces with a link to the platform a user belongs to, and defines
 * the platform interface itself. A platform creates and holds its local user, and each user points
 * back through a Ref, so calls can go either way.
 */
#pragma once

#include "framework/core/debug_log_type.h"
#include "framework/services/social/score_service.h"

namespace Zelvoran::Social {

// Users and platforms name each other, so one has to be declared ahead.
class SocialPlatform;

/// A user who knows which platform they are on.
class IZelvoranUserProfile : public virtual IUserProfile {
public:
    virtual Ref<SocialPlatform> GetSocialPlatform() const = 0;
    virtual void Invite() = 0;
};
using ZelvoranUserProfiles = std::vector<Shared<IZelvoranUserProfile>>;

class IZelvoranLocalUser : public ILocalUser, public virtual IZelvoranUserProfile {
public:
    using ILocalUser::Authenticate;
    /// The text is always empty.
    void Authenticate(Action<bool, const std::string&> callback) {
        // The one-parameter lambda selects the virtual overload, so implementers write sign-in
        // only once.
        Authenticate([callback](bool success) { callback(success, ""); });
    }
    /// None until they are loaded.
    virtual ZelvoranUserProfiles GetFriends() const = 0;
};

class ZelvoranUserProfile : public virtual IZelvoranUserProfile {
public:
    explicit ZelvoranUserProfile(Ref<SocialPlatform> platform) : cachedSocialPlatform(std::move(platform)) {}

    Ref<SocialPlatform> GetSocialPlatform() const final { return cachedSocialPlatform; }
    // Stays false until an image has been fetched and stored.
    bool HasImage() const { return static_cast<bool>(Image()); }
    virtual void FetchImage(Action<bool> complete) = 0;

private:
    Ref<SocialPlatform> cachedSocialPlatform;
};

/// One social network, as the social manager drives it.
class SocialPlatform : public IScores, public IDebugLogType {
public:
    /// Empty before `Initialise`.
    const Shared<IZelvoranLocalUser>& LocalUser() const { return localUser; }

    // The callback may be empty, so implementations test it before calling.
    virtual void Initialise(bool forceEnableTracking, Action<> onComplete) = 0;
    /// Without one, the operations of `IScores` throw `NotSupportedError`.
    virtual bool HasScoreImplementation() const = 0;
    virtual bool CanPubliclyPost() const = 0;
    virtual void Authenticate(IZelvoranLocalUser& user, Action<bool> callback) = 0;
    virtual void LoadFriends(IZelvoranLocalUser& user, Action<bool> callback) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIds, Action<const ZelvoranUserProfiles&> callback) = 0;
    virtual void UpdateGdpr(bool allowTracking) = 0;
    // Runs opposite to UpdateGdpr: true restricts here, while true permits there.
    virtual void UpdateCcpa(bool doNotSell) = 0;

protected:
    // Derived platforms assign this. LocalUser returns a reference to it, so a reference taken
    // early sees a later assignment.
    Shared<IZelvoranLocalUser> localUser;
};

}
