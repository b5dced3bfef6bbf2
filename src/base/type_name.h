#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Base {

/// A type's name as the source spells it, with its namespaces: "Game::Gate".
std::string SourceNameOf(const std::type_info& type);
std::string SourceNameOf(std::type_index type);
/// What follows the last "::" outside template arguments.
std::string WithoutScope(std::string_view sourceName);

}
