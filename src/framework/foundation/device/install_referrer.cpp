/*
 * Fetches the install referrer and turns it into a `Result` for one callback. `Activate` puts the
 * component on a new object, and `OnStart` then answers from the stored text or starts the
 * plug-in, whose messages come back by name to the `On...` methods. `OnGet` stores the message,
 * parses it and splits the referrer into `ParameterMap`, from which the social network's part is
 * read. That part stays encrypted until the holder of the result calls `FacebookData::Decode` with
 * a key.
 */
#include "framework/foundation/device/install_referrer.h"

#include "base/parse.h"
#include "base/text.h"
#include "base/uri.h"
#include "framework/content/json/json_dot_net_helper.h"
#include "framework/foundation/bouncy_castle.h"
#include "platform/plugins.h"
#include "platform/preferences.h"

REGISTER_TYPE(Zelvoran::InstallReferrer);
REGISTER_TYPE(Zelvoran::InstallReferrer::Result);
REGISTER_TYPE(Zelvoran::InstallReferrer::Result::FacebookData);

namespace Zelvoran {

using Result = InstallReferrer::Result;

void Result::FacebookData::SourceData::Describe(Reflect<SourceData>& type) {
    type.Field("data", &SourceData::Data);
    type.Field("nonce", &SourceData::Nonce);
}

// The quoted names are the keys looked up in the decrypted JSON text, so they must keep the
// network's spelling even where the field is named otherwise.
void Result::FacebookData::DecodedData::Describe(Reflect<DecodedData>& type) {
    type.Field("ad_id", &DecodedData::AdId);
    type.Field("ad_objective_name", &DecodedData::AdObjectiveName);
    type.Field("adgroup_id", &DecodedData::AdGroupId);
    type.Field("adgroup_name", &DecodedData::AdGroupName);
    type.Field("campaign_id", &DecodedData::CampaignId);
    type.Field("campaign_name", &DecodedData::CampaignName);
    type.Field("campaign_group_id", &DecodedData::CampaignGroupId);
    type.Field("campaign_group_name", &DecodedData::CampaignGroupName);
    type.Field("account_id", &DecodedData::AccountId);
}

void Result::FacebookData::Describe(Reflect<FacebookData>& type) {
    type.Field("source", &FacebookData::Source);
    type.Field("Decoded", &FacebookData::Decoded);
}

// Message, nonce and key must all be set before `Decrypt`, and the text is read only after it.
// `Decoded` is assigned last, so a throw or a text that does not parse leaves the earlier value.
void Result::FacebookData::Decode(std::string_view hexKey) {
    if (!Source) return;
    CatchAndReport("Install referrer", [&] {
        BouncyCastle cipher;
        cipher.SetHexMessage(Source->Data);
        cipher.SetHexNonce(Source->Nonce);
        cipher.SetHexKey(hexKey);
        cipher.Decrypt();
        if (auto decoded = JsonDotNetHelper::DeserialiseObject<DecodedData>(cipher.TextMessage())) Decoded = decoded;
    });
}

void Result::Describe(Reflect<Result>& type) {
    type.Field("ReferrerUrl", &Result::ReferrerUrl);
    type.Field("ReferrerClickTime", &Result::ReferrerClickTime);
    type.Field("AppInstallTime", &Result::AppInstallTime);
    type.Field("InstantExperienceLaunched", &Result::InstantExperienceLaunched);
    type.Field("ParameterMap", &Result::ParameterMap);
    type.Field("Facebook", &Result::Facebook);
}

// The map must be filled first, because the encrypted part travels inside it as the `utm_content`
// parameter. Without that parameter `Facebook` keeps the value it had.
void Result::Decode() {
    DecodeReferrerUrl(ReferrerUrl);
    if (const std::string* content = ParameterMap.Find("utm_content")) {
        Facebook = JsonDotNetHelper::DeserialiseObject<FacebookData>(*content);
        // Anyone can write a link, so only what decrypts counts as the network's word.
        if (Facebook) Facebook->Decoded.reset();
    }
}

// For example, "utm_source=news&utm_content=a%20b" gives "news" and "a b". Splitting comes before
// unescaping, so an escaped "&" or "=" stays inside its value. A piece with a second plain "=",
// such as "a=b=c", has three parts and is skipped, as is one without a name.
void Result::DecodeReferrerUrl(std::string_view url) {
    ParameterMap.Clear();
    for (const std::string& piece : Split(url, "&")) {
        const std::vector<std::string> parts = Split(piece, "=");
        if (parts.size() == 2 && !parts[0].empty()) ParameterMap.Set(parts[0], UnescapeUrl(parts[1]));
    }
}

std::string Result::ToString() const { return JsonDotNetHelper::SerialiseObject(*this); }

void InstallReferrer::Describe(Reflect<InstallReferrer>& type) {
    type.Method("OnSetup", &InstallReferrer::OnSetup);
    type.Method("OnGet", &InstallReferrer::OnGet);
    type.Method("OnError", &InstallReferrer::OnError);
    type.Method("OnDisconnect", &InstallReferrer::OnDisconnect);
}

// The listener has to be in place before `OnStart` runs, since a stored result completes there at
// once.
void InstallReferrer::Activate(Action<Result> onComplete) {
    const auto client = GameObject::Create("ZelvoranInstallReferrer")->AddComponent<InstallReferrer>();
    client->HasCompleted.Add(client.Get(), std::move(onComplete));
}

void InstallReferrer::OnStart() {
    // A stored text that does not parse says nothing of the install, so the store is asked again.
    const std::string stored = Engine::Service<Platform::Preferences>().GetString(ResultKey);
    if (const auto result = JsonDotNetHelper::DeserialiseObject<Result>(stored)) {
        // The event is emptied before it is called, so the listeners run once and are then let go.
        std::exchange(HasCompleted, {})(*result);
        return;
    }
    Engine::Service<Platform::InstallReferrerPlugin>().Activate(
        Bind(this, [this](const std::string& message, const std::string& text) { CallMethod(message, text); }));
}

// Zero means that setup went well, and a message that is not a number counts as zero. Any other
// number drops the listeners, so "2" ends the wait while "0" keeps it.
void InstallReferrer::OnSetup(const std::string& message) {
    if (TryParseInt(message).value_or(0) != 0) HasCompleted.Clear();
}

void InstallReferrer::OnGet(const std::string& message) {
    // Stored as it came, before `Decode`, so later launches read the plug-in's own text and not
    // the decoded fields.
    Engine::Service<Platform::Preferences>().Set(ResultKey, message);
    auto result = JsonDotNetHelper::DeserialiseObject<Result>(message);
    if (!result) return;
    result->Decode();
    HasCompleted(*result);
}

}
