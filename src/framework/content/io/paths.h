#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace Zelvoran::Io {

class BaseRelativePath;
class RelativePath;

/// A checked, normalised path. Each kind is its own class, so that one cannot be handed where another is expected.
class BasePath {
public:
    static constexpr char LinuxDirectorySeparator = '/';
    static constexpr char WindowsDirectorySeparator = '\\';
    static constexpr char DirectorySeparator = LinuxDirectorySeparator;

    /// The way to the raw text, for code that hands a path to the system.
    struct Manipulator {
        static const std::string& GetAsString(const BasePath& path) { return path.pathString; }
    };

    virtual ~BasePath() = default;

    static std::string CombineDirectories(char separator, std::span<const std::string> directories);
    /// The first `length` names.
    static std::string CombineDirectories(char separator, std::span<const std::string> directories, size_t length);
    /// From the current directory.
    static std::string GetFullPathString(const BaseRelativePath& relativePath);

    /// Without a leading separator; empty components are kept.
    std::vector<std::string> Split() const;
    /// Throws `InvalidOperationError` when there is no file name.
    bool Hidden() const;
    std::string GetFilename() const;
    std::string GetFilenameMinusExtension() const;
    /// Without the dot.
    std::string GetExtension() const;
    /// A path is no sub-path of itself.
    bool IsSubPath(const BasePath& parentPath) const;
    /// Also gives the components of both paths.
    bool IsSubPath(const BasePath& parentPath, std::vector<std::string>& splitPath,
                   std::vector<std::string>& splitParentPath) const;
    /// What leads from this path to one of its sub-paths.
    RelativePath GetRelativePath(const BasePath& subPath) const;

    /// These ignore case. Comparing paths of two classes throws `ArgumentError`.
    bool Equals(const BasePath& other) const;
    friend bool operator==(const BasePath& a, const BasePath& b) { return a.Equals(b); }
    int CompareTo(const BasePath& other) const;
    size_t GetHashCode() const;

    /// For messages: the class and the text in brackets.
    std::string ToString() const;

protected:
    template <class>
    friend class IPathManipulation;

    explicit BasePath(std::string text) : pathString(ValidateAndFixupPathString(std::move(text))) {}
    BasePath(const BasePath&) = default;
    BasePath& operator=(const BasePath&) = default;

    static std::string ValidateAndFixupPathString(std::string pathStringToFix);
    /// Throws `ArgumentError` naming the path class `type` for an empty text.
    static std::string RequireText(std::string pathString, const std::type_info& type);

    std::string CombinePathStrings(const BaseRelativePath& pathToAppend) const;
    std::string CombinePathStrings(std::string pathStringToAppend) const;
    std::string GetDirectoryString() const;
    std::string GetTemporaryPathString() const;

private:
    std::string pathString;
};

/// Gives the path class `TPath` the operations that make another path of that class.
template <class TPath>
class IPathManipulation {
public:
    static TPath CreatePathFromString(std::string pathString) { return TPath(std::move(pathString)); }

    TPath Append(const BaseRelativePath& pathToAppend) const {
        return CreatePathFromString(Self().CombinePathStrings(pathToAppend));
    }
    TPath AppendRelativePath(std::string text) const {
        return CreatePathFromString(Self().CombinePathStrings(std::move(text)));
    }
    /// A neighbour with a random number as its extension.
    TPath CreateTemporary() const { return CreatePathFromString(Self().GetTemporaryPathString()); }
    TPath GetDirectory() const { return CreatePathFromString(Self().GetDirectoryString()); }

private:
    const BasePath& Self() const { return static_cast<const TPath&>(*this); }
};

/// A path from the root of the system. It is never empty.
template <class TPath>
class BaseAbsolutePath : public BasePath, public IPathManipulation<TPath> {
protected:
    explicit BaseAbsolutePath(std::string pathString) : BasePath(std::move(pathString)) {}

    static std::string ValidateAndFixupPathString(std::string pathStringToFix) {
        return BasePath::ValidateAndFixupPathString(RequireText(std::move(pathStringToFix), typeid(TPath)));
    }
};

/// A path that starts somewhere else. It may be empty.
class BaseRelativePath : public BasePath {
protected:
    using BasePath::BasePath;
};

/// A relative path whose operations make another of the class `TPath`.
template <class TPath>
class BaseRelativePathOf : public BaseRelativePath, public IPathManipulation<TPath> {
protected:
    using BaseRelativePath::BaseRelativePath;
};

/// A fragment to append to other paths.
class RelativePath : public BaseRelativePathOf<RelativePath> {
public:
    static constexpr char platformDirectorySeparator = LinuxDirectorySeparator;

    explicit RelativePath(std::string pathString) : BaseRelativePathOf(std::move(pathString)) {}
    explicit RelativePath(std::span<const std::string> directories)
        : RelativePath(CombineDirectories(platformDirectorySeparator, directories)) {}
};

/// The path of an asset from the project's root.
class VantorPath : public BaseRelativePathOf<VantorPath> {
public:
    explicit VantorPath(std::string pathString) : BaseRelativePathOf(std::move(pathString)) {}
};

/// The path of an asset below a folder named "Resources".
class ResourcesPath : public VantorPath {
public:
    struct Manipulator : BasePath::Manipulator {
        /// The name that loads the asset: what follows the last such folder, without the extension.
        static std::string GetAsString(const ResourcesPath& path);
    };

    using VantorPath::VantorPath;

    ResourcesPath GetDirectory() const { return ResourcesPath(GetDirectoryString()); }
};

/// An absolute path of the operating system, with "." and ".." resolved. The file need not exist.
class SystemPath : public BaseAbsolutePath<SystemPath> {
public:
    /// Relative text starts at the current directory; empty text throws `ArgumentError`.
    explicit SystemPath(std::string pathString);
    static SystemPath CreateFullPath(const BaseRelativePath& relativePath);
    static std::vector<SystemPath> CreatePathsFromStrings(std::span<const std::string> pathStrings);

    static SystemPath CurrentPath();
    static SystemPath DataPath();
    static SystemPath ProjectPath();
    static SystemPath StreamingAssetsPath();
    static SystemPath TemporaryCachePath();
    static SystemPath GetPersistentDataPath(std::string category);
    /// These two create their folder when it is missing.
    static SystemPath PersistentDataPath();
    static SystemPath LogPath();

    std::filesystem::path Native() const { return Manipulator::GetAsString(*this); }
};

}

template <std::derived_from<Zelvoran::Io::BasePath> TPath>
struct std::hash<TPath> {
    size_t operator()(const TPath& path) const { return path.GetHashCode(); }
};
