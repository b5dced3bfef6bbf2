#pragma once

#include <string>

#include "engine/scene/asset.h"

namespace Engine {

/// A film, imported from an ".ogv" file and kept encoded.
class VideoClip : public Asset {
public:
    VideoClip() = default;
    explicit VideoClip(std::string bytes) : bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes; }

private:
    std::string bytes;
};

}
