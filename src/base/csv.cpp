/*
 * Reads comma-separated tables into a JSON list of objects. `Lines` moves one position through the
 * text and gives each row as a list of trimmed cells. `ParseCsv` takes the first row as the header
 * and stores later cells under its columns, with a nested object for each dot. `CsvLineOfRow` goes
 * through the same reader, so both agree on which lines are skipped.
 */
#include "base/csv.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/errors.h"
#include "base/text.h"

namespace Base {
namespace {

class Lines {
public:
    explicit Lines(std::string_view text) : text(text) {
        // A byte order mark would otherwise become part of the first column's name.
        if (text.starts_with("\xEF\xBB\xBF")) at = 3;
    }

    /// Empty at the end.
    std::vector<std::string> NextRow() {
        while (at < text.size() && IsSkipped(RestOfLine())) at += RestOfLine().size() + 1;
        // Noted before the cells are read, so that a fault in a quoted cell that spans several
        // lines is reported at the line where its row begins.
        rowStart = at;
        std::vector<std::string> cells;
        // A cell stops at a comma, a line break or the end of the text. Stepping over that
        // character also takes the line break that ends the row. A row that is not skipped has at
        // least one cell, so an empty result can only mean the end.
        for (bool more = at < text.size(); more; more = at < text.size() && text[at++] == ',') {
            cells.push_back(NextCell());
        }
        return cells;
    }

    [[noreturn]] void Fail(std::string_view fault) const {
        throw FormatError(fmt::format("line {}: {}", Line(), fault));
    }

    /// That of the row last taken.
    int Line() const { return static_cast<int>(1 + std::ranges::count(text.substr(0, rowStart), '\n')); }

private:
    static bool IsSkipped(std::string_view line) { return line.starts_with("//") || Trim(line).empty(); }

    // On the last line `find` gives `npos`, and the huge count that results is cut to the end by
    // `substr`.
    std::string_view RestOfLine() const { return text.substr(at, text.find('\n', at) - at); }

    std::string UpToSeparator() {
        const size_t start = std::exchange(at, std::min(text.find_first_of(",\n", at), text.size()));
        return Trim(text.substr(start, at - start));
    }

    // Blanks round a cell are dropped, so that columns can be aligned; quotes keep them.
    std::string NextCell() {
        at = std::min(text.find_first_not_of(" \t", at), text.size());
        if (at == text.size() || text[at] != '"') return UpToSeparator();

        std::string cell;
        while (true) {
            // The step skips the opening quote, or the second of a doubled pair. A doubled quote
            // stands for one and the cell goes on: "a ""b""" reads as a "b".
            const size_t close = text.find('"', ++at);
            if (close == text.npos) Fail("a quote is never closed");
            cell += text.substr(at, close - at);
            at = close + 1;
            if (at == text.size() || text[at] != '"') break;
            cell += '"';
        }
        if (!UpToSeparator().empty()) Fail("text follows a closing quote");
        return cell;
    }

    // Only a view, so the text must outlive the reader.
    std::string_view text;
    size_t at = 0;
    size_t rowStart = 0;
};

// The cell must not be empty, as its first character is read; `ParseCsv` leaves empty cells out
// before it calls this.
Json CellValue(const std::string& cell) {
    if (cell.front() != '[' && cell.front() != '{') return cell;
    try {
        return Json::Parse(cell);
    } catch (const FormatError&) {
        // Not an error: a sentence may well begin with a placeholder such as "{0}".
        return cell;
    }
}

void Store(Json& record, std::string_view column, Json value) {
    const size_t dot = column.find('.');
    if (dot == column.npos) {
        record.Set(column, std::move(value));
        return;
    }
    // Takes one name at a time. "size.x" creates the object "size", and "size.y" then finds it and
    // adds to it.
    Json* inner = record.Find(column.substr(0, dot));
    Store(inner ? *inner : record.Set(column.substr(0, dot), Json::Object()), column.substr(dot + 1), std::move(value));
}

}

Json ParseCsv(std::string_view text) {
    Lines lines(text);
    const std::vector<std::string> header = lines.NextRow();
    for (auto column = header.begin(); column != header.end(); ++column) {
        if (!column->empty() && std::find(header.begin(), column, *column) != column) {
            lines.Fail("the column '" + *column + "' appears twice");
        }
    }
    Json rows = Json::List();
    for (std::vector<std::string> cells; !(cells = lines.NextRow()).empty();) {
        // Keeps `header[i]` below in range. A row with fewer cells is accepted, and its missing
        // columns are left out.
        if (cells.size() > header.size()) lines.Fail("more cells than the header has columns");
        Json& row = rows.Add(Json::Object());
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i].empty()) Store(row, header[i], CellValue(cells[i]));
        }
    }
    return rows;
}

int CsvLineOfRow(std::string_view text, size_t index) {
    Lines lines(text);
    // The header is a row too, so index 0 takes two rows.
    for (size_t row = 0; row <= index + 1; ++row) {
        if (lines.NextRow().empty()) return 0;
    }
    return lines.Line();
}

}
