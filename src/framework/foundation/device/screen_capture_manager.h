/*
 * Declares the screenshot queue and the operation that stands for one entry in it. The operation
 * receives the file manager's outcome, calls its owner back and moves the manager's queue on.
 */
#pragma once

#include <deque>

#include "framework/content/io/paths.h"
#include "framework/core/asynchronous_operation.h"
#include "framework/core/manager.h"

namespace Zelvoran {

namespace Io {
class FileManager;
}

/// Writes screenshots to scrambled files, one at a time in the order asked.
class ScreenCaptureManager : public Manager {
public:
    /// One screenshot, from its request until its file is written.
    class CaptureOperation : public Tracked, public IAsynchronousOperation, public IAsynchronousOperationFailure {
    public:
        CaptureOperation(ScreenCaptureManager& ownerManager, Io::SystemPath writePath,
                         Action<const Io::SystemPath&> completionAction, Action<> failureAction);

        /// Grabs the screen and starts writing it.
        void Write(Io::FileManager& fileManager);
        // False while the operation still waits in the queue and again once it has finished,
        // because there is a handle only during the write.
        bool Cancel() { return handle && handle->Cancel(); }

        void OnComplete() override;
        // Errors and exceptions take the same way as cancelling: `errorAction` runs without being
        // told the reason.
        void OnFailed(const Shared<IError>&) override { OnCancel(); }
        void OnException(std::exception_ptr) override { OnCancel(); }
        void OnCancel() override;

    private:
        void Finish(const Action<>& report);

        // Checked before use in `Finish`, as the write may end after the manager is gone.
        Ref<ScreenCaptureManager> manager;
        Io::SystemPath path;
        Action<const Io::SystemPath&> action;
        Action<> errorAction;
        Shared<IHandle> handle;
    };

    static Io::SystemPath GetFilePath(const std::string& filename);
    void CaptureScreenshot(const std::string& name, Action<const Io::SystemPath&> onComplete, Action<> onFailure = {});

protected:
    void OnInitialise() override;
    void OnRegister() override;

private:
    Routine Capture(Shared<CaptureOperation> operation);
    void MoveQueueOn();

    // The front is being captured or written and stays here until its callback has run; the rest
    // wait.
    std::deque<Shared<CaptureOperation>> writeQueue;
    Ref<Io::FileManager> fileManager;
};

}
