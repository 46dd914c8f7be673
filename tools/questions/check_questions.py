#!/usr/bin/env python3
"""Checks what can be counted in the default question set (run by the test suite).

For every level file it checks that the shipped data/kerdesek/*.kvz is what make_questions.py
builds from tools/questions/, then, question by question: four non-empty answers that differ,
exactly one correct answer, a question that ends with "?", no question asked twice in the whole
set (after normalisation), no key fact asked twice (the correct answer together with a named thing
of the question, or a quoted saying whose meaning is asked, in any inflected form), texts that fit
the game's panels, and the style rules of STYLE.md that a program can see.  Per level it checks the
number of questions, the share of questions whose strictly longest answer is the correct one, the
spread of the correct answer over the four places, the categories every level must have and the
share of each templated pattern (PATTERNS).  Prints every fault and exits with 1 if there was one.

The blind placements of tools/questions/placements.tsv (key TAB placement 1–15, the key being
question_key() of the question) judge the ladder: a line that is not one is a fault, and so is a
ladder that does not climb (a level whose mean placement is not above the level below, or with
fewer than 90 % of its placements within two levels of it).  --placements prints per level the
mean placement and the share within two levels.  "batches" writes the questions of some levels
(and new questions not yet on a level) for blind readers, without levels, shuffled, with their keys.

    tools/questions/check_questions.py [--stats] [--placements]
    tools/questions/check_questions.py batches [--levels 6-15] [--count 4] [--seed 1] [--add NEW.txt] --out DIR
"""
import argparse
import collections
import hashlib
import os
import pathlib
import random
import re
import sys
import unicodedata

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import make_questions  # noqa: E402

# Per level: the least number of questions, the greatest share of "the strictly longest answer is
# the correct one", and whether the level follows the whole style sheet (capitals, texts that fit
# the panels, the spread of the correct answer, the categories every level has).  A level under
# rewriting may be set to False for a while, with the figures it has, so it cannot get worse.
LEVEL_RULES = {
    1: (150, 0.25, True),
    2: (150, 0.25, True),
    3: (150, 0.25, True),
    4: (150, 0.25, True),
    5: (150, 0.25, True),
    6: (150, 0.25, True),
    7: (150, 0.25, True),
    8: (150, 0.25, True),
    9: (150, 0.25, True),
    10: (150, 0.25, True),
    11: (150, 0.25, True),
    12: (150, 0.25, True),
    13: (150, 0.25, True),
    14: (150, 0.25, True),
    15: (150, 0.25, True),
}
WHOLE_SET_LONGEST_SHARE = 0.27

# Categories that every level following the style sheet carries, with at least this many questions.
REQUIRED_CATEGORIES = ["Történelem", "Földrajz", "Nyelv", "Magyar kultúra", "Művészet",
                       "Szólások és közmondások", "Mesék és filmek"]
REQUIRED_PER_CATEGORY = 3

# The correct answer stands in each of the four places in at least this share of a level.
LEAST_PLACE_SHARE = 0.15

# An answer may end with a full stop only as an ordinal number (50.) or an abbreviation (Rt.).
QUESTION_MAX_CHARS = 110
ANSWER_MAX_CHARS = 35

# Answers may begin with a lower-case letter only when they begin with one of these symbols or
# name a minor key (c-moll, fisz-moll), which Hungarian writes in lower case.
LOWER_CASE_STARTS = ("pH", "km", "kg", "cm", "mm", "dm", "m", "g", "l", "ml", "dl", "cl", "kHz", "mA",
                     "kW", "kWh", "eV", "t", "h", "s", "ms", "e-", "i", "x", "y", "n", "π")

# The panels of the game's main window, in its full and its small-screen layout: the answer label
# holds one line, the question label two wrapped lines.  Widths in pixels.
PANELS = [  # (name, glyph widths, answer width, question line width)
    ("full layout", "BOLD_21", 265, 633),
    ("small-screen layout", "REGULAR_19", 217, 540),
]

import glyph_widths  # noqa: E402

LEVELS = list(enumerate(make_questions.LEVEL_FILES, 1))
UNKNOWN_GLYPH = 21.0  # wider than any letter, so an unmeasured character never passes unnoticed


def text_width(text, widths):
    return sum(widths.get(c, UNKNOWN_GLYPH) for c in text)


def wrapped_lines(text, widths, line_width):
    """Lines of the greedy word wrap of the question label."""
    lines, current = 0, None
    for word in text.split(" "):
        candidate = word if current is None else current + " " + word
        if current is not None and text_width(candidate, widths) > line_width:
            lines += 1
            current = word
        else:
            current = candidate
    return lines + 1


