/*
 * Indexes files under their lower-case names and answers lookups by path, extension, folder or
 * scene name. `Mount` and `Add` both go through `Insert`, which splits a name into the parts that
 * the lookups compare. The map is sorted, so names that share a prefix lie side by side, and a
 * path or folder is answered from one run of them.
 */
#include "engine/content/content_files.h"

#include <algorithm>
#include <fstream>

#include "base/errors.h"
#include "base/text.h"

namespace Engine {

using namespace Base;

// For "ui/Panel.template.json" the path has 8 characters and `start` is 3, so 5 characters are cut
// from the name as written. Without a slash, `npos` + 1 wraps to 0.
std::string ContentFile::Stem() const {
    const size_t start = path.rfind('/') + 1;
    return name.substr(start, path.size() - start);
}

std::string ContentFile::Read() const {
    if (location.empty()) return bytes;
    std::error_code error;
    const auto size = std::filesystem::file_size(location, error);
    std::string read(error ? 0 : size, '\0');
    if (error || !std::ifstream(location, std::ios::binary).read(read.data(), std::ssize(read))) {
        throw IoError("the file cannot be read");
    }
    return read;
}

void ContentFiles::Mount(const std::filesystem::path& folder) {
    try {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) Insert(entry.path().lexically_relative(folder)).location = entry.path();
        }
    } catch (const std::filesystem::filesystem_error& error) {
        throw IoError("Cannot read the content folder " + folder.string() + ": " + error.code().message());
    }
}

void ContentFiles::Add(std::string name, std::string bytes) { Insert(std::move(name)).bytes = std::move(bytes); }

std::vector<const ContentFile*> ContentFiles::Find(std::string_view path) const {
    const std::string wanted = ToLowerAscii(path);
    const std::string prefix = wanted + ".";
    std::vector<const ContentFile*> found;
    for (auto entry = files.lower_bound(prefix); entry != files.end() && entry->first.starts_with(prefix); ++entry) {
        // The run for "ui/panel." also holds "ui/panel.old.png", whose path is "ui/panel.old".
        if (entry->second.path == wanted) found.push_back(&entry->second);
    }
    std::ranges::stable_partition(found, [](const ContentFile* file) { return file->extension.ends_with(".json"); });
    return found;
}

const ContentFile* ContentFiles::Find(std::string_view path, std::string_view extension) const {
    const auto found = files.find(ToLowerAscii(path).append(extension));
    return found == files.end() ? nullptr : &found->second;
}

const ContentFile* ContentFiles::FindScene(std::string_view name) const {
    if (const ContentFile* byPath = Find(name, ".scene.json")) return byPath;
    for (const auto& [key, file] : files) {
        if (file.IsScene() && EqualsIgnoringCase(file.Stem(), name)) return &file;
    }
    return nullptr;
}

std::vector<const ContentFile*> ContentFiles::List(std::string_view folder) const {
    // The slash keeps "uikit/a.png" out of the list for "ui".
    const std::string prefix = ToLowerAscii(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<const ContentFile*> found;
    for (auto entry = files.lower_bound(prefix); entry != files.end() && entry->first.starts_with(prefix); ++entry) {
        found.push_back(&entry->second);
    }
    return found;
}

ContentFile& ContentFiles::Insert(std::string name) {
    const std::string key = ToLowerAscii(name);
    // Gives just ".json" for a scene or template, hence the look for compound endings.
    std::string extension = std::filesystem::path(key).extension();
    for (const char* compound : {".scene.json", ".template.json"}) {
        if (key.ends_with(compound)) extension = compound;
    }
    // Replaces the whole earlier record, so that neither its location nor its bytes remain;
    // `Mount` or `Add` then sets the new source.
    return files[key] = {std::move(name), key.substr(0, key.size() - extension.size()), extension};
}

}
