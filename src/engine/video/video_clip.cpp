/*
 * Turns the bytes of an ".ogv" file into a clip without decoding or checking them.
 */
#include "engine/video/video_clip.h"

#include "engine/content/content.h"

namespace Engine {
namespace {

Shared<Asset> ImportVideo(const std::string&, std::string bytes) { return MakeShared<VideoClip>(std::move(bytes)); }

}

REGISTER_TYPE(Engine::VideoClip);
REGISTER_IMPORTER(".ogv", ImportVideo);

}
