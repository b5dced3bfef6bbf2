/*
 * Takes screenshots through a queue whose front is the one in progress. `CaptureScreenshot` adds
 * an operation and starts `Capture` only if none was waiting. `Capture` waits for the end of the
 * frame and has the operation grab the screen and hand the PNG to the file manager. Success,
 * failure and cancelling all end in `Finish`, which calls back and then has the manager start the
 * next one.
 */
#include "framework/foundation/device/screen_capture_manager.h"

#include "engine/render/render_world.h"
#include "framework/content/io/file.h"
#include "framework/content/io/file_manager.h"

REGISTER_TYPE(Zelvoran::ScreenCaptureManager);

namespace Zelvoran {
namespace {

// Shared by `GetFilePath` and `OnInitialise`, so the folder that is created is the one written to.
Io::SystemPath Folder() { return Io::SystemPath::PersistentDataPath().AppendRelativePath("Screenshot"); }

}

ScreenCaptureManager::CaptureOperation::CaptureOperation(ScreenCaptureManager& ownerManager, Io::SystemPath writePath,
                                                         Action<const Io::SystemPath&> completionAction,
                                                         Action<> failureAction)
    : manager(ownerManager),
      path(std::move(writePath)),
      action(std::move(completionAction)),
      errorAction(std::move(failureAction)) {}

void ScreenCaptureManager::CaptureOperation::Write(Io::FileManager& fileManager) {
    constexpr bool obfuscate = true;
    constexpr bool persistDeactivate = true;
    // The operation passes itself along to be told the outcome, and keeps the handle so that
    // `Cancel` can reach the write.
    handle = fileManager.WriteFile(path, Engine::GrabScreen().EncodePng(), Shared(this), obfuscate, persistDeactivate);
}

void ScreenCaptureManager::CaptureOperation::OnComplete() {
    Finish([this] {
        if (action) action(path);
    });
}

void ScreenCaptureManager::CaptureOperation::OnCancel() { Finish(errorAction); }

// Must run once for each operation, as every run takes one entry off the queue. The callback is
// caught so that a throw cannot stop the queue. It runs before the entry is removed, so a
// screenshot asked for inside it only joins the queue, and `MoveQueueOn` starts it.
void ScreenCaptureManager::CaptureOperation::Finish(const Action<>& report) {
    handle = nullptr;
    if (report) CatchAndReport("Screenshot callback", report);
    if (manager) manager->MoveQueueOn();
}

// The same name gives the same path each time: "menu" becomes "menu.png" in the screenshot folder.
Io::SystemPath ScreenCaptureManager::GetFilePath(const std::string& filename) {
    return Folder().AppendRelativePath(filename + ".png");
}

void ScreenCaptureManager::CaptureScreenshot(const std::string& name, Action<const Io::SystemPath&> onComplete,
                                             Action<> onFailure) {
    writeQueue.push_back(
        MakeShared<CaptureOperation>(*this, GetFilePath(name), std::move(onComplete), std::move(onFailure)));
    // A size of one means the queue was empty before. Otherwise the operation ahead will start
    // this one when it finishes.
    if (writeQueue.size() == 1) StartRoutine(Capture(writeQueue.front()));
}

void ScreenCaptureManager::OnInitialise() {
    Manager::OnInitialise();
    Io::Directory::EnsureExists(Folder());
}

void ScreenCaptureManager::OnRegister() {
    Manager::OnRegister();
    fileManager = GetInitialiser()->AcquireManager<Io::FileManager>();
}

// The operation is taken by value, so the routine keeps it alive across the wait.
Routine ScreenCaptureManager::Capture(Shared<CaptureOperation> operation) {
    co_await EndOfFrame();
    try {
        operation->Write(*fileManager);
    } catch (...) {
        // A failed grab or write start would bring no outcome from the file manager, so it is
        // passed on as one here. Without that the front would stay in place and block all later
        // screenshots.
        ReportCaught("Screenshot");
        operation->OnException(std::current_exception());
    }
}

void ScreenCaptureManager::MoveQueueOn() {
    writeQueue.pop_front();
    if (!writeQueue.empty()) StartRoutine(Capture(writeQueue.front()));
}

}
