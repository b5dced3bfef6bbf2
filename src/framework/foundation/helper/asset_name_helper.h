#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Tests and edits names such as "Tree_Big_Oak" by their parts, ignoring case.
namespace Zelvoran::Helper::AssetNameHelper {

enum class CompareRule {
    /// Each component is some part. One given twice never matches.
    AnyOrder,
    /// The components follow each other from the last part that equals the first of them. One alone never matches.
    MustMatchOrder,
    MustMatchOrderFromStart,
    MustNotMatchOrderFromStart,
    EndsWith,
    MustNotEndWith,
};

struct CompareInfo {
    CompareRule compareRule = CompareRule::AnyOrder;
    std::vector<std::string> nameComponents;
};

/// Throws `ArgumentError` when there is no component.
bool CompareAssetName(std::string_view assetName, CompareRule compareRule,
                      const std::vector<std::string>& nameComponents);
bool CompareAssetName(std::string_view assetName, const std::vector<std::string>& nameComponents);
bool CompareAssetName(std::string_view assetName, const std::vector<CompareInfo>& compareInfos);

/// `fromComponent` may span several parts.
std::string SubstituteAssetName(std::string_view assetName, std::string_view fromComponent,
                                std::string_view toComponent);

}
