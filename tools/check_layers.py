#!/usr/bin/env python3
"""Checks that each layer of src/ includes only itself, the layers below it and its own libraries."""
import re
import sys
from pathlib import Path

# Lowest first, each with the library headers that its .cpp files may include.
LAYERS = {
    "base": r"unicode/|nlohmann/|zlib\.h|openssl/",
    "platform": None,
    "engine": r"GLES3/|SDL|ft2build\.h|freetype/|hb(-\w+)?\.h|fontconfig/|Recast|Detour|AL/|sndfile|theora/|ogg/|imgui",
    "framework": None,
    "template": None,
    "game": None,
    "desktop": r"SDL|sqlite3\.h|curl/|CLI/",
}
ANY_LIBRARY = re.compile("|".join(pattern for pattern in LAYERS.values() if pattern))
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def fault(layer, is_header, bracket, name):
    if bracket == '"':
        order = list(LAYERS)
        top = name.split("/")[0]
        if top not in LAYERS or ".." in name:
            return "is not a path from src/"
        if order.index(top) > order.index(layer):
            return f"is in a layer above {layer}"
    elif ANY_LIBRARY.match(name):
        if not LAYERS[layer] or not re.match(LAYERS[layer], name):
            return f"is not a library of {layer}"
        if is_header:
            return "may be included by .cpp files only"
    return None


def main():
    source = Path(__file__).resolve().parent.parent / "src"
    faults = 0
    for path in sorted(source.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(source)
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            reason = match and fault(relative.parts[0], path.suffix == ".h", *match.groups())
            if reason:
                print(f"src/{relative}:{number}: {match[2]} {reason}")
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
