#pragma once

#include <string>

#include "engine/scene/asset.h"

namespace Engine {

/// The text of a ".txt" file, as it stands.
class TextAsset : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : text(std::move(text)) {}

    const std::string& Text() const { return text; }

private:
    std::string text;
};

}
