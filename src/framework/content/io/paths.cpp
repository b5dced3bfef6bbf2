#include "framework/content/io/paths.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>

#include "base/crypto.h"
#include "base/culture.h"
#include "base/text.h"
#include "base/type_info.h"
#include "engine/scene/runtime.h"
#include "framework/content/io/file.h"
#include "platform/device.h"

namespace Zelvoran::Io {

using namespace Base;

namespace {

constexpr std::string_view resourcesString = "resources";

const std::string& PathText(const BasePath& path) { return BasePath::Manipulator::GetAsString(path); }

std::string FullPathOf(const std::string& text) {
    std::string full = std::filesystem::absolute(text).lexically_normal();
    // Resolving a final "." or ".." leaves a separator that was never written.
    if (full.size() > 1 && full.ends_with('/') && !text.ends_with('/')) full.pop_back();
    return full;
}

const Platform::Application& Application() { return Engine::Service<Platform::Application>(); }

SystemPath Created(SystemPath folder) {
    Directory::EnsureExists(folder);
    return folder;
}

}

std::string BasePath::ValidateAndFixupPathString(std::string pathStringToFix) {
    if (pathStringToFix.find('\0') != std::string::npos) {
        throw ArgumentError("Path '" + Replace(pathStringToFix, {"", 1}, "\\0") + "' has invalid path-characters.");
    }
    std::ranges::replace(pathStringToFix, WindowsDirectorySeparator, DirectorySeparator);
    return pathStringToFix;
}

std::string BasePath::RequireText(std::string pathString, const std::type_info& type) {
    if (pathString.empty())
        throw ArgumentError("Cannot specify empty strings when using path-type " + FullNameOf(type));
    return pathString;
}

std::string BasePath::CombineDirectories(char separator, std::span<const std::string> directories) {
    return CombineDirectories(separator, directories, directories.size());
}

std::string BasePath::CombineDirectories(char separator, std::span<const std::string> directories, size_t length) {
    const auto names = directories.first(std::min(length, directories.size()));
    return Join({names.begin(), names.end()}, {&separator, 1});
}

std::string BasePath::GetFullPathString(const BaseRelativePath& relativePath) {
    return FullPathOf(RequireText(PathText(relativePath), typeid(SystemPath)));
}

std::string BasePath::CombinePathStrings(const BaseRelativePath& pathToAppend) const {
    const std::string& tail = PathText(pathToAppend);
    if (pathString.empty() || pathString == ".") return tail;
    if (tail.empty() || tail == ".") return pathString;
    return pathString + DirectorySeparator + tail;
}

std::string BasePath::CombinePathStrings(std::string pathStringToAppend) const {
    return CombinePathStrings(RelativePath(std::move(pathStringToAppend)));
}

std::string BasePath::GetDirectoryString() const {
    const size_t separator = pathString.rfind(DirectorySeparator);
    return separator == std::string::npos ? "" : pathString.substr(0, separator);
}

std::string BasePath::GetTemporaryPathString() const {
    // Not from the game's generator: a worker's draw would change the game that a seed gives.
    uint32_t number;
    std::memcpy(&number, SecureRandomBytes(sizeof number).data(), sizeof number);
    return pathString + "." + std::to_string(number % INT32_MAX);
}

std::vector<std::string> BasePath::Split() const {
    return Base::Split(std::string_view(pathString).substr(pathString.starts_with(DirectorySeparator) ? 1 : 0),
                       {&DirectorySeparator, 1});
}

bool BasePath::Hidden() const {
    const std::string filename = GetFilename();
    if (filename.empty()) throw InvalidOperationError("File name is empty");
    return filename.starts_with('.');
}

std::string BasePath::GetFilename() const { return Split().back(); }

std::string BasePath::GetFilenameMinusExtension() const {
    const std::string filename = GetFilename();
    return filename.substr(0, filename.rfind('.'));
}

std::string BasePath::GetExtension() const {
    const std::string filename = GetFilename();
    const size_t dot = filename.rfind('.');
    return dot == std::string::npos ? "" : filename.substr(dot + 1);
}

bool BasePath::IsSubPath(const BasePath& parentPath) const {
    std::vector<std::string> components, parentComponents;
    return IsSubPath(parentPath, components, parentComponents);
}

bool BasePath::IsSubPath(const BasePath& parentPath, std::vector<std::string>& components,
                         std::vector<std::string>& parentComponents) const {
    components = Split();
    parentComponents = parentPath.Split();
    return parentComponents.size() < components.size() &&
           std::equal(parentComponents.begin(), parentComponents.end(), components.begin(),
                      [](const std::string& a, const std::string& b) { return ToLower(a) == ToLower(b); });
}

RelativePath BasePath::GetRelativePath(const BasePath& subPath) const {
    if (!subPath.IsSubPath(*this)) {
        throw InvalidOperationError("SubPath: " + subPath.pathString + ": is not a sub-path of: " + pathString);
    }
    const std::vector<std::string> components = subPath.Split();
    return RelativePath(std::span(components).subspan(Split().size()));
}

bool BasePath::Equals(const BasePath& other) const {
    if (typeid(*this) != typeid(other)) {
        throw ArgumentError("Cannot test whether paths are equal because they're of different types.");
    }
    return ToLower(pathString) == ToLower(other.pathString);
}

int BasePath::CompareTo(const BasePath& other) const {
    if (typeid(*this) != typeid(other)) {
        throw ArgumentError("Cannot compare path of type: " + FullNameOf(typeid(*this)) +
                            ": with path of type: " + FullNameOf(typeid(other)));
    }
    return CompareText(ToLower(pathString), ToLower(other.pathString));
}

size_t BasePath::GetHashCode() const { return std::hash<std::string>()(ToLower(pathString)); }

std::string BasePath::ToString() const { return "[" + FullNameOf(typeid(*this)) + ": " + pathString + "]"; }

std::string ResourcesPath::Manipulator::GetAsString(const ResourcesPath& path) {
    std::vector<std::string> components = path.Split();
    components.back() = path.GetFilenameMinusExtension();
    const auto folder = std::find_if(components.rbegin() + 1, components.rend(),
                                     [](const std::string& name) { return EqualsIgnoringCase(name, resourcesString); });
    if (folder == components.rend()) {
        throw InvalidOperationError("Specified path does not contain a 'Resources' folder - " + PathText(path));
    }
    return CombineDirectories(DirectorySeparator, {folder.base(), components.end()});
}

SystemPath::SystemPath(std::string pathString)
    : BaseAbsolutePath(FullPathOf(ValidateAndFixupPathString(std::move(pathString)))) {}

SystemPath SystemPath::CreateFullPath(const BaseRelativePath& relativePath) {
    return SystemPath(GetFullPathString(relativePath));
}

std::vector<SystemPath> SystemPath::CreatePathsFromStrings(std::span<const std::string> pathStrings) {
    std::vector<SystemPath> paths;
    paths.reserve(pathStrings.size());
    for (const std::string& text : pathStrings) paths.push_back(CreatePathFromString(text));
    return paths;
}

namespace {

/// The well-known folders of a launch, each made on its first read and then kept. Any thread may read one once the
/// main thread has read any of them.
struct WellKnownFolders {
    std::mutex mutex;
    std::optional<SystemPath> current;
    std::optional<SystemPath> data;
    std::optional<SystemPath> project;
    std::optional<SystemPath> streamingAssets;
    std::optional<SystemPath> temporaryCache;
};

template <class Make>
SystemPath Kept(std::optional<SystemPath> WellKnownFolders::*folder, Make&& make) {
    WellKnownFolders& folders = Engine::Slot<WellKnownFolders>();
    {
        std::scoped_lock lock(folders.mutex);
        if (const auto& kept = folders.*folder) return *kept;
    }
    SystemPath made = make();
    std::scoped_lock lock(folders.mutex);
    auto& kept = folders.*folder;
    if (!kept) kept = std::move(made);
    return *kept;
}

}

SystemPath SystemPath::CurrentPath() {
    return Kept(&WellKnownFolders::current, [] { return SystemPath(std::filesystem::current_path()); });
}

SystemPath SystemPath::DataPath() {
    return Kept(&WellKnownFolders::data, [] { return SystemPath(Application().DataFolder()); });
}

SystemPath SystemPath::ProjectPath() {
    return Kept(&WellKnownFolders::project, [] { return DataPath().AppendRelativePath(".."); });
}

SystemPath SystemPath::StreamingAssetsPath() {
    return Kept(&WellKnownFolders::streamingAssets, [] { return SystemPath(Application().ShippedFilesFolder()); });
}

SystemPath SystemPath::TemporaryCachePath() {
    return Kept(&WellKnownFolders::temporaryCache, [] { return SystemPath(Application().TemporaryCacheFolder()); });
}

SystemPath SystemPath::GetPersistentDataPath(std::string category) {
    return SystemPath(Application().PersistentDataFolder()).AppendRelativePath(std::move(category));
}

SystemPath SystemPath::PersistentDataPath() { return Created(GetPersistentDataPath("Data")); }

SystemPath SystemPath::LogPath() { return Created(GetPersistentDataPath("Logs")); }

}
