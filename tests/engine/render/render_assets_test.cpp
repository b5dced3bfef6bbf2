/*
 * Checks pictures, sprites, meshes, materials and camera arithmetic without drawing a frame. Most
 * tests add small files, load them through the content system and compare sizes, colours or error
 * texts. Helpers put PNG files together byte by byte, so that a header can promise a size no
 * pixels back up, which shows that a picture is judged before its pixels are decoded.
 */
#include "base/codecs.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture_size.h"
#include "engine/render/sprite.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Engine;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using RenderAssetsTest = RuntimeTest;

// Changes one bit of one byte, so the result always differs from the input. `at` throws if the
// position is past the end, so a wrong offset cannot pass unnoticed.
std::string Flipped(std::string bytes, size_t at) {
    bytes.at(at) ^= 0x10;
    return bytes;
}

// PNG stores its numbers with the highest byte first, whatever the machine's own order: 258
// becomes 0, 0, 1, 2.
void AppendBigEndian(std::string& bytes, uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(value >> shift & 0xFF);
}

// `chunk` is the four-letter type followed by its data, so it needs at least four bytes or the
// subtraction wraps round. The length counts the data alone, while the checksum covers type and
// data.
void AppendChunk(std::string& png, const std::string& chunk) {
    AppendBigEndian(png, static_cast<uint32_t>(chunk.size() - 4));
    png += chunk;
    AppendBigEndian(png, Crc32({reinterpret_cast<const uint8_t*>(chunk.data()), chunk.size()}));
}

/// A PNG that states a size and holds no pixels; `depth` 0 gives an invalid header.
std::string PngHeader(uint32_t width, uint32_t height, uint8_t depth = 8) {
    std::string header = "IHDR";
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    // After the depth come colour type 6, which is RGB with alpha, and zeros for compression,
    // filter and interlacing.
    header += std::string{static_cast<char>(depth), 6, 0, 0, 0};
    std::string png = "\x89PNG\r\n\x1A\n";
    AppendChunk(png, header);
    AppendChunk(png, "IEND");
    return png;
}

TEST_F(RenderAssetsTest, AnSvgGivesASpriteOfItsOwnSizeThatADescriptionCanSlice) {
    const std::string svg = R"(<svg width="40" height="20"><rect width="40" height="10" fill="#ff0000"/></svg>)";
    AddFile("plain.svg", svg);
    AddFile("frame.svg", svg);
    AddFile("frame.json", R"({"type": "Sprite", "texture": "frame", "border": [10, 5, 4, 2]})");

    const Shared<Sprite> plain = Slot<Content>().Load<Sprite>("plain");
    EXPECT_EQ(plain->GetRect(), (Rect{0, 0, 40, 20}));
    EXPECT_FALSE(plain->IsPacked());
    // SVG counts y downwards and texture coordinates count it upwards. The red upper half is
    // therefore found at 0.9, and the empty lower half at 0.1.
    EXPECT_EQ(plain->GetTexture()->SampleBilinear({0.5f, 0.9f}), Colour(1, 0, 0));
    EXPECT_EQ(plain->GetTexture()->SampleBilinear({0.5f, 0.1f})->a, 0);
    // The border is left, bottom, right, top. On 40 by 20 that gives 10 / 40 = 0.25, 5 / 20 =
    // 0.25, 1 - 4 / 40 = 0.9 and 1 - 2 / 20 = 0.9.
    EXPECT_EQ(Slot<Content>().Load<Sprite>("frame")->InnerUv(), Vector4(0.25f, 0.25f, 0.9f, 0.9f));
}

