/*
 * Pins down how a data value reports writes, how nodes read from JSON find their values, and how
 * copies of nodes are kept in their asset. The plain tests write to values and compare the
 * recorded events; the panel tests open nodes from JSON and fetch them by name. A write raises
 * assigned, then changed, then set or unset, leaving out what doesn't apply, and handlers may
 * write or throw in the middle of it. A reference map leads from a template to its copy.
 */
#include "base/format.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/binding/all_nodes.h"
#include "framework/ui/binding/reference_map.h"
#include "platform/product.h"
#include "support/framework/panel_test.h"

namespace Testing {
namespace {

using namespace Zelvoran::Ui;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Writes down what a data value raises.
class Recorder : public Tracked {
public:
    template <class T>
    explicit Recorder(DataValue<T>& value) {
        // Added as soon as the recorder exists, so handlers a test adds later run after it, and
        // "assigned" is noted even when one of those throws.
        value.onAssigned.Add(this, [this](const T&, const T&) { events.push_back("assigned"); });
        value.onChanged.Add(this, [this](const T&, const T&) { events.push_back("changed"); });
        value.onSet.Add(this, [this](const T&) { events.push_back("set"); });
        value.onUnset.Add(this, [this] { events.push_back("unset"); });
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

private:
    std::vector<std::string> events;
};

// The first AcquireChanged uses up the mark left by the new value and the first write, so the
// second answers for the second write alone.
template <class T>
bool IsChange(const T& first, const T& second) {
    DataValue<T> value;
    value.SetValue(first);
    value.AcquireChanged();
    value.SetValue(second);
    return value.AcquireChanged();
}

TEST(DataValueTest, RaisesItsEventsInOrder) {
    DataValue<int> value;
    Recorder recorder(value);
    EXPECT_THROW(value.Value(), InvalidOperationError);
    EXPECT_TRUE(value.AcquireChanged());

    value.SetValue(0);
    // An unset int already holds 0, so this write makes the value set without being a change.
    EXPECT_THAT(recorder.Take(), ElementsAre("assigned", "set"));
    EXPECT_FALSE(value.AcquireChanged());
    value.SetValue(5);
    EXPECT_THAT(recorder.Take(), ElementsAre("assigned", "changed"));
    value.Unset();
    // Unset takes the 5 back to 0, which counts as a write and a change before "unset" is raised.
    // On a value already unset it raises nothing.
    EXPECT_THAT(recorder.Take(), ElementsAre("assigned", "changed", "unset"));
    value.Unset();
    EXPECT_THAT(recorder.Take(), IsEmpty());
    EXPECT_FALSE(value.Assigned());
}

TEST(DataValueTest, ReportsWhatANestedWriteLeft) {
    DataValue<int> value;
    std::vector<std::string> changes;
    value.onAssigned.Add(&value, [&](int, int now) {
        if (now > 10) value.SetValue(10);
    });
    value.onChanged.Add(&value, [&](int old, int now) { changes.push_back(Concat(old, ">", now)); });
    value.SetValue(50);
    // The write of 50 is still raising onAssigned when the handler writes 10. The inner write
    // finishes first and reports 50>10; the outer one then reports its own old value, 0, with the
    // value held by now, so onChanged never gives 50 as the new value.
    EXPECT_THAT(changes, ElementsAre("50>10", "0>10"));
}

TEST(DataValueTest, ComparesEachTypeByItsOwnRule) {
    const float nan = std::nanf("");
    // NaN differs from itself under ==, so a plain comparison would see a change in every repeated
    // write. Floats, colours and pairs treat it as equal here; Vector3 doesn't.
    EXPECT_FALSE(IsChange(nan, nan));
    EXPECT_FALSE(IsChange(0.0f, -0.0f));
    EXPECT_FALSE(IsChange(Colour(nan, 0, 0), Colour(nan, 0, 0)));
    EXPECT_FALSE(IsChange(StringPair<float>{"a", nan}, {"a", nan}));
    EXPECT_TRUE(IsChange(Vector3(nan), Vector3(nan)));
    EXPECT_TRUE(IsChange(MakeShared<RectTransformInset>(), MakeShared<RectTransformInset>()));

    UiDataStorageNode::StringValue text;
    Recorder recorder(text);
    text.SetEmpty();
    text.SetEmpty();
    EXPECT_THAT(recorder.Take(), ElementsAre("assigned", "changed", "set", "assigned"));
}

// Going from one key to another raises only "assigned", so a listener that has to follow the key
// can't rely on onChanged. After an Unset, the next key raises both "changed" and "set".
TEST(DataValueTest, ANewLocalisationKeyIsAChangeOnlyAfterAnUnset) {
    LocalisationValue value;
    Recorder recorder(value);
    value.SetValue("loc_a");
    value.SetValue("loc_b");
    EXPECT_THAT(recorder.Take(), ElementsAre("assigned", "set", "assigned"));
    EXPECT_EQ(value.Value().Key(), "loc_b");
    value.Unset();
    value.SetValue("loc_c");
    EXPECT_THAT(recorder.Take(), ElementsAre("assigned", "changed", "unset", "assigned", "changed", "set"));
}

TEST(DataValueTest, AFailingHandlerLeavesTheValueSetButUnannounced) {
    DataValue<int> value;
    Recorder recorder(value);
    value.AcquireChanged();
    EventToken failing = value.onAssigned.Add(&value, [](int, int) { throw Error("broke"); });
    // The exception leaves SetValue after 5 was stored but before the change mark and the later
    // events. The value is set by then, so writing 6 raises no "set".
    EXPECT_THROW(value.SetValue(5), Error);
    EXPECT_EQ(value.Value(), 5);
    EXPECT_FALSE(value.AcquireChanged());
    value.onAssigned.Remove(failing);
    value.SetValue(6);
    EXPECT_THAT(recorder.Take(), ElementsAre("assigned", "assigned", "changed"));
}

using ValueNodeTest = PanelTest;

TEST_F(ValueNodeTest, CodeComesBeforeTheLinkAndTheLinkBeforeTheConstant) {
    // With "used" false the linked node offers no value, so its 7 is passed over and the constant
    // 3 is read until Override gives the link something to offer.
    OpenNodes(R"({"type": "UiDataStorageNodeCount", "name": "count", "countValue": {"link": "#seven", "constant": 3}},
                 {"type": "UiDataStorageNodeIntegerValue", "name": "seven", "value": 7, "used": false})");
    auto& value = Node<UiDataStorageNodeCount>("count")->countValue;
    const auto linked = Node<UiDataStorageNodeIntegerValue>("seven");
    Recorder recorder(value);

    EXPECT_EQ(value.Value(), 3);
    linked->Override(8);
    EXPECT_EQ(value.Value(), 8);
    // A change on the linked node shows when the value is read but raises no event on it.
    EXPECT_THAT(recorder.Take(), IsEmpty());
    value.SetValue(9);
    EXPECT_EQ(value.Value(), 9);
    value.Unset();
    linked->CancelOverride();
    EXPECT_EQ(value.Value(), 3);
}

TEST_F(ValueNodeTest, ReadsRecordsAndShaderValuesInTheirShortForms) {
    OpenNodes(R"({"type": "UiDataStorageNodeTransformInset", "name": "inset", "inset": {"left": 4}},
                 {"type": "UiDataStorageNodeAnimator", "name": "animator", "stringIntValue": {"key": "n", "value": 2}},
                 {"type": "UiDataStorageNodeMaterial", "name": "material",
                  "floatShaderValue": [{"shaderName": "glow", "constant": 0.5}, {"shaderName": "fade"}]})");
    EXPECT_EQ(Node<UiDataStorageNodeTransformInset>("inset")->inset.Value()->left, 4);
    EXPECT_EQ(Node<UiDataStorageNodeAnimator>("animator")->stringIntValue.Value().Value, 2);

    const auto copy = Engine::Instantiate(*Node<UiDataStorageNodeMaterial>("material"));
    EXPECT_EQ(copy->FindShader(copy->floatShaderValue, "glow")->Value(), 0.5f);
    EXPECT_FALSE(copy->FindShader(copy->floatShaderValue, "fade")->Assigned());
    // Shader names are matched by exact case, and a name that isn't in the list gives an empty
    // result.
    EXPECT_FALSE(copy->FindShader(copy->floatShaderValue, "Glow"));
}

TEST_F(ValueNodeTest, EveryKindCanBeWrittenEmptyAndBeCopied) {
    std::string nodes = R"({"type": "UiDataStorageNodeCell"})";
    for (const TypeInfo* type : TypesDerivedFrom(&TypeOf<UiDataStorageNode>())) {
        // Leaves out types that can't be created, those outside this namespace, and template
        // instances, whose names end in '>'.
        if (type->CanCreate() && type->FullName() == "Zelvoran.Ui." + type->Name() && !type->Name().ends_with('>')) {
            nodes += R"(, {"type": ")" + type->Name() + "\"}";
        }
    }
    UiDataStorageAsset& asset = OpenNodes(nodes)->Data()->UiAsset();
    const auto authored = asset.GetUiDataStorage();
    EXPECT_GT(authored.size(), 100u);
    // Walks the list fetched before the loop, as adding and removing copies alters the asset's
    // own. The comparison afterwards shows that each removal took out exactly its copy.
    for (const auto& node : authored) {
        ReferenceMap map;
        const auto copy = asset.AddNode(map, node->GetType(), *node, "copy");
        copy->RemapReferences(map);
        asset.RemoveNode(node->GetType(), *copy);
    }
    EXPECT_EQ(asset.GetUiDataStorage(), authored);
    panel->Close();
    RunFrames(2);
}

TEST_F(ValueNodeTest, CopiesShareTheirTemplatesIdentityAndFollowItInTheirList) {
    UiDataStorageAsset& asset = OpenNodes(R"({"type": "UiDataStorageNodeIntegerValue", "name": "a"},
                                             {"type": "UiDataStorageNodeIntegerValue", "name": "b"},
                                             {"type": "UiDataStorageNodeBooleanValue", "name": "flag"})")
                                    ->Data()
                                    ->UiAsset();
    const auto a = Node<UiDataStorageNodeIntegerValue>("a");
    const auto b = Node<UiDataStorageNodeIntegerValue>("b");
    const TypeInfo& integers = TypeOf<UiDataStorageNodeIntegerValue>();
    ReferenceMap map;
    const auto first = asset.AddNode(map, integers, *a, "x");
    const auto second = asset.AddNode(map, integers, *a, "");
    // The instance name is shown in brackets; an empty one leaves the template's name bare, so
    // template and copy look alike.
    EXPECT_EQ(first->GetDisplayName(0, {}), "a[x]");
    EXPECT_EQ(second->GetDisplayName(0, {}), "a");
    EXPECT_TRUE(first->Matches(*a) && first->Matches(*second));
    EXPECT_FALSE(a->Matches(*b));
    const auto integerNodes = [&] {
        std::vector<std::string> names;
        for (const auto& node : asset.GetUiDataStorage()) {
            if (node->GetType().Is(integers)) names.push_back(node->GetDisplayName(0, {}));
        }
        return names;
    };
    EXPECT_THAT(integerNodes(), ElementsAre("a", "b", "a[x]", "a"));

    // A second copy of one template is refused, and the map keeps the first.
    map.AddMapping(*a, *first);
    map.AddMapping(*b, *second);
    EXPECT_THROW(map.AddMapping(*a, *second), ArgumentError);
    EXPECT_THAT(map.RemappedNodes(), ElementsAre(first, second));
    EXPECT_EQ(map.Remap(Ref<UiDataStorageNode>(a)), first);
    Ref<UiDataStorageNode> unmapped = Node<UiDataStorageNodeBooleanValue>("flag");
    Ref<UiDataStorageNode> none;
    // Neither a node without a mapping nor a null reference is an error: TryRemap returns false
    // and leaves the reference as it was.
    EXPECT_FALSE(map.TryRemap(unmapped) || map.TryRemap(none));
    EXPECT_EQ(unmapped, Node<UiDataStorageNodeBooleanValue>("flag"));
    EXPECT_FALSE(map.Remap(none));
    ReferenceMap miscast;
    // Maps a boolean node to an integer copy. Remapping a boolean reference then throws, and the
    // reference keeps its old node.
    miscast.AddMapping(*Node<UiDataStorageNodeBooleanValue>("flag"), *first);
    Ref<UiDataStorageNodeBooleanValue> flag = Node<UiDataStorageNodeBooleanValue>("flag");
    EXPECT_THROW(miscast.TryRemap(flag), InvalidCastError);
    EXPECT_EQ(flag, Node<UiDataStorageNodeBooleanValue>("flag"));

    // A type that has no list fails before any hook, so the copy lives on.
    int shutdowns = 0;
    first->shutdownEvent.Add(ui.Get(), [&] { ++shutdowns; });
    EXPECT_THROW(asset.RemoveNode(TypeOf<UiDataStorageNodeFloatValue>(), *first), KeyNotFoundError);
    EXPECT_EQ(shutdowns, 0);
    asset.RemoveNode(integers, *first);
    // The removal and this direct call together raise the event once.
    first->OnShutdown();
    EXPECT_EQ(shutdowns, 1);
    asset.RemoveNode(integers, *second);
    EXPECT_THAT(integerNodes(), ElementsAre("a", "b"));
    asset.RemoveNode(integers, *a);
    asset.RemoveNode(integers, *b);
    EXPECT_THAT(integerNodes(), IsEmpty());
    EXPECT_THROW(asset.RemoveNode(integers, *Node<UiDataStorageNodeBooleanValue>("flag")), KeyNotFoundError);
}

TEST_F(ValueNodeTest, AFailingShutdownHandlerStaysForTheNextShutdown) {
    OpenNodes(R"({"type": "UiDataStorageNodeIntegerValue", "name": "a"})");
    const auto node = Node<UiDataStorageNodeIntegerValue>("a");
    int calls = 0;
    node->shutdownEvent.Add(ui.Get(), [&] {
        if (++calls == 1) throw Error("broke");
    });
    // A handler is dropped only after it ran without throwing: the first call throws and keeps it,
    // the second succeeds, the third finds none, hence 2 calls.
    EXPECT_THROW(node->OnShutdown(), Error);
    node->OnShutdown();
    node->OnShutdown();
    EXPECT_EQ(calls, 2);
    node->StopAnimator();
    EXPECT_EQ(node->AnimatorReferenceCount(), -1);
}

TEST_F(ValueNodeTest, LocalisedColourFollowsTheLanguage) {
    OpenNodes(R"({"type": "UiDataStorageNodeLocalisedColourValue", "name": "tint", "value": "#000000", "entryList": [
                  {"language": "de", "value": "#ff0000"}, {"language": "DE", "value": "#00ff00"},
                  {"language": "fr", "used": false, "reference": {"value": "#0000ff"}},
                  {"language": "it", "used": false}]})");
    const auto tint = Node<UiDataStorageNodeColourValue>("tint");
    // Languages are compared without regard to case and the later match wins, so "de" gets green
    // from the "DE" entry. "en" has no entry and takes the node's own black; "fr" is unused, but
    // its reference supplies blue.
    for (const auto& [language, colour] :
         {std::pair("en", Colour(0, 0, 0)), {"de", Colour(0, 1, 0)}, {"fr", Colour(0, 0, 1)}}) {
        ui->language = language;
        EXPECT_TRUE(tint->Assigned());
        EXPECT_EQ(tint->AssignedValue(), colour) << language;
    }
    ui->language = "it";
    // A matching entry with neither a used value nor a reference hides the node's own colour and
    // leaves nothing assigned.
    EXPECT_FALSE(tint->Assigned());
}

TEST_F(ValueNodeTest, AConstantStringNamesTheApplicationAndRefusesOtherValues) {
    using Constant = UiDataStorageNodeConstantStringValue::ConstantValue;
    EXPECT_EQ(UiDataStorageNodeConstantStringValue::TextOf(Constant::ApplicationName), ::Platform::productName);
    EXPECT_THAT([] { UiDataStorageNodeConstantStringValue::TextOf(Constant(2)); },
                testing::ThrowsMessage<NotImplementedError>("2 is not yet supported"));
}

TEST_F(ValueNodeTest, RectTransformChildFallsBackToItsRoot) {
    const auto root = Build(R"({"name": "Root", "rect": {}, "children": [{"name": "Slot", "active": false}]})")
                          ->GetComponent<Engine::RectTransform>();
    EXPECT_EQ((RectTransformChild{root, "Slot"}.GetRectTransform()->Name()), "Slot");
    // An inactive child is still found; a name no child bears yields the root rather than null.
    EXPECT_EQ((RectTransformChild{root, "Missing"}.GetRectTransform()), root);
}

}
}
