#!/usr/bin/env python3
"""Checks what can be counted in the default question set (run by the test suite).

For every level file it checks that the shipped data/kerdesek/*.kvz is what make_questions.py
builds from tools/questions/, then, question by question: four non-empty answers that differ,
exactly one correct answer, a question that ends with "?", no question asked twice in the whole
set (after normalisation), no key fact asked twice (the correct answer together with a named thing
of the question, or a quoted saying whose meaning is asked, in any inflected form), texts that fit the game's panels, and the style rules of STYLE.md that
a program can see.  Per level it checks the number of questions, the share of questions whose
strictly longest answer is the correct one, the spread of the correct answer over the four places
and the categories every level must have.  Prints every fault and exits with 1 if there was one.

    tools/questions/check_questions.py [--stats]
"""
import collections
import os
import pathlib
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
    source = make_questions.ROOT / "tools" / "questions" / f"{name}.txt"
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
        if "  " in text or '"' in text:
            faults.append(f"double space or straight quotation mark: {text}")
    for a in q.answers:
        if a[:1].islower() and not re.match(r"[a-h](isz|esz|is|es|s)?-moll\b", a) \
                and not any(a.startswith(s) and not a[len(s):len(s) + 1].isalpha() for s in LOWER_CASE_STARTS):
            faults.append(f"answer begins with a lower-case letter: {a}")
        if a.endswith(".") and not re.search(r"(\d|\b(stb|Rt|Kft|Zrt))\.$", a):
            faults.append(f"answer ends with a full stop: {a}")
        if any(mark in a for mark in "„”“"):
            faults.append(f"quotation marks in an answer: {a}")
    return faults


def main():
    stats = "--stats" in sys.argv[1:]
    faults = []
    seen, facts = {}, FactIndex()
    set_strict = set_correct_longest = 0
    for level, name in LEVELS:
        least, longest_share, styled = LEVEL_RULES[level]
        target = make_questions.ROOT / "data" / "kerdesek" / f"{name}.kvz"
        built, _ = make_questions.build(name)
        if not target.exists() or target.read_bytes() != built:
            faults.append(f"{name}.kvz is not what make_questions.py builds from {name}.txt")
        questions = read_level(level, name)
        for q in questions:
            faults += [f"{q.where()}: {f}" for f in question_faults(q, styled)]
            key = normalised(q.text)
            if key in seen:
                faults.append(f"{q.where()}: asked already at {seen[key]}: {q.text}")
            seen.setdefault(key, q.where())
            earlier = {facts.find(fact) for fact in fact_keys(q)} - {None, seen[key]}
            if earlier:
                faults.append(f"{q.where()}: the same fact as at {min(earlier)}: {q.text}")
            for fact in fact_keys(q):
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
    set_share = set_correct_longest / set_strict if set_strict else 0.0
    if stats:
        print(f"whole set: {len(seen)} questions, longest correct {set_share:.1%}")
    if set_share > WHOLE_SET_LONGEST_SHARE:
        faults.append(f"whole set: the strictly longest answer is the correct one in {set_share:.1%}"
                      f" (at most {WHOLE_SET_LONGEST_SHARE:.0%})")
    for f in faults:
        print(f, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
