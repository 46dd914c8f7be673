#!/usr/bin/env python3
"""Builds the default question set data/kerdesek/*.kvz from the UTF-8 sources in tools/questions/.

A source file holds the lines of a question file without its header, in UTF-8 with any line ends:
    <Category name>
    =Question^Answer^&Correct answer^Answer^Answer
    </Category name>
Empty lines and lines starting with "//" are ignored.  The output is the game's quiz-question format:
a "# KVZ" header, Windows-1250 text and CR LF after every line.  The script refuses text that
Windows-1250 cannot hold and questions that the game would reject.
"""
import pathlib
import sys

LEVEL_FILES = ["01_5000", "02_10000", "03_25000", "04_50000", "05_100000", "06_200000", "07_300000",
               "08_500000", "09_800000", "10_1500000", "11_3000000", "12_5000000", "13_10000000",
               "14_20000000", "15_40000000"]

ROOT = pathlib.Path(__file__).resolve().parent.parent


def check_question(line, where):
    fields = line[1:].split("^")
    if len(fields) != 5:
        sys.exit(f"{where}: a question needs exactly five fields: {line}")
    if fields[0].strip() == "":
        sys.exit(f"{where}: empty question text")
    answers = [a.strip() for a in fields[1:]]
    if any(a in ("", "&") for a in answers):
        sys.exit(f"{where}: empty answer")
    marked = [a for a in answers if a.startswith("&")]
    if len(marked) != 1:
        sys.exit(f"{where}: exactly one answer must begin with '&'")
    if any("&" in a[1:] for a in answers) or "&" in fields[0]:
        sys.exit(f"{where}: '&' inside a text")
    return fields[0].strip()


def build(name):
    """The bytes of the level file built from its source, and the question texts in it."""
    src = ROOT / "tools" / "questions" / f"{name}.txt"
    out_lines = ["# KVZ"]
    questions = []
    for number, raw in enumerate(src.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("//"):
            continue
        where = f"{src.name}:{number}"
        if line.startswith("="):
            questions.append(check_question(line, where))
        elif not line.startswith("<"):
            sys.exit(f"{where}: not a category or question line: {line}")
        try:
            line.encode("cp1250")
        except UnicodeEncodeError:
            sys.exit(f"{where}: Windows-1250 cannot hold this line: {line}")
        out_lines.append(line)
    return "".join(l + "\r\n" for l in out_lines).encode("cp1250"), questions


def convert(name):
    data, questions = build(name)
    target = ROOT / "data" / "kerdesek" / f"{name}.kvz"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(data)
    return questions


def main():
    seen = {}
    for name in LEVEL_FILES:
        if not (ROOT / "tools" / "questions" / f"{name}.txt").exists():
            print(f"missing source: {name}.txt", file=sys.stderr)
            continue
        qs = convert(name)
        for q in qs:
            key = q.upper()
            if key in seen:
                print(f"repeated question in {name} and {seen[key]}: {q}", file=sys.stderr)
            seen[key] = name
        print(f"{name}.kvz: {len(qs)} questions")


if __name__ == "__main__":
    main()