TEST_F(RenderAssetsTest, APictureSurvivesEncodingAndADamagedOneNamesItsFile) {
    Picture picture(2, 3, {1, 2, 3, 4});
    // One pixel that differs from the rest, off the diagonal, so swapped axes or a flipped row
    // would be noticed.
    picture.At(1, 0) = {200, 100, 50};
    const std::string png = TextOf(picture.EncodePng());
    EXPECT_EQ(Picture::Decode(png, "good").pixels, picture.pixels);
    // JPEG loses detail, so only the size is compared, not the pixels.
    EXPECT_EQ(Picture::Decode(TextOf(picture.EncodeJpeg()), "good").height, 3);

    for (const auto& [name, bytes] : std::map<std::string, std::string>{
             {"cut.png", png.substr(0, png.size() / 2)}, {"empty.jpg", ""}, {"sizeless.svg", "<svg></svg>"}}) {
        AddFile(name, bytes);
        const std::string path = name.substr(0, name.find('.'));
        // The error has to name the file with its extension, although the load asked for it
        // without one.
        EXPECT_THAT([&] { Slot<Content>().Load<Texture>(path); }, ThrowsMessage<ContentError>(HasSubstr(name)));
    }
}

TEST_F(RenderAssetsTest, APictureBeyondTheBoundOrWithABadHeaderIsRefusedBeforeItIsDecoded) {
    const std::string real = TextOf(Picture(64, 64, {9, 99, 199, 255}).EncodePng());
    // A JPEG's start and a frame header of 60000x60000.
    const std::string hugeJpeg("\xFF\xD8\xFF\xC0\x00\x11\x08\xEA\x60\xEA\x60\x03\x01\x22\x00", 15);
    const std::string tooLarge = "it is too large";
    const std::string damaged = "its header is damaged";
    // Each case breaks one thing. 4097 by 4096 is a single column more than a size that is still
    // accepted in the next test. At 96 pixels to the inch, 100in is 9600 pixels. Byte 30 falls in
    // the header's checksum, which follows 8 bytes of signature, 8 of length and type and 13 of
    // data. Cutting 20 bytes takes the 12 of the end chunk and 8 from the chunk before it.
    const struct {
        std::string name, bytes, reason;
    } cases[] = {
        {"huge.png", PngHeader(20000, 20000) + std::string(50000, '\0'), tooLarge},
        {"long.png", PngHeader(PictureBound::LongestSide + 1, 1), tooLarge},
        {"many.png", PngHeader(4097, 4096), tooLarge},
        {"vast.jpg", hugeJpeg, tooLarge},
        {"giant.svg", R"(<svg width="20000" height="20000"><rect width="1" height="1"/></svg>)", tooLarge},
        {"inches.svg", R"(<svg width="100in" height="1in"></svg>)", tooLarge},
        {"boxed.svg", R"(<?xml version="1.0"?><svg viewBox="0 0 9000 10"></svg>)", tooLarge},
        {"empty.png", PngHeader(0, 0), "it is empty"},
        {"invalid.png", PngHeader(16, 16, 0), damaged},
        {"crc.png", Flipped(PngHeader(16, 16), 30), damaged},
        {"cut.png", real.substr(0, real.size() - 20), "it is cut short"},
        {"flipped.png", Flipped(real, real.size() / 2), "a part of it is damaged"},
        {"header.png", PngHeader(16, 16).substr(0, 20), "it is cut short"},
        {"gif.png", "GIF89a", "not a PNG, JPEG or SVG"},
    };
    for (const auto& [name, bytes, reason] : cases) {
        AddFile(name, bytes);
        const std::string path = name.substr(0, name.find('.'));
        // Capturing starts anew in each round and must be ended by GetCapturedStderr before the
        // next one, as only one capture can be open at a time.
        testing::internal::CaptureStderr();
        EXPECT_THAT([&] { Slot<Content>().Load<Texture>(path); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(name), HasSubstr(reason))));
        // The decoder's own complaints never reach the player's terminal.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
    }
}

