/*
 * Converts the asset map to two parallel lists for saving and back after loading. Describe
 * registers only the lists, so the map has to pass through OnBeforeSerialize and
 * OnAfterDeserialize.
 */
#include "framework/content/assets/asset_bundle_mapping.h"

#include "base/reflection.h"

namespace Zelvoran {

REGISTER_TYPE(AssetBundleMapping);

void AssetBundleMapping::Value::Describe(Reflect<Value>& type) {
    type.Field("bundleName", &Value::bundleName);
    type.Field("extension", &Value::extension);
}

void AssetBundleMapping::Describe(Reflect<AssetBundleMapping>& type) {
    type.Field("keyList", &AssetBundleMapping::keyList);
    type.Field("valueList", &AssetBundleMapping::valueList);
}

void AssetBundleMapping::OnBeforeSerialize() {
    keyList.clear();
    valueList.clear();
    for (const auto& [key, value] : assetBundleMapping) {
        keyList.push_back(key);
        valueList.push_back(value);
    }
}

void AssetBundleMapping::OnAfterDeserialize() {
    assetBundleMapping.Clear();
    // Keys and values are paired by position, so unequal lengths cannot be matched. The map is
    // already cleared and stays empty.
    if (keyList.size() != valueList.size()) throw InvalidOperationError("Key and value lists do not match length");
    for (size_t at = 0; at < keyList.size(); ++at) assetBundleMapping.Add(keyList[at], valueList[at]);
}

}
