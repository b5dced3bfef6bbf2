/*
 * Registers two component classes with the reflection system and describes the one field that
 * holds data.
 */
#include "framework/core/hierarchy/markers.h"

#include "base/reflection.h"

REGISTER_TYPE(Zelvoran::DirectoryDuplicator);
REGISTER_TYPE(Zelvoran::SceneNestedObject);

namespace Zelvoran {

void DirectoryDuplicator::Describe(Reflect<DirectoryDuplicator>& type) {
    type.Field("duplicateSelf", &DirectoryDuplicator::duplicateSelf);
}

}
