#pragma once

#include <string_view>

namespace Engine {

/// Checks that an Ogg stream is whole: every page complete, with its checksum, and the last one marked as the end.
/// Throws `FormatError` with the reason, without the file's name. The decoder reads damaged headers through a path
/// that keeps memory it never frees, and takes a damaged page as silence, so neither should reach it.
void CheckOggPages(std::string_view bytes);

}
