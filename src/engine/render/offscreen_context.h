#pragma once

#include <memory>

namespace Engine {

/// An OpenGL ES 3 context without a window or a display, current while it lives: for tests and tools.
class OffscreenContext {
public:
    /// Throws `NotSupportedError` when the machine has none to give.
    OffscreenContext();

private:
    std::shared_ptr<void> video;
    std::shared_ptr<void> window;
    std::shared_ptr<void> context;
};

}
