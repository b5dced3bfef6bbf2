/*
 * Checks how an ElementValue combines a node's value with an authored default, and when it reports
 * a change. AcquireDataChanged hands over the pending change and clears it, so the tests take the
 * initial one first and then look at what a new default does.
 */
#include "framework/ui/populators/ui_populator.h"

#include <gtest/gtest.h>

#include <limits>

#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

// Whether a second default, with no node value to win over it, counts as a change of what is shown.
template <class T>
bool IsAChange(const T& first, const T& next) {
    ElementValue<T> value({}, first);
    // A new value starts out as changed. Taking that here is needed, or the last line would return
    // true whatever next was.
    EXPECT_TRUE(value.AcquireDataChanged());
    value.UpdateDefault(next);
    return value.AcquireDataChanged();
}

TEST(ElementValueTest, ANaNDefaultStaysTheSameExceptInAVector) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(IsAChange(nan, nan));
    EXPECT_FALSE(IsAChange(Colour(nan, 0, 0), Colour(nan, 0, 0)));
    EXPECT_FALSE(IsAChange(Rect{0, nan, 1, 1}, Rect{0, nan, 1, 1}));
    // A vector with a NaN differs even from itself, so setting it again counts as a change, unlike
    // a float, Colour or Rect.
    EXPECT_TRUE(IsAChange(Vector3(nan, 0, 0), Vector3(nan, 0, 0)));
    EXPECT_FALSE(IsAChange(Vector3(1, 0, 0), Vector3(1, 0, 0)));
    EXPECT_TRUE(IsAChange(2.0f, 3.0f));
    // The matching NaN must not hide the height going from 1 to 2.
    EXPECT_TRUE(IsAChange(Rect{0, nan, 1, 1}, Rect{0, nan, 1, 2}));
}

TEST(ElementValueTest, ADefaultSetDirectlyIsNoChangeAndRaisesNothing) {
    Tracked listener;
    UiPopulator::FloatValue value({}, 1);
    std::vector<std::pair<float, float>> heard;
    value.onDefaultChanged.Add(&listener, [&](float old, float next) { heard.emplace_back(old, next); });
    EXPECT_TRUE(value.AcquireDataChanged());
    value.SetDefault(2);
    EXPECT_EQ(value.Value(), 2);
    EXPECT_FALSE(value.AcquireDataChanged());
    value.UpdateDefault(3);
    EXPECT_TRUE(value.AcquireDataChanged());
    // The old value heard is 2, not 1: SetDefault did replace the stored default, just without an
    // event or a change.
    EXPECT_EQ(heard, (std::vector<std::pair<float, float>>{{2, 3}}));
}

// Wraps the key in angle brackets, so a translated text can be told from a bare key.
struct Translator : ILocalisationConverter, Tracked {
    std::string Language() const override { return "en"; }
    std::string LanguageCode() const override { return "en"; }
    std::string ConvertLocalisationText(const std::string& key) const override { return "<" + key + ">"; }
};

using ElementValueDefaultTest = PopulatorTest;

TEST_F(ElementValueDefaultTest, AnAuthoredKeyOrRootBecomesTheDefault) {
    // Declared before text, so it is destroyed after the value that was given its address.
    Translator translator;
    LocalisationValue text;
    text.Initialise(&translator);
    const UiPopulator::LocalisationValue label(&text, "loc_title");
    EXPECT_EQ(label.Default().Key(), "loc_title");
    EXPECT_EQ(label.Value().Value(), "<loc_title>");
    // An authored key with no localisation value behind it is refused with an exception.
    EXPECT_THROW(UiPopulator::LocalisationValue(Ref<LocalisationValue>(), "loc_title"), Base::Error);

    DataValue<RectTransformChild> place;
    const Ref<Engine::RectTransform> root = GameObject::Create("Holder")->AddComponent<Engine::RectTransform>();
    const UiPopulator::RectTransformChildValue parent(&place, root);
    // Nothing was set on place, so the value comes from the authored root.
    EXPECT_EQ(parent.Value(), (RectTransformChild{root, ""}));
}

}
}