def normalised(text):
    """The text as compared for repeats: no accents, case, punctuation or spacing."""
    text = unicodedata.normalize("NFD", text.casefold())
    text = "".join(c for c in text if unicodedata.category(c) != "Mn")
    return " ".join(re.sub(r"[^\w]+", " ", text).split())


# "Melyik…?" asking which one of a kind of thing (an element, an animal, a tree) is answered by a
# common noun, which takes the article: A vas, Az ón, A barna medve.  ("Milyen állat?" asks the kind
# and is answered bare: Kutya.)
KIND_QUESTION = re.compile(r"Melyik (a )?([\w-]+ ){0,4}(elem|fém|gáz|állat|madár|madárfaj|emlős|hal|fa|rovar|"
                           r"kétéltű|hüllő|vegyület)(e|je|a|ja)?\b")

# Question patterns that make a level feel templated when they are many: at most this share of a
# level may follow one of them.
PATTERNS = [
    ("capital city", re.compile(r".*\bfőváros")),
    ("Ki írta…?", re.compile(r"Ki írta\b")),
    ("Melyik évben…? / Mikor…?", re.compile(r"(Melyik évben|Mikor)\b")),
    ("Mit jelent…?", re.compile(r"Mit jelent\b")),
]
MOST_PATTERN_SHARE = 0.10


def pattern_counts(questions):
    return {name: sum(1 for q in questions if pattern.match(q.text)) for name, pattern in PATTERNS}


# Words that name nothing: articles, and the word a title is announced with.
UNNAMING_WORDS = {"a", "az", "egy", "es", "cimu"}
NUMBER_WORDS = ("egy", "ket", "harom", "negy", "ot", "hat", "het", "nyolc", "kilenc", "tiz", "husz",
                "harminc", "negyven", "otven", "szaz", "ezer")


def words_of(text):
    return tuple(w for w in normalised(text).split() if w not in UNNAMING_WORDS)


def same_word(a, b):
    """Two forms of one word: they share a stem of most of the longer one, as "sopronban" and
    "sopronnak" or "agy" and "agyba", but not "kutya" and "kutyafuttaban" or "kacag" and "kacsa"."""
    common = len(os.path.commonprefix([a, b]))
    return a == b or (common >= 0.6 * max(len(a), len(b))
                      and (common >= 4 or common == min(len(a), len(b)) >= 3))


def same_words(a, b):
    return a is b or (a is not None and b is not None and len(a) == len(b)
                      and all(same_word(x, y) for x, y in zip(a, b)))


def named_entities(text):
    """What a question is about: its quoted sayings and titles, the title before "című", and every
    run of capitalised words after the first word."""
    found = [words_of(t) for t in re.findall(r"„([^”]+)”", text)]
    words = re.findall(r"[\w.-]+", re.sub(r"„[^”]*”", " ", text))
    if "című" in words:
        end = words.index("című")
        starts = [i for i in range(1, end) if words[i][:1].isupper()]
        if starts:
            found.append(words_of(" ".join(words[starts[-1]:end])))
            words = words[:starts[-1]] + words[end:]
    run = []
    for i, word in enumerate(words + [""]):
        # "Shakespeare-dráma", "Jókai-regény" say what kind of thing is asked, not which one.
        if i > 0 and word[:1].isupper() and not re.fullmatch(r"[IVXLC]+\.", word) \
                and not re.search(r"-[a-záéíóöőúüű]+$", word):
            run.append(word)
        elif run:
            found.append(words_of(" ".join(run)))
            run = []
    return {e for e in found if e}


def fact_keys(q):
    """The key facts of a question as (entity, answer) pairs of words: each named entity together
    with the correct answer.  A question asking what a quoted saying means is about the saying
    alone (answer None), however its answers are worded."""
    if len(q.correct) != 1:
        return set()
    answer = words_of(q.answers[q.correct[0]])
    keys = set()
    # Many questions share a number as their answer: a count tells no fact apart.
    if answer and not answer[0][0].isdigit() and not answer[0].startswith(NUMBER_WORDS):
        keys = {(entity, answer) for entity in named_entities(q.text)}
    if re.search(r"\bjelent", q.text) or re.match(r"Mi az? „", q.text):
        keys |= {(words_of(t), None) for t in re.findall(r"„([^”]+)”", q.text)}
    return keys


