#!/usr/bin/env python3
"""Tests of the re-levelling by blind placements: each question lands on a level its placements
agree with, a level's mix keeps the style sheet's shares, and turned answers keep their meaning."""
import collections
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "questions"))
import check_questions as check  # noqa: E402
import relevel  # noqa: E402


def entry(text, level, placements, category="Vegyes", answers="&Jó^Rossz^Hamis^Téves"):
    line = f"={text}?^{answers}"
    return relevel.Entry(check.Question(level, category, 1, line), line, placements)


class Assign(unittest.TestCase):
    def test_every_question_lands_where_its_placements_agree(self):
        # (the question's level now, its placements, the levels it may land on)
        cases = [
            (15, [11, 11], range(9, 14)),     # too easy for 15: climbs down
            (9, [14, 15], range(13, 16)),     # too hard for 9: climbs up
            (0, [15, 14], range(13, 16)),     # a new question joins where it fits
            (12, [3, 4], range(3, 6)),        # far too easy for every judged level: below them
            (8, [8, 9], range(7, 11)),
            (4, [4, 5], [4]),                 # a fitting question below the judged levels stays
            (4, [9, 9], [5]),                 # one that does not is never lifted into them
            (2, [], [2]),                     # unplaced: stays
        ]
        entries = [entry(f"Kérdés {i}", level, p) for i, (level, p, _) in enumerate(cases)]
        # Fillers keep every judged level at its count, so the cases are not needed to make it up.
        entries += [entry(f"Töltelék {level}/{i}", level, [level, level]) for level in relevel.JUDGED
                    for i in range(2)]
        levels = relevel.assign(entries, 2)
        where = {e.q.text: level for level, es in levels.items() for e in es}
        for i, (level, placements, allowed) in enumerate(cases):
            with self.subTest(level=level, placements=placements):
                self.assertIn(where[f"Kérdés {i}?"], allowed)
        for level in relevel.JUDGED:
            self.assertEqual(len(levels[level]), 2)

    def test_a_level_keeps_the_pattern_share_and_the_required_categories(self):
        capitals = [entry(f"Mi Ország{i} fővárosa", 9, [9], answers="&A^B^C^D") for i in range(30)]
        others = [entry(f"Kérdés {i}", 9, [9]) for i in range(30)]
        history = [entry(f"Múlt {i}", 9, [9], category="Történelem") for i in range(3)]
        chosen = relevel.choose(capitals + others + history, 20)
        self.assertEqual(len(chosen), 20)
        self.assertEqual(check.pattern_counts([e.q for e in chosen])["capital city"], 2)
        self.assertEqual(sum(e.q.category == "Történelem" for e in chosen), 3)


class TurnAnswers(unittest.TestCase):
    def test_every_place_gets_its_share_and_the_right_answer_stays_right(self):
        entries = [entry(f"Kérdés {i}", 9, [9], answers=f"&Jó{i}^Rossz^Hamis^Téves") for i in range(20)]
        relevel.turn_answers(entries)
        places = collections.Counter(e.q.correct[0] for e in entries)
        self.assertTrue(all(places[p] >= 3 for p in range(4)), places)
        for i, e in enumerate(entries):
            self.assertEqual(e.q.answers[e.q.correct[0]], f"Jó{i}")
            self.assertEqual(sorted(e.q.answers), sorted([f"Jó{i}", "Rossz", "Hamis", "Téves"]))
            self.assertEqual(e.line, "=" + "^".join([e.q.text] + e.q.raw_answers))


if __name__ == "__main__":
    unittest.main()
