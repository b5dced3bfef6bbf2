/*
 * Checks how Content turns JSON, CSV and imported files into assets, templates and scenes. The
 * fixture supplies a paint that refers to itself in a circle and a template with parameters, and
 * tests add the files they need before loading them. Load hands out shared assets or throws
 * ContentError, while Check goes over the files and returns one line for each fault.
 */
#include "support/engine/runtime_test.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

// Can hold other paints, one or many, so references, lists and circles between assets can be tried
// with one type.
class Paint : public Asset {
public:
    static void Describe(Reflect<Paint>& type) {
        type.Field("coats", &Paint::coats);
        type.Field("primer", &Paint::primer);
        type.Field("shades", &Paint::shades);
        type.Field("thickness", &Paint::thickness);
        type.Field("tint", &Paint::tint);
    }

    int coats = 1;
    double thickness = 1;
    Vector3 tint;
    Shared<Paint> primer;
    std::vector<Shared<Paint>> shades;
};

class Post : public Component {
public:
    static void Describe(Reflect<Post>& type) {
        // A Post without a paint is a fault, so the template below gives even Cap an empty one.
        type.Field("paint", &Post::paint).Required();
        type.Field("next", &Post::next);
        type.Field("label", &Post::label);
    }

    Shared<Paint> paint;
    Ref<Post> next;
    std::string label;
};

// Files name these types as text, so they have to be registered to be found.
REGISTER_TYPE(Paint);
REGISTER_TYPE(Post);

int brokenImports = 0;

Shared<Asset> ImportBroken(const std::string&, std::string) {
    // Counted before the throw, so that failed imports are counted too.
    ++brokenImports;
    throw FormatError("the file is cut short");
}

REGISTER_IMPORTER(".broken", ImportBroken);

class ContentTest : public Testing::RuntimeTest {
protected:
    ContentTest() {
        // The primer names the second shade within the same file, and that shade's primer leads
        // back to the file itself, which closes the circle. The first shade holds a paint written
        // in place.
        AddFile("Paints/Red.json", R"({"type": "Paint", "primer": "#last", "shades": [
            {"coats": 2, "primer": {"coats": 5}}, {"name": "last", "coats": 3, "primer": "paints/red"}]})");
        // \"$paint\" stands for the whole value, while \"${number}\" is filled into a longer text.
        // The name Cap is looked up among the objects of the instance.
        AddFile("post.template.json", R"({"parameters": {"paint": "paints/red", "number": 1},
            "children": [{"name": "Pole", "Post": {"paint": "$paint", "label": "no. ${number}", "next": "Cap"}},
                         {"name": "Cap", "Post": {"paint": {}}}]})");
    }

    Content& content = Slot<Content>();
};

TEST_F(ContentTest, AnAssetIsTheSameUntilUnloadedAndThenAuthoredAgain) {
    const Shared<Paint> red = content.Load<Paint>("paints/red");
    EXPECT_EQ(red->primer->primer, red);
    // Paths ignore case. After the # comes the way into the file: shade 0, then its primer, which
    // has 5 coats.
    EXPECT_EQ(content.Load<Paint>("PAINTS/RED#0/primer")->coats, 5);
    // An asset of another type and a missing file both give nothing instead of an error.
    EXPECT_FALSE(content.Load<GameObject>("paints/red"));
    EXPECT_FALSE(content.Load<Paint>("paints/blue"));
    EXPECT_THAT(content.LoadAll<Paint>("paints"), ElementsAre(red));
    EXPECT_EQ(content.Load<GameObject>("post")->GetComponentInChildren<Post>()->paint, red);

    red->coats = 9;
    // Unloading empties even the handles still held, here red. The template then gets a paint read
    // anew, with the default of 1 coat instead of the 9 set above.
    content.Unload(red);
    EXPECT_FALSE(red);
    EXPECT_EQ(content.Load<GameObject>("post")->GetComponentInChildren<Post>()->paint->coats, 1);
}

