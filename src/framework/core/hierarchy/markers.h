#pragma once

#include "framework/prelude.h"

namespace Zelvoran {

/// A note for authoring tools that copy folders; it does nothing in the running game.
class DirectoryDuplicator : public Engine::Component {
public:
    static void Describe(Reflect<DirectoryDuplicator>& type);

    bool duplicateSelf = false;
};

/// Marks an object that was instantiated as the child of a virtual object.
class SceneNestedObject : public Engine::Component {};

}
