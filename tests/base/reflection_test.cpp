/*
 * Checks that types which list their own fields can be read from JSON, written, copied and found
 * by name, and that JSON and CSV parsing accept and refuse the right text. Each struct names its
 * fields in Describe; ReadKennel parses text and fills a Kennel through those descriptions, and
 * faults leave it as exceptions.
 */
#include "base/reflection.h"

#include <gmock/gmock.h>

#include "base/csv.h"

namespace Base {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Powers of two, so members combine: Hound with Spaniel is 4 | 2 = 6.
enum class Breed { Shepherd = 1, Spaniel = 2, Hound = 4 };
DESCRIBE_ENUM(Breed, Shepherd, Spaniel, Hound)

struct Animal {
    virtual ~Animal() = default;
    static void Describe(Reflect<Animal>& type) { type.Field("legs", &Animal::legs); }
    int legs = 2;
};

struct Licensed {
    static void Describe(Reflect<Licensed>& type) { type.Field("licence", &Licensed::licence); }
    std::optional<std::string> licence;
};

// Two bases with data cannot share an address, so reaching a field through at least one of them
// needs a pointer adjustment.
struct Dog : Licensed, Animal {
    static void Describe(Reflect<Dog>& type) { type.Field("breed", &Dog::breed); }
    Breed breed = Breed::Shepherd;
    // Left out of Describe, so a copy keeps the default 0 even when the source holds 3.
    int tricks = 0;
};

struct Kennel {
    static void Describe(Reflect<Kennel>& type) {
        type.Field("animals", &Kennel::animals);
        type.Field("prices", &Kennel::prices);
    }
    std::vector<std::unique_ptr<Animal>> animals;
    // Has to keep insertion order: sorting by key would write Shepherd (1) before Spaniel (2) and
    // break the text comparison.
    OrderedMap<Breed, double> prices;
};

REGISTER_TYPE(Dog);

Kennel ReadKennel(const std::string& text) {
    Kennel kennel;
    Reader().Read(kennel, Json::Parse(text));
    return kennel;
}

TEST(ReflectionTest, ReadsWritesAndCopiesTheDescribedFieldsOfEveryBase) {
    const std::string text = R"({"animals":[{"type":"Base.Dog","licence":"K9","legs":4,"breed":"Hound"},{"legs":2}],)"
                             R"("prices":{"Spaniel":3.0,"Shepherd":"Infinity"}})";
    const Kennel kennel = ReadKennel(text);
    dynamic_cast<Dog&>(*kennel.animals[0]).tricks = 3;

    Kennel copy;
    Copier().CopyFields(TypeOf<Kennel>(), &copy, &kennel);
    EXPECT_EQ(Writer().Write(copy).ToString(), text);
    EXPECT_EQ(dynamic_cast<Dog&>(*copy.animals[0]).tricks, 0);
}

TEST(ReflectionTest, AFaultNamesItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"animals": [{}, {"legs": "four"}]})", "animals/1/legs: expected a whole number"},
        {R"({"animals": [{"legs": 5000000000}]})", "animals/0/legs: The number is out of range"},
        {R"({"animals": [{"type": "Kennel"}]})", "animals/0: 'Kennel' is not a known kind of Animal"},
        {R"({"prices": {"Poodle": 1}})", "prices: 'Poodle' is not a member of Breed"},
        {R"({"cats": []})", "Kennel has no field 'cats'"},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_THAT([&text = text] { ReadKennel(text); }, ThrowsMessage<ReadError>(HasSubstr(fault)));
    }
}

TEST(ReflectionTest, FindsTypesAndEnumerationsByName) {
    EXPECT_EQ(FindType("Dog", &TypeOf<Animal>())->Create<Animal>()->legs, 2);
    EXPECT_EQ(TypesDerivedFrom(&TypeOf<Animal>()), (std::vector{&TypeOf<Animal>(), &TypeOf<Dog>()}));
    EXPECT_EQ(TryParseEnum<Breed>("hound"), std::nullopt);
    EXPECT_EQ(ParseEnum<Breed>("hound, SPANIEL", true), Breed(6));
}

TEST(JsonTest, RefusesMalformedAndBottomlessText) {
    // The 100,000 open brackets must end in a FormatError; unlimited recursion would exhaust the
    // stack instead.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(100'000, '[')}) {
        EXPECT_THROW(Json::Parse(text), FormatError);
    }
    EXPECT_EQ(Json::Parse("[1, 1.0, 1e300, \"\\n\"] // note").ToString(), R"([1,1.0,1e+300,"\n"])");
    // Widened to double, 0.1f is about 0.100000001, so it has to be written with float precision.
    EXPECT_EQ(Json(0.1f).ToString(), "0.1");
}

TEST(CsvTest, ReadsQuotesNestingCommentsAndEmptyCells) {
    // The dot in at.x nests the value, doubled quotes become one, and b's empty last cell leaves
    // out "at" altogether.
    EXPECT_EQ(ParseCsv("id, text, at.x\r\n// note\n\na, \"one, \"\"two\"\"\", \"[1, 2]\"\r\nb,{0} left,").ToString(),
              R"([{"id":"a","text":"one, \"two\"","at":{"x":[1,2]}},{"id":"b","text":"{0} left"}])");
    EXPECT_THAT([] { ParseCsv("id\na\nb,c"); }, ThrowsMessage<FormatError>(HasSubstr("line 3")));
    EXPECT_THROW(ParseCsv("id\n\"open"), FormatError);
}

}
}
