/*
 * Keeps a runtime alive on the faked platform and moves time on by hand, one fixed step before
 * each frame. Content is kept as a list of actions, which are applied at once and replayed at each
 * launch, so it outlives the runtime. Errors reported by the listener gather in a list until a
 * test takes them, and the destructor fails the test for those that are left.
 */
#include "support/engine/runtime_test.h"

#include "base/build_facts.h"
#include "engine/scene/logger.h"
#include "support/engine/finger.h"

namespace Testing {

RuntimeTest::RuntimeTest()
    : listener([this](std::string_view where, std::exception_ptr error) {
          std::scoped_lock lock(caughtMutex);
          caught.emplace_back(std::string(where) + ": " + TypeNameOf(error), MessageOf(error));
      }) {
    Launch();
}

RuntimeTest::~RuntimeTest() {
    // Quitting and tearing down come before the report, so that errors caught on the way out fail
    // the test as well.
    if (runtime) CatchAndReport("Quit", [this] { runtime->Quit(); });
    runtime.reset();
    constexpr size_t mostShown = 5;
    caught.resize(std::min(caught.size(), mostShown));
    for (const auto& [where, message] : caught)
        ADD_FAILURE() << "Unexpected caught error. " << where << ": " << message;
}

void RuntimeTest::Mount(const std::string& folder) {
    const auto location = std::filesystem::path(BuildFacts::SourceFolder()) / folder;
    // The path is captured by value, because the action is run again at later launches.
    AddContent([location](Engine::ContentFiles& files) { files.Mount(location); });
}

void RuntimeTest::AddFile(const std::string& name, const std::string& text) {
    AddContent([name, text](Engine::ContentFiles& files) { files.Add(name, text); });
}

Ref<Engine::Scene> RuntimeTest::LoadScene(const std::string& name) {
    const Ref<Engine::Scene> scene = Engine::Slot<Engine::Scenes>().LoadNow(name);
    if (!scene) throw ArgumentError("There is no scene " + name);
    return scene;
}

Ref<Engine::GameObject> RuntimeTest::Build(const std::string& templateJson, const Ref<Engine::GameObject>& parent) {
    // Each added file lengthens `content`, so the next object gets another name: the first is
    // object0, the second object1.
    const std::string path = "built/object" + std::to_string(content.size());
    AddFile(path + ".template.json", templateJson);
    return Engine::Instantiate(*Engine::Slot<Engine::Content>().Load<Engine::GameObject>(path), {.parent = parent});
}

void RuntimeTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        platform.clock.Advance(frameTime.count());
        runtime->RunFrame();
    }
}

void RuntimeTest::Run(Duration duration) { RunFrames(RoundToInt(duration / frameTime)); }

bool RuntimeTest::RunUntil(Duration limit, const std::function<bool()>& condition) {
    // The condition is tested before each frame and once more after the last. A limit of zero
    // tests it without running any.
    for (int left = RoundToInt(limit / frameTime); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

void RuntimeTest::Relaunch(Duration away) {
    runtime->Quit();
    CrashAndRelaunch(away);
}

void RuntimeTest::CrashAndRelaunch(Duration away) {
    // The old runtime must be gone before its process ends on the platform and the new one starts.
    runtime.reset();
    platform.EndProcess();
    platform.clock.Advance(away.count());
    Launch();
}

std::vector<std::string> RuntimeTest::TakeCaughtErrors() {
    std::scoped_lock lock(caughtMutex);
    std::vector<std::string> messages;
    for (const auto& [where, message] : std::exchange(caught, {})) messages.push_back(message);
    return messages;
}

void RuntimeTest::Launch() {
    runtime.emplace(platform.services);
    Engine::Slot<Engine::Logger>().ReplaceHandler({});
    // A new runtime starts without the added files, so they are put back in the order in which
    // they came.
    for (const auto& add : content) add(Engine::Slot<Engine::Content>().Files());
}

void RuntimeTest::AddContent(Action<Engine::ContentFiles&> add) {
    add(Engine::Slot<Engine::Content>().Files());
    content.push_back(std::move(add));
}

// Here, so that scripted play can use the finger without the test library.
Finger::Finger(RuntimeTest& test, int id) : Finger([&test] { test.RunFrames(); }, id) {}

}
