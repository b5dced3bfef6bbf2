/*
 * Wraps the system's dynamic loader; `dlerror` clears its message when read, so ask for it once,
 * right after a failure.
 */
#include "base/shared_library.h"

#include <dlfcn.h>

namespace Base {

void* OpenSharedLibrary(const char* file) { return dlopen(file, RTLD_NOW | RTLD_LOCAL); }

std::string SharedLibraryError() {
    const char* const reason = dlerror();
    return reason ? reason : "unknown reason";
}

void* FindSharedSymbol(void* handle, const char* name) { return dlsym(handle, name); }

}
