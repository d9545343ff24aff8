#!/usr/bin/env python3
"""Writes the C++ tables of the built-in map themes from their markdown tables.

    scripts/gen_themes.py [presentation/themes.md [presentation/themetables.cpp]]

The data file holds six tables under the headings "## Colours", "## Widths",
"## Opacities", "## Font sizes", "## Radii" and "## Dashed lines". Each row is
an element key in double quotes, an item type (a number, optionally followed
by its name in brackets) and one cell per theme. A cell is a dash (nothing
stored), a number, true, a colour name in double quotes or four fractions
"h / s / l / a". The script stops with a message on a cell it cannot read, a
repeated row, or a table whose number of stored values is not the expected
one; nothing is written then.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

THEMES = ["Light", "Dark", "Voyager", "Paper", "Midnight", "Terrain", "Satellite"]
TABLES = {
    "Colours": "color",
    "Widths": "width",
    "Opacities": "opacity",
    "Font sizes": "fontSize",
    "Radii": "radius",
    "Dashed lines": "dashed",
}
# Values stored per table; colours are also counted by form.
EXPECTED = {"color": 240, "width": 72, "opacity": 21, "fontSize": 14, "radius": 4, "dashed": 2}
EXPECTED_HSL = 222
EXPECTED_NAMED = 18
EXPECTED_TOTAL = 353

NUMBER = re.compile(r"^-?(\d+(\.\d*)?|\.\d+)([eE]-?\d+)?$")
NAME = re.compile(r'^"([a-z]+)"$')
KEY = re.compile(r'^"([A-Za-z0-9.*]+)"$')
TYPE = re.compile(r"^(\d+)( \([A-Z]+\))?$")


def fail(where, message):
    sys.exit(f"{where}: {message}")


def split_row(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def fraction(text, where):
    if not NUMBER.match(text):
        fail(where, f"not a number: {text!r}")
    if not 0.0 <= float(text) <= 1.0:
        fail(where, f"fraction outside 0..1: {text!r}")
    return text


def float_literal(text):
    # The digits as written, as a float literal.
    literal = text if ("." in text or "e" in text.lower()) else text + ".0"
    return literal + "f"


def double_literal(text):
    return text if ("." in text or "e" in text.lower()) else text + ".0"


def read_cell(table, cell, where):
    """Returns None for a dash, else (kind, C++ arguments)."""
    if cell in ("—", "-"):
        return None
    if table == "color":
        named = NAME.match(cell)
        if named:
            return ("named", f'"{named.group(1)}"')
        parts = [p.strip() for p in cell.split("/")]
        if len(parts) != 4:
            fail(where, f"not a colour: {cell!r}")
        return ("hsl", ", ".join(float_literal(fraction(p, where)) for p in parts))
    if table == "dashed":
        if cell != "true":
            fail(where, f"not true or a dash: {cell!r}")
        return ("bool", "true")
    if not NUMBER.match(cell):
        fail(where, f"not a number: {cell!r}")
    if table == "opacity":
        fraction(cell, where)
    return ("number", double_literal(cell))


def read_tables(path):
    cells = {name: [] for name in TABLES.values()}
    seen = set()
    table = None
    header = False
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        where = f"{path}:{number}"
        if line.startswith("## "):
            title = line[3:].strip()
            if title not in TABLES:
                fail(where, f"unknown table {title!r}")
            table = TABLES[title]
            header = True
            continue
        if not line.startswith("|") or table is None:
            continue
        row = split_row(line)
        if header:
            expected = ["element key", "type"] + [f'"{t}"' for t in THEMES]
            if row != expected:
                fail(where, f"header is not {expected!r}")
            header = False
            continue
        if all(c and set(c) <= set("-:") for c in row):
            continue
        if len(row) != 2 + len(THEMES):
            fail(where, f"{len(row)} cells instead of {2 + len(THEMES)}")
        key = KEY.match(row[0])
        if not key:
            fail(where, f"not an element key: {row[0]!r}")
        kind = TYPE.match(row[1])
        if not kind:
            fail(where, f"not an item type: {row[1]!r}")
        ident = (table, key.group(1), int(kind.group(1)))
        if ident in seen:
            fail(where, f"repeated row {ident!r}")
        seen.add(ident)
        for theme, cell in enumerate(row[2:]):
            value = read_cell(table, cell, f"{where}, {THEMES[theme]}")
            if value is not None:
                cells[table].append((key.group(1), ident[2], theme, value))
    return cells


def check_counts(path, cells):
    for table, expected in EXPECTED.items():
        if len(cells[table]) != expected:
            fail(path, f"table {table}: {len(cells[table])} values instead of {expected}")
    hsl = sum(1 for c in cells["color"] if c[3][0] == "hsl")
    named = len(cells["color"]) - hsl
    if hsl != EXPECTED_HSL or named != EXPECTED_NAMED:
        fail(path, f"colours: {hsl} HSL and {named} named instead of {EXPECTED_HSL} and {EXPECTED_NAMED}")
    total = sum(len(c) for c in cells.values())
    if total != EXPECTED_TOTAL:
        fail(path, f"{total} values instead of {EXPECTED_TOTAL}")


def write(cells, source, target):
    out = [f"// Generated by scripts/gen_themes.py from {source}: edit those, not this file.", "",
           '#include "presentation/themetables.h"', ""]

    def array(name, struct, rows):
        out.append(f"const ThemeTables::{struct} ThemeTables::{name}[] = {{")
        for key, kind, theme, value in rows:
            out.append(f'    {{"{key}", {kind}, {theme}, {value[1]}}},')
        out.append("};")
        out.append(f"const int ThemeTables::{name}Count = {len(rows)};")
        out.append("")

    array("hslColors", "HslCell", [c for c in cells["color"] if c[3][0] == "hsl"])
    array("namedColors", "NamedCell", [c for c in cells["color"] if c[3][0] == "named"])
    for table, name in (("width", "widths"), ("opacity", "opacities"), ("fontSize", "fontSizes"),
                        ("radius", "radii")):
        array(name, "NumberCell", cells[table])
    array("dashedLines", "BoolCell", cells["dashed"])
    Path(target).write_text("\n".join(out).rstrip("\n") + "\n", encoding="utf-8")


def main():
    source = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "presentation" / "themes.md"
    target = Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "presentation" / "themetables.cpp"
    cells = read_tables(source)
    check_counts(source, cells)
    try:
        shown = source.resolve().relative_to(ROOT)
    except ValueError:
        shown = source.name
    write(cells, shown, target)


if __name__ == "__main__":
    main()
