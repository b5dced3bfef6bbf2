#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/errors.h"
#include "base/handles.h"
#include "base/ordered_map.h"
#include "framework/core/vantor_behaviour.h"

namespace Engine {
class TextAsset;
}

namespace Zelvoran::Utilities::AssetManagement {

/// A walk through a mapping that cannot go on.
class AssetMappingNotFoundException : public Base::Error {
public:
    using Error::Error;
};

/// The value of each parameter, by name. Both are lower case, as the mapping stores them.
class AssetMappingQuery {
public:
    AssetMappingQuery() = default;
    explicit AssetMappingQuery(std::map<std::string, std::string> values) : parameters(std::move(values)) {}

    /// Throws `ArgumentError` for a key already present.
    void Add(const std::string& key, const std::string& value);
    std::optional<std::string> TryGetValue(const std::string& key) const;

private:
    std::map<std::string, std::string> parameters;
};

/// Chooses an asset name from named parameters by walking a tree: each level a parameter, each branch one of its
/// values, each leaf an asset path. A parameter without the asked value takes its branch "default".
class AssetMapping {
public:
    class Parameter;

    class Entry : public Base::Tracked {
    public:
        virtual ~Entry() = default;

        const std::string& Name() const { return lowerCaseName; }
        void SetName(std::string_view name);
        const Base::Ref<Parameter>& Parent() const { return parent; }

        /// An alias stands for its sibling of the same name when `allowAlias`, and for nothing otherwise.
        virtual Base::Ref<Entry> GetSelf(bool allowAlias = false);
        virtual std::optional<std::string> AssetName() const { return std::nullopt; }
        void Modify(std::string_view name) { SetName(name); }

    private:
        friend class Parameter;

        Base::Ref<Parameter> parent;
        std::string lowerCaseName;
    };

    class Parameter : public Entry {
    public:
        /// Throws `ArgumentError` for a value already present.
        void AddChild(std::string_view value, const Base::Shared<Entry>& child);
        void RemoveChild(std::string_view value);
        /// The key is compared as it is.
        Base::Ref<Entry> GetChild(const std::string& lowerCaseName, bool includeAlias = true) const;
        const Base::OrderedMap<std::string, Base::Shared<Entry>>& Children() const { return children; }

    private:
        Base::OrderedMap<std::string, Base::Shared<Entry>> children;
    };

    class Asset : public Entry {
    public:
        std::optional<std::string> AssetName() const override { return Name(); }
    };

    class Alias : public Entry {
    public:
        Base::Ref<Entry> GetSelf(bool allowAlias = false) override;
    };

    using ReverseResult = std::map<std::string, std::set<std::string>>;
    /// The one value that may be followed at each parameter named.
    using Filter = std::optional<std::map<std::string, std::string>>;

    static constexpr const char* defaultValue = "default";

    /// With an empty parameter "root", which answers no query.
    AssetMapping();
    /// Throws `FormatError` for a text that is not a mapping.
    explicit AssetMapping(std::string_view json);

    std::string Serialise() const;
    void Deserialise(std::string_view json);
    const Base::Shared<Parameter>& Root() const { return rootParameter; }

    /// Throws `AssetMappingNotFoundException` where a parameter has neither the value nor "default".
    std::optional<std::string> Query(const AssetMappingQuery& query) const;
    std::optional<std::string> Query(std::map<std::string, std::string> parameters) const {
        return Query(AssetMappingQuery(std::move(parameters)));
    }
    /// The values of the parameter `desiredValue`, reached by the values of `query`.
    std::set<std::string> FindAllKeys(const AssetMappingQuery& query, const std::string& desiredValue) const;

    /// The values of each parameter that lead to `asset`, or with none to any asset. Only the first matching asset of
    /// each parameter is counted.
    ReverseResult ReverseQuery(const std::string& asset = {}, bool includeAlias = true,
                               const Filter& filter = {}) const;
    std::optional<std::set<std::string>> ReverseQuery(const std::string& parameter, const std::string& asset,
                                                      bool includeAlias = true, const Filter& filter = {}) const;
    /// The same for the assets directly under a parameter named `assetGroup`.
    ReverseResult ReverseQueryGroup(const std::string& assetGroup, bool includeAlias = true,
                                    const Filter& filter = {}) const;
    std::optional<std::set<std::string>> ReverseQueryGroup(const std::string& parameter, const std::string& assetGroup,
                                                           bool includeAlias = false, const Filter& filter = {}) const;

private:
    bool ReverseSearch(const Parameter& parameter, const std::string& search, bool searchGroup, bool includeAlias,
                       const Filter& filter, ReverseResult& result) const;

    Base::Shared<Parameter> rootParameter;
};

/// Holds a mapping file and reads it once, on first use.
class AssetMappingStorage : public VantorBehaviour {
public:
    static void Describe(Reflect<AssetMappingStorage>& type);

    /// Throws `InvalidOperationError` without a file.
    AssetMapping& GetAssetMapping();

    Shared<Engine::TextAsset> asset;

private:
    std::optional<AssetMapping> cachedAssetMapping;
};

}
