#include "framework/content/data/table_tool_assets.h"
#include "framework/content/json/json_dot_net_helper.h"
#include "framework/foundation/reflection/reflection_queries.h"
#include "framework/foundation/reflection/type_helper.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Zelvoran;
using Helper::TypeHelper;

enum class Rank { Cadet, Sergeant };
DESCRIBE_ENUM(Rank, Cadet, Sergeant)

struct Officer {
    static void Describe(Reflect<Officer>& type) {
        type.Field("badge", &Officer::badge).With(NonPublic()).With(SerialiseName{"number"});
        type.Field("name", &Officer::name);
        type.Field("rank", &Officer::rank);
        type.Field("goal", &Officer::goal).With(SerialiseEnumerationAsString{"", true});
        type.Field("mood", &Officer::mood).With(SerialiseIgnore());
        type.Field("secret", &Officer::secret).With(NonPublic());
        type.Field("shifts", &Officer::shifts);
    }

    int badge = 7;
    std::string name = "Ada";
    Rank rank = Rank::Sergeant;
    Rank goal = Rank::Sergeant;
    int mood = 1;
    int secret = 2;
    std::vector<int> shifts{1, 2};
};

struct Sealed {
    static void Describe(Reflect<Sealed>& type) {
        type.With(SerialiseOptIn());
        type.Field("shown", &Sealed::shown).With(SerialiseInclude());
        type.Field("hidden", &Sealed::hidden);
    }

    int shown = 1;
    int hidden = 2;
};

/// Names a number as if it were an enumeration.
struct Miscast {
    static void Describe(Reflect<Miscast>& type) {
        type.Field("count", &Miscast::count).With(SerialiseEnumerationAsString{"tally"});
    }
    int count = 0;
};

struct Vehicle {
    static void Describe(Reflect<Vehicle>& type);
    virtual ~Vehicle() = default;
};
struct Van : Vehicle {
    static void Describe(Reflect<Van>& type) { type.Field("seats", &Van::seats); }
    int seats = 0;
};
struct Tank : Vehicle {};
void Vehicle::Describe(Reflect<Vehicle>& type) { type.With(SerialiseKnownTypes::Of<Van>()); }
REGISTER_TYPE(Van);
REGISTER_TYPE(Tank);

struct Poster : Engine::Asset {
    static void Describe(Reflect<Poster>& type) { type.Field("reward", &Poster::reward); }
    int reward = 0;
};
REGISTER_TYPE(Poster);

/// Made by name with or without arguments, and told what to do by name.
class Desk : public Tracked {
public:
    static void Describe(Reflect<Desk>& type) {
        type.Constructor<std::string, int>();
        type.Constructor<int>();
        type.Method("Assign", &Desk::Assign);
        type.Method("Clear", &Desk::Clear);
    }

    Desk() = default;
    Desk(std::string officer, int shift) : officer(std::move(officer)), shift(shift) {}
    explicit Desk(int shift) : shift(shift) {
        if (shift < 0) throw ArgumentOutOfRangeError("shift");
    }

    void Assign(const std::string& name, int hours) {
        officer = name;
        shift = hours;
    }
    void Clear() { officer.clear(); }

    std::string officer = "nobody";
    int shift = 0;
};
REGISTER_TYPE(Desk);

/// Selects the fields named in `wanted` at the time the result is walked.
class NamedFieldsQuery : public Reflection::BaseReflectionTypeQuery {
public:
    using BaseReflectionTypeQuery::BaseReflectionTypeQuery;

    Shared<Reflection::IReflectionTypeResult> Result() const override {
        return MakeShared<Reflection::ReflectionTypeResult>(objectType, [this] {
            FieldList found;
            for (const std::string& name : wanted) found.push_back(objectType.FindField(name));
            return found;
        });
    }

    std::vector<std::string> wanted;
};

using JsonHelperTest = RuntimeTest;
using ReflectionTest = RuntimeTest;
using Fleet = std::vector<Shared<Vehicle>>;

TEST_F(JsonHelperTest, MarksChooseTheMembersAndTheirNames) {
    EXPECT_EQ(JsonDotNetHelper::SerialiseObject(Officer()),
              R"({"number":7,"name":"Ada","rank":1,"goal":"sergeant","shifts":[1,2]})");
    EXPECT_THAT(JsonDotNetHelper::SerialiseObject(Officer(), true), testing::HasSubstr(R"("secret":2)"));
    EXPECT_EQ(JsonDotNetHelper::SerialiseObject(Sealed()), R"({"shown":1})");
    EXPECT_THAT(JsonDotNetHelper::SerialiseObject<ScriptableObjectContractResolver>(Officer()),
                testing::Not(testing::HasSubstr("Ada")));
    EXPECT_THAT([] { JsonDotNetHelper::SerialiseObject(Miscast()); },
                testing::ThrowsMessage<InvalidOperationError>("Cannot convert: count: with StringEnumConverter"));
}

