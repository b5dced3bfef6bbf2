#pragma once

#include "base/json.h"

namespace Base {

/// Reads a table as a list of objects, one for each line after the header. Cells are texts, except those that hold a
/// JSON list or object; empty ones are left out. A column "a.b" nests, and blank lines and those that begin with "//"
/// are skipped. Throws `FormatError` with the line.
Json ParseCsv(std::string_view text);

}
