/*
 * Checks text from markup to mesh: parsing of tags, line breaking and measuring, fallback to other
 * fonts, and the labels that show the result. The lower tests feed one generator through SizeOf
 * and then ask it about that last text. The label tests build a small canvas, run a frame so that
 * the label makes its mesh, and read the mesh or the chosen font size.
 */
#include "engine/text/label.h"
#include "engine/text/rich_label.h"
#include "engine/text/typeface.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Engine;

class TextTest : public RuntimeTest {
public:
    // Settings given by a test replace the default as a whole, rich text included. The generator
    // keeps the result until the next call.
    Vector2 SizeOf(const std::string& text, TextSettings settings = {.shaping = {.richText = true}}) {
        generator.Populate(text, settings);
        return generator.Size();
    }

    // The component is a bare JSON member, such as "Label": {...}, which goes into a child of 200
    // by 50.
    template <class T>
    Ref<T> OnCanvas(const std::string& component) {
        const auto label = Build(R"({"Canvas": {}, "children": [{"rect": {"size": [200, 50]}, )" + component + "}]}")
                               ->GetComponentInChildren<T>();
        RunFrames();
        return label;
    }

    TextGenerator generator;
};

TEST_F(TextTest, TagsStyleTheTextAndAnythingElseStaysAsWritten) {
    const auto plain = [](const std::string& text, FontStyles style = {}) {
        std::u32string codes;
        for (const StyledCharacter& character : ParseMarkup(text, style, true, true)) codes += character.code;
        return codes;
    };
    // Tags match in either case, a written backslash and n make a line break, and a closing tag
    // without an opening one vanishes.
    EXPECT_EQ(plain("a<BR>b\\nc</size>"), U"a\nb\nc");
    EXPECT_EQ(plain("1 < 2 <x> <size=big> <alpha=#zz> <"), U"1 < 2 <x> <size=big> <alpha=#zz> <");
    EXPECT_EQ(plain("<b>é</b>ß", FontStyles::UpperCase), U"Éß");

    const auto styled = ParseMarkup("<size=40>a<size=75%><alpha=#7f>b</size>c</size><sprite index=2>", {}, true, true);
    ASSERT_EQ(styled.size(), 4u);
    // With a base of 20, 75% gives 15: it is taken of the base and not of the enclosing 40.
    // Closing it brings back 40, and the sprite after the last closing tag has the base size
    // again.
    for (size_t i = 0; const float size : {40, 15, 40, 20}) EXPECT_EQ(styled[i++].style.SizeFor(20), size);
    EXPECT_NEAR(styled[1].style.alpha, 0.5f, 0.01f);
    EXPECT_EQ(styled[3].sprite, 2);
}

TEST_F(TextTest, WrapsBetweenWordsAndInsideOnlyThoseTooLong) {
    const Vector2 two = SizeOf("front desk");
    // The space at the break adds no width, so two lines measure exactly as wide as one pair of
    // words.
    EXPECT_EQ(SizeOf("front desk front desk", {.extents = {two.x, infinity}}), two * Vector2(1, 2));
    EXPECT_TRUE(generator.Fits());
    SizeOf("desk", {.extents = {1, infinity}});
    // No letter fits into a width of 1, so each gets its own line, and the text still counts as
    // not fitting.
    EXPECT_EQ(generator.LineCount(), 4);
    EXPECT_FALSE(generator.Fits());
    EXPECT_EQ(SizeOf("a<br><br>").y, 3 * two.y);
    EXPECT_LT(SizeOf("AVAV").x, SizeOf("AVAV", {.shaping = {.kerning = false}}).x);
}

TEST_F(TextTest, TheVisibleCountIsTheLengthExactlyWhenAllFits) {
    const Vector2 size = SizeOf("héllo wörld");
    const auto visibleIn = [&](Vector2 extents, bool wraps) {
        SizeOf("héllo wörld", {.extents = extents, .wraps = wraps, .truncates = true});
        return generator.VisibleCharacterCount();
    };
    // Characters are counted, not bytes: é and ö take two bytes each in UTF-8. One unit less in
    // width drops the whole second word when wrapping, which leaves five letters and the space,
    // but only the last letter when not.
    EXPECT_EQ(visibleIn(size, true), 11);
    EXPECT_EQ(visibleIn(size - Vector2(1, 0), true), 6);
    EXPECT_EQ(visibleIn(size - Vector2(1, 0), false), 10);
    EXPECT_EQ(visibleIn(size - Vector2(0, 1), true), 0);
    EXPECT_FALSE(generator.Populate("a", {.size = 0}));
}

TEST_F(TextTest, AMissingCharacterComesFromAnotherFontAndAMissingFontIsNamed) {
    SizeOf("aЖ");
    ASSERT_EQ(generator.Glyphs().size(), 2u);
    EXPECT_NE(generator.Glyphs()[1].face, generator.Glyphs()[0].face);
    // Glyph 0 is what a font shows for a character it lacks.
    EXPECT_NE(generator.Glyphs()[1].id, 0u);

    AddFile("lost.json", R"({"type": "Font", "family": "No Such Family"})");
    EXPECT_THAT([] { Slot<Content>().Load<Font>("lost"); },
                ::testing::ThrowsMessage<ContentError>(::testing::ContainsRegex("lost.json.*No Such Family")));
}

TEST_F(TextTest, LimitsHideTheRestWithoutMovingWhatShows) {
    const auto label = OnCanvas<RichLabel>(R"("RichLabel": "<b>one</b> two six")");
    const MeshBuilder& mesh = label->GetCanvasRenderer().mesh;
    const Vector3 first = mesh.Vertices().at(0).position;
    const auto glyphsShown = [&](int characters, int words) {
        label->SetMaxVisibleCharacters(characters);
        label->SetMaxVisibleWords(words);
        RunFrames();
        return mesh.VertexCount() / 4;
    };
    EXPECT_EQ(glyphsShown(-1, 9), 0);
    EXPECT_EQ(glyphsShown(99, 0), 0);
    // Each glyph has four vertices and spaces have none, so two words make 6. Five characters are
    // "one t", which is 4 glyphs; tags do not count.
    EXPECT_EQ(glyphsShown(99, 2), 6);
    EXPECT_EQ(glyphsShown(5, 9), 4);
    EXPECT_EQ(mesh.Vertices().at(0).position, first);
    EXPECT_EQ(label->Text(), "<b>one</b> two six");
}

TEST_F(TextTest, LabelsShrinkToTheLargestSizeThatFits) {
    const auto rich = OnCanvas<RichLabel>(R"("RichLabel": {"text": "Go", "fit": [10, 72], "margins": [0, 5, 0, 5]})");
    EXPECT_EQ(rich->Generated().Settings().size, 32);
    rich->SetText(std::string(500, 'w'));
    // Not even the smallest size fits this many letters, so the lower bound is used.
    EXPECT_EQ(rich->Generated().Settings().size, 10);

    const auto plain = OnCanvas<Label>(R"("Label": {"text": "<b>Headquarters", "bestFit": true})");
    // Width grows in proportion to the size, so the width at size 1 tells the largest whole size
    // for 200.
    EXPECT_EQ(plain->Generated().Settings().size, std::floor(200 / SizeOf("<b>Headquarters", {.size = 1}).x));
}

}
}
