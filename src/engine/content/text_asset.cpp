#include "engine/content/text_asset.h"

#include "engine/content/content.h"

namespace Engine {
namespace {

Shared<Asset> ImportText(const std::string&, std::string bytes) { return MakeShared<TextAsset>(std::move(bytes)); }

}

REGISTER_TYPE(TextAsset);
REGISTER_IMPORTER(".txt", ImportText);

}
