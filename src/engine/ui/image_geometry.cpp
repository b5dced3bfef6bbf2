/*
 * Turns a sprite and the settings in `ImageShape` into vertices and triangles. `BuildImageMesh`
 * empties the mesh and picks a builder by image type. The builders work out canvas positions and
 * texture coordinates side by side, as boxes, spans or corner lists, and cut both by the same
 * fractions, so a cut hides part of the picture instead of squeezing it. Sliced and tiled images
 * share the nine-patch lines of `Slices`, and radial fills are put together from sectors.
 */
#include "engine/ui/image_geometry.h"

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/logger.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

// Fills below this draw nothing, and a sector this close to full can stay uncut.
constexpr float smallestFill = 0.001f;

/// Two corners, of a rectangle on the canvas or in a texture.
struct Box {
    Vector2 min;
    Vector2 max;

    Box(Vector2 min, Vector2 max) : min(min), max(max) {}
    // Converts implicitly, so that a sprite's four side values can be used as a box. For borders
    // and padding, `min` and `max` then hold the widths at the low and high sides, not positions.
    Box(Vector4 sides) : min(sides.x, sides.y), max(sides.z, sides.w) {}

    Box Part(const Box& fractions) const {
        // The box from (10, 0) to (30, 20) with fractions (0.5, 0) to (1, 1) gives (20, 0) to (30,
        // 20).
        return {min + (max - min) * fractions.min, min + (max - min) * fractions.max};
    }
    // Lower left, upper left, upper right, lower right. The radial code addresses corners by these
    // indices, so the order must stay.
    std::array<Vector2, 4> Corners() const { return {min, Vector2(min.x, max.y), max, Vector2(max.x, min.y)}; }
};

Rect FitToAspect(const ImageShape& shape, Vector2 spriteSize) {
    Rect rect = shape.rect;
    if (!shape.preserveAspect || spriteSize == Vector2()) return rect;
    const float ratio = spriteSize.x / spriteSize.y;
    // The side with room to spare shrinks, and the pivot shares out what is left over. A square
    // sprite in 200 by 100 becomes 100 wide, and a pivot of 0.5 moves it 50 to the right.
    if (ratio > rect.width / rect.height) {
        rect.height = rect.width * (1 / ratio);
        rect.y += (shape.rect.height - rect.height) * shape.pivot.y;
    } else {
        rect.width = rect.height * ratio;
        rect.x += (shape.rect.width - rect.width) * shape.pivot.x;
    }
    return rect;
}

/// Where the picture goes, without the margins that were trimmed off it.
Box DrawingArea(const Sprite& sprite, const Rect& rect) {
    const Vector2 size = sprite.GetRect().Size();
    // At least one pixel each way, so that the fractions below do not divide by zero.
    const Vector2 pixels = glm::max(Vector2(Round(size.x), Round(size.y)), 1.0f);
    const Box padding = sprite.Padding();
    // A sprite 100 pixels wide with 10 trimmed at the left and 20 at the right is drawn from 0.1
    // to 0.8 of the width.
    return Box(rect.Min(), rect.Max()).Part({padding.min / pixels, (pixels - padding.max) / pixels});
}

void AddBox(MeshBuilder& mesh, const ImageShape& shape, const Box& area, const Box& uv) {
    mesh.AddQuad(area.min, area.max, shape.colour, uv.min, uv.max);
}

void BuildSpriteMesh(MeshBuilder& mesh, const Sprite& sprite, const ImageShape& shape) {
    const Vector2 spriteSize = sprite.GetRect().Size();
    const Vector2 size = FitToAspect(shape, spriteSize).Size();
    // Makes up for a sprite pivot that differs from the rectangle's. With the sprite's in the
    // middle and the rectangle's at its lower left, the offset is minus half the size, and
    // subtracting it moves the vertices up and right by that half.
    const Vector2 offset = (shape.pivot - sprite.Pivot() / spriteSize) * size;
    const Vector2 boundsSize = sprite.GetBounds().size;
    const auto vertices = sprite.Vertices();
    const auto uvs = sprite.Uvs();
    for (size_t i = 0; i < vertices.size(); ++i) {
        // `at` makes a sprite with fewer texture coordinates than vertices an error instead of a
        // read past the end.
        mesh.AddVertex({vertices[i] / boundsSize * size - offset, 0}, shape.colour, uvs.at(i));
    }
    const auto triangles = sprite.Triangles();
    // The bound leaves out an incomplete triangle at the end. The indices are used as they are,
    // which works because the mesh was emptied before and the sprite's vertices start at 0.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        mesh.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
    }
}

