#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct ContentFile {
    /// From the content's root, as written: "ui/Panel.template.json".
    std::string name;
    /// Lower case and without the extension: "ui/panel".
    std::string path;
    /// Lower case, from the first dot for scenes and templates: ".template.json".
    std::string extension;
    /// Empty for a file that was added from memory.
    std::filesystem::path location;
    std::string bytes;

    bool IsScene() const { return extension == ".scene.json"; }
    bool IsTemplate() const { return extension == ".template.json"; }
    /// The last piece of the path, as written: "Panel".
    std::string Stem() const;
    /// Throws `IoError`.
    std::string Read() const;
};

/// The index of the content's files. A file hides an earlier one of the same name.
class ContentFiles {
public:
    /// Adds every file below a folder. Throws `IoError` when it is none.
    void Mount(const std::filesystem::path& folder);
    void Add(std::string name, std::string bytes);

    /// The files of one path, JSON first: a picture and its description may share one.
    std::vector<const ContentFile*> Find(std::string_view path) const;
    const ContentFile* Find(std::string_view path, std::string_view extension) const;
    /// By its stem alone, or by its path.
    const ContentFile* FindScene(std::string_view name) const;
    /// Those in a folder and below it (all for none), ordered by name.
    std::vector<const ContentFile*> List(std::string_view folder = "") const;

private:
    ContentFile& Insert(std::string name);

    /// By lower-case name.
    std::map<std::string, ContentFile, std::less<>> files;
};

}
