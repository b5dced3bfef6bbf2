#include "framework/ui/binding/nodes/number_nodes.h"

#include "base/number_format.h"
#include "base/reflection.h"
#include "framework/foundation/device/locale.h"
#include "framework/ui/binding/nodes/animate_nodes.h"
#include "framework/ui/binding/reference_map.h"
#include "framework/ui/binding/ui_manager.h"

namespace Zelvoran::Ui {

namespace {

/// Part of the way from one number to another, or beyond either end. An infinite end is reached at once, and the way
/// between the largest numbers of either sign does not overflow.
double Between(double from, double to, double share) {
    if (share == 1 || !std::isfinite(from) || !std::isfinite(to)) return to;
    return from * (1 - share) + to * share;
}

}

REGISTER_TYPE(UiDataStorageNodeNumberText);
REGISTER_TYPE(UiDataStorageNodeNumberCountText);
REGISTER_TYPE(UiDataStorageNodeOrdinalNumber);
REGISTER_TYPE(UiDataStorageNodeProgress);
REGISTER_TYPE(UiDataStorageNodeProgressNumber);
REGISTER_TYPE(UiDataStorageNodeNumberCountProgress);
REGISTER_TYPE(UiDataStorageNodeCount);

void UiDataStorageNodeNumberText::Describe(Reflect<UiDataStorageNodeNumberText>& type) {
    type.Field("countDuration", &UiDataStorageNodeNumberText::countDuration);
    type.Field("valueRoundingOption", &UiDataStorageNodeNumberText::valueRoundingOption);
    type.Field("stringFormat", &UiDataStorageNodeNumberText::stringFormat);
    type.Field("number", &UiDataStorageNodeNumberText::number);
    type.Field("displayShortText", &UiDataStorageNodeNumberText::displayShortText);
    type.Field("emptyWhenZero", &UiDataStorageNodeNumberText::emptyWhenZero);
}

double UiDataStorageNodeNumberText::Round(double value) const {
    switch (valueRoundingOption) {
        case ValueRoundingOption::None: return value;
        case ValueRoundingOption::Floor: return std::floor(value);
        case ValueRoundingOption::Ceiling: return std::ceil(value);
        case ValueRoundingOption::Round: return Base::Round(value);
        case ValueRoundingOption::RoundToNearest10: return Base::Round(value / 10) * 10;
    }
    throw InvalidOperationError("Unsupported rounding option: " + EnumName(valueRoundingOption));
}

void UiDataStorageNodeNumberText::SetTargetNumber(double value) {
    const double rounded = Round(value);
    if (countDuration < epsilon) {
        number = rounded;
        return;
    }
    const bool isCounting = IsRegisteredForUpdate(UpdateType::Update);
    if (SameNumber(rounded, isCounting ? targetNumber : number)) return;

    targetNumber = rounded;
    startingNumber = number;
    countTimer = countDuration;
    if (!isCounting) RegisterForUpdate(UpdateType::Update);
}

UpdateState UiDataStorageNodeNumberText::OnUpdate() {
    countTimer -= GetManager()->DeltaTime();
    const bool isDone = countTimer <= 0;
    const float remaining = isDone ? 0 : Clamp01(countTimer / countDuration);
    number = Round(Between(startingNumber, targetNumber, 1 - remaining));
    return isDone ? UpdateState::Finished : UpdateState::Updating;
}

void UiDataStorageNodeNumberText::OnShutdown() {
    UiDataStorageNodeRawText::OnShutdown();
    if (IsRegisteredForUpdate(UpdateType::Update)) UnregisterForUpdate(UpdateType::Update);
}

std::string UiDataStorageNodeNumberText::AssignedText() {
    if (bypassFormatting) return text.Value();
    if (assignedNumber == number && assignedDisplayShortText == displayShortText) return assignedText;

    assignedText = displayShortText       ? UiManager::ShortValue(number, "0")
                   : stringFormat.empty() ? FormatNumber(number)
                                          : FormatNumber(number, stringFormat, Locale::CultureInfo());
    assignedNumber = number;
    assignedDisplayShortText = displayShortText;
    return assignedText;
}

std::string UiDataStorageNodeNumberText::FormatText(const std::string&) {
    if (emptyWhenZero && std::abs(number) < epsilon) return {};
    return UiDataStorageNodeRawText::FormatText(AssignedText());
}

void UiDataStorageNodeNumberCountText::Describe(Reflect<UiDataStorageNodeNumberCountText>& type) {
    type.Field("animateCountDataStorage", &UiDataStorageNodeNumberCountText::animateCountDataStorage).MadeWhenAbsent();
    type.Field("linearDuration", &UiDataStorageNodeNumberCountText::linearDuration);
    type.Field("perInterval", &UiDataStorageNodeNumberCountText::perInterval);
}

void UiDataStorageNodeNumberCountText::SetCountValues(double start, double target) {
    startValue = start;
    targetValue = target;
    const float intervals = perInterval ? std::abs(static_cast<float>(target - start)) : 1;
    animateCountDataStorage->SetAnimationTimeValues(intervals * linearDuration);
}

double UiDataStorageNodeNumberCountText::RawCurrentValue() const {
    return Between(startValue, targetValue, animateCountDataStorage->NormalizedPlaybackTime());
}

double UiDataStorageNodeNumberCountText::CurrentValue() const {
    const bool roundsOneWay =
        valueRoundingOption == ValueRoundingOption::Floor || valueRoundingOption == ValueRoundingOption::Ceiling;
    return roundsOneWay ? Round(RawCurrentValue()) : RawCurrentValue();
}

std::string UiDataStorageNodeNumberCountText::FormatText(const std::string& originalText) {
    SetNumber(CurrentValue());
    return UiDataStorageNodeNumberText::FormatText(originalText);
}

void UiDataStorageNodeNumberCountText::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNodeNumberText::RemapReferences(referenceMap);
    referenceMap.TryRemap(animateCountDataStorage);
}

