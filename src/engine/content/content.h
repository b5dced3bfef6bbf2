#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/ordered_set.h"
#include "engine/content/content_files.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace Engine {

/// Content that cannot be used. The message has one line for each fault: the file, the place in it and what is wrong.
DECLARE_ERROR(ContentError, Error, "The content is at fault");

class AssetLoad : public Operation {
public:
    /// Empty until done, and when there is no such asset or it is at fault.
    Shared<Object> asset;
};

/// The game's assets, templates and scenes: `Slot<Content>()`. docs/content.md explains the files.
class Content : public Tracked {
public:
    /// Turns the bytes of a file into its main asset, not yet enabled. Throws for a damaged file.
    using Importer = Shared<Asset> (*)(const std::string& fileName, std::string bytes);
    /// For `REGISTER_IMPORTER`.
    static bool AddImporter(std::string extension, Importer importer);

    ContentFiles& Files() { return files; }

    /// By path without extension, ignoring case; "path#address" gives a sub-asset. Empty when it is missing or of
    /// another type, and the same object each time until it is unloaded. `T` is an asset class, `GameObject` for a
    /// template, or a component class for that component of a template's root, unwoken. Throws `ContentError` for a
    /// faulty file.
    template <class T>
    Shared<T> Load(std::string_view path) {
        return Load(path, typeid(T)).template Cast<T>();
    }
    Shared<Object> Load(std::string_view path, const std::type_info& type);
    /// Everything of that type in a folder and those below it, by path. An absent folder gives nothing.
    template <class T>
    std::vector<Shared<T>> LoadAll(std::string_view folder) {
        std::vector<Shared<T>> all;
        for (const Shared<Object>& loaded : LoadAll(folder, typeid(T))) all.push_back(loaded.Cast<T>());
        return all;
    }
    std::vector<Shared<Object>> LoadAll(std::string_view folder, const std::type_info& type);
    /// Completes in the next frame.
    Shared<AssetLoad> LoadLater(std::string path, const std::type_info& type);

    /// Destroys the asset or template, so that the next load of its file gives the authored state again. The file's
    /// other assets live on for those who hold them.
    void Unload(const Ref<Object>& loaded);
    /// In the next frame, unloads every asset file of which nothing is held any more.
    Shared<Operation> UnloadUnused();
    void UnloadAll();

    /// The detached, unwoken roots of a scene; nothing when there is no such scene.
    std::optional<std::vector<Shared<GameObject>>> BuildScene(std::string_view name);
    /// Loads every file, and gives one line for each fault, and for each gap that loading passes over.
    std::vector<std::string> Check();
    /// For a reader or a load hook: something that content ought to give and left out, in the file being read. The
    /// game reads on without it, and only `Check` names it.
    void NoteLack(const std::string& message);
    /// True while `Check` runs, for a load hook whose only work is to note lacks.
    bool IsChecking() const { return lacks.has_value(); }

    /// For the readers of content: a file's JSON or table rows, parsed once while a load is under way. The outermost
    /// load lets them go when it ends, as its objects no longer need them.
    const Json& Document(const ContentFile& file);
    size_t HeldDocuments() const { return documents.size(); }

private:
    struct Entry {
        /// Set before the file's fields are read, which is what lets two files name each other.
        Shared<Object> main;
        /// The files that this one refers to. When one of them is unloaded, this one must be read again too.
        std::set<std::string> uses;
    };

    /// Counts the loads under way, and lets the documents go when the outermost ends.
    class LoadScope;

    Shared<Object> LoadFile(const ContentFile& file);
    void ReadFile(const ContentFile& file);
    void Forget(const std::string& fileName);

    ContentFiles files;
    std::map<std::string, Entry> entries;
    std::map<std::string, Json> documents;
    /// What is wrong with each file that cannot be parsed or loaded, so that a fault costs one reading however often
    /// the file is referred to.
    std::map<std::string, std::string> unreadable;
    std::map<std::string, std::string> unloadable;
    /// The files being read, outermost first.
    std::vector<std::string> reading;
    int loadsUnderWay = 0;
    /// Gathered only while checking.
    std::optional<OrderedSet<std::string>> lacks;
    /// The files whose load hooks are running, innermost last.
    std::vector<std::string> hooked;

    friend class ContentReader;
    void NoteLackIn(const std::string& fileName, const std::string& message);
};

/// `REGISTER_IMPORTER(".png", ImportPicture);`
#define REGISTER_IMPORTER(extension, importer)                             \
    [[maybe_unused]] static const bool BASE_JOIN(importer_, __COUNTER__) = \
        ::Engine::Content::AddImporter(extension, importer)

}
