#include "base/reflection.h"
#include "engine/scene/asset.h"

namespace Engine {

/// Many small assets in one file, each reached as "file#key". Only content names this class.
class AssetSet : public Asset {
public:
    static void Describe(Reflect<AssetSet>& type) {
        type.Field("assets", &AssetSet::assets);
        type.Shorthand([](Json json) {
            const Json common = json.Take("of");
            if (common.IsNull() || !json.Find("assets")) return json;
            for (auto& [key, asset] : json.Find("assets")->Members()) {
                if (!asset.Find("type") && !asset.Find("$type")) asset.Set("$type", common);
            }
            return json;
        });
    }

private:
    OrderedMap<std::string, Shared<Asset>> assets;
};

REGISTER_TYPE(Engine::AssetSet);

}
