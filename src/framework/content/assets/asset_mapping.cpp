/*
 * Finds asset names by walking a tree of decisions read from JSON. Each parameter node has a name
 * and maps values to child entries, which are further parameters, assets or aliases of a sibling.
 * Query goes down one path, picking a child by the query's value or the default one; the reverse
 * searches go through the branches and collect the values that lead to an asset. Names and values
 * are put in lower case as the tree is built, and the storage class parses its text on first use.
 */
#include "framework/content/assets/asset_mapping.h"

#include "base/json.h"
#include "base/reflection.h"
#include "base/text.h"
#include "engine/content/text_asset.h"

namespace Zelvoran::Utilities::AssetManagement {

using Base::Json;
using Base::MakeShared;
using Base::Ref;
using Base::Shared;

void AssetMappingQuery::Add(const std::string& key, const std::string& value) {
    if (!parameters.emplace(key, value).second) throw Base::ArgumentError("The query already has the key " + key);
}

// No value means the key is absent, which is different from a key with an empty value.
std::optional<std::string> AssetMappingQuery::TryGetValue(const std::string& key) const {
    const auto found = parameters.find(key);
    if (found == parameters.end()) return std::nullopt;
    return found->second;
}

void AssetMapping::Entry::SetName(std::string_view name) { lowerCaseName = Base::ToLowerAscii(name); }

Ref<AssetMapping::Entry> AssetMapping::Entry::GetSelf(bool /*allowAlias*/) { return this; }

void AssetMapping::Parameter::AddChild(std::string_view value, const Shared<Entry>& child) {
    children.Add(Base::ToLowerAscii(value), child);
    // An alias needs this link to find its sibling, so children have to be added through here.
    child->parent = this;
}

void AssetMapping::Parameter::RemoveChild(std::string_view value) { children.Remove(Base::ToLowerAscii(value)); }

// The argument is not converted, while AddChild stored its keys in lower case, so the caller
// passes lower case. Null means either no such value or an alias that did not resolve.
Ref<AssetMapping::Entry> AssetMapping::Parameter::GetChild(const std::string& lowerCaseName, bool includeAlias) const {
    const Shared<Entry>* child = children.Find(lowerCaseName);
    return child ? (*child)->GetSelf(includeAlias) : nullptr;
}

// The alias's name is the sibling's value. With "en" an asset and "gb" an alias named "en", asking
// for "gb" gives the entry of "en". Null comes back if aliases are not allowed, there is no
// parent, or the sibling is missing.
Ref<AssetMapping::Entry> AssetMapping::Alias::GetSelf(bool allowAlias) {
    if (!allowAlias || !Parent()) return nullptr;
    // The sibling as it is: an alias found there stands for nothing further, so no chain of aliases is followed.
    const Shared<Entry>* sibling = Parent()->Children().Find(Name());
    return sibling ? Ref<Entry>(*sibling) : nullptr;
}

namespace {

constexpr const char* typeKey = "$type";

Ref<AssetMapping::Parameter> AsParameter(const Ref<AssetMapping::Entry>& entry) {
    return dynamic_cast<AssetMapping::Parameter*>(entry.Get());
}

// The root is written without a kind because Deserialise always reads it as a parameter; the
// entries below carry theirs, as Read demands.
Json Write(const AssetMapping::Entry& entry, bool tagged) {
    Json object = Json::Object();
    if (tagged) {
        // The last case takes whatever is neither a parameter nor an alias, so a new kind of entry
        // needs its own branch here and in Read.
        const char* kind = dynamic_cast<const AssetMapping::Parameter*>(&entry) ? "Parameter"
                           : dynamic_cast<const AssetMapping::Alias*>(&entry)   ? "Alias"
                                                                                : "Asset";
        object.Set(typeKey, kind);
    }
    object.Set("Name", entry.Name());
    if (const auto* parameter = dynamic_cast<const AssetMapping::Parameter*>(&entry)) {
        Json values = Json::Object();
        for (const auto& [value, child] : parameter->Children()) values.Set(value, Write(*child, true));
        object.Set("Values", std::move(values));
    }
    return object;
}

// Ignores case, so "name" and "Name" both serve. If two members differ only in case, the first one
// met counts.
const Json* Member(const Json& object, std::string_view name) {
    for (const auto& [key, value] : object.Members()) {
        if (Base::ToLowerAscii(key) == Base::ToLowerAscii(name)) return &value;
    }
    return nullptr;
}

// The kind comes from the caller, who has read the tag. Kinds are compared exactly, so "asset" is
// refused although member names ignore case.
Shared<AssetMapping::Entry> Read(const Json& object, std::string_view kind) {
    if (!object.IsObject()) throw Base::FormatError("An entry of an asset mapping must be an object");
    Shared<AssetMapping::Entry> entry;
    Shared<AssetMapping::Parameter> parameter;
    if (kind == "Parameter") {
        entry = parameter = MakeShared<AssetMapping::Parameter>();
    } else if (kind == "Asset") {
        entry = MakeShared<AssetMapping::Asset>();
    } else if (kind == "Alias") {
        entry = MakeShared<AssetMapping::Alias>();
    } else {
        throw Base::FormatError("An asset mapping has no entry of the kind " + std::string(kind));
    }
    const Json* name = Member(object, "Name");
    // A missing name, or one that is not text, becomes empty rather than an error.
    entry->SetName(name && name->IsText() ? name->AsText() : "");
    const Json* values = Member(object, "Values");
    // Values are read for parameters only. A parameter without them is accepted and has no
    // children.
    if (parameter && values && values->IsObject()) {
        for (const auto& [value, child] : values->Members()) {
            const Json* tag = child.IsObject() ? Member(child, typeKey) : nullptr;
            if (!tag || !tag->IsText()) throw Base::FormatError("The entry of the value " + value + " has no kind");
            parameter->AddChild(value, Read(child, tag->AsText()));
        }
    }
    return entry;
}

std::string NotFound(const char* first, const std::string& name, const std::string& path) {
    return first + ("\"" + name + "\" (" + path) +
           "). There must always be an entry in every parameter (if non are applicable, then one called \"default\" "
           "should be added";
}

}

AssetMapping::AssetMapping() : rootParameter(MakeShared<Parameter>()) { rootParameter->SetName("Root"); }

AssetMapping::AssetMapping(std::string_view json) : AssetMapping() { Deserialise(json); }

std::string AssetMapping::Serialise() const {
    return rootParameter ? Write(*rootParameter, false).ToString(true) : Json().ToString(true);
}

// The root is replaced only once parsing and reading have succeeded; if either throws, the mapping
// keeps its old tree.
void AssetMapping::Deserialise(std::string_view json) {
    const Json parsed = Json::Parse(json);
    // A file holding null leaves the mapping without a root, which answers no query.
    rootParameter = parsed.IsNull() ? nullptr : Read(parsed, "Parameter").Cast<Parameter>();
}

// Suppose the root "language" leads by "fr" to the parameter "size", whose only child is
// "default", the asset "logo". The query language=fr, size=big takes "fr", finds no "big", falls
// back to "default" and returns "logo".
std::optional<std::string> AssetMapping::Query(const AssetMappingQuery& query) const {
    if (!rootParameter) return std::nullopt;
    std::string path;
    Ref<Parameter> current = rootParameter;
    while (current) {
        const std::optional<std::string> value = query.TryGetValue(current->Name());
        Ref<Entry> child = value ? current->GetChild(*value) : nullptr;
        // Reached when the query lacks the parameter, the value is unknown, or its alias does not
        // resolve.
        if (!child) child = current->GetChild(defaultValue);
        // Extended before the check, so the message includes the step that failed. It shows the
        // value asked for, not the default taken, and an absent one as empty:
        // "/language=fr/size=".
        path += "/" + current->Name() + "=" + value.value_or("");
        if (!child)
            throw AssetMappingNotFoundException(NotFound("Cannot find value for parameter ", current->Name(), path));
        if (const auto asset = child->AssetName()) return asset;
        current = AsParameter(child);
    }
    // Reached when the last entry has no asset name and is not a parameter either.
    return std::nullopt;
}

// Follows the query down to the first parameter it gives no value for, which must be
// `desiredValue`. In a tree of "language" over "size", language=fr with "size" returns the values
// listed under that "size", with "default" and aliases among them. Giving a value for "size" as
// well walks past it, and the call throws if an asset follows.
std::set<std::string> AssetMapping::FindAllKeys(const AssetMappingQuery& query, const std::string& desiredValue) const {
    std::string path;
    const auto fail = [&] {
        return AssetMappingNotFoundException(NotFound("Cannot find parameters for value ", desiredValue, path));
    };
    if (!rootParameter) throw fail();
    Ref<Parameter> current = rootParameter;
    while (true) {
        const std::optional<std::string> value = query.TryGetValue(current->Name());
        if (!value) {
            if (current->Name() != desiredValue) throw fail();
            std::set<std::string> keys;
            for (const auto& [key, child] : current->Children()) keys.insert(key);
            return keys;
        }
        path += "/" + current->Name() + "=" + *value;
        Ref<Entry> child = current->GetChild(*value);
        if (!child) child = current->GetChild(defaultValue);
        // Null both for a missing child and for one that is not a parameter, so a single check
        // covers the two.
        current = AsParameter(child);
        if (!current) throw fail();
    }
}

// Searches depth first and records values on the way back up, so a value is entered only if
// something below it matched. Results are keyed by parameter name: parameters of the same name in
// different branches share one set, and which values belonged together is not kept.
bool AssetMapping::ReverseSearch(const Parameter& parameter, const std::string& search, bool searchGroup,
                                 bool includeAlias, const Filter& filter, ReverseResult& result) const {
    // A parameter the filter does not mention stays null here and is searched without limit.
    const std::string* allowed = nullptr;
    if (filter) {
        const auto found = filter->find(parameter.Name());
        if (found != filter->end()) allowed = &found->second;
    }
    bool matched = false;
    for (const auto& [value, child] : parameter.Children()) {
        if (allowed && value != *allowed) continue;
        if (const auto asset = child->AssetName()) {
            // An empty search matches any asset. A group search compares the name of the parameter
            // directly above the asset, a plain one the asset's own name.
            if (search.empty() || (searchGroup ? parameter.Name() == search : *asset == search)) {
                result[parameter.Name()].insert(value);
                return true;
            }
            continue;
        }
        // Without `includeAlias`, an alias resolves to null and its value is left out. With it,
        // the sibling's branch is searched again, so both "en" and its alias "gb" are recorded if
        // that sibling is a parameter.
        const Ref<Parameter> below = AsParameter(parameter.GetChild(value, includeAlias));
        if (below && ReverseSearch(*below, search, searchGroup, includeAlias, filter, result)) {
            result[parameter.Name()].insert(value);
            matched = true;
        }
    }
    return matched;
}

AssetMapping::ReverseResult AssetMapping::ReverseQuery(const std::string& asset, bool includeAlias,
                                                       const Filter& filter) const {
    ReverseResult result;
    if (rootParameter) ReverseSearch(*rootParameter, asset, false, includeAlias, filter, result);
    return result;
}

std::optional<std::set<std::string>> AssetMapping::ReverseQuery(const std::string& parameter, const std::string& asset,
                                                                bool includeAlias, const Filter& filter) const {
    ReverseResult result = ReverseQuery(asset, includeAlias, filter);
    const auto found = result.find(parameter);
    // No value, rather than an empty set, when the parameter is on no matching path.
    if (found == result.end()) return std::nullopt;
    return std::move(found->second);
}

AssetMapping::ReverseResult AssetMapping::ReverseQueryGroup(const std::string& assetGroup, bool includeAlias,
                                                            const Filter& filter) const {
    ReverseResult result;
    if (rootParameter) ReverseSearch(*rootParameter, assetGroup, true, includeAlias, filter, result);
    return result;
}

std::optional<std::set<std::string>> AssetMapping::ReverseQueryGroup(const std::string& parameter,
                                                                     const std::string& assetGroup, bool includeAlias,
                                                                     const Filter& filter) const {
    ReverseResult result = ReverseQueryGroup(assetGroup, includeAlias, filter);
    const auto found = result.find(parameter);
    if (found == result.end()) return std::nullopt;
    return std::move(found->second);
}

REGISTER_TYPE(AssetMappingStorage);

void AssetMappingStorage::Describe(Reflect<AssetMappingStorage>& type) {
    type.Field("asset", &AssetMappingStorage::asset);
}

AssetMapping& AssetMappingStorage::GetAssetMapping() {
    // Parsed once, so later changes to the text asset are not picked up, while changes made
    // through the returned reference stay. If parsing throws, the cache remains empty and the next
    // call tries again.
    if (!cachedAssetMapping) {
        if (!asset) throw Base::InvalidOperationError("The text asset of the asset mapping file is missing");
        cachedAssetMapping.emplace(asset->Text());
    }
    return *cachedAssetMapping;
}

}