/// The four lines each way that cut an image into nine patches, on the canvas and in the texture.
struct Slices {
    std::array<Vector2, 4> position;
    std::array<Vector2, 4> uv;

    Slices(const Sprite& sprite, const ImageShape& shape, const Box& padding) {
        const Rect& rect = shape.rect;
        // Borders are turned into canvas units first and then shrunk where the rectangle is too
        // small for both.
        const Box border = AdjustedBorders(sprite.Border() / shape.pixelsPerUnit, rect.Size());
        const Box outer = sprite.OuterUv();
        const Box inner = sprite.InnerUv();
        position = {rect.Min() + padding.min, rect.Min() + border.min, rect.Max() - border.max,
                    rect.Max() - padding.max};
        uv = {outer.min, inner.min, inner.max, outer.max};
    }
};

/// A stretch of one axis, on the canvas and in the texture.
struct Span {
    float from;
    float to;
    float uvFrom;
    float uvTo;
};

Span SliceOf(const Slices& slices, int axis, int index) {
    // Index 0 is the low border, 1 the middle and 2 the high border. Index 3 would read past the
    // four lines.
    return {slices.position[index][axis], slices.position[index + 1][axis], slices.uv[index][axis],
            slices.uv[index + 1][axis]};
}

void AddPatch(MeshBuilder& mesh, const ImageShape& shape, const Span& x, const Span& y) {
    mesh.AddQuad({x.from, y.from}, {x.to, y.to}, shape.colour, {x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo});
}

void BuildSliced(MeshBuilder& mesh, const Sprite& sprite, const ImageShape& shape) {
    // Without a border there is nothing to slice, and a single quad does.
    if (sprite.Border() == Vector4()) return AddBox(mesh, shape, DrawingArea(sprite, shape.rect), shape.uv);
    const Slices slices(sprite, shape, sprite.Padding() / shape.pixelsPerUnit);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            // Leaving out the middle patch turns the image into a frame.
            if (x == 1 && y == 1 && !shape.fillCentre) continue;
            AddPatch(mesh, shape, SliceOf(slices, 0, x), SliceOf(slices, 1, y));
        }
    }
}

/// The last tile is cut off where the span ends.
Span TileOf(const Span& whole, float tileSize, int index) {
    const float from = whole.from + static_cast<float>(index) * tileSize;
    const float to = whole.from + static_cast<float>(index + 1) * tileSize;
    if (to <= whole.to) return {from, to, whole.uvFrom, whole.uvTo};
    // On a span from 0 to 250 with tiles of 100, tile 2 would run from 200 to 300. It stops at 250
    // and shows the first half of its texture range.
    return {from, whole.to, whole.uvFrom, LerpUnclamped(whole.uvFrom, whole.uvTo, (whole.to - from) / (to - from))};
}

