#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Engine {

/// The objects that `Destroy` was called for. The runtime's own.
class DestructionQueue {
public:
    void Add(Shared<Object> object, float delaySeconds);
    void DestroyDue();

private:
    struct Entry {
        Shared<Object> object;
        double due;
    };

    std::vector<Entry> entries;
};

/// Deletes every engine object that is left, whoever owns it. Assets that own each other would otherwise outlive the
/// runtime.
void FreeAllObjects();

}
