#!/usr/bin/env python3
"""Writes the C++ table of the built-in airplanes from their markdown tables.

    scripts/gen_builtin_airplanes.py [airplane/builtinairplanes.md [airplane/builtinairplanes.cpp]]

Every table has one row per airplane, keyed by the quoted name in its first
column; the tables must list the same airplanes in the same order. A cell is
a quoted text or an integer in storage units, optionally followed by the
authored value in brackets ("5670 (12500 lb)", "21837 (27200 L)"); the
authored value is checked against the stored one, so a mistyped cell stops
the generation.
"""

import math
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Column name -> AirplaneField enumerator.
FIELDS = {
    "name": "Name", "manufacturer": "Manufacturer", "icao": "Icao",
    "maxpassengers": "MaxPassengers", "maxcargo": "MaxCargo", "eow": "Eow", "mzfw": "Mzfw",
    "mtow": "Mtow", "mlw": "Mlw", "v2": "V2", "takeoffdist": "TakeoffDist",
    "initialias": "InitialIas", "initialvs": "InitialVs", "climbias": "ClimbIas",
    "climbvs": "ClimbVs", "ceilinglvl": "CeilingLvl", "maxcruisetas": "MaxCruiseTas",
    "descentias": "DescentIas", "descentvs": "DescentVs", "approachias": "ApproachIas",
    "approachvs": "ApproachVs", "vat": "Vat", "landingdist": "LandingDist",
    "taxifuel": "TaxiFuel", "climbfuel": "ClimbFuel", "cruisefuel": "CruiseFuel",
    "descentfuel": "DescentFuel", "alternatefuel": "AlternateFuel",
    "contingencyfuel": "ContingencyFuel", "finalfuel": "FinalFuel", "fueltype": "FuelType",
    "unittype": "UnitType", "fuelcapacity": "FuelCapacity", "registration": "Registration",
    "equipment": "Equipment", "transponder": "Transponder",
}
TEXT_FIELDS = ["name", "manufacturer", "icao", "registration", "equipment", "transponder"]

KG_PER_LB = 0.453592
DENSITY = {0: 0.802837, 1: 0.718958}  # kg per litre by fuel type

CELL = re.compile(r'^(-?\d+)(?:\s*\((\d+(?:\.\d+)?) (lb|L)\))?$')


def round_half_away(value):
    return int(math.copysign(math.floor(abs(value) + 0.5), value))


