#pragma once

#include "engine/scene/component.h"
#include "framework/foundation/debug_logging.h"

namespace Zelvoran {

/// Finds out how the game came to be installed: from the store's plug-in once, and from the preferences ever after.
class InstallReferrer : public Engine::Component, public IDebugLogType {
public:
    struct Result : IDebugLogType {
        /// The social network's encrypted campaign data.
        struct FacebookData : IDebugLogType {
            /// Both are hexadecimal.
            struct SourceData {
                static void Describe(Reflect<SourceData>& type);

                std::string Data;
                std::string Nonce;
            };
            struct DecodedData {
                static void Describe(Reflect<DecodedData>& type);

                std::string AdId;
                std::string AdObjectiveName;
                std::string AdGroupId;
                std::string AdGroupName;
                std::string CampaignId;
                std::string CampaignName;
                std::string CampaignGroupId;
                std::string CampaignGroupName;
                std::string AccountId;
            };

            static void Describe(Reflect<FacebookData>& type);

            /// Leaves `Decoded` as it was when the data does not decrypt or parse.
            void Decode(std::string_view hexKey);

            std::optional<SourceData> Source;
            std::optional<DecodedData> Decoded;
        };

        static void Describe(Reflect<Result>& type);

        explicit Result(std::string referrerUrl = {}, int64_t referrerClickTime = 0)
            : ReferrerUrl(std::move(referrerUrl)), ReferrerClickTime(referrerClickTime) {}

        /// Fills `ParameterMap` and `Facebook`.
        void Decode();
        void DecodeReferrerUrl(std::string_view url);
        std::string ToString() const;

        std::string ReferrerUrl;
        int64_t ReferrerClickTime = 0;
        int64_t AppInstallTime = 0;
        bool InstantExperienceLaunched = false;
        OrderedMap<std::string, std::string> ParameterMap;
        std::optional<FacebookData> Facebook;
    };

    static constexpr const char* ResultKey = "InstallReferrer_Result";

    static void Describe(Reflect<InstallReferrer>& type);

    /// The callback never runs when the plug-in fails. Only the first launch's result is decoded.
    static void Activate(Action<Result> onComplete);

    Event<Result> HasCompleted;

    void OnStart() override;

    /// The plug-in's messages. A failure drops the callback: it is never called in this launch.
    void OnSetup(const std::string& message);
    void OnGet(const std::string& message);
    void OnError(const std::string&) { HasCompleted.Clear(); }
    void OnDisconnect(const std::string&) { HasCompleted.Clear(); }
};

}