/// The most columns and rows that keep the proportions of `wanted` and still fit a mesh. Nothing when `wanted` fits.
std::optional<glm::dvec2> FewerTiles(glm::dvec2 wanted, bool fillCentre, bool hasBorder) {
    // Each patch is a quad with four vertices of its own.
    constexpr double quadLimit = MeshBuilder::maximumVertices / 4;
    if (!fillCentre) {
        // A bare frame takes two rows and two columns of tiles plus four corners, which is (x + y
        // + 2) * 2 quads.
        if ((wanted.x + wanted.y + 2) * 2 <= quadLimit) return std::nullopt;
        const double ratio = wanted.x / wanted.y;
        const double columns = (quadLimit - 4) / (2 * (1 + ratio));
        // With one tile the other way, (n + 1 + 2) * 2 reaches the limit at n = limit / 2 - 3,
        // hence the upper bound.
        return glm::clamp(glm::floor(glm::dvec2(columns, columns * ratio)), 1.0, quadLimit / 2 - 3);
    }
    const double frame = hasBorder ? 2 : 0;
    // With a border the grid gains a line of patches at either end of both axes, so 3 by 2 tiles
    // count as 5 by 4.
    const glm::dvec2 framed = wanted + frame;
    if (framed.x * framed.y <= quadLimit) return std::nullopt;
    const double ratio = framed.x / framed.y;
    const double columns = std::sqrt(quadLimit / ratio);
    // The limits hold for a strip so thin that one of the counts would round to nothing.
    return glm::clamp(glm::floor(glm::dvec2(columns, columns * ratio) - frame), 1.0,
                      std::floor(quadLimit / (1 + frame)) - frame);
}

void BuildTiled(MeshBuilder& mesh, const Sprite& sprite, const ImageShape& shape) {
    // No padding is passed, so the outer lines lie on the rectangle's own edges.
    const Slices slices(sprite, shape, Vector4());
    const Box border = sprite.Border();
    const bool hasBorder = sprite.Border() != Vector4();
    const Vector2 region = slices.position[2] - slices.position[1];
    Vector2 tile = (sprite.GetRect().Size() - border.min - border.max) / shape.pixelsPerUnit;
    // Where the borders leave no middle on an axis, a single tile spans the whole region, which
    // also avoids a tile size of zero as a divisor there.
    tile = glm::mix(tile, region, glm::lessThanEqual(tile, Vector2()));

    const Shared<Texture>& texture = sprite.GetTexture();
    if (!hasBorder && !shape.fillCentre) return;
    // A repeating texture can do the tiling within one quad. That does not work for a packed
    // sprite, as coordinates beyond its own area would show the rest of the atlas.
    if (!hasBorder && !sprite.IsPacked() && texture && texture->wrapMode == TextureWrapMode::Repeat) {
        // A region of 250 with tiles of 100 repeats 2.5 times, so a range of 0 to 1 becomes 0 to
        // 2.5.
        const Vector2 repeats = region / tile;
        return AddBox(mesh, shape, {slices.position[1], slices.position[2]},
                      {slices.uv[1] * repeats, slices.uv[2] * repeats});
    }

    glm::dvec2 counts;
    // Rounds up, as a tile that is cut off still needs a quad: 250 / 100 gives 3. A region used up
    // by the borders gets no tiles.
    for (const int axis : {0, 1}) counts[axis] = region[axis] > 0 ? std::ceil(region[axis] / tile[axis]) : 0;
    if (const std::optional<glm::dvec2> fewer = FewerTiles(counts, shape.fillCentre, hasBorder)) {
        Slot<Logger>().Log(LogType::Error, "Too many sprite tiles on Image \"" + std::string(shape.objectName) +
                                               "\". The tile size will be increased. To remove the limit on the number "
                                               "of tiles, set the Wrap mode to Repeat in the Image Import Settings");
        counts = *fewer;
        // Fewer tiles still have to cover the region, so each one grows.
        tile = region / Vector2(counts);
    }

    const Vector2Int count(Saturate(counts.x), Saturate(counts.y));
    const auto column = [&](int index) { return TileOf(SliceOf(slices, 0, 1), tile.x, index); };
    const auto row = [&](int index) { return TileOf(SliceOf(slices, 1, 1), tile.y, index); };
    for (int y = 0; shape.fillCentre && y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) AddPatch(mesh, shape, column(x), row(y));
    }
    if (!hasBorder) return;
    // The sides repeat along their edge, and the four corners are drawn once. With 3 by 2 tiles
    // that makes 6 for the centre, 4 and 6 for the sides and 4 corners, 20 quads in all.
    for (int y = 0; y < count.y; ++y) {
        for (const int side : {0, 2}) AddPatch(mesh, shape, SliceOf(slices, 0, side), row(y));
    }
    for (int x = 0; x < count.x; ++x) {
        for (const int side : {0, 2}) AddPatch(mesh, shape, column(x), SliceOf(slices, 1, side));
    }
    for (const int y : {0, 2}) {
        for (const int x : {0, 2}) AddPatch(mesh, shape, SliceOf(slices, 0, x), SliceOf(slices, 1, y));
    }
}