TEST(PictureSizeTest, TheStatedSizeIsTheDecodedOneWithinTheBound) {
    const Picture picture(PictureBound::LongestSide, 2);
    // The longest side itself is still allowed.
    EXPECT_EQ(StatedPictureSize(TextOf(picture.EncodePng())), Vector2Int(PictureBound::LongestSide, 2));
    EXPECT_EQ(StatedPictureSize(TextOf(Picture(5, 3).EncodeJpeg())), Vector2Int(5, 3));
    // The second argument scales an SVG's size, so 40 by 20 becomes 80 by 40.
    EXPECT_EQ(StatedPictureSize(R"(<svg width="40" height="20"/>)", 2), Vector2Int(80, 40));
    // Two inches are 192 pixels. A percentage has nothing to refer to here, so the height comes
    // from the viewBox.
    EXPECT_EQ(StatedPictureSize(R"(<svg width="2in" height="50%" viewBox="0 0 10 30"/>)"), Vector2Int(192, 30));
    // These bytes hold no pixels, so the answer can only come from the header.
    EXPECT_EQ(StatedPictureSize(PngHeader(4096, 4096)), Vector2Int(4096, 4096));
}

TEST_F(RenderAssetsTest, ASpriteGetsItsTextureWhenItsAtlasLoads) {
    AddFile("sheet.svg", R"(<svg width="8" height="8"></svg>)");
    AddFile("icon.json", R"({"type": "Sprite", "rect": [4, 0, 4, 4]})");
    AddFile("atlas.json", R"({"type": "SpriteAtlas", "texture": "sheet", "sprites": ["icon"]})");
    const Shared<Sprite> icon = Slot<Content>().Load<Sprite>("icon");
    // The sprite's own description names no texture, so it has none until an atlas that lists it
    // is loaded.
    EXPECT_FALSE(icon->GetTexture());

    Vector4 uvAtNotice;
    SpriteAtlas::Registered().Add(icon.Get(), [&](SpriteAtlas& atlas) {
        // The coordinates are read inside the callback, which proves that the sprite is already
        // bound when listeners hear of the atlas. Reading them after the load would not show that.
        if (atlas.CanBindTo(*icon)) uvAtNotice = icon->OuterUv();
    });
    Slot<Content>().Load<SpriteAtlas>("atlas");
    // The rectangle starts at x = 4 and is 4 by 4 on a sheet of 8 by 8, so it spans 0.5 to 1
    // across and 0 to 0.5 up.
    EXPECT_EQ(uvAtNotice, Vector4(0.5f, 0, 1, 0.5f));
}

TEST_F(RenderAssetsTest, AnAuthoredMeshKeepsItsBoundsAndBuildsItsDataAgainWhenAskedFor) {
    AddFile("post.json", R"({"type": "Mesh", "parts": [{"primitive": "Box"}]})");
    AddFile("fence.json", R"({"type": "Mesh", "parts": [{"mesh": "post", "position": [2, 0, 0]},
                                                         {"mesh": "post", "position": [-2, 0, 0]}]})");
    const Shared<Mesh> fence = Slot<Content>().Load<Mesh>("fence");
    const Shared<Mesh> post = Slot<Content>().Load<Mesh>("post");
    // Bounds and triangle count must be answered without the vertex data, so this is checked
    // before Data is called.
    EXPECT_FALSE(fence->HasDataInMemory());
    EXPECT_FALSE(post->HasDataInMemory()) << "built again for the fence, and let go again";
    // The posts stand at x = 2 and -2 and reach half a unit further, which gives 2.5 on either
    // side.
    EXPECT_EQ(fence->GetBounds(), Bounds::FromCorners({-2.5f, -0.5f, -0.5f}, {2.5f, 0.5f, 0.5f}));
    EXPECT_EQ(fence->TriangleCount(), 24);

    const MeshData& data = fence->Data();
    // Two boxes of 12 triangles make 24, with three indices each.
    EXPECT_EQ(data.triangles.size(), 72u);
    EXPECT_EQ(data.normals.size(), data.vertices.size());
    EXPECT_EQ(std::ranges::max(data.vertices, {}, [](Vector3 vertex) { return vertex.x; }).x, 2.5f);
    EXPECT_EQ(post->Data().vertices.size() * 2, data.vertices.size());
}