class FactIndex:
    """The key facts seen so far, found again in other words of the same stems."""

    def __init__(self):
        self.buckets = collections.defaultdict(list)

    @staticmethod
    def bucket(fact):
        entity, answer = fact
        return (tuple(w[:2] for w in entity), None if answer is None else tuple(w[:2] for w in answer))

    def find(self, fact):
        for known, where in self.buckets[self.bucket(fact)]:
            if same_words(known[0], fact[0]) and same_words(known[1], fact[1]):
                return where
        return None

    def add(self, fact, where):
        self.buckets[self.bucket(fact)].append((fact, where))


class Question:
    def __init__(self, level, category, line_number, text):
        self.level, self.category, self.line_number = level, category, line_number
        self.line = text
        fields = text[1:].split("^")
        self.text = fields[0].strip()
        self.raw_answers = [a.strip() for a in fields[1:]]
        self.answers = [a[1:] if a.startswith("&") else a for a in self.raw_answers]
        self.correct = [i for i, a in enumerate(self.raw_answers) if a.startswith("&")]

    def where(self):
        return f"{make_questions.LEVEL_FILES[self.level - 1]}.txt:{self.line_number}"

    def strictly_longest(self):
        """Index of the answer that is longer than all others, or None."""
        lengths = [len(a) for a in self.answers]
        longest = max(lengths)
        return lengths.index(longest) if lengths.count(longest) == 1 else None


def longest_counts(questions):
    """(questions with one strictly longest answer, those of them where it is the correct one)."""
    strict = [q for q in questions if len(q.answers) == 4 and q.strictly_longest() is not None]
    return len(strict), sum(1 for q in strict if q.correct == [q.strictly_longest()])


def read_level(level, name):
    return read_source(level, make_questions.ROOT / "tools" / "questions" / f"{name}.txt")


def read_source(level, source):
    """The questions of a source file (a level's, or new questions not yet on a level: level 0)."""
    questions, category = [], None
    for number, raw in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if line.startswith("</"):
            category = None
        elif line.startswith("<"):
            category = line[1:-1]
        elif line.startswith("="):
            questions.append(Question(level, category, number, line))
    return questions


def question_faults(q, styled):
    faults = []
    if len(q.answers) != 4:
        return [f"{len(q.answers)} answers instead of four"]
    if len(q.correct) != 1:
        faults.append(f"{len(q.correct)} correct answers instead of one")
    if any(a == "" for a in q.answers):
        faults.append("an empty answer")
    # Accents count here: a spelling question may offer "egyelőre" and "egyelöre".
    if len({" ".join(a.casefold().split()) for a in q.answers}) != 4:
        faults.append("two answers are the same")
    if q.category is None:
        faults.append("a question outside every category")
    if not q.text.endswith("?"):
        faults.append("the question does not end with '?'")
    if len(q.text) > QUESTION_MAX_CHARS:
        faults.append(f"question longer than {QUESTION_MAX_CHARS} characters")
    for a in q.answers:
        if len(a) > ANSWER_MAX_CHARS:
            faults.append(f"answer longer than {ANSWER_MAX_CHARS} characters: {a}")
    if not styled:
        return faults
    for layout, table, answer_width, line_width in PANELS:
        widths = getattr(glyph_widths, table)
        for a in q.answers:
            if text_width(a, widths) > answer_width:
                faults.append(f"answer wider than its panel in the {layout}: {a}")
        if wrapped_lines(q.text, widths, line_width) > 2:
            faults.append(f"question needs more than two lines in the {layout}")
    for text in [q.text] + q.answers:
        if "  " in text or '"' in text or "'" in text:
            faults.append(f"double space, straight quotation mark or straight apostrophe: {text}")
    if KIND_QUESTION.match(q.text) and not all(re.match(r"Az? ", a) for a in q.answers):
        faults.append("the answers to which one of a kind of thing take the article (A vas, Az ón)")
    for a in q.answers:
        if a[:1].islower() and not re.match(r"[a-h](isz|esz|is|es|s)?-moll\b", a) \
                and not any(a.startswith(s) and not a[len(s):len(s) + 1].isalpha() for s in LOWER_CASE_STARTS):
            faults.append(f"answer begins with a lower-case letter: {a}")
        if a.endswith(".") and not re.search(r"(\d|\b(stb|Rt|Kft|Zrt))\.$", a):
            faults.append(f"answer ends with a full stop: {a}")
        if any(mark in a for mark in "„”“"):
            faults.append(f"quotation marks in an answer: {a}")
    return faults


