#pragma once

#include <optional>

#include "framework/ui/binding/nodes/text_nodes.h"

namespace Zelvoran::Ui {

/// A label that shows a rounded number, and can count smoothly to a new one.
class UiDataStorageNodeNumberText : public UiDataStorageNodeRawText {
public:
    static void Describe(Reflect<UiDataStorageNodeNumberText>& type);

    enum class ValueRoundingOption { None, Floor, Ceiling, Round, RoundToNearest10 };

    /// The seconds that `SetTargetNumber` takes.
    float countDuration = 0;
    ValueRoundingOption valueRoundingOption = ValueRoundingOption::Floor;
    std::string stringFormat;
    double number = 0;
    /// "12.3K" for 12345.
    bool displayShortText = false;
    bool emptyWhenZero = false;

    /// A running count carries on, and overwrites the number.
    void SetNumber(double value) { number = Round(value); }
    void SetTargetNumber(double value);
    double Round(double value) const;
    static bool SameNumber(double left, double right) { return std::abs(left - right) <= epsilon; }

    bool Assigned() const override { return true; }
    std::string AssignedText() override;
    std::string FormatText(const std::string& originalText) override;
    void OnShutdown() override;
    UpdateState OnUpdate() override;

private:
    std::string assignedText;
    std::optional<double> assignedNumber;
    bool assignedDisplayShortText = false;
    float countTimer = 0;
    double targetNumber = 0;
    double startingNumber = 0;
};
DESCRIBE_ENUM(UiDataStorageNodeNumberText::ValueRoundingOption, None, Floor, Ceiling, Round, RoundToNearest10)

/// A number that follows an animate node from a start to a target. Playing that node is the caller's business.
class UiDataStorageNodeNumberCountText : public UiDataStorageNodeNumberText {
public:
    static void Describe(Reflect<UiDataStorageNodeNumberCountText>& type);

    Shared<UiDataStorageNodeAnimate> animateCountDataStorage;
    /// The seconds of the whole count, or with `perInterval` of each unit.
    float linearDuration = 1;
    bool perInterval = false;

    void SetCountValues(double start, double target);
    double StartValue() const { return startValue; }
    double TargetValue() const { return targetValue; }
    double RawCurrentValue() const;
    double CurrentValue() const;
    static double Lerp(double start, double target, double alpha) { return (target - start) * alpha + start; }

    std::string FormatText(const std::string& originalText) override;
    void RemapReferences(const ReferenceMap& referenceMap) override;

private:
    double startValue = 0;
    double targetValue = 0;
};

/// "1st", "22nd", "113th".
class UiDataStorageNodeOrdinalNumber : public UiDataStorageNodeNumberText {
public:
    std::string AssignedText() override;
};

/// A fraction, for a bar.
class UiDataStorageNodeProgress : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeProgress>& type);

    float defaultValue = 0;
    FloatValue progressValue;

    virtual float Progress() const { return progressValue.ValueOr(defaultValue); }
    virtual void SetProgress(float value) { progressValue.SetValue(value); }
};

/// A bar that, whenever it is read, puts its place within a range into a number text.
class UiDataStorageNodeProgressNumber : public UiDataStorageNodeProgress {
public:
    static void Describe(Reflect<UiDataStorageNodeProgressNumber>& type);

    Shared<UiDataStorageNodeNumberText> numberText;
    float lowValue = 0;
    float highValue = 0;

    void SetRange(float low, float high) { lowValue = low, highValue = high; }
    float Progress() const override;
};

/// A bar that follows a counting text through a range.
class UiDataStorageNodeNumberCountProgress : public UiDataStorageNodeProgress {
public:
    static void Describe(Reflect<UiDataStorageNodeNumberCountProgress>& type);

    Shared<UiDataStorageNodeNumberCountText> numberCountText;
    float minimumValue = 0;
    float maximumValue = 0;

    float Progress() const override;
    void RemapReferences(const ReferenceMap& referenceMap) override;
};

/// A plain integer.
class UiDataStorageNodeCount : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeCount>& type);

    int defaultValue = 0;
    IntegerValue countValue;

    virtual int Count() const { return countValue.ValueOr(defaultValue); }
    virtual void SetCount(int value) { countValue.SetValue(value); }
};

}