std::string UiDataStorageNodeOrdinalNumber::AssignedText() {
    const int whole = Saturate(number);
    const std::string digits = std::to_string(whole);
    if (whole <= 0) return digits;
    const int last = whole % 100 / 10 == 1 ? 0 : whole % 10;
    return digits + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

void UiDataStorageNodeProgress::Describe(Reflect<UiDataStorageNodeProgress>& type) {
    type.Field("defaultValue", &UiDataStorageNodeProgress::defaultValue);
    type.Field("progressValue", &UiDataStorageNodeProgress::progressValue);
}

void UiDataStorageNodeProgressNumber::Describe(Reflect<UiDataStorageNodeProgressNumber>& type) {
    type.Field("numberText", &UiDataStorageNodeProgressNumber::numberText).MadeWhenAbsent();
    type.Field("lowValue", &UiDataStorageNodeProgressNumber::lowValue);
    type.Field("highValue", &UiDataStorageNodeProgressNumber::highValue);
}

float UiDataStorageNodeProgressNumber::Progress() const {
    const float progress = UiDataStorageNodeProgress::Progress();
    numberText->SetNumber(Lerp(lowValue, highValue, progress));
    return progress;
}

void UiDataStorageNodeNumberCountProgress::Describe(Reflect<UiDataStorageNodeNumberCountProgress>& type) {
    type.Field("numberCountText", &UiDataStorageNodeNumberCountProgress::numberCountText);
    type.Field("minimumValue", &UiDataStorageNodeNumberCountProgress::minimumValue);
    type.Field("maximumValue", &UiDataStorageNodeNumberCountProgress::maximumValue);
}

float UiDataStorageNodeNumberCountProgress::Progress() const {
    if (!numberCountText) return UiDataStorageNodeProgress::Progress();
    return InverseLerp(minimumValue, maximumValue, static_cast<float>(numberCountText->RawCurrentValue()));
}

void UiDataStorageNodeNumberCountProgress::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNodeProgress::RemapReferences(referenceMap);
    referenceMap.TryRemap(numberCountText);
}

void UiDataStorageNodeCount::Describe(Reflect<UiDataStorageNodeCount>& type) {
    type.Field("defaultValue", &UiDataStorageNodeCount::defaultValue);
    type.Field("countValue", &UiDataStorageNodeCount::countValue);
}

}
