#pragma once

#include <string>

namespace Base {

void* OpenSharedLibrary(const char* file);
std::string SharedLibraryError();
void* FindSharedSymbol(void* handle, const char* name);

/// A system library opened at its first use instead of linked, for one that costs memory a game may never need. It
/// stays open to the end of the process, as the system keeps a library that was opened once. Each failure throws
/// `Error` with `failure` before the reason.
template <class Error>
class SharedLibraryOf {
public:
    SharedLibraryOf(const char* file, std::string failure)
        : failure(std::move(failure)), handle(OpenSharedLibrary(file)) {
        if (!handle) throw Error(this->failure + SharedLibraryError());
    }

    template <class Function>
    void Find(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(FindSharedSymbol(handle, name));
        if (!function) throw Error(failure + name + " is missing");
    }

private:
    std::string failure;
    void* handle;
};

}
