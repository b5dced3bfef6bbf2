/*
 * Builds the objects of one file in two passes. `MakeAsset` or `MakeObjects` creates them and
 * queues them with their JSON in `unfilled`; the caller can then publish the main object before
 * `Finish` reads the fields, so files may refer to each other. `Finish` fills the queue, resolves
 * references within the file, runs the load hooks and enables the assets. The JSON is held by
 * pointer and must outlive `Finish`. `steps` is the place being read; faults collect with it in
 * `faults` and are thrown together.
 */
#include "engine/content/content_reader.h"

#include <algorithm>

#include "base/csv.h"
#include "base/parse.h"
#include "base/reflection.h"
#include "base/text.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

bool IsComponentKey(const std::string& key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

// The part from `#` on tells apart several components of one type: "Lamp" and "Lamp#2" both name
// the type `Lamp`.
const TypeInfo& ComponentType(const std::string& key) {
    const std::string name = key.substr(0, key.find('#'));
    if (const TypeInfo* type = FindType(name, &TypeOf<Component>())) return *type;
    throw FormatError("there is no component '" + name + "'");
}

void Assign(const ReferenceSlot& slot, Object& object, const std::string& written) {
    if (!slot.TryAssign(object)) throw FormatError("'" + written + "' is no " + ShortNameOf(*slot.declaredType));
}

// Matches from the end: "Panel/Title" loses "Title", then the slash, and the parent must match
// "Panel". A rest without a slash is no match, so an object "Title" does not answer to "SubTitle".
bool PathEndsWith(const GameObject& object, std::string_view path) {
    if (!path.ends_with(object.Name())) return false;
    path.remove_suffix(object.Name().size());
    if (path.empty()) return true;
    return path.ends_with('/') && object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

// Searches level by level, so an object nearer the top hides deeper ones that match, and two
// matches on one level are a fault.
GameObject* FindShallowest(std::vector<GameObject*> level, const std::string& path) {
    while (!level.empty()) {
        GameObject* found = nullptr;
        std::vector<GameObject*> below;
        for (GameObject* object : level) {
            if (PathEndsWith(*object, path) && std::exchange(found, object)) {
                throw FormatError("several objects are called '" + path + "'");
            }
            for (const Shared<GameObject>& child : object->Children()) below.push_back(child.Get());
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

}

// An address is the end of a path in whole pieces: "icon" and "b/icon" both fit "file#a/b/icon".
// The asset with the fewest slashes wins. Depths of 2, 2 and 1 set `isTied` and clear it again, as
// the third is shallower.
Shared<Asset> FindSubAsset(const std::vector<Shared<Asset>>& subAssets, std::string_view address) {
    Shared<Asset> best;
    ptrdiff_t bestDepth = 0;
    bool isTied = false;
    for (const Shared<Asset>& asset : subAssets) {
        const std::string_view path = asset->Path();
        if (path.size() <= address.size() || !path.ends_with(address)) continue;
        const char before = path[path.size() - address.size() - 1];
        if (before != '/' && before != '#') continue;
        const ptrdiff_t depth = std::ranges::count(path, '/');
        if (best.HasObject() && depth > bestDepth) continue;
        isTied = best.HasObject() && depth == bestDepth;
        best = asset;
        bestDepth = depth;
    }
    if (isTied) throw FormatError("several assets have the address '" + std::string(address) + "'");
    return best;
}

Shared<Asset> ContentReader::MakeAsset(const Json& document) {
    mainAsset = Shared<Asset>::Adopt(ConcreteType(TypeOf<Asset>(), document).Create<Asset>());
    if (mainAsset->GetType() == TypeOf<Asset>()) throw FormatError("'type' is missing");
    mainAsset->SetName(file.Stem());
    mainAsset->SetPath(file.path);
    unfilled.push_back({mainAsset, &document, {}});
    return mainAsset;
}

std::vector<Shared<GameObject>> ContentReader::MakeObjects(const std::vector<Json>& objects) {
    for (const Json& json : objects) roots.push_back(MakeObject(json, nullptr));
    return roots;
}

// Queues a child's transform, then the object, then its components, and `Finish` fills them in
// that order, so the object's own keys go over the transform's defaults. The entries copy `steps`,
// so that a later fault still names its place.
Shared<GameObject> ContentReader::MakeObject(const Json& json, const Ref<GameObject>& parent) {
    const Json* name = json.Find("name");
    const Shared<GameObject> object = GameObject::CreateDetached(name ? name->AsText() : "Object");
    object->SetParent(parent, false);

    steps.push_back(object->Name());
    if (parent) {
        // Read as if it had been written empty, so that the defaults of its shorthand apply.
        static const Json nothing = Json::Object();
        unfilled.push_back({object->AddComponent(parent->GetTransform().GetType()), &nothing, steps});
    }
    unfilled.push_back({object, &json, steps});
    for (const auto& [key, value] : json.Members()) {
        if (IsComponentKey(key)) Attempt([&] { MakeComponent(*object, key, value); });
    }
    if (const Json* children = json.Find("children")) {
        for (const Json& child : children->Items()) MakeObject(child, object);
    }
    steps.pop_back();
    return object;
}

void ContentReader::MakeComponent(GameObject& object, const std::string& key, const Json& json) {
    const Ref<Component> component = object.AddComponent(ComponentType(key));
    if (!componentsByKey.try_emplace({object.InstanceId(), key}, component).second) {
        throw FormatError("'" + key + "' is written twice");
    }
    unfilled.push_back({component, &json, steps});
    unfilled.back().steps.push_back(key);
}

void ContentReader::Finish() {
    for (const Unfilled& entry : unfilled) {
        // A plain transform that a later component has replaced.
        if (!entry.object) continue;
        steps = entry.steps;
        Attempt([&] { Fill(*entry.object, *entry.json); });
    }
    // Waits until the fields are filled, because `subAssets` grows while they are read. An empty
    // address, written "#", means the main asset.
    for (const LocalReference& reference : localReferences) {
        steps = reference.steps;
        Attempt([&] {
            const Shared<Asset> target =
                reference.address.empty() ? mainAsset : FindSubAsset(subAssets, reference.address);
            if (!target) throw FormatError("there is no '#" + reference.address + "' in this file");
            Assign(reference.slot, *target, "#" + reference.address);
        });
    }

    // Takes the file off the stack however the hooks end, so that `NoteLack` names the right file
    // afterwards.
    struct Hooking {
        ~Hooking() { hooked.pop_back(); }
        std::vector<std::string>& hooked;
    };
    content.hooked.push_back(file.name);
    const Hooking hooking{content.hooked};
    const auto afterLoad = [this](Object& object) {
        // After the first fault no more hooks run, so a hook meets a file whose fields were read
        // without one.
        if (faults.empty()) Attempt([&] { object.OnAfterLoad(); });
    };
    for (const Shared<Asset>& asset : subAssets) {
        steps = {asset->Path().substr(asset->Path().find('#') + 1)};
        afterLoad(*asset);
    }
    for (const Unfilled& entry : unfilled) {
        steps = entry.steps;
        if (const auto object = entry.object.As<GameObject>()) {
            for (const Shared<Component>& component : std::vector(object->Components())) afterLoad(*component);
        }
    }
    if (mainAsset) afterLoad(*mainAsset);
    // Thrown before anything is enabled, so no asset of a faulty file gets that far.
    if (!faults.empty()) throw ContentError(Join(faults, "\n"));

    for (const Shared<Asset>& asset : subAssets) asset->Enable();
    if (mainAsset) mainAsset->Enable();
}

void ContentReader::Fill(Object& object, const Json& json) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) return FillObject(*gameObject, json);

    const TypeInfo& type = object.GetType();
    if (const auto* component = dynamic_cast<Component*>(&object)) {
        // Object paths in the component's fields, and in assets written inside them, are searched
        // from here.
        referrer = component->GetGameObject();
    } else if (json.Find("name") && !type.FindField("name")) {
        Json fields = json;
        object.SetName(fields.Take("name").AsText());
        return ReadRecord(type, dynamic_cast<void*>(&object), fields);
    }
    // The cast gives the start of the most derived object, to which the fields of `type` belong.
    ReadRecord(type, dynamic_cast<void*>(&object), json);
}

// Keys are matched with the object's own fields first, then with those of `Transform`. Fields that
// a derived transform adds are not found here; they go under its component key. An unknown key is
// a fault, and the rest is still read.
void ContentReader::FillObject(GameObject& object, const Json& json) {
    Transform& transform = object.GetTransform();
    for (const auto& [key, value] : json.Members()) {
        if (IsComponentKey(key) || key == "name" || key == "children") continue;
        if (key == "layer") {
            Attempt([&] { object.SetLayer(Layers::FromJson(value)); });
        } else if (const FieldInfo* field = object.GetType().FindField(key)) {
            ReadAt(key, *field->type, field->Locate(&object), value);
        } else if (const FieldInfo* field = TypeOf<Transform>().FindField(key)) {
            ReadAt(key, *field->type, field->Locate(&transform), value);
        } else {
            Fault("an object has no '" + key + "'");
        }
    }
}

const std::vector<Json>& ContentReader::ItemsOf(const Json& json) {
    if (!json.IsText()) return json.Items();
    const ContentFile* table = content.Files().Find(json.AsText(), ".csv");
    if (!table) throw FormatError("expected a list or the path of a table, not '" + json.AsText() + "'");
    const std::vector<Json>& rows = content.Document(*table).Items();
    // What was read at this place before, or beside it, is done with.
    std::erase_if(tablesRead, [&](const TableRead& read) {
        return read.steps.size() >= steps.size() || !std::equal(read.steps.begin(), read.steps.end(), steps.begin());
    });
    tablesRead.push_back({steps, table});
    return rows;
}

// Chooses by how the value is written: anything but text is an inline asset, "@" forces an asset
// path, and "#" means this file. Other text is an asset path in an asset's file or for an asset
// field, and otherwise names an object.
void ContentReader::ReadReference(const ReferenceSlot& slot, const Json& json) {
    try {
        if (!json.IsText()) return ReadInlineAsset(slot, json);
        const std::string& written = json.AsText();
        const TypeInfo* declared = FindType(*slot.declaredType);
        if (written.starts_with('@')) return ReadAssetReference(slot, written.substr(1));
        if (mainAsset || written.starts_with('#') || (declared && declared->Is<Asset>())) {
            return ReadAssetReference(slot, written);
        }
        ReadObjectReference(slot, written);
    } catch (const ContentError& error) {
        // The other file's own lines say it best.
        if (!std::ranges::count(faults, error.what())) faults.push_back(error.what());
    }
}

void ContentReader::ReadInlineAsset(const ReferenceSlot& slot, const Json& json) {
    const TypeInfo* declared = FindType(*slot.declaredType);
    if (!declared) throw FormatError(ShortNameOf(*slot.declaredType) + " is not a registered type");
    const TypeInfo& type = ConcreteType(*declared, json);
    if (!type.Is<Asset>()) throw FormatError("expected the path of a " + type.Name());
    const auto asset = Shared<Asset>::Adopt(type.Create<Asset>());
    slot.TryAssign(*asset);
    // In a scene or template the field has to be the owner: a count of 1 is the local handle
    // alone, and the asset would not outlive the reader. In an asset's file `AddSubAsset` keeps
    // it.
    if (!mainAsset && asset.OwnerCount() == 1) throw FormatError("this field does not own its asset; give a path");

    const AddressRoot outer = addressRoot;
    // A named asset starts a new root for addresses. Named "Icon" it gets "#Icon", whatever its
    // depth, and an unnamed one at the steps "parts", "0" below it gets "#Icon/parts/0".
    if (json.Find("name") && !type.FindField("name")) addressRoot = {json.At("name").AsText(), steps.size()};
    std::vector<std::string> address(steps.begin() + addressRoot.depth, steps.end());
    if (!addressRoot.name.empty()) address.insert(address.begin(), addressRoot.name);
    asset->SetName(address.back());
    asset->SetPath(file.path + "#" + Join(address, "/"));

    // A fault inside is caught here, so the outer root is restored and the asset still joins
    // `subAssets`.
    Attempt([&] { Fill(*asset, json); });
    addressRoot = outer;
    subAssets.push_back(asset);
    if (mainAsset) mainAsset->AddSubAsset(asset);
}

void ContentReader::ReadAssetReference(const ReferenceSlot& slot, const std::string& path) {
    const size_t hash = path.find('#');
    // Only an asset can name itself: a scene may share its path with the asset that it shows.
    if (hash == 0 || (hash != path.npos && mainAsset && EqualsIgnoringCase(path.substr(0, hash), file.path))) {
        localReferences.push_back({slot, path.substr(hash + 1), steps});
        return;
    }
    const Shared<Object> loaded = content.Load(path, *slot.declaredType);
    if (!loaded) throw FormatError("there is no " + ShortNameOf(*slot.declaredType) + " at '" + path + "'");
    Assign(slot, *loaded, path);
}

void ContentReader::ReadObjectReference(const ReferenceSlot& slot, const std::string& reference) {
    const size_t colon = reference.find(':');
    GameObject& object = FindObject(reference.substr(0, colon));
    if (colon != reference.npos) {
        const std::string key = reference.substr(colon + 1);
        // The written key is tried first. A key with `#` stops there, since `ComponentType` would
        // drop the suffix and could give another component.
        const auto keyed = componentsByKey.find({object.InstanceId(), key});
        const Ref<Component> chosen = keyed != componentsByKey.end() ? keyed->second
                                      : key.find('#') == key.npos    ? object.GetComponent(ComponentType(key))
                                                                     : nullptr;
        if (!chosen) throw FormatError("'" + object.Name() + "' has no " + key);
        return Assign(slot, *chosen, reference);
    }
    if (slot.TryAssign(object)) return;
    for (const Shared<Component>& component : object.Components()) {
        if (slot.TryAssign(*component)) return;
    }
    throw FormatError("'" + object.Name() + "' has no " + ShortNameOf(*slot.declaredType));
}

// With a leading dot the path is walked from the referring object: "../Door" is its sibling
// `Door`. Otherwise the search starts in that object's subtree and widens by one parent at a time,
// then takes the roots together, so the nearest match wins.
GameObject& ContentReader::FindObject(const std::string& path) const {
    if (path.starts_with('.')) {
        Ref<GameObject> object = referrer;
        for (const std::string& piece : Split(path, "/")) {
            if (object && piece != ".") object = piece == ".." ? object->Parent() : object->FindChild(piece);
        }
        if (object) return *object;
    } else {
        for (GameObject* scope = referrer.Get(); scope; scope = scope->Parent().Get()) {
            if (GameObject* found = FindShallowest({scope}, path)) return *found;
        }
        std::vector<GameObject*> all;
        for (const Shared<GameObject>& root : roots) all.push_back(root.Get());
        if (GameObject* found = FindShallowest(all, path)) return *found;
    }
    throw FormatError("there is no object '" + path + "'");
}

void ContentReader::Attempt(const Action<>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Fault(error.what());
    }
}

void ContentReader::Lack(const std::string& message) {
    content.NoteLackIn(file.name, (steps.empty() ? "" : Place() + ": ") + message);
}

void ContentReader::Fault(const std::string& message) {
    const std::string table = TablePlace();
    faults.push_back(file.name + ": " + (steps.empty() ? "" : Place() + ": ") + (table.empty() ? "" : table + ": ") +
                     message);
}

// Looks from the latest table back for one whose steps begin the current ones. For a table at
// "prices", the steps "prices", "3", "cost" give row 3 and column "cost"; "prices", "rows", "3",
// "cost" give the same through the second attempt.
std::string ContentReader::TablePlace() const {
    for (auto read = tablesRead.rbegin(); read != tablesRead.rend(); ++read) {
        size_t depth = read->steps.size();
        if (steps.size() < depth + 2 || !std::equal(read->steps.begin(), read->steps.end(), steps.begin())) continue;
        // A reader may take the rows first and read them at a step of their own, as the data sheets do.
        std::optional<int> row = TryParseInt(steps[depth], NumberStyle::Strict);
        if (!row && steps.size() >= depth + 3) row = TryParseInt(steps[++depth], NumberStyle::Strict);
        if (!row || *row < 0) return "";
        const std::vector<std::string> column(steps.begin() + static_cast<ptrdiff_t>(depth) + 1, steps.end());
        // The file is read again, as a quoted cell may span lines and the row alone does not give
        // the line.
        const int line = CsvLineOfRow(read->table->Read(), static_cast<size_t>(*row));
        return read->table->name + ": line " + std::to_string(line) + ", column " + Join(column, ".");
    }
    return "";
}

}
