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

TEST_F(JsonHelperTest, AssetsAreWrittenInPlaceAndMadeAnew) {
    const auto poster = Engine::CreateAsset<Poster>();
    poster->reward = 500;
    const auto copy = *JsonDotNetHelper::DeserialiseObject<Shared<Poster>>(JsonDotNetHelper::SerialiseObject(poster));
    EXPECT_NE(copy, poster);
    EXPECT_EQ(copy->reward, 500);
}

TEST_F(ReflectionTest, DebugTextListsPublicThenIncludedFields) {
    const std::string fields = "[Officer: name='Ada', rank=Sergeant, goal=Sergeant, shifts=[1, 2], badge=7]";
    EXPECT_EQ(TypeHelper::GetStringForSerialisableData(Officer()), fields);
    EXPECT_EQ(TypeHelper::GetStringForSerialisableData(Sealed()), "[Sealed: shown=1]");
    EXPECT_EQ(TypeHelper::GetDebugString(Officer()), "[Officer]");
    EXPECT_EQ(TypeHelper::GetDebugString<Vehicle>(Van()), "[Van]");
    TypeHelper::SetSerialisableDebugString(true);
    EXPECT_EQ(TypeHelper::GetDebugString(Officer()), fields);
}

TEST_F(ReflectionTest, RegistriesNumberTheirTypes) {
    const auto& vehicles = TypeHelper::AcquireConcreteClassHandler<Vehicle>();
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
    EXPECT_THAT(result.fields, testing::ElementsAre(TypeOf<Officer>().FindField("badge")));
    EXPECT_EQ(&Helper::AttributeHelper::GetReflectionTypeResult(query), &result);
    EXPECT_NE(&Helper::AttributeHelper::GetReflectionTypeResult(Query(query)), &result);
}

}
}
