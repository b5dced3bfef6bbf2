#pragma once

#include "framework/core/manager.h"
#include "framework/services/social/social_platform.h"

namespace Zelvoran::LocalNotifications {

struct NotificationLocalNotificationOpened : BaseNotification {
    std::string title;
};

struct NotificationLocalNotificationScheduled : BaseNotification {
    std::string title;
};

}

namespace Zelvoran::Social {

struct NotificationAuthenticatedSocialPlatform : BaseNotification {
    NotificationAuthenticatedSocialPlatform(Shared<Social::SocialPlatform> platform, bool success)
        : SocialPlatform(std::move(platform)), AuthenticationSuccess(success) {}

    Shared<Social::SocialPlatform> SocialPlatform;
    bool AuthenticationSuccess;
};

/// Starts the social platforms, passes the player's privacy choices on to them, and gathers the player's friends.
class SocialManager : public Manager {
public:
    using Predicate = std::function<bool(const SocialPlatform&)>;

    /// Starts one of every concrete platform class that the program has. A second call replaces them with new ones.
    void Initialise(bool forceEnableTracking);
    void UpdateGdpr(bool allowTracking);
    void UpdateCcpa(bool doNotSell);
    /// Signs the player in, and announces the outcome on the event bus.
    void Authenticate(const Shared<SocialPlatform>& platform);

    /// Calls back with false when any platform failed. One without a signed-in player does not fail.
    void LoadAllFriends(Action<bool> callback);
    bool AllFriendsLoaded() const { return allFriendsLoaded; }
    /// Throws until they are loaded.
    ZelvoranUserProfiles GetAllFriends() const;

    std::vector<Shared<SocialPlatform>> GetMatchingSocialPlatforms(const Predicate& predicate) const;
    Shared<SocialPlatform> GetFirstMatchingSocialPlatform(const Predicate& predicate) const;
    /// Of exactly that class.
    Shared<SocialPlatform> GetMatchingSocialPlatform(const std::type_info& type) const;

private:
    std::vector<Shared<SocialPlatform>> socialPlatforms;
    bool allFriendsLoaded = false;
};

}
