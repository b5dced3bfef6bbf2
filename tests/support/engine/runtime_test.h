#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "base/reflection.h"
#include "engine/content/content.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "support/platform/fake_platform.h"

// Tests live in the namespace of what they test, and all of them write durations.
using namespace std::chrono_literals;

namespace Testing {

using namespace Base;

/// The fixture of every test that needs the engine: the real runtime on a simulated clock, with only the platform
/// faked. A caught error that the test does not take fails it.
class RuntimeTest : public ::testing::Test {
public:
    using Duration = std::chrono::duration<double>;

    RuntimeTest();
    ~RuntimeTest() override;

    /// Content for this and later launches: a folder from the project's root, such as "content", or one file.
    void Mount(const std::string& folder);
    void AddFile(const std::string& name, const std::string& text);
    Ref<Engine::Scene> LoadScene(const std::string& name);
    /// An instance of a template written in place.
    Ref<Engine::GameObject> Build(const std::string& templateJson, const Ref<Engine::GameObject>& parent = {});

    template <class T>
    Ref<T> Spawn(std::string name = "object", const Ref<Engine::GameObject>& parent = {}) {
        return Engine::GameObject::Create(std::move(name), parent)->AddComponent<T>();
    }

    void RunFrames(int count = 1);
    void Run(Duration duration);
    /// False when the time ran out first.
    bool RunUntil(Duration limit, const std::function<bool()>& condition);
    void SetTimeScale(float scale) { Engine::Time::SetScale(scale); }

    /// Quits properly, moves the clocks on and starts a new runtime on the same platform and content.
    void Relaunch(Duration away = 0s);
    /// The same after a crash: no hook runs, and preferences that were not committed are lost.
    void CrashAndRelaunch(Duration away = 0s);

    /// The messages of the errors caught since the last call. Taking them is what makes them expected.
    std::vector<std::string> TakeCaughtErrors();

    FakePlatform platform;
    std::optional<Engine::Runtime> runtime;
    Duration frameTime = 1s / 60.0;

private:
    void Launch();
    void AddContent(Action<Engine::ContentFiles&> add);

    std::vector<Action<Engine::ContentFiles&>> content;
    std::mutex caughtMutex;
    std::vector<std::pair<std::string, std::string>> caught;
    CaughtErrorListener listener;
};

}
