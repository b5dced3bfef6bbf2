#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "framework/core/vantor_scriptable_object.h"

namespace Zelvoran {

/// Says in which bundle each asset lives. Saved as two lists of the same length.
class AssetBundleMapping : public VantorScriptableObject {
public:
    struct Value {
        static void Describe(Reflect<Value>& type);

        std::string bundleName;
        /// The asset's extension inside the bundle, without the dot.
        std::string extension;
    };

    static void Describe(Reflect<AssetBundleMapping>& type);

    /// Rebuilds the lists from the map, in its order.
    void OnBeforeSerialize();
    /// Refills the map from the lists. Throws `InvalidOperationError` for lists of different lengths and
    /// `ArgumentError` for a repeated key.
    void OnAfterDeserialize();
    void OnAfterLoad() override { OnAfterDeserialize(); }

    OrderedMap<std::string, Value> assetBundleMapping;

private:
    std::vector<std::string> keyList;
    std::vector<Value> valueList;
};

}
