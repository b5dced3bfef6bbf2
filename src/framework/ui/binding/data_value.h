#pragma once

#include <optional>
#include <string>

#include "framework/content/localisation/localisation_string.h"
#include "framework/ui/binding/value_types.h"

namespace Zelvoran::Cache {
class CacheUrl;
}

namespace Zelvoran::Ui {

class ReferenceMap;
template <class T>
class UiDataStorageNodeValue;

/// What every data value offers, whatever its type.
class IDataValue {
public:
    virtual ~IDataValue() = default;

    /// Links to the copy of the value node, if the map has one.
    virtual void RemapReference(const ReferenceMap& referenceMap) = 0;
    virtual bool AcquireChanged() = 0;
    virtual bool Assigned() const = 0;
};

/// One property of a node: what game code set, else the linked value node, else the authored constant.
/// The kinds are instantiated in data_value.cpp; a new one needs data_value_definitions.h.
template <class T>
class DataValue : public IDataValue, public Tracked {
public:
    static void Describe(Reflect<DataValue>& type);

    DataValue();
    ~DataValue() override;
    DataValue(const DataValue&) = delete;
    DataValue& operator=(const DataValue&) = delete;

    /// With the old and the new run-time value: for every write and `Unset`, and for those that differ. The run-time
    /// value starts as zero, so a first write of zero is no change.
    Event<const T&, const T&> onAssigned;
    Event<const T&, const T&> onChanged;
    /// For the first write after construction or `Unset`.
    Event<const T&> onSet;
    Event<> onUnset;

    /// Throws `InvalidOperationError` unless `Assigned`.
    const T& Value() const;
    T ValueOr(T fallback) const { return Assigned() ? Value() : std::move(fallback); }
    virtual void SetValue(T value);
    /// Assigns zero while the value still reads as set, and then falls back to the link or the constant.
    void Unset();

    bool Assigned() const override;
    /// True at first. The link and the constant never set the flag.
    bool AcquireChanged() override;
    void RemapReference(const ReferenceMap& referenceMap) override;

protected:
    /// The linked value node, which may be empty.
    const Shared<UiDataStorageNodeValue<T>>& Reference() const { return referenceValue; }

    T currentValue{};
    /// Whether `currentValue` stands for nothing at all, which for a text is not the same as being empty.
    bool holdsNothing = true;
    std::optional<T> constantValue;

private:
    void Assign(T value, bool isNothing);

    Shared<UiDataStorageNodeValue<T>> referenceValue;
    bool currentValueSet = false;
    bool changed = true;
};

/// A data value whose type has an empty form.
template <class T>
class EmptiableValue : public DataValue<T> {
public:
    void SetEmpty() { this->SetValue(T()); }
};

class CacheUrlValue : public DataValue<Shared<Cache::CacheUrl>> {
public:
    /// Always a change: addresses are compared by identity.
    void SetEmpty();
};

/// A localised text. A write only gives the held string a new key, so it is no change unless it follows an `Unset`.
class LocalisationValue : public DataValue<LocalisationString> {
public:
    LocalisationValue() { holdsNothing = false; }

    void Initialise(Ref<ILocalisationConverter> localisationConverter);
    /// Drops the cached translations.
    void Refresh();
    void SetValue(LocalisationString value) override;
    void SetValue(std::string key) { SetValue(LocalisationString(std::move(key))); }
    void SetValue(const char* key) { SetValue(std::string(key)); }

    Ref<ILocalisationConverter> Converter;
};

class IShaderName {
public:
    virtual ~IShaderName() = default;
    virtual const std::string& ShaderName() const = 0;
};

/// A data value for one named property of a material.
template <class T>
class ShaderValue : public DataValue<T>, public IShaderName {
public:
    static void Describe(Reflect<ShaderValue>& type) { type.Field("shaderName", &ShaderValue::shaderName); }

    const std::string& ShaderName() const override { return shaderName; }

private:
    std::string shaderName;
};

}
