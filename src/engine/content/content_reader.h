#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/value_type.h"
#include "engine/content/content.h"

namespace Engine {

/// Reads one file into assets or objects. It carries on after a fault, so that `Finish` can name them all.
class ContentReader : public Reader {
public:
    ContentReader(Content& content, const ContentFile& file) : content(content), file(file) {}

    /// Making and filling are apart, so that what is made can be referred to while it is being filled.
    Shared<Asset> MakeAsset(const Json& document);
    /// The expanded objects must outlive `Finish`.
    std::vector<Shared<GameObject>> MakeObjects(const std::vector<Json>& objects);
    /// Reads all fields, resolves references and runs the load hooks. Throws `ContentError` if anything was at fault.
    void Finish();

    const std::vector<Json>& ItemsOf(const Json& json) override;
    void ReadReference(const ReferenceSlot& slot, const Json& json) override;
    void Fault(const std::string& message) override;
    void Lack(const std::string& message) override;
    bool TakesNonFinite() const override { return false; }

private:
    struct Unfilled {
        Ref<Object> object;
        const Json* json;
        std::vector<std::string> steps;
    };
    struct LocalReference {
        ReferenceSlot slot;
        std::string address;
        std::vector<std::string> steps;
    };
    /// A list read from a table, so that a fault in one of its rows names the table's line and column.
    struct TableRead {
        std::vector<std::string> steps;
        const ContentFile* table;
    };
    /// The addresses of sub-assets continue from the innermost named one.
    struct AddressRoot {
        std::string name;
        size_t depth = 0;
    };

    Shared<GameObject> MakeObject(const Json& json, const Ref<GameObject>& parent);
    void MakeComponent(GameObject& object, const std::string& key, const Json& json);
    void Fill(Object& object, const Json& json);
    void FillObject(GameObject& object, const Json& json);
    void ReadInlineAsset(const ReferenceSlot& slot, const Json& json);
    void ReadAssetReference(const ReferenceSlot& slot, const std::string& path);
    void ReadObjectReference(const ReferenceSlot& slot, const std::string& reference);
    GameObject& FindObject(const std::string& path) const;
    void Attempt(const Action<>& action);
    /// "file: line N, column C" for a place in a row of a table, or else empty.
    std::string TablePlace() const;

    Content& content;
    const ContentFile& file;
    Shared<Asset> mainAsset;
    std::vector<Shared<Asset>> subAssets;
    std::vector<Shared<GameObject>> roots;
    std::vector<Unfilled> unfilled;
    std::map<std::pair<int64_t, std::string>, Ref<Component>> componentsByKey;
    std::vector<LocalReference> localReferences;
    std::vector<TableRead> tablesRead;
    Ref<GameObject> referrer;
    AddressRoot addressRoot;
    std::vector<std::string> faults;
};

/// The sub-asset with the shortest address that ends with `address`; empty when none does. Throws when two tie.
Shared<Asset> FindSubAsset(const std::vector<Shared<Asset>>& subAssets, std::string_view address);

}
