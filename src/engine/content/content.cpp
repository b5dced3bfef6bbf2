/*
 * Loads files into objects by path and keeps them in `entries`, so that repeated loads of a file
 * give the same object. `Load` passes the files of a path to `LoadFile`, which answers from
 * `entries` or a remembered fault, and otherwise has `ReadFile` build the object. The stack
 * `reading` tells which file asked for which, and `Forget` follows those links to drop the users
 * of an unloaded file too. Parsed documents are shared by nested loads until the outermost one
 * ends.
 */
#include "engine/content/content.h"

#include <algorithm>

#include "base/csv.h"
#include "base/ordered_set.h"
#include "base/text.h"
#include "engine/content/content_reader.h"
#include "engine/content/template_expander.h"

namespace Engine {
namespace {

std::map<std::string, Content::Importer>& Importers() {
    static std::map<std::string, Content::Importer> importers;
    return importers;
}

bool IsLoadable(const ContentFile& file) {
    return file.IsTemplate() || file.extension == ".json" || Importers().contains(file.extension);
}

/// Makes whatever goes wrong with a file into a `ContentError` that names it.
template <class Read>
decltype(auto) Blame(const ContentFile& file, Read read) {
    try {
        return read();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        const std::string message = error.what();
        throw ContentError(message.starts_with(file.name) ? message : file.name + ": " + message);
    }
}

template <class Candidates>
Shared<Object> FirstOfType(const Candidates& candidates, const std::type_info& type) {
    for (const auto& candidate : candidates) {
        if (candidate && candidate->GetType().Is(type)) return candidate;
    }
    return nullptr;
}

bool Holds(const Shared<Object>& main, const Ref<Object>& object) {
    if (main == object) return true;
    const auto asset = main.As<Asset>();
    return asset && std::count(asset->SubAssets().begin(), asset->SubAssets().end(), object);
}

}

// The first importer of an extension stays, and a second one gives false. Lookups use the
// lower-case extension of `ContentFile`, so it has to be written that way, with its dot.
bool Content::AddImporter(std::string extension, Importer importer) {
    return Importers().emplace(std::move(extension), importer).second;
}

// Tries the files of the path in turn until one gives an object of the type. For "ui/icon#frame"
// the `#` is at 7: the files of "ui/icon" are tried, and "frame" is looked up among their
// sub-assets.
Shared<Object> Content::Load(std::string_view path, const std::type_info& type) {
    const size_t hash = path.find('#');
    for (const ContentFile* file : files.Find(path.substr(0, hash))) {
        if (!IsLoadable(*file)) continue;
        const Shared<Object> main = LoadFile(*file);
        const auto asset = main.As<Asset>();
        Shared<Object> found;
        if (hash != path.npos) {
            if (asset) found = FirstOfType(std::array{FindSubAsset(asset->SubAssets(), path.substr(hash + 1))}, type);
        } else if (main->GetType().Is(type)) {
            found = main;
        } else if (!asset) {
            found = FirstOfType(main.Cast<GameObject>()->Components(), type);
        } else if (file->extension != ".json") {
            found = FirstOfType(asset->SubAssets(), type);
        }
        if (found) return found;
    }
    return nullptr;
}

// Files that share a path lead to the same object, which the set keeps once.
std::vector<Shared<Object>> Content::LoadAll(std::string_view folder, const std::type_info& type) {
    OrderedSet<Shared<Object>> all;
    for (const ContentFile* file : files.List(folder)) {
        if (const Shared<Object> loaded = Load(file->path, type)) all.Add(loaded);
    }
    return all.ToList();
}

Shared<AssetLoad> Content::LoadLater(std::string path, const std::type_info& type) {
    const auto load = MakeShared<AssetLoad>();
    CompleteNextFrame(load,
                      Bind(this, [this, load, path = std::move(path), &type] { load->asset = Load(path, type); }));
    return load;
}

void Content::Unload(const Ref<Object>& loaded) {
    if (!loaded) return;
    // Owns the object until the end, since dropping the entry may release its last other owner and
    // `DestroyNow` still needs it.
    const Shared<Object> pinned = loaded;
    const auto entry = std::ranges::find_if(entries, [&](const auto& each) { return Holds(each.second.main, loaded); });
    // The name is copied, as `Forget` erases the entry that holds the key and goes on using the
    // name.
    if (entry != entries.end()) Forget(std::string(entry->first));
    DestroyNow(pinned);
}

Shared<Operation> Content::UnloadUnused() {
    const auto operation = MakeShared<Operation>();
    CompleteNextFrame(operation, Bind(this, [this] {
                          std::vector<Ref<Asset>> unused;
                          // The handle under test is itself one owner, so a count of 2 means
                          // another holder.
                          const auto isHeld = [](const auto& handle) { return handle.OwnerCount() > 1; };
                          for (const auto& [name, entry] : entries) {
                              // Goes through `Ref`, so that the cast does not add an owner to the
                              // count.
                              const auto asset = Ref<Object>(entry.main).As<Asset>();
                              if (!asset || isHeld(entry.main) || std::ranges::any_of(asset->SubAssets(), isHeld))
                                  continue;
                              unused.push_back(asset);
                              unused.insert(unused.end(), asset->SubAssets().begin(), asset->SubAssets().end());
                          }
                          for (const Ref<Asset>& asset : unused) Unload(asset);
                      }));
    return operation;
}

void Content::UnloadAll() {
    // Emptied before the first object is destroyed, so a lookup during destruction finds no dying
    // object.
    for (const auto& [name, entry] : std::exchange(entries, {})) {
        if (const auto asset = entry.main.As<Asset>()) {
            for (const Shared<Asset>& subAsset : asset->SubAssets()) DestroyNow(subAsset);
        }
        DestroyNow(entry.main);
    }
}

// Scopes nest: a template that loads an asset counts 1, 2, 1, 0, and the documents go at 0, also
// when an exception ends the load. Readers point into the documents until they finish, so clearing
// them earlier would leave dangling pointers.
class Content::LoadScope {
public:
    explicit LoadScope(Content& content) : content(content) { ++content.loadsUnderWay; }
    LoadScope(const LoadScope&) = delete;
    ~LoadScope() {
        if (--content.loadsUnderWay == 0) content.documents.clear();
    }

private:
    Content& content;
};

std::optional<std::vector<Shared<GameObject>>> Content::BuildScene(std::string_view name) {
    const ContentFile* file = files.FindScene(name);
    if (!file) return std::nullopt;
    const LoadScope scope(*this);
    return Blame(*file, [&] {
        for (const auto& [key, value] : Document(*file).Members()) {
            if (key != "objects") throw FormatError("a scene has no '" + key + "'");
        }
        const std::vector<Json> objects = TemplateExpander(*this).ExpandAll(Document(*file).At("objects"));
        ContentReader reader(*this, *file);
        const std::vector<Shared<GameObject>> roots = reader.MakeObjects(objects);
        reader.Finish();
        return roots;
    });
}

std::vector<std::string> Content::Check() {
    // A fault also fails every file that refers to the faulty one, with the same line.
    OrderedSet<std::string> faults;
    lacks.emplace();
    for (const ContentFile* file : files.List()) {
        try {
            if (file->IsScene()) {
                const ContentFile* first = files.FindScene(file->Stem());
                if (first != file) faults.Add(file->name + ": the scene has the same name as " + first->name);
                // By path, which `FindScene` tries before stems, so a second scene of the same
                // name is built itself and not the first one.
                BuildScene(file->path);
            } else if (file->extension == ".csv") {
                Document(*file);
            } else if (IsLoadable(*file) && !(file->IsTemplate() && Document(*file).Find("abstract"))) {
                LoadFile(*file);
            }
        } catch (const ContentError& error) {
            for (const std::string& line : Split(error.what(), "\n")) faults.Add(line);
        }
    }
    // Ends the checking state, so that later loads note nothing; the gaps follow the faults.
    const OrderedSet<std::string> gaps = *std::exchange(lacks, std::nullopt);
    for (const std::string& gap : gaps) faults.Add(gap);
    return faults.ToList();
}

void Content::NoteLack(const std::string& message) {
    if (!hooked.empty()) NoteLackIn(hooked.back(), message);
}

void Content::NoteLackIn(const std::string& fileName, const std::string& message) {
    if (lacks) lacks->Add(fileName + ": " + message);
}

const Json& Content::Document(const ContentFile& file) {
    if (const auto found = documents.find(file.name); found != documents.end()) return found->second;
    if (const auto fault = unreadable.find(file.name); fault != unreadable.end()) throw ContentError(fault->second);
    try {
        // The right side is evaluated before `documents` gets its entry, so a failed parse leaves
        // none behind. References into the map stay valid while nested loads add others.
        return documents[file.name] = Blame(
                   file, [&] { return file.extension == ".csv" ? ParseCsv(file.Read()) : Json::Parse(file.Read()); });
    } catch (const ContentError& error) {
        unreadable[file.name] = error.what();
        throw;
    }
}

Shared<Object> Content::LoadFile(const ContentFile& file) {
    if (!reading.empty()) entries[reading.back()].uses.insert(file.name);
    // When two files refer to each other, the first is found here by the second, with its main
    // object set and its fields still being read.
    if (const Shared<Object> loaded = entries[file.name].main) return loaded;
    if (const auto fault = unloadable.find(file.name); fault != unloadable.end()) throw ContentError(fault->second);

    const LoadScope scope(*this);
    reading.push_back(file.name);
    try {
        Blame(file, [&] { ReadFile(file); });
    } catch (const ContentError& error) {
        // Popped first, since `Forget` leaves files on this stack alone.
        reading.pop_back();
        Forget(file.name);
        unloadable[file.name] = error.what();
        throw;
    } catch (...) {
        reading.pop_back();
        Forget(file.name);
        throw;
    }
    reading.pop_back();
    return entries[file.name].main;
}

void Content::ReadFile(const ContentFile& file) {
    ContentReader reader(*this, file);
    if (file.IsTemplate()) {
        const std::vector<Json> objects(1, TemplateExpander(*this).ExpandTemplate(file.path, {}));
        // Set before `Finish`, which reads references that may lead back to this file. `objects`
        // must live as long, because the reader points into it.
        entries[file.name].main = reader.MakeObjects(objects).front();
        reader.Finish();
    } else if (file.extension == ".json") {
        entries[file.name].main = reader.MakeAsset(Document(file));
        reader.Finish();
    } else {
        const Shared<Asset> main = Importers().at(file.extension)(file.name, file.Read());
        entries[file.name].main = main;
        std::vector<Shared<Asset>> assets = main->SubAssets();
        assets.push_back(main);
        for (const Shared<Asset>& asset : assets) {
            // The name comes first, as the sub-asset's path is made from it: "frame" in
            // "ui/icon.png" gets "ui/icon#frame". The main asset was added last and is enabled
            // last.
            if (asset->Name().empty()) asset->SetName(file.Stem());
            asset->SetPath(asset == main ? file.path : file.path + "#" + asset->Name());
            asset->Enable();
        }
    }
}

// Drops the entry and, in turn, those of the files that use it. If two files use each other,
// erasing before looking for users ends the recursion: the way back finds nothing to erase.
void Content::Forget(const std::string& fileName) {
    if (std::ranges::count(reading, fileName) || !entries.erase(fileName)) return;
    std::vector<std::string> users;
    for (const auto& [name, entry] : entries) {
        if (entry.uses.contains(fileName)) users.push_back(name);
    }
    for (const std::string& user : users) Forget(user);
}

}