TEST_F(RenderAssetsTest, EveryPrimitiveFacesOutwardsWithinTheUnitCube) {
    for (const Primitive primitive : EnumValues<Primitive>()) {
        SCOPED_TRACE(EnumName(primitive));
        const MeshData mesh = MeshPart{primitive}.Shape();
        ASSERT_FALSE(mesh.triangles.empty());
        for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const Vector3 first = mesh.vertices[mesh.triangles[i]];
            const Vector3 face =
                glm::cross(mesh.vertices[mesh.triangles[i + 1]] - first, mesh.vertices[mesh.triangles[i + 2]] - first);
            // The corners' winding has to agree with the stored normal, or the face would be
            // culled from the side it is lit on.
            EXPECT_GT(glm::dot(face, mesh.normals[mesh.triangles[i]]), 0);
            // The middle of the shape must not lie in front of a face, which is what facing
            // outwards means here. Zero is allowed, with a little slack for rounding, because a
            // flat shape can pass through the origin.
            EXPECT_GE(glm::dot(face, first), -1e-6f);
            EXPECT_TRUE((Bounds{{}, Vector3(1.001f)}.Contains(first)));
        }
    }
    // Index 2 points past the two vertices, so the mesh is refused on creation and not when it is
    // drawn.
    EXPECT_THROW(CreateAsset<Mesh>(MeshData{.vertices = {{}, {}}, .triangles = {0, 1, 2}}), ArgumentError);
}

TEST_F(RenderAssetsTest, ARendererChangesOnlyItsOwnCopyOfAMaterial) {
    Mount("content");
    AddFile("paints.json", R"({"type": "AssetSet", "of": "Material", "assets": {"red": {"colour": "#ff0000"}}})");
    const auto renderer = Build(R"({"MeshRenderer": "roof paints#red noshadow"})")->GetComponent<MeshRenderer>();
    const Shared<Material> shared = renderer->SharedMaterial();
    EXPECT_FALSE(renderer->castsShadows);

    renderer->GetMaterial()->SetFloat("_Glow", 2);
    // A second call has to return the same copy. A fresh one each time would lose the value set on
    // the line before.
    renderer->GetMaterial()->SetColour("_Color", Colour::Black());
    EXPECT_EQ(renderer->GetMaterial()->GetFloat("_Glow"), 2);
    // The material from the set keeps its red, so other users of it do not turn black.
    EXPECT_EQ(shared->GetColour("_Color"), Colour(1, 0, 0));
}

TEST_F(RenderAssetsTest, RaysScreenPointsAndVisibilityAgreeWithoutARenderer) {
    Screen::SetSize(540, 960);
    Build(R"({"tag": "MainCamera", "position": [3, 10, -10], "rotation": [40, 10, 0],
              "Camera": {"viewport": [0, 0.5, 1, 0.5]}})");
    const Ref<Camera> camera = Camera::Main();
    const auto renderer = Spawn<MeshRenderer>();
    renderer->SetSharedMesh(CreateAsset<Mesh>(Primitive::Box));

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        // The viewport is the upper half of the screen, y from 480 to 960. Pixel (100, 600) lies
        // in it, so going out along its ray and back must end at the same pixel.
        const Vector3 point = camera->ScreenPointToRay({100, 600}).PointAt(20);
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_LT(glm::distance(Vector2(onScreen), Vector2(100, 600)), 0.01f);
        // WorldToScreenPoint also returns a depth, and that is what lets the way back find the one
        // point on the ray.
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 0.001f);

        renderer->GetTransform().SetPosition(point);
        EXPECT_TRUE(renderer->IsVisible());
        // Pixel y = 300 is below the viewport. A ray through it still exists, but a box placed
        // there is outside what the camera sees.
        renderer->GetTransform().SetPosition(camera->ScreenPointToRay({100, 300}).PointAt(20));
        EXPECT_FALSE(renderer->IsVisible());
    }
}

}
}
