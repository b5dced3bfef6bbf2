/*
 * Connects the social layer to the Facebook login SDK: it starts the SDK, signs the player in and
 * turns graph replies into user profiles. Login state and access token are asked of the SDK
 * service each time, while ids, names, friends and images are cached in the profile objects.
 * Replies come back through bound callbacks that fill those caches. Initialise has to run before
 * the rest, because it creates the local user that the details are written to.
 */
#include "framework/services/social/facebook_social_platform.h"

#include "engine/render/texture.h"
#include "engine/scene/runtime.h"
#include "framework/foundation/device/locale.h"
#include "framework/foundation/saving/player_prefs_helper.h"

namespace Zelvoran::Social {

REGISTER_TYPE(FacebookSocialPlatform);
// Does not derive from SocialPlatform, so the social manager's search for platform classes passes
// it by.
REGISTER_TYPE(FacebookVantorDerivedSocialPlatform);

namespace {

using Result = ::Platform::SocialLogin::Result;

::Platform::SocialLogin& Sdk() { return Engine::Service<::Platform::SocialLogin>(); }

void ReadDetails(FacebookUserProfile& profile, const Json& details) {
    const auto textOf = [&](const char* name) {
        const Json* value = details.Find(name);
        // A missing field gives an empty string, and a value that is not text, such as a numeric
        // id, goes through ToString instead of AsText.
        return !value ? std::string() : value->IsText() ? value->AsText() : value->ToString();
    };
    profile.SetId(textOf("id"));
    profile.SetUserName(textOf("name"));
}

}

void FacebookUserProfile::FetchImage(Action<bool> complete) {
    // The request path is built from cachedId, so SetId must have run first.
    Sdk().GetGraph("/" + cachedId + "/picture", Bind(this, [this, complete](const Result& result) {
                       const auto decode = [&] {
                           cachedImage = Engine::Texture::Decode(TextOf(result.picture), cachedId);
                       };
                       // An empty picture answers false without trying to decode. The image is
                       // assigned only after Decode returns, so a decode that throws leaves the
                       // earlier one in place.
                       complete(!result.picture.empty() && CatchAndReport(LogCategory, decode));
                   }));
}

bool FacebookLocalUser::Authenticated() const { return Sdk().IsLoggedIn(); }

void FacebookLocalUser::LoadFriends(Action<bool> callback) {
    Sdk().GetGraph("/me/friends", Bind(this, [this, callback](const Result& result) {
                       const Json* data = result.dictionary.Find("data");
                       if (!result.error.empty() || !data || !data->IsList()) return callback(false);
                       // Cleared only once the reply has proved usable, so a failed reload keeps
                       // the previous friends.
                       cachedFriends.clear();
                       for (const Json& details : data->Items()) {
                           const auto profile = MakeShared<FacebookUserProfile>(
                               Shared<SocialPlatform>(MakeShared<FacebookSocialPlatform>()));
                           profile->SetAsFriend();
                           ReadDetails(*profile, details);
                           cachedFriends.push_back(profile);
                       }
                       callback(true);
                   }));
}

std::string FacebookSocialPlatform::AccessToken() const { return Sdk().AccessToken(); }

void FacebookSocialPlatform::Initialise(bool forceEnableTracking, Action<> onComplete) {
    if (!localUser) {
        // Created once per platform, so a repeated Initialise keeps the same user and its cached
        // friends.
        localUser = MakeShared<FacebookLocalUser>(Ref<SocialPlatform>(this));
        if (Sdk().IsInitialised() && Sdk().IsLoggedIn()) RetrieveLocalUserDetails();
    }
    // An SDK that is already running, for example after the manager has replaced its platforms, is
    // not started again; the caller is answered at once.
    if (Sdk().IsInitialised()) return onComplete ? onComplete() : void();
    Sdk().Initialise(Bind(this, [=, this] {
        // Written before the read below, so that forcing wins. Without it a stored choice applies,
        // and with nothing stored the default is false in a GDPR region and true elsewhere.
        if (forceEnableTracking) Helper::PlayerPrefsHelper::SetBoolean(AdvertiserTrackingEnabledKey, true);
        if (Sdk().IsLoggedIn()) RetrieveLocalUserDetails();
        Sdk().SetAdvertiserTrackingEnabled(
            Helper::PlayerPrefsHelper::GetBoolean(AdvertiserTrackingEnabledKey, !Locale::GdprRegion()));
        Sdk().FetchDeferredAppLinkData([](const Result&) {});
        if (onComplete) onComplete();
    }));
}

void FacebookSocialPlatform::RetrieveLocalUserDetails() {
    Sdk().GetGraph("/me", Bind(this, [this](const Result& result) {
                       if (ValidateResult(result)) ReadDetails(*localUser.Cast<FacebookLocalUser>(), result.dictionary);
                   }));
}

void FacebookSocialPlatform::Authenticate(IZelvoranLocalUser&, Action<bool> callback) {
    if (!Sdk().IsInitialised()) return callback(false);
    Sdk().LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                   Bind(this, [this, callback](const Result& result) {
                                       // The details request is started but not awaited, so the
                                       // callback can report success while the id and name are
                                       // still empty.
                                       if (ValidateResult(result)) RetrieveLocalUserDetails();
                                       callback(ValidateResult(result));
                                   }));
}

void FacebookSocialPlatform::UpdateGdpr(bool allowTracking) {
    // Stored as well as applied, because the next SDK start reads this key again.
    Helper::PlayerPrefsHelper::SetBoolean(AdvertiserTrackingEnabledKey, allowTracking);
    Sdk().SetAdvertiserTrackingEnabled(allowTracking);
}

void FacebookSocialPlatform::UpdateCcpa(bool doNotSell) {
    Sdk().SetDataProcessingOptions(doNotSell ? std::vector<std::string>{"LDU"} : std::vector<std::string>());
}

}