TEST_F(ContentTest, AFilesJsonIsLetGoOnceTheLoadThatReadItEnds) {
    AddFile("yard.scene.json", R"({"objects": [{"template": "post"}, {"template": "post", "with": {"number": 2}}]})");
    EXPECT_EQ(LoadScene("yard")->Roots().size(), 2u);
    EXPECT_EQ(content.Load<Paint>("paints/red")->shades.size(), 2u);
    EXPECT_EQ(content.HeldDocuments(), 0u);

    AddFile("shades.csv", "coats\n4\n");
    AddFile("table.json", R"({"type": "Paint", "shades": "shades"})");
    EXPECT_EQ(content.Load<Paint>("table")->shades.at(0)->coats, 4);
    // The table is drawn in by another file, and its document must be let go as well.
    EXPECT_EQ(content.HeldDocuments(), 0u);
}

TEST_F(ContentTest, OnlyAssetsThatNothingHoldsAreUnloadedAsUnused) {
    AddFile("a.json", R"({"type": "Paint"})");
    AddFile("b.json", R"({"type": "Paint"})");
    const Shared<AssetLoad> held = content.LoadLater("a", typeid(Paint));
    // A Ref watches without holding, so nothing keeps b once this line is done.
    const Ref<Paint> watched = content.Load<Paint>("b");
    EXPECT_FALSE(held->asset);
    // Asked for before the load of a has finished, so an asset held only by its AssetLoad must
    // survive too.
    content.UnloadUnused();
    RunFrames();
    EXPECT_TRUE(held->asset);
    EXPECT_FALSE(watched);
}

TEST_F(ContentTest, TablesAndSetsFillAssets) {
    // The second row has two empty cells, which leave the fields at their defaults, so its coats
    // are 1 and not 0.
    AddFile("shades.csv", "coats,primer\n4,set#blue\n,\n");
    AddFile("set.json", R"({"type": "AssetSet", "of": "Paint", "assets": {"blue": {"coats": 7}}})");
    AddFile("table.json", R"({"type": "Paint", "shades": "shades"})");
    const auto& shades = content.Load<Paint>("table")->shades;
    ASSERT_EQ(shades.size(), 2u);
    EXPECT_EQ(shades[0]->primer->coats, 7);
    EXPECT_EQ(shades[1]->coats, 1);
}

TEST_F(ContentTest, ANumberThatIsNotFiniteIsAFaultAtItsPlaceInATableToo) {
    // Every spelling that the number reader takes, and a number too large for any.
    const std::vector<std::string> spellings = {"inf", "-inf", "INF",    "Infinity", "-Infinity", "NaN",
                                                "nan", "-NAN", "nan(7)", "infinity", "1e400"};
    std::string table = "coats,thickness\n// a comment and a blank line, which take up lines\n\n";
    for (const std::string& spelling : spellings) table += "2," + spelling + "\n";
    // The last row is finite and must not add a fault.
    AddFile("shades.csv", table + "3,1.5\n");
    AddFile("table.json", R"({"type": "Paint", "shades": "shades"})");
    // A JSON number is finite, as its reader refuses 1e400; a text may spell any.
    AddFile("tinted.json", R"({"type": "Paint", "tint": [1, "nan", 0]})");
    AddFile("written.json", R"({"type": "Paint", "thickness": "-Infinity", "shades": [{"thickness": "NaN"}]})");

    std::vector<std::string> expected;
    for (size_t row = 0; row < spellings.size(); ++row) {
        // 1e400 is written as a number but too large to be read as one, so its message differs
        // from that of the spellings of infinity and NaN.
        const char* wanted = spellings[row] == "1e400" ? "a number" : "a finite number";
        expected.push_back(
            fmt::format("table.json: shades/{}/thickness: shades.csv: line {}, column thickness: "
                        "expected {}, not \"{}\"",
                        row, row + 4, wanted, spellings[row]));
    }
    expected.insert(expected.end(), {"tinted.json: tint: expected a finite number, not [1,\"nan\",0]",
                                     "written.json: thickness: expected a finite number, not \"-Infinity\"",
                                     "written.json: shades/0/thickness: expected a finite number, not \"NaN\""});
    // Check goes over each file added, so further lines beside the expected ones are allowed.
    EXPECT_THAT(content.Check(), ::testing::IsSupersetOf(expected));
    EXPECT_THROW(content.Load<Paint>("table"), ContentError);
}