/// Cuts a quad along a line from one corner. `slope` is how far that line gets each way before it meets a far side.
void CutFromCorner(std::array<Vector2, 4>& points, Vector2 slope, bool invert, int corner) {
    // The corner comes from content, so an origin outside the four is an error rather than a stray read.
    const Vector2 origin = points.at(corner);
    Vector2& next = points[(corner + 1) % 4];
    Vector2& opposite = points[(corner + 2) % 4];
    Vector2& previous = points[(corner + 3) % 4];
    // The next corner lies along this axis from the origin, and the previous one along the other.
    const int along = corner % 2 == 1 ? 0 : 1;
    const int across = 1 - along;
    // The point where the line ends on one axis, as a fraction of the way from the origin to the
    // opposite corner.
    const auto reach = [&](int axis) { return Lerp(origin[axis], opposite[axis], slope[axis]); };

    // This branch moves the next corner and keeps the part beside the previous one; the other
    // branch does the reverse. If the line meets the nearer far side, two corners fall together
    // and leave a triangle. For corner 0 of a unit square, not inverted, with slope (1, 0.5), next
    // and opposite both move to (1, 0.5).
    if (invert == (along == 0)) {
        if (slope[along] < slope[across]) opposite[along] = next[along] = reach(along);
        next[across] = reach(across);
    } else {
        if (slope[across] < slope[along]) opposite[across] = previous[across] = reach(across);
        previous[along] = reach(along);
    }
}

void AddSector(MeshBuilder& mesh, const ImageShape& shape, const Box& area, const Box& uv, float fill, int corner) {
    if (fill < smallestFill) return;
    std::array<Vector2, 4> positions = area.Corners();
    std::array<Vector2, 4> uvs = uv.Corners();
    // Tells from which of the two sides at the corner the sweep starts. Neighbouring corners are
    // mirrored, so the same turning direction gives opposite answers for odd and even ones.
    const bool invert = shape.fillClockwise != ((corner & 1) == 1);
    if (invert || fill <= 1 - smallestFill) {
        // The angle is measured from the horizontal side, so an inverted sector counts down from
        // the vertical one: a fill of 0.25 is 22.5 degrees, or 67.5 when inverted.
        const float angle = (invert ? 1 - Clamp01(fill) : Clamp01(fill)) * pi / 2;
        const Vector2 direction(std::cos(angle), std::sin(angle));
        // Scaling the larger part to 1 puts the end of the line on a far side; 45 degrees gives
        // (1, 1), the opposite corner. As these are fractions, half a sector ends on the diagonal
        // even in a box that is not square.
        const Vector2 slope = direction / std::max(direction.x, direction.y);
        CutFromCorner(positions, slope, invert, corner);
        CutFromCorner(uvs, slope, invert, corner);
    }
    for (int i = 0; i < 4; ++i) mesh.AddVertex({positions[i], 0}, shape.colour, uvs[i]);
    mesh.CloseQuad();
}

