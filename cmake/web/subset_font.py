#!/usr/bin/python3
"""Cuts the game's font down to the characters its texts can show, for the web page.

    subset_font.py FONT FACE OUTPUT TEXT_ROOT...

Keeps printable ASCII and every character found in the JSON assets (the localization table,
page templates, configuration) and in the string literals of the C++ sources under the roots;
a character missing from the font is left out with a note.
"""
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

STRING_LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')


def characters_of(root: pathlib.Path) -> set[str]:
    found: set[str] = set()
    for path in sorted(root.rglob("*")):
        if path.suffix == ".json":
            found.update(path.read_text(encoding="utf-8"))
        elif path.suffix in (".cpp", ".h"):
            for literal in STRING_LITERAL.findall(path.read_text(encoding="utf-8")):
                found.update(literal)
    return found


def main() -> int:
    font_path, face, output, *roots = sys.argv[1:]
    wanted = {chr(code) for code in range(0x20, 0x7F)}
    wanted.update("\u00a0\u2026\u00d7\u00b7")
    for root in roots:
        wanted.update(c for c in characters_of(pathlib.Path(root)) if c.isprintable())
    if font_path.endswith(".ttc"):
        font = TTCollection(font_path, lazy=False).fonts[int(face)]
    else:
        font = TTFont(font_path, lazy=False)
    covered = set(font.getBestCmap())
    kept = sorted(c for c in wanted if ord(c) in covered)
    missing = len(wanted) - len(kept)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in kept])
    subsetter.subset(font)
    font.save(output)
    print(f"subset_font: {len(kept)} characters kept in {output}"
          + (f" ({missing} not in the font)" if missing else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