def split_row(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def read_tables(text):
    """Yields (columns, rows) for each table of the text."""
    table = None
    for line in text.splitlines() + [""]:
        if line.startswith("|"):
            cells = split_row(line)
            if table is None:
                table = ([c.strip("`") for c in cells], [])
            elif not all(set(c) <= set("-:") for c in cells):
                if len(cells) != len(table[0]):
                    raise SystemExit(f"row with {len(cells)} cells under {len(table[0])} columns: {line}")
                table[1].append(cells)
        elif table is not None:
            yield table
            table = None


def parse(path):
    records = []  # list of dicts column -> raw cell, in table order
    for columns, rows in read_tables(Path(path).read_text(encoding="utf-8")):
        if columns[0] != "name":
            raise SystemExit(f"table does not start with the name column: {columns}")
        unknown = [c for c in columns if c not in FIELDS]
        if unknown:
            raise SystemExit(f"unknown columns {unknown}")
        if not records:
            records = [{} for _ in rows]
        if len(rows) != len(records):
            raise SystemExit(f"table with {len(rows)} rows, the first had {len(records)}")
        for record, cells in zip(records, rows):
            if record and record["name"] != cells[0]:
                raise SystemExit(f"row {cells[0]} where {record['name']} was expected")
            for column, cell in zip(columns, cells):
                if column in record and record[column] != cell:
                    raise SystemExit(f"{cells[0]}: two values for {column}")
                record[column] = cell
    return records


def convert(records):
    """Turns raw cells into texts and checked integers."""
    result = []
    for record in records:
        missing = [c for c in FIELDS if c not in record]
        if missing:
            raise SystemExit(f"{record['name']}: no value for {missing}")
        values = {}
        for column in TEXT_FIELDS:
            cell = record[column]
            if len(cell) < 2 or cell[0] != '"' or cell[-1] != '"':
                raise SystemExit(f"{record['name']}: {column} is not a quoted text: {cell}")
            values[column] = cell[1:-1]
        for column in FIELDS:
            if column in TEXT_FIELDS:
                continue
            match = CELL.match(record[column])
            if not match:
                raise SystemExit(f"{record['name']}: {column} is not a number: {record[column]}")
            values[column] = int(match.group(1))
        for column in FIELDS:
            if column in TEXT_FIELDS:
                continue
            match = CELL.match(record[column])
            if match.group(2) is None:
                continue
            authored = float(match.group(2))
            if match.group(3) == "lb":
                expected = round_half_away(authored * KG_PER_LB)
            else:
                expected = round_half_away(authored * DENSITY[values["fueltype"]])
            if expected != values[column]:
                raise SystemExit(f"{values['name']}: {column} {values[column]} does not match "
                                 f"{match.group(2)} {match.group(3)} ({expected})")
        result.append(values)
    return result


def cpp_text(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    return f'"{escaped}"'


def generate(values, source):
    number_fields = [c for c in FIELDS if c not in TEXT_FIELDS]
    out = []
    out.append(f"// Generated by scripts/gen_builtin_airplanes.py from {source}: edit the tables there.")
    out.append("")
    out.append('#include "airplane/builtinairplanes.h"')
    out.append("")
    out.append("namespace {")
    out.append("")
    out.append("constexpr int kTextFields[] = {")
    out.append("    " + ", ".join(f"AirplaneField::{FIELDS[c]}" for c in TEXT_FIELDS) + ",")
    out.append("};")
    out.append("")
    out.append("constexpr int kNumberFields[] = {")
    for i in range(0, len(number_fields), 6):
        out.append("    " + " ".join(f"AirplaneField::{FIELDS[c]}," for c in number_fields[i:i + 6]))
    out.append("};")
    out.append("")
    out.append("struct Row")
    out.append("{")
    out.append(f"    const char* texts[{len(TEXT_FIELDS)}];")
    out.append(f"    int numbers[{len(number_fields)}];")
    out.append("};")
    out.append("")
    out.append("constexpr Row kRows[] = {")
    for v in values:
        texts = ", ".join(cpp_text(v[c]) for c in TEXT_FIELDS)
        numbers = ", ".join(str(v[c]) for c in number_fields)
        out.append(f"    {{{{{texts}}},")
        out.append(f"     {{{numbers}}}}},")
    out.append("};")
    out.append("")
    out.append("} // namespace")
    out.append("")
    out.append("int BuiltinAirplanes::count()")
    out.append("{")
    out.append("    return int(std::size(kRows));")
    out.append("}")
    out.append("")
    out.append("QList<Airplane> BuiltinAirplanes::create()")
    out.append("{")
    out.append("    QList<Airplane> list;")
    out.append("    list.reserve(count());")
    out.append("    for (const Row& row : kRows) {")
    out.append("        Airplane& airplane = list.emplace_back(QString::fromUtf8(row.texts[0]));")
    out.append("        for (std::size_t i = 1; i < std::size(kTextFields); ++i)")
    out.append("            airplane.setStoredValue(kTextFields[i], QString::fromUtf8(row.texts[i]));")
    out.append("        for (std::size_t i = 0; i < std::size(kNumberFields); ++i)")
    out.append("            airplane.setStoredValue(kNumberFields[i], row.numbers[i]);")
    out.append("    }")
    out.append("    return list;")
    out.append("}")
    return "\n".join(out) + "\n"


def main():
    source = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "airplane/builtinairplanes.md"
    target = Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "airplane/builtinairplanes.cpp"
    values = convert(parse(source))
    icaos = [v["icao"] for v in values]
    if len(set(icaos)) != len(icaos):
        raise SystemExit("two records with one icao: the merge at start would skip one")
    try:
        shown = source.resolve().relative_to(ROOT)
    except ValueError:
        shown = source.name
    target.write_text(generate(values, shown.as_posix()), encoding="utf-8")
    print(f"{len(values)} airplanes written to {target}")


if __name__ == "__main__":
    main()
