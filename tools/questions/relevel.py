#!/usr/bin/env python3
"""Puts every blindly placed question on a level its placements agree with.

A question placed by readers at P1, P2, … fits the levels within two of every placement:
max(P) − 2 … min(P) + 2.  Working down from level 15, each level of JUDGED takes the questions that
fit it, those that cannot go any lower first, then those whose mean placement is nearest the level,
then those already there; a level keeps COUNT questions.  What is left goes to the level nearest its mean placement among the levels
below JUDGED (those levels keep their unplaced questions and grow).  Questions without placements
stay where they are.  Candidate files (the source format, with categories) add their placed
questions to the set.

Then neighbouring levels swap questions that fit both while a level breaks a rule of the style
sheet that the mix of a level decides: the categories every level carries, the share of a
pattern, the share of "the longest answer is the correct one"; and a question's answers are turned
round where one place of a level holds too few correct answers (the game shuffles them anyway).

    tools/questions/relevel.py [--count 200] [CANDIDATES.txt ...]
"""
import argparse
import collections
import pathlib
import statistics
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_questions as cq  # noqa: E402

JUDGED = range(6, 16)
LOWEST = 3  # placed questions are not moved below this level
# The share of "the strictly longest answer is the correct one" a level is given: a little under the
# check's limit, so that a later edit of one question does not break it.
LONGEST_SHARE = 0.24


class Entry:
    def __init__(self, question, line, placements):
        self.q, self.line, self.p = question, line, placements
        self.lo = max(placements) - 2 if placements else question.level
        self.hi = min(placements) + 2 if placements else question.level
        self.mean = statistics.mean(placements) if placements else question.level

    def fits(self, level):
        return self.lo <= level <= self.hi


def header_of(path):
    """The comment lines ("//") a source file begins with, kept when the file is written again."""
    return [line.strip() for line in path.read_text(encoding="utf-8").splitlines()
            if line.strip().startswith("//")]


def write_file(path, header, entries):
    order = list(dict.fromkeys(e.q.category for e in entries))
    out = list(header)
    for category in order:
        out.append(f"<{category}>")
        out += [e.line for e in entries if e.q.category == category]
        out.append(f"</{category}>")
    path.write_text("\n".join(out) + "\n", encoding="utf-8")


def level_faults(entries):
    """How far a level's mix is from the style sheet's rules (0 when it keeps them all)."""
    qs = [e.q for e in entries]
    n = len(qs)
    bad = 0
    strict, longest = cq.longest_counts(qs)
    bad += max(0, longest - int(LONGEST_SHARE * strict))
    for count in cq.pattern_counts(qs).values():
        bad += max(0, count - int(cq.MOST_PATTERN_SHARE * n))
    categories = collections.Counter(q.category for q in qs)
    bad += sum(max(0, cq.REQUIRED_PER_CATEGORY - categories[c]) for c in cq.REQUIRED_CATEGORIES)
    return bad


def pattern_of(q):
    return next((name for name, pattern in cq.PATTERNS if pattern.match(q.text)), None)


def choose(candidates, count):
    """The first count of the candidates (in order of preference), keeping each pattern within its
    share and giving every required category its least number."""
    chosen, patterns = [], collections.Counter()
    most = int(cq.MOST_PATTERN_SHARE * count)
    for e in candidates:
        if len(chosen) == count:
            break
        pattern = pattern_of(e.q)
        if pattern and patterns[pattern] >= most:
            continue
        chosen.append(e)
        patterns[pattern] += 1
    for category in cq.REQUIRED_CATEGORIES:
        have = [e for e in chosen if e.q.category == category]
        spare = [e for e in candidates if e.q.category == category and e not in chosen
                 and not pattern_of(e.q)]
        while len(have) < cq.REQUIRED_PER_CATEGORY and spare:
            counts = collections.Counter(e.q.category for e in chosen)
            out = next((e for e in reversed(chosen) if counts[e.q.category] > cq.REQUIRED_PER_CATEGORY + 2),
                       None)
            if out is None:
                break
            chosen.remove(out)
            chosen.append(spare[0])
            have.append(spare.pop(0))
    return chosen


