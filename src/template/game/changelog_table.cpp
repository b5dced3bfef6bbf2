/*
 * Describes a table of version changes to reflection, labels its rows, and picks out the rows that
 * lie between two versions.
 */
#include "template/game/changelog_table.h"

#include <algorithm>

#include "base/reflection.h"
#include "base/utf8.h"

namespace Template {

REGISTER_TYPE(Template::MetaDataStorageNodeChangelog);
REGISTER_TYPE(Template::MetaDataStorageChangelogAsset);
REGISTER_TYPE(Template::MetaDataStorageChangelog);

void MetaDataStorageNodeChangelog::Describe(Reflect<MetaDataStorageNodeChangelog>& type) {
    type.Field("version", &MetaDataStorageNodeChangelog::version).Required();
    type.Field("changes", &MetaDataStorageNodeChangelog::changes);
}

std::string MetaDataStorageNodeChangelog::GetDisplayName(int, const DataStorageNodeList&) const {
    if (changes.empty()) return version;
    // Counts code points, not bytes, so the cut cannot split a character. A text of 23 is kept
    // whole, as 20 and the dots would be just as long; one of 24 is cut.
    const bool isLong = CountCodePoints(changes) > 23;
    return version + " [" + (isLong ? std::string(FirstCodePoints(changes, 20)) + "..." : changes) + "]";
}

std::vector<Shared<MetaDataStorageNodeChangelog>> MetaDataStorageChangelog::Between(
    const VersionNumber& previous, const VersionNumber& current) const {
    auto rows = GetDataStorage<MetaDataStorageNodeChangelog>();
    // From 1.2 to 1.4, the rows 1.3 and 1.4 stay, while 1.2 and 1.5 go.
    std::erase_if(rows, [&](const auto& row) { return row->Version() <= previous || row->Version() > current; });
    // Stable, so rows of the same version keep their order in the table.
    std::ranges::stable_sort(rows,
                             [](const auto& one, const auto& other) { return one->Version() > other->Version(); });
    return rows;
}

}
