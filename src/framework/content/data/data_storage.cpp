/*
 * Makes the storage components and the row base classes known to reflection, and names the fields
 * that content fills in.
 */
#include "framework/content/data/data_storage.h"

#include "base/reflection.h"

namespace Zelvoran {

REGISTER_TYPE(ApplicationDataStorage);
REGISTER_TYPE(ConfigurationDataStorage);
REGISTER_TYPE(MetaDataStorage);
REGISTER_TYPE(ApplicationDataStorageNode);
REGISTER_TYPE(ConfigurationDataStorageNode);
REGISTER_TYPE(MetaDataStorageNode);

// Queries and Unload use the asset untested, so a storage cannot work without one.
void DataStorage::Describe(Reflect<DataStorage>& type) { type.Field("asset", &DataStorage::asset).Required(); }

void DataStorage::ThrowNotSingle(const std::type_info& rowType, size_t count) {
    // The count tells a missing row from a duplicate: "currently 0" against "currently 2".
    throw InvalidOperationError("There must be exactly 1: " + ShortNameOf(rowType) + " data entry (currently " +
                                std::to_string(count) + ")");
}

void MetaDataStorage::Describe(Reflect<MetaDataStorage>& type) { type.Field("assetHash", &MetaDataStorage::assetHash); }

}