TEST_F(JsonHelperTest, ReadsLeniently) {
    const auto officer = JsonDotNetHelper::DeserialiseObject<Officer>(
        R"({"NUMBER": "12", "name": null, "goal": "CADET", "secret": 9, "mood": 9, "shifts": null, "new": [1]})");
    ASSERT_TRUE(officer);
    EXPECT_EQ(JsonDotNetHelper::SerialiseObject(*officer, true),
              R"({"number":12,"name":"","rank":1,"goal":"cadet","secret":2,"shifts":[]})");
    EXPECT_EQ(officer->mood, 1);
    EXPECT_FALSE(JsonDotNetHelper::DeserialiseObject<Officer>(""));
    EXPECT_FALSE(JsonDotNetHelper::DeserialiseObject<Officer>("null"));
}

TEST_F(JsonHelperTest, UnreadableTextGivesNothingOrThrowsOnRequest) {
    for (const std::string& text : {std::string("{\"name\": \"A"), std::string("[1]"), std::string(100'000, '['),
                                    std::string(R"({"goal": "Chief"})"), std::string(R"({"number": 1e30})")}) {
        EXPECT_FALSE(JsonDotNetHelper::DeserialiseObject<Officer>(text));
        EXPECT_EQ(TakeCaughtErrors().size(), 1u);
        EXPECT_THROW(JsonDotNetHelper::DeserialiseObject<Officer>(text, false, JsonTypeHandling::Auto, true), Error);
    }
}

TEST_F(JsonHelperTest, TheHelperAsAnObjectNeverThrowsOnReading) {
    const JsonDotNetHelper::JsonDotNetHelperObject object;
    const IJsonHelperObject& helper = object;
    EXPECT_EQ(helper.SerialiseObject(Officer(), true, JsonTypeHandling::Auto, true),
              JsonDotNetHelper::SerialiseObject(Officer(), true, JsonTypeHandling::Auto, true));
    EXPECT_EQ(helper.DeserialiseObject<Officer>(R"({"number": 12})")->badge, 12);
    EXPECT_FALSE(helper.DeserialiseObject<Officer>("[1]"));
    EXPECT_EQ(TakeCaughtErrors().size(), 1u);
}

TEST_F(JsonHelperTest, TagsChooseOnlyAmongTheKnownTypes) {
    const auto van = MakeShared<Van>();
    van->seats = 6;
    const std::string text = JsonDotNetHelper::SerialiseObject(Fleet{MakeShared<Vehicle>(), van});
    EXPECT_THAT(text, testing::StartsWith(R"([{},{"$type":)"));
    EXPECT_EQ(JsonDotNetHelper::DeserialiseObject<Fleet>(text)->at(1).Cast<Van>()->seats, 6);
    EXPECT_FALSE(JsonDotNetHelper::DeserialiseObject<Fleet>(text, false, JsonTypeHandling::Off)->at(1).As<Van>());
    EXPECT_EQ(JsonDotNetHelper::SerialiseObject(Fleet{van}, false, JsonTypeHandling::Off), R"([{"seats":6}])");

    EXPECT_FALSE(
        JsonDotNetHelper::DeserialiseObject<Fleet>(JsonDotNetHelper::SerialiseObject(Fleet{MakeShared<Tank>()})));
    EXPECT_THAT(TakeCaughtErrors(), testing::ElementsAre(testing::HasSubstr("not a known type")));
}

struct Noticeboard {
    static void Describe(Reflect<Noticeboard>& type) {
        type.Field("poster", &Noticeboard::poster);
        type.Field("anything", &Noticeboard::anything);
    }
    Shared<Poster> poster;
    Shared<Engine::Asset> anything;
};

TEST_F(JsonHelperTest, AutoNamesTheClassOnlyWhereItIsNotTheDeclaredOne) {
    const auto poster = Engine::CreateAsset<Poster>();
    const std::string text = JsonDotNetHelper::SerialiseObject(Noticeboard{poster, poster});
    EXPECT_THAT(text, testing::StartsWith(R"({"poster":{"reward":0},"anything":{"$type":)"));
    EXPECT_EQ(JsonDotNetHelper::SerialiseObject(Officer()).find("$"), std::string::npos);
}

struct Roster {
    static void Describe(Reflect<Roster>& type) { type.Field("shifts", &Roster::shifts); }
    OrderedMap<std::string, int> shifts;
};

TEST_F(JsonHelperTest, OnNamesTheClassOfADictionaryWhichReadsBackWithoutIt) {
    Roster roster;
    roster.shifts.Add("ada", 2);
    EXPECT_EQ(JsonDotNetHelper::SerialiseObject(roster), R"({"shifts":{"ada":2}})");
    const std::string text = JsonDotNetHelper::SerialiseObject(roster, false, JsonTypeHandling::On);
    EXPECT_THAT(text, testing::StartsWith(R"({"$type":"Testing.Roster","shifts":{"$type":"Base.OrderedMap<)"));
    EXPECT_THAT(text, testing::EndsWith(R"(","ada":2}})"));
    const auto read = JsonDotNetHelper::DeserialiseObject<Roster>(text, false, JsonTypeHandling::On);
    EXPECT_EQ(read->shifts.size(), 1u);
    EXPECT_EQ(read->shifts.At("ada"), 2);
}

TEST_F(JsonHelperTest, OnNamesTheClassOfEveryRecordAndList) {
    const auto van = MakeShared<Van>();
    van->seats = 3;
    const std::string text = JsonDotNetHelper::SerialiseObject(Fleet{van}, false, JsonTypeHandling::On);
    EXPECT_THAT(text, testing::MatchesRegex(R"(\{"\$type":"std\.vector<[^"]*Vehicle[^"]*>","\$values":\[)"
                                            R"(\{"\$type":"Testing\.Van","seats":3\}\]\})"));
    EXPECT_EQ(JsonDotNetHelper::DeserialiseObject<Fleet>(text, false, JsonTypeHandling::On)->at(0).Cast<Van>()->seats,
              3);

    const std::string officer = JsonDotNetHelper::SerialiseObject(Officer(), false, JsonTypeHandling::On);
    EXPECT_THAT(officer, testing::StartsWith(R"({"$type":"Testing.Officer","number":7)"));
    EXPECT_THAT(officer, testing::HasSubstr(R"("shifts":{"$type":"std.vector<int)"));
    const auto read = JsonDotNetHelper::DeserialiseObject<Officer>(
        R"({"shifts": {"$values": [4], "$type": "std.vector<int>"}})", false, JsonTypeHandling::On);
    EXPECT_THAT(read->shifts, testing::ElementsAre(4));
}

TEST_F(JsonHelperTest, AssetsAreWrittenInPlaceAndMadeAnew) {
    const auto poster = Engine::CreateAsset<Poster>();
    poster->reward = 500;
    const auto copy = *JsonDotNetHelper::DeserialiseObject<Shared<Poster>>(JsonDotNetHelper::SerialiseObject(poster));
    EXPECT_NE(copy, poster);
    EXPECT_EQ(copy->reward, 500);
}

TEST_F(JsonHelperTest, AnExportAssetHandsItsIndentToTheActionItWasGiven) {
    const auto read = [](const std::string& json) {
        return *JsonDotNetHelper::DeserialiseObject<Shared<DataStorageExportAsset>>(json);
    };
    const auto unset = read(R"({"indented": true})");
    EXPECT_FALSE(unset->ExportPath());
    EXPECT_THROW(unset->Export(), InvalidOperationError);

    const auto exporter = read(R"({"tempExportPath": "out/tables.json", "indented": true})");
    EXPECT_EQ(exporter->ExportPath()->GetFilename(), "tables.json");
    std::vector<bool> exports;
    exporter->SetExportAction([&](bool indented) { exports.push_back(indented); });
    exporter->Export();
    EXPECT_THAT(exports, testing::ElementsAre(true));
}

TEST_F(ReflectionTest, DebugTextListsPublicThenIncludedFields) {
    const std::string fields = "[Officer: name='Ada', rank=Sergeant, goal=Sergeant, shifts=[1, 2], badge=7]";
    EXPECT_EQ(TypeHelper::GetStringForSerialisableData(Officer()), fields);
    EXPECT_EQ(TypeHelper::GetStringForSerialisableData(Sealed()), "[Sealed: shown=1]");
    EXPECT_EQ(TypeHelper::GetDebugString(Officer()), "[Officer]");
    EXPECT_EQ(TypeHelper::GetDebugString<Vehicle>(Van()), "[Van]");
    TypeHelper::SetSerialisableDebugString(true);
    EXPECT_EQ(TypeHelper::GetDebugString(Officer()), fields);
    platform.application.debuggerAttached = true;
    EXPECT_EQ(TypeHelper::GetDebugString(Officer()), "[Officer]");
}

TEST_F(ReflectionTest, RegistriesNumberTheirTypes) {
    const auto& vehicles = TypeHelper::AcquireConcreteClassHandler<Vehicle>();
    EXPECT_EQ(vehicles.Type(), typeid(Vehicle));
    EXPECT_EQ(TypeHelper::AcquireCustomAttributeClassHandler<SerialiseKnownTypes>().Type(),
              typeid(SerialiseKnownTypes));
    EXPECT_THAT(vehicles.AllTypesSortedByName(),
                testing::ElementsAre(&TypeOf<Tank>(), &TypeOf<Van>(), &TypeOf<Vehicle>()));
    EXPECT_TRUE(TypeHelper::InvokeConstructor<Vehicle>(vehicles.GetType(vehicles.GetId(TypeOf<Van>()))).As<Van>());
    EXPECT_THROW(vehicles.GetType(3), KeyNotFoundError);
    EXPECT_THROW(vehicles.GetId(TypeOf<Officer>()), KeyNotFoundError);
    EXPECT_THAT(TypeHelper::AcquireCustomAttributeClassHandler<SerialiseKnownTypes>().AllTypes(),
                testing::Contains(&TypeOf<Tank>()));
}

TEST_F(ReflectionTest, QueryResultsAreKeptByIdentity) {
    using Query = Reflection::AttributeBindingTypeQuery;
    const Query query = Query::Create<SerialiseInclude>(TypeOf<Officer>(), BindingFlags::NonPublic);
    const auto& result = Helper::AttributeHelper::GetReflectionTypeResult(query);
    EXPECT_THAT(result.Fields(), testing::ElementsAre(TypeOf<Officer>().FindField("badge")));
    EXPECT_EQ(&result.ObjectType(), &TypeOf<Officer>());
    EXPECT_EQ(&Helper::AttributeHelper::GetReflectionTypeResult(query), &result);
    EXPECT_NE(&Helper::AttributeHelper::GetReflectionTypeResult(Query(query)), &result);
    const Query byType = Query::Create(TypeOf<Officer>(), typeid(SerialiseName), BindingFlags::All);
    EXPECT_EQ(Helper::AttributeHelper::GetReflectionTypeResult(byType).Fields(),
              FieldList{TypeOf<Officer>().FindField("badge")});
}

TEST_F(ReflectionTest, AKeptQueryResultSelectsAgainEachTimeItIsWalked) {
    NamedFieldsQuery query(TypeOf<Officer>());
    query.wanted = {"name"};
    const auto& result = Helper::AttributeHelper::GetReflectionTypeResult(query);
    query.wanted = {"rank", "badge"};
    std::vector<std::string> walked;
    Helper::AttributeHelper::GetReflectionTypeResult(query).ForeachField(
        [&](const FieldInfo& field) { walked.push_back(field.name); });
    EXPECT_THAT(walked, testing::ElementsAre("rank", "badge"));
    EXPECT_EQ(result.Fields().size(), 2u);
}

TEST_F(ReflectionTest, ConstructsByTheArgumentsAndCallsWithAnArgumentList) {
    struct Case {
        std::vector<Json> arguments;
        std::string officer;
        int shift;
    };
    for (const auto& [arguments, officer, shift] :
         std::vector<Case>{{{}, "nobody", 0}, {{"Ada", 3}, "Ada", 3}, {{5}, "nobody", 5}, {{"7"}, "nobody", 7}}) {
        const Shared<Desk> desk = TypeHelper::InvokeConstructor<Desk>("Testing.Desk", arguments);
        EXPECT_EQ(desk->officer, officer) << arguments.size();
        EXPECT_EQ(desk->shift, shift) << arguments.size();
    }
    EXPECT_THROW(TypeHelper::InvokeConstructor<Desk>(TypeOf<Desk>(), {-1}), ArgumentOutOfRangeError);
    for (const std::vector<Json>& unfit : {std::vector<Json>{"Ada", "late"}, {1, 2, 3}, {Json::List()}}) {
        EXPECT_THAT([&] { TypeHelper::InvokeConstructor<Desk>(TypeOf<Desk>(), unfit); },
                    testing::ThrowsMessage<ArgumentError>(testing::HasSubstr("has no constructor that takes these")));
    }

    Desk desk;
    TypeHelper::InvokeMethod(desk, "Assign", {"Bo", 8});
    EXPECT_EQ(desk.officer, "Bo");
    EXPECT_EQ(desk.shift, 8);
    TypeHelper::InvokeMethod(desk, "Clear");
    EXPECT_EQ(desk.officer, "");
    EXPECT_THAT([&] { TypeHelper::InvokeMethod(desk, "Assign", {"Bo"}); },
                testing::ThrowsMessage<ArgumentError>(testing::StrEq("Assign takes 2 arguments, not 1")));
    EXPECT_THROW(TypeHelper::InvokeMethod(desk, "Clear", {1}), ArgumentError);
}

}
}
