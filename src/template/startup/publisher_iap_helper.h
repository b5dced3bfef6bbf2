#pragma once

#include "engine/scene/runtime.h"

namespace Template::PublisherHelper {

/// Where an outside publisher's purchase helper would note how its last purchase went. The flags last one launch.
class PublisherIapHelper {
public:
    static bool Succeeded() { return Engine::Slot<Flags>().succeeded; }
    static void SetSucceeded(bool value) { Engine::Slot<Flags>().succeeded = value; }
    static bool Failed() { return Engine::Slot<Flags>().failed; }
    static void SetFailed(bool value) { Engine::Slot<Flags>().failed = value; }

private:
    struct Flags {
        bool succeeded = false;
        bool failed = false;
    };
};

}