PLACEMENTS = make_questions.ROOT / "tools" / "questions" / "placements.tsv"
# The blind placements judge the ladder: per level, the mean placement rises above the level below,
# and at least this share of a level's placements lies within two levels of it.
LEAST_SHARE_WITHIN_TWO = 0.90
PLACED_LEVELS = range(6, 16)  # the levels every question of which is judged blind


def question_key(text):
    """The key of a question in the placements file: it survives changes of accent, case,
    punctuation and spacing, and follows every other change of the wording."""
    return hashlib.sha1(normalised(text).encode("utf-8")).hexdigest()[:10]


def read_placements(path):
    """The placements of the file, key -> [placement, ...] (several readers may place one question),
    and the faults of its lines.  Lines: key TAB placement; empty lines and "#" comments are skipped."""
    placements, faults = collections.defaultdict(list), []
    if not path.exists():
        return placements, faults
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 2 or not re.fullmatch(r"[0-9a-f]{10}", fields[0]) \
                or not re.fullmatch(r"\d{1,2}", fields[1].strip()) or not 1 <= int(fields[1]) <= 15:
            faults.append(f"{path.name}:{number}: not a key and a placement 1–15: {raw}")
            continue
        placements[fields[0]].append(int(fields[1]))
    return placements, faults


def placement_rows(levels, placements):
    """Per level: (level, questions, placed questions, mean placement, share within two levels),
    the last two None where no question of the level is placed."""
    rows = []
    for level, questions in levels:
        values = [p for q in questions for p in placements.get(question_key(q.text), [])]
        placed = sum(1 for q in questions if question_key(q.text) in placements)
        mean = sum(values) / len(values) if values else None
        within = sum(1 for p in values if abs(p - level) <= 2) / len(values) if values else None
        rows.append((level, len(questions), placed, mean, within))
    return rows


def placement_faults(rows):
    """What keeps the ladder from climbing: a level whose mean is not above the nearest placed level
    below it, a level with too few placements near it, a judged level with no placements."""
    faults, below = [], None
    for level, _, _, mean, within in rows:
        if mean is None:
            if level in PLACED_LEVELS:
                faults.append(f"level {level}: no blind placements")
            continue
        if below is not None and mean <= below[1]:
            faults.append(f"level {level}: mean placement {mean:.1f} is not above level {below[0]}'s "
                          f"{below[1]:.1f}")
        if within < LEAST_SHARE_WITHIN_TWO:
            faults.append(f"level {level}: {within:.0%} of the placements within two levels "
                          f"(at least {LEAST_SHARE_WITHIN_TWO:.0%} wanted)")
        below = (level, mean)
    return faults


def print_placements(rows, unknown):
    print("level  questions  placed   mean  within two")
    for level, count, placed, mean, within in rows:
        figures = "     –           –" if mean is None else f"{mean:7.1f}  {within:10.0%}"
        print(f"{level:5}  {count:9}  {placed:6}  {figures}")
    if unknown:
        print(f"{unknown} placed keys match no question of the set (the question was reworded or removed)")


def write_batches(levels, count, seed, out):
    """Writes the questions of the given levels, without their levels and shuffled, into count batch
    files for blind readers, each with its keys, and the ladder the readers place them on."""
    questions = [q for level, qs in levels for q in qs]
    random.Random(seed).shuffle(questions)
    out.mkdir(parents=True, exist_ok=True)
    (out / "LEVELS.md").write_text((PLACEMENTS.parent / "LEVELS.md").read_text(encoding="utf-8"),
                                   encoding="utf-8")
    for batch in range(count):
        lines = ["# Place every question on the 1–15 ladder of LEVELS.md: who can answer it?",
                 "# The correct answer is marked with *.  Reply with one line a question:",
                 "# its key, a TAB and the level.", ""]
        for q in questions[batch::count]:
            answers = "  ".join(("*" if i in q.correct else "") + a for i, a in enumerate(q.answers))
            lines += [f"{question_key(q.text)}\t{q.text}", f"\t{answers}", ""]
        (out / f"batch-{batch + 1}.txt").write_text("\n".join(lines), encoding="utf-8")
    return len(questions)


def level_range(text):
    first, _, last = text.partition("-")
    levels = range(int(first), int(last or first) + 1)
    if not levels or levels[0] < 1 or levels[-1] > len(LEVELS):
        raise argparse.ArgumentTypeError(f"levels 1–{len(LEVELS)} wanted, as 6-15 or 9: {text}")
    return levels


def arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--stats", action="store_true", help="print the figures of every level")
    parser.add_argument("--placements", action="store_true",
                        help="print the blind placements per level")
    commands = parser.add_subparsers(dest="command")
    batches = commands.add_parser("batches", help="write batches for blind readers")
    batches.add_argument("--levels", type=level_range, default=level_range("6-15"))
    batches.add_argument("--count", type=int, default=4)
    batches.add_argument("--seed", type=int, default=1)
    batches.add_argument("--out", type=pathlib.Path, required=True)
    batches.add_argument("--add", type=pathlib.Path, action="append", default=[],
                         help="a source file of new questions to place with them")
    return parser.parse_args(argv)


def main(argv=None):
    args = arguments(sys.argv[1:] if argv is None else argv)
    stats = args.stats
    if args.command == "batches":
        levels = [(level, read_level(level, LEVELS[level - 1][1])) for level in args.levels]
        levels += [(0, read_source(0, path)) for path in args.add]
        written = write_batches(levels, args.count, args.seed, args.out)
        print(f"{written} questions in {args.count} batches in {args.out}")
        return 0
    faults = []
    by_level = []
    seen, facts = {}, FactIndex()
    set_strict = set_correct_longest = 0
    for level, name in LEVELS:
        least, longest_share, styled = LEVEL_RULES[level]
        target = make_questions.ROOT / "data" / "kerdesek" / f"{name}.kvz"
        built, _ = make_questions.build(name)
        if not target.exists() or target.read_bytes() != built:
            faults.append(f"{name}.kvz is not what make_questions.py builds from {name}.txt")
        questions = read_level(level, name)
        by_level.append((level, questions))
        for q in questions:
            faults += [f"{q.where()}: {f}" for f in question_faults(q, styled)]
            key = normalised(q.text)
            if key in seen:
                faults.append(f"{q.where()}: asked already at {seen[key]}: {q.text}")
            seen.setdefault(key, q.where())
            keys = fact_keys(q)
            earlier = {facts.find(fact) for fact in keys} - {None, seen[key]}
            if earlier:
                faults.append(f"{q.where()}: the same fact as at {min(earlier)}: {q.text}")
            for fact in keys:
                facts.add(fact, q.where())
        if len(questions) < least:
            faults.append(f"{name}: {len(questions)} questions, at least {least} wanted")
        strict, correct_longest = longest_counts(questions)
        share = correct_longest / strict if strict else 0.0
        set_strict += strict
        set_correct_longest += correct_longest
        if share > longest_share:
            faults.append(f"{name}: the strictly longest answer is the correct one in {share:.1%} "
                          f"of {strict} questions (at most {longest_share:.0%})")
        places = collections.Counter(q.correct[0] for q in questions if len(q.correct) == 1)
        if styled:
            for place in range(4):
                if questions and places[place] < LEAST_PLACE_SHARE * len(questions):
                    faults.append(f"{name}: the correct answer stands in place {place + 1} "
                                  f"only {places[place]} times")
        patterns = pattern_counts(questions)
        for pattern, count in patterns.items():
            if count > MOST_PATTERN_SHARE * len(questions):
                faults.append(f"{name}: {count} questions of the pattern {pattern} "
                              f"(at most {MOST_PATTERN_SHARE:.0%} of the level)")
        categories = collections.Counter(q.category for q in questions)
        if styled:
            for c in REQUIRED_CATEGORIES:
                if categories[c] < REQUIRED_PER_CATEGORY:
                    faults.append(f"{name}: {categories[c]} questions in <{c}>, "
                                  f"at least {REQUIRED_PER_CATEGORY} wanted")
        if stats:
            print(f"{name}: {len(questions)} questions, longest correct {correct_longest}/{strict}"
                  f" = {share:.1%}, places {[places[p] for p in range(4)]}")
            print("    " + ", ".join(f"{c} {n}" for c, n in sorted(categories.items())))
            print("    patterns: " + ", ".join(f"{p} {n}" for p, n in patterns.items()))
    set_share = set_correct_longest / set_strict if set_strict else 0.0
    if stats:
        print(f"whole set: {len(seen)} questions, longest correct {set_share:.1%}")
    if set_share > WHOLE_SET_LONGEST_SHARE:
        faults.append(f"whole set: the strictly longest answer is the correct one in {set_share:.1%}"
                      f" (at most {WHOLE_SET_LONGEST_SHARE:.0%})")
    placements, file_faults = read_placements(PLACEMENTS)
    faults += file_faults
    rows = placement_rows(by_level, placements)
    unknown = len(set(placements) - {question_key(q.text) for _, qs in by_level for q in qs})
    if stats or args.placements:
        print_placements(rows, unknown)
    faults += placement_faults(rows)
    for f in faults:
        print(f, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
