/*
 * Builds a file URL by escaping each path component apart, so that the joining slashes stay
 * separators.
 */
#pragma once

#include "base/uri.h"
#include "framework/content/io/paths.h"

namespace Zelvoran::Helper::FilenameHelper {

inline std::string GetFileUrl(const Io::SystemPath& path) {
    std::string url = "file://";
    for (const std::string& component : path.Split()) {
        if (!component.empty()) url += "/" + Base::EscapeUrl(component);
    }
    return url;
}

}