def assign(entries, count):
    """Levels of JUDGED take COUNT placed questions each from the top; the rest go below."""
    levels = {level: [] for level in range(1, 16)}
    free = []
    below = range(LOWEST, JUDGED[0])
    for e in entries:
        if e.p and (e.q.level == 0 or e.q.level in JUDGED or e.q.level in below and not e.fits(e.q.level)):
            free.append(e)
        else:
            levels[e.q.level].append(e)
    for level in reversed(JUDGED):
        fitting = sorted((e for e in free if e.q.level not in below and (e.fits(level) or e.lo > level)),
                         key=lambda e: (-min(e.lo, level), abs(e.mean - level), e.q.level != level))
        taken = set(fitting)
        rest = sorted((e for e in free if e not in taken and e.q.level not in below), key=lambda e: -e.mean)
        chosen = choose(fitting + rest, count)
        levels[level] += chosen
        taken = set(chosen)
        free = [e for e in free if e not in taken]
    for e in free:
        levels[min(below, key=lambda lv: abs(lv - e.mean))].append(e)
    return levels


def repair(levels):
    """Swaps placed questions between neighbouring levels, each fitting its new level, while the
    faults of the two levels go down."""
    for _ in range(20):
        changed = False
        for level in range(LOWEST, JUDGED[-1] + 1):
            for other in (level - 1, level + 1):
                if other < LOWEST or other not in levels or level_faults(levels[level]) == 0:
                    continue
                for a in list(levels[level]):
                    if level_faults(levels[level]) == 0:
                        break
                    if not a.p or not a.fits(other):
                        continue
                    before = level_faults(levels[level]) + level_faults(levels[other])
                    for b in levels[other]:
                        if not b.p or not b.fits(level):
                            continue
                        levels[level].remove(a), levels[other].remove(b)
                        levels[level].append(b), levels[other].append(a)
                        if level_faults(levels[level]) + level_faults(levels[other]) < before:
                            changed = True
                            break
                        levels[level].remove(b), levels[other].remove(a)
                        levels[level].append(a), levels[other].append(b)
        if not changed:
            break


def turn_answers(entries):
    """Turns answers round until every place holds at least its share of the correct answers."""
    least = -(-cq.LEAST_PLACE_SHARE * len(entries) // 1)
    for _ in range(len(entries)):
        places = collections.Counter(e.q.correct[0] for e in entries)
        poor = min(range(4), key=lambda p: places[p])
        rich = max(range(4), key=lambda p: places[p])
        if places[poor] >= least:
            return
        e = next(e for e in entries if e.q.correct[0] == rich)
        fields = e.line[1:].split("^")
        answers = fields[1:]
        answers[rich], answers[poor] = answers[poor], answers[rich]
        e.line = "=" + "^".join([fields[0]] + answers)
        e.q = cq.Question(e.q.level, e.q.category, 0, e.line)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--count", type=int, default=200)
    parser.add_argument("candidates", nargs="*", type=pathlib.Path)
    args = parser.parse_args()
    placements, faults = cq.read_placements(cq.PLACEMENTS)
    if faults:
        sys.exit("\n".join(faults))
    entries, headers = [], {}
    for level, name in cq.LEVELS:
        headers[level] = header_of(cq.PLACEMENTS.parent / f"{name}.txt")
        entries += [Entry(q, q.line, placements.get(cq.question_key(q.text), []))
                    for q in cq.read_level(level, name)]
    in_set = {cq.question_key(e.q.text) for e in entries}
    for path in args.candidates:
        for q in cq.read_source(0, path):
            if cq.question_key(q.text) in placements and cq.question_key(q.text) not in in_set:
                entries.append(Entry(q, q.line, placements[cq.question_key(q.text)]))
    levels = assign(entries, args.count)
    repair(levels)
    moved = 0
    for level, name in cq.LEVELS:
        turn_answers(levels[level])
        moved += sum(1 for e in levels[level] if e.q.level != level)
        write_file(cq.PLACEMENTS.parent / f"{name}.txt", headers[level], levels[level])
        print(f"level {level}: {len(levels[level])} questions, faults of the mix {level_faults(levels[level])}")
    print(f"{moved} questions moved or added")


if __name__ == "__main__":
    main()