TEST_F(ContentTest, AKeyGivenTwiceIsAFaultThatNamesItsFileAndKey) {
    AddFile("twice.json", R"({"type": "Paint", "coats": 2, "shades": [{"coats": 1, "coats": -5}]})");
    AddFile("columns.csv", "coats,coats\n1,2\n");
    AddFile("table.json", R"({"type": "Paint", "shades": "columns"})");
    EXPECT_THAT(content.Check(), ::testing::IsSupersetOf({"twice.json: the key 'coats' appears twice in one object",
                                                          "columns.csv: line 1: the column 'coats' appears twice"}));
}

TEST_F(ContentTest, InstancesOverrideTheirTemplateAndKeepTheirReferencesInside) {
    // The first entry repeats into 2 roots, 3 apart along z. An entry with copies makes one root
    // for each copy and none for itself, so the total is 3.
    AddFile("yard.scene.json", R"({"objects": [
        {"template": "post", "position": [1, 0, 0], "repeat": {"count": 2, "step": [0, 0, 3]}},
        {"template": "post", "with": {"paint": "paints/red#last"}, "overrides": {"Cap": {"Post": {"label": "top"}}},
         "copies": [{"with": {"number": 7}, "children": [{"name": "Flag"}]}]}]})");
    const auto& roots = LoadScene("yard")->Roots();
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[1]->GetTransform().Position(), Vector3(1, 0, 3));
    // Each instance must point at its own Cap, not at that of the template or of another instance.
    for (const auto& root : roots)
        EXPECT_TRUE(root->GetComponentInChildren<Post>()->next->GetGameObject().IsChildOf(*root));

    const Ref<Post> last = roots[2]->GetComponentInChildren<Post>();
    // The number comes from the copy and the label of Cap from the overrides of its entry, so both
    // levels are applied.
    EXPECT_EQ(last->label + ", " + last->next->label, "no. 7, top");
    EXPECT_EQ(last->paint->coats, 3);
    // A child added by an instance comes after those of the template, Pole at 0 and Cap at 1.
    EXPECT_EQ(roots[2]->FindChild("Flag")->SiblingIndex(), 2);
}

TEST_F(ContentTest, AFaultyFileIsReadOnceHoweverOftenItIsReferredTo) {
    AddFile("cracked.broken", "");
    Json shades = Json::List();
    // With 50 references and two loads the importer would run 100 times if the failure were not
    // remembered.
    for (int shade = 0; shade < 50; ++shade) shades.Add("cracked");
    AddFile("wall.json", Json::Object({{"type", "Paint"}, {"shades", shades}}).ToString());
    // The counter is shared by the whole program, so it is set back before counting.
    brokenImports = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(
            [&] { content.Load<Paint>("wall"); },
            ::testing::ThrowsMessage<ContentError>(::testing::HasSubstr("cracked.broken: the file is cut short")));
    }
    EXPECT_EQ(brokenImports, 1);
}

TEST_F(ContentTest, TheCheckGivesOneLineForEachFault) {
    AddFile("a.json", R"({"type": "Paint", "coats": "many", "gloss": 1, "primer": "#none"})");
    AddFile("b.json", R"({"type": "Varnish"})");
    // The text breaks off in its second line, which the message has to name.
    AddFile("c.json", "{\n\"type\"");
    AddFile("d.template.json", R"({"children": [{"template": "d"}]})");
    // Two refers to the broken b.json but gets no line of its own, as that fault is already listed
    // under its own file.
    AddFile("e.scene.json", R"({"objects": [{"name": "Yard", "Fence": {}, "children": [
        {"name": "One", "Post": {"next": "Gone"}}, {"name": "Two", "Post": {"paint": "b"}}]}]})");
    // The list must match exactly, so the fixture's own files have to be free of faults. Files
    // come in order of name, and one fault does not hide the next in the same file.
    EXPECT_THAT(content.Check(),
                ElementsAre("a.json: coats: expected a whole number, not \"many\"",
                            "a.json: Paint has no field 'gloss'", "a.json: primer: there is no '#none' in this file",
                            "b.json: 'Varnish' is not a known kind of Asset",
                            ::testing::StartsWith("c.json: parse error at line 2"),
                            "d.template.json: the template 'd' contains itself",
                            "e.scene.json: Yard: there is no component 'Fence'",
                            "e.scene.json: Yard/One/Post/next: there is no object 'Gone'",
                            "e.scene.json: Yard/One/Post: Post needs 'paint'"));
    EXPECT_THROW(LoadScene("e"), ContentError);
}

}
}
