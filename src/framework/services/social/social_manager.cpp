/*
 * Creates the social platforms, forwards privacy choices to them, signs players in and merges
 * their friends into one list. Initialise fills the platform list that all the other work loops
 * over or searches, so before it runs the updates do nothing and searches find nothing. Friends
 * are loaded in parallel requests whose answers are counted down, and GetAllFriends may be called
 * only after one such load has finished.
 */
#include "framework/services/social/social_manager.h"

namespace Zelvoran::Social {

REGISTER_TYPE(SocialManager);

void SocialManager::Initialise(bool forceEnableTracking) {
    socialPlatforms.clear();
    for (const TypeInfo* type : TypesDerivedFrom(&TypeOf<SocialPlatform>())) {
        // Types that cannot be created, such as abstract ones, are skipped. Adopt takes over the
        // new object.
        if (type->CanCreate()) socialPlatforms.push_back(Shared<SocialPlatform>::Adopt(type->Create<SocialPlatform>()));
    }
    // A separate pass, so the list is complete before any platform starts. The empty callback
    // means the manager is not told when a start has finished.
    for (const Shared<SocialPlatform>& platform : socialPlatforms) platform->Initialise(forceEnableTracking, {});
}

void SocialManager::UpdateGdpr(bool allowTracking) {
    for (const Shared<SocialPlatform>& platform : socialPlatforms) platform->UpdateGdpr(allowTracking);
}

void SocialManager::UpdateCcpa(bool doNotSell) {
    for (const Shared<SocialPlatform>& platform : socialPlatforms) platform->UpdateCcpa(doNotSell);
}

void SocialManager::Authenticate(const Shared<SocialPlatform>& platform) {
    // The platform must already have a local user. The captured Shared keeps the platform alive
    // until the answer, even if Initialise has since dropped it from the list.
    platform->Authenticate(*platform->LocalUser(), Bind(this, [this, platform](bool success) {
        Trigger(NotificationAuthenticatedSocialPlatform(platform, success));
    }));
}

void SocialManager::LoadAllFriends(Action<bool> callback) {
    struct Tally {
        size_t waiting;
        bool allSucceeded = true;
    };
    // One more than there are platforms, for the last line: it ends a load that has none.
    const auto tally = std::make_shared<Tally>(socialPlatforms.size() + 1);
    // Each platform calls this once. With two platforms waiting starts at 3: a signed-out one
    // makes it 2, the closing call 1, and a later failed answer 0, which reports false. The tally
    // is shared because answers can arrive after this function has returned.
    const Action<bool> step = Bind(this, [this, tally, callback](bool success) {
        tally->allSucceeded &= success;
        if (--tally->waiting > 0) return;
        // Set whatever the outcome, so after a partial failure GetAllFriends returns what each
        // platform has cached.
        allFriendsLoaded = true;
        callback(tally->allSucceeded);
    });
    for (const Shared<SocialPlatform>& platform : socialPlatforms) {
        const Shared<IZelvoranLocalUser>& user = platform->LocalUser();
        user && user->Authenticated() ? user->LoadFriends(step) : step(true);
    }
    step(true);
}

ZelvoranUserProfiles SocialManager::GetAllFriends() const {
    if (!allFriendsLoaded) throw InvalidOperationError("You must LoadAllFriends before calling this");
    ZelvoranUserProfiles friends;
    for (const Shared<SocialPlatform>& platform : socialPlatforms) {
        // Follows platform order and removes no duplicates, so a person known on two platforms
        // appears twice.
        if (platform->LocalUser()) std::ranges::copy(platform->LocalUser()->GetFriends(), std::back_inserter(friends));
    }
    return friends;
}

std::vector<Shared<SocialPlatform>> SocialManager::GetMatchingSocialPlatforms(const Predicate& predicate) const {
    std::vector<Shared<SocialPlatform>> matching = socialPlatforms;
    // Works on a copy, so the manager's own list and its order are unchanged.
    std::erase_if(matching, [&](const Shared<SocialPlatform>& platform) { return !predicate(*platform); });
    return matching;
}

Shared<SocialPlatform> SocialManager::GetFirstMatchingSocialPlatform(const Predicate& predicate) const {
    const auto matching = GetMatchingSocialPlatforms(predicate);
    return matching.empty() ? nullptr : matching.front();
}

Shared<SocialPlatform> SocialManager::GetMatchingSocialPlatform(const std::type_info& type) const {
    // typeid of a reference gives the object's real class, so a subclass of the requested type
    // does not match. The result is null when nothing does.
    return GetFirstMatchingSocialPlatform([&](const SocialPlatform& platform) { return typeid(platform) == type; });
}

}
