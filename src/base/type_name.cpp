/*
 * Turns the compiler's type names into their source spelling through the C++ ABI demangler,
 * falling back to the mangled name when that fails, and can strip the scope from the result.
 */
#include "base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Base {

namespace {

std::string Demangled(const char* mangled) {
    // The demangler allocates with malloc, hence `free` as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : mangled;
}

}

std::string SourceNameOf(const std::type_info& type) { return Demangled(type.name()); }

std::string SourceNameOf(std::type_index type) { return Demangled(type.name()); }

std::string WithoutScope(std::string_view sourceName) {
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < sourceName.size(); ++i) {
        if (sourceName[i] == '<') ++depth;
        if (sourceName[i] == '>') --depth;
        // "Base::Map<Game::Gate>" gives "Map<Game::Gate>", as the inner colons are met at depth 1.
        if (sourceName[i] == ':' && depth == 0) start = i + 1;
    }
    return std::string(sourceName.substr(start));
}

}
