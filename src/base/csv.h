#pragma once

#include "base/json.h"

namespace Base {

/// Reads a table as a list of objects, one for each line after the header. Cells are texts, except those that hold a
/// JSON list or object; empty ones are left out. A column "a.b" nests, and blank lines and those that begin with "//"
/// are skipped. Throws `FormatError` with the line, also for a column named twice.
Json ParseCsv(std::string_view text);
/// The line on which the row at `index` of what `ParseCsv` gives begins, counting from 1; 0 past the last row.
int CsvLineOfRow(std::string_view text, size_t index);

}