void BuildFilled(MeshBuilder& mesh, const Sprite& sprite, const ImageShape& shape) {
    const float amount = shape.fillAmount;
    if (amount < smallestFill) return;
    const Box area = DrawingArea(sprite, FitToAspect(shape, sprite.GetRect().Size()));
    const Box uv = sprite.OuterUv();
    const int origin = shape.fillOrigin;

    if (shape.fillMethod == FillMethod::Horizontal || shape.fillMethod == FillMethod::Vertical) {
        const int axis = shape.fillMethod == FillMethod::Horizontal ? 0 : 1;
        Box part({0, 0}, {1, 1});
        // Origin 1 fills from the far side: an amount of 0.3 keeps 0.7 to 1, while other origins
        // keep 0 to 0.3.
        if (shape.fillOrigin == 1) {
            part.min[axis] = 1 - amount;
        } else {
            part.max[axis] = amount;
        }
        return AddBox(mesh, shape, area.Part(part), uv.Part(part));
    }
    // A full radial image needs no sectors, so one quad replaces them.
    if (amount >= 1) return AddBox(mesh, shape, area, uv);

    // The sweep passes through `count` parts, of which this is number `turn` when it runs clockwise.
    const auto addPart = [&](const Box& part, int turn, int count, int corner) {
        const int before = shape.fillClockwise ? turn : count - 1 - turn;
        // An amount of 0.6 over 4 parts is 2.4, so the parts in sweep order are filled by 1, 1,
        // 0.4 and 0. Turning the other way reverses that order.
        const float fill = Clamp01(amount * static_cast<float>(count) - static_cast<float>(before));
        AddSector(mesh, shape, area.Part(part), uv.Part(part), fill, corner % 4);
    };
    if (shape.fillMethod == FillMethod::Radial90) {
        AddSector(mesh, shape, area, uv, amount, origin);
    } else if (shape.fillMethod == FillMethod::Radial180) {
        // Origins 0 and 2 split it into left and right, the others into top and bottom. The left or top half comes
        // first from the bottom and left origins, last from the others.
        const int even = origin > 1 ? 1 : 0;
        const bool leftAndRight = origin == 0 || origin == 2;
        for (int side = 0; side < 2; ++side) {
            const bool first = side == even;
            const Box half = leftAndRight ? (first ? Box({0, 0}, {0.5f, 1}) : Box({0.5f, 0}, {1, 1}))
                                          : (first ? Box({0, 0.5f}, {1, 1}) : Box({0, 0}, {1, 0.5f}));
            // The corner chosen is the one where both halves touch the middle of the origin's
            // side. For origin 0 that is corner 3 of the left half and corner 0 of the right, both
            // at the bottom centre.
            addPart(half, side, 2, side + origin + 3);
        }
    } else if (shape.fillMethod == FillMethod::Radial360) {
        // The lower left corners of the four quarters, listed clockwise from the lower left
        // quarter because `Corners` runs that way.
        const std::array<Vector2, 4> starts = Box({0, 0}, {0.5f, 0.5f}).Corners();
        for (int quarter = 0; quarter < 4; ++quarter) {
            // Corner `quarter + 2` is the one at the image's centre, so all sectors turn about the
            // same point. With origin 0 the clockwise sweep begins in the lower left quarter, and
            // with origin 1 in the lower right.
            addPart({starts[quarter], starts[quarter] + 0.5f}, (quarter + origin) % 4, 4, quarter + 2);
        }
    }
}

}

void BuildImageMesh(MeshBuilder& mesh, const Sprite& sprite, const ImageShape& shape) {
    mesh.Clear();
    switch (shape.type) {
        case ImageType::Simple:
            // A sprite mesh brings its own outline and texture coordinates, so `shape.uv` and the
            // trimmed margins play no part in it.
            if (shape.useSpriteMesh) return BuildSpriteMesh(mesh, sprite, shape);
            return AddBox(mesh, shape, DrawingArea(sprite, FitToAspect(shape, sprite.GetRect().Size())), shape.uv);
        case ImageType::Sliced: return BuildSliced(mesh, sprite, shape);
        case ImageType::Tiled: return BuildTiled(mesh, sprite, shape);
        case ImageType::Filled: return BuildFilled(mesh, sprite, shape);
    }
}

Vector4 AdjustedBorders(Vector4 border, Vector2 size) {
    for (const int axis : {0, 1}) {
        // Entries `axis` and `axis + 2` are the two opposite sides. The sum is taken before either
        // of them is scaled.
        const float sum = border[axis] + border[axis + 2];
        // A sum of zero has nothing to shrink and could not be divided by.
        if (sum == 0 || sum <= size[axis]) continue;
        // Both sides shrink by the same factor: borders of 30 and 10 on a width of 20 become 15
        // and 5, which meet exactly.
        border[axis] *= size[axis] / sum;
        border[axis + 2] *= size[axis] / sum;
    }
    return border;
}

}
