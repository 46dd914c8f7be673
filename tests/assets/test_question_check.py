#!/usr/bin/env python3
"""Tests of the counting check of the question set: each rule on a question that breaks it, and
on its nearest neighbour that keeps it."""
import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "questions"))
import check_questions as check  # noqa: E402


def question(line, level=9, category="Vegyes"):
    return check.Question(level, category, 1, line)


class QuestionFaults(unittest.TestCase):
    # (question line, a piece of the expected fault or None when the line is clean)
    CASES = [
        ("=Ki írta a Toldit?^Petőfi Sándor^&Arany János^Jókai Mór^Vörösmarty Mihály", None),
        ("=Ki írta a Toldit^Petőfi Sándor^&Arany János^Jókai Mór^Vörösmarty Mihály", "end with '?'"),
        ("=Ki írta a Toldit?^Petőfi Sándor^&Arany János^&Jókai Mór^Vörösmarty Mihály", "2 correct"),
        ("=Ki írta a Toldit?^Petőfi Sándor^Arany János^Jókai Mór^Vörösmarty Mihály", "0 correct"),
        ("=Ki írta a Toldit?^Arany János^&arany jános^Jókai Mór^Vörösmarty Mihály", "the same"),
        ("=Melyik a helyes írásmód?^Egyenlőre^&Egyelőre^Egyelöre^Egyenlöre", None),
        ("=Ki írta a Toldit?^Petőfi Sándor^&arany János^Jókai Mór^Vörösmarty Mihály", "lower-case"),
        ("=Mi a C-dúr párhuzamos mollja?^c-moll^e-moll^d-moll^&a-moll", None),
        ("=Mekkora a víz pH-ja?^pH 5^&pH 7^pH 9^pH 11", None),
        ("=Hányadik évforduló az aranylakodalom?^25.^40.^60.^&50.", None),
        ("=Mi a neve?^Szörny Rt.^&Shrek^Toy Story^Verdák", None),
        ("=Ki írta a Toldit?^Petőfi Sándor^&Arany János.^Jókai Mór^Vörösmarty Mihály", "full stop"),
        ("=Mi a címe?^„Toldi”^&Buda halála^Toldi estéje^Toldi szerelme", "quotation marks"),
        ("=Ki írta a „Toldi” című művet?^Petőfi Sándor^&Arany János^Jókai Mór^Vörösmarty Mihály", None),
        ("=Ki írta a \"Toldi\" című művet?^Petőfi Sándor^&Arany János^Jókai Mór^Vörösmarty Mihály",
         "straight quotation"),
        ("=Ki játszotta Jeanne d’Arcot Dreyer filmjében?^&Falconetti^Garbo^Dietrich^Bergman", None),
        ("=Ki játszotta Jeanne d'Arcot Dreyer filmjében?^&Falconetti^Garbo^Dietrich^Bergman",
         "straight apostrophe"),
        ("=Ki komponálta A hattyúk tava című balettet?^Szergej Prokofjev^Igor Sztravinszkij"
         "^Nyikolaj Rimszkij-Korszakov^&Pjotr Csajkovszkij", "wider than its panel in the full layout"),
        ("=Mi a tájszó?^Idegen nyelvből átvett szó^&Egy vidékhez kötött szó^Elavult, régies szó"
         "^Egy szakma nyelvének szava", "wider than its panel in the small-screen layout"),
        ("=" + "Melyik magyar város nevezetes arról, hogy " * 3 + "?^A^&B^C^D", "question longer"),
        # Which one of a kind of thing: a common noun with its article; what kind: bare.
        ("=Melyik elem vegyjele az Sn?^&Az ón^Az antimon^A szelén^A stroncium", None),
        ("=Melyik elem vegyjele az Sn?^&Ón^Antimon^Szelén^Stroncium", "take the article"),
        ("=Melyik a Kárpát-medence legnagyobb testű ragadozó emlőse?^Farkas^&Barna medve^Hiúz^Sakál",
         "take the article"),
        ("=Milyen állat Vuk, Fekete István regényének hőse?^Farkas^&Róka^Borz^Mókus", None),
        # Under 110 characters, but capitals are wide.
        ("=MELYIK MAGYAR VÁROS A LEGNAGYOBB A DUNÁNTÚLON, ÉS MELYIK A LEGRÉGEBBI PÜSPÖKI SZÉKHELY?"
         "^A^&B^C^D", "more than two lines in the small-screen layout"),
    ]

    def test_cases(self):
        for line, expected in self.CASES:
            with self.subTest(line=line):
                faults = check.question_faults(question(line), styled=True)
                if expected is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertTrue(any(expected in f for f in faults), faults)

    def test_levels_in_rewriting_skip_the_style_rules(self):
        line = "=Ki írta a Toldit?^petőfi Sándor^&arany János^jókai Mór^vörösmarty Mihály"
        self.assertEqual(check.question_faults(question(line), styled=False), [])
        self.assertTrue(check.question_faults(question(line), styled=True))


class Repeats(unittest.TestCase):
    def test_questions_match_whatever_their_accents_case_and_punctuation(self):
        self.assertEqual(check.normalised("Ki írta a Toldit?"), check.normalised("KI IRTA  A TOLDIT"))
        self.assertNotEqual(check.normalised("Ki írta a Toldit?"),
                            check.normalised("Ki írta a Toldi estéjét?"))


class SameFact(unittest.TestCase):
    # (one question, another, whether they ask the same fact)
    CASES = [
        ("=Melyik városnak jelképe a Tűztorony?^Győrnek^Szombathelynek^Kőszegnek^&Sopronnak",
         "=Melyik városban áll a Tűztorony?^Kőszegen^Győrben^Szombathelyen^&Sopronban", True),
        ("=Melyik király seregét nevezték Fekete seregnek?^&Hunyadi Mátyásét^Nagy Lajosét^IV. Béláét^Zsigmondét",
         "=Melyik uralkodó zsoldosserege volt a Fekete sereg?^&Hunyadi Mátyásé^I. (Nagy) Lajosé^Zsigmondé^II. Ulászlóé",
         True),
        ("=Ki írta A rab ember fiai című regényt?^Gárdonyi Géza^&Móra Ferenc^Fekete István^Jókai Mór",
         "=Ki írta A rab ember fiai című ifjúsági regényt?^Gárdonyi Géza^&Móra Ferenc^Jókai Mór^Mikszáth Kálmán",
         True),
        # A saying asked twice, its meaning worded otherwise each time.
        ("=Mit jelent az „eb ura fakó”?^Kutya a gazdájára üt^A hűség^A szegény^&Nincs többé fölöttem úr",
         "=Mit jelent az „eb ura fakó” mondás?^Hű a kutya^&Senki sem parancsol nekem^A szegény^Minden úr",
         True),
        ("=Mi a „Prokrusztész-ágy”?^Kényelmes fekhely^&Erőszakosan ráhúzott mérce^Nászágy^Menedék",
         "=Mit jelent, ha valaki „Prokrusztész-ágyba” kényszerít valamit?^&Sémába szorítja^Elfelejti^Ringatja^Rejti",
         True),
        # The same author of two works, the same painter of two paintings: two facts.
        ("=Ki írta A rab ember fiai című regényt?^Gárdonyi Géza^&Móra Ferenc^Fekete István^Jókai Mór",
         "=Ki írta a Kincskereső kisködmön című regényt?^Gárdonyi Géza^&Móra Ferenc^Fekete István^Jókai Mór",
         False),
        ("=Ki festette a Napóleon megkoronázása című képet?^Gustave Courbet^&Jacques-Louis David^Gérard^Ingres",
         "=Ki festette a Napóleon átkel az Alpokon című képet?^Gérard^Gros^Géricault^&Jacques-Louis David", False),
        # A shared kind of work or a shared count is no shared fact.
        ("=Melyik Shakespeare-dráma főhőse a dán királyfi?^Macbeth^Lear király^Othello^&Hamlet",
         "=Melyik Shakespeare-dráma ihlette Az oroszlánkirály történetét?^&Hamlet^Macbeth^Lear király^Othello",
         False),
        ("=Hány bolygó kering a Nap körül?^Hét^&Nyolc^Kilenc^Tíz",
         "=Nagyjából hány perc alatt ér a Földre a Nap fénye?^Egy^&Nyolc^Harminc^Hatvan", False),
        # Words that merely begin alike.
        ("=Mi a „kutya” szó kicsinyítő képzős alakja?^Kutyás^&Kutyus^Kutyaság^Kutyázik",
         "=Mit jelent a „kutyafuttában” szó?^&Sietve^Lassan^Kutyával^Körbe", False),
        ("=Melyik szó jelenti ugyanazt, mint a „kacag”?^Sír^Kiabál^&Nevet^Suttog",
         "=Mit jelent az újságírásban a „kacsa”?^Rövid hír^Riport^Címlapsztori^&Álhír", False),
    ]

    def test_cases(self):
        for first, second, same in self.CASES:
            with self.subTest(first=first, second=second):
                index = check.FactIndex()
                for fact in check.fact_keys(question(first)):
                    index.add(fact, "first")
                found = {index.find(fact) for fact in check.fact_keys(question(second))} - {None}
                self.assertEqual(found == {"first"}, same, check.fact_keys(question(second)))


class Placements(unittest.TestCase):
    def placements(self, text):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "placements.tsv"
            path.write_text(text, encoding="utf-8")
            return check.read_placements(path)

    def test_lines(self):
        # (a line of the file, the placements it gives, whether it is a fault)
        cases = [
            ("0123456789\t7", {"0123456789": [7]}, False),
            ("0123456789\t15\n0123456789\t13", {"0123456789": [15, 13]}, False),
            ("# a comment\n\n", {}, False),
            ("0123456789\t0", {}, True),
            ("0123456789\t16", {}, True),
            ("0123456789 7", {}, True),
            ("012345678\t7", {}, True),
            ("0123456789\tseven", {}, True),
            ("0123456789\t7\tthird", {}, True),
        ]
        for text, expected, fault in cases:
            with self.subTest(text=text):
                placements, faults = self.placements(text)
                self.assertEqual(dict(placements), expected)
                self.assertEqual(bool(faults), fault, faults)

    def test_the_key_follows_the_wording_not_its_accents_or_punctuation(self):
        self.assertEqual(check.question_key("Ki írta a Toldit?"), check.question_key("KI IRTA  A TOLDIT"))
        self.assertNotEqual(check.question_key("Ki írta a Toldit?"), check.question_key("Ki írta a Toldi estéjét?"))
        self.assertRegex(check.question_key("Ki írta a Toldit?"), r"^[0-9a-f]{10}$")

    def test_the_gate(self):
        # (per level: its placements; the faults wanted, as pieces of their texts)
        cases = [
            ({5: [5, 6], 6: [6, 7], 7: [7, 7]}, []),
            ({6: [6, 7], 7: [6, 7]}, ["level 7: mean placement 6.5 is not above level 6's 6.5"]),
            ({6: [6, 7], 7: [5, 6]}, ["not above level 6"]),
            # Nine in ten within two levels passes; less fails.
            ({6: [6] * 9 + [9]}, []),
            ({6: [6] * 8 + [9, 3]}, ["level 6: 80% of the placements within two levels"]),
            # A level without placements is compared with the nearest placed level below.
            ({6: [8, 8], 8: [7, 7]}, ["level 8: mean placement 7.0 is not above level 6's 8.0"]),
        ]
        for by_level, wanted in cases:
            with self.subTest(by_level=by_level):
                levels, placements = [], {}
                for level in range(6, 9):
                    questions = []
                    for i, placement in enumerate(by_level.get(level, [])):
                        q = question(f"=Kérdés {level}/{i}?^&A^B^C^D", level=level)
                        placements[check.question_key(q.text)] = [placement]
                        questions.append(q)
                    levels.append((level, questions))
                faults = [f for f in check.placement_faults(check.placement_rows(levels, placements))
                          if "no blind placements" not in f]
                self.assertEqual(len(faults), len(wanted), faults)
                for piece, fault in zip(wanted, faults):
                    self.assertIn(piece, fault)

    def test_batches_hold_every_question_once_without_its_level(self):
        levels = [(level, [question(f"=Kérdés {level}/{i}?^&Jó^Rossz^Hamis^Téves", level=level)
                           for i in range(5)]) for level in (9, 10)]
        with tempfile.TemporaryDirectory() as folder:
            out = pathlib.Path(folder)
            self.assertEqual(check.write_batches(levels, 3, 7, out), 10)
            batches = [(out / f"batch-{n}.txt").read_text(encoding="utf-8") for n in (1, 2, 3)]
            again = pathlib.Path(folder) / "again"
            check.write_batches(levels, 3, 7, again)
            self.assertEqual((again / "batch-1.txt").read_text(encoding="utf-8"), batches[0])
            self.assertTrue((out / "LEVELS.md").exists())
        keys = [line.split("\t")[0] for text in batches for line in text.splitlines()
                if line[:1] not in ("", "#", "\t")]
        self.assertEqual(sorted(keys), sorted(check.question_key(q.text) for _, qs in levels for q in qs))
        self.assertTrue(all(abs(text.count("Kérdés") - 10 / 3) < 1 for text in batches))
        # Shuffled: a batch is no slice of one level.
        self.assertTrue("Kérdés 9/" in batches[0] and "Kérdés 10/" in batches[0])
        self.assertEqual("".join(batches).count("*Jó"), 10)


class Patterns(unittest.TestCase):
    def test_each_question_counts_for_the_patterns_it_follows(self):
        questions = [question(line) for line in [
            "=Ki írta a Toldit?^Petőfi Sándor^&Arany János^Jókai Mór^Vörösmarty Mihály",
            "=Melyik ország fővárosa Bécs?^Svájc^&Ausztria^Csehország^Németország",
            "=Mi Ausztria fővárosa?^&Bécs^Graz^Linz^Salzburg",
            "=Melyik évben halt meg Mátyás?^1485^&1490^1492^1526",
            "=Mikor volt a mohácsi csata?^&1526-ban^1514-ben^1541-ben^1456-ban",
            "=Ki írt Toldiról trilógiát?^Petőfi Sándor^&Arany János^Jókai Mór^Vörösmarty Mihály",
        ]]
        self.assertEqual(check.pattern_counts(questions), {
            "capital city": 2, "Ki írta…?": 1, "Melyik évben…? / Mikor…?": 2, "Mit jelent…?": 0})


class LongestAnswer(unittest.TestCase):
    def test_only_a_strictly_longest_answer_counts(self):
        questions = [
            question("=Q1?^&Hosszú válasz^Rövid^Kicsi^Kurta"),   # the correct one is the longest
            question("=Q2?^Hosszú válasz^&Rövid^Kicsi^Kurta"),   # a distractor is the longest
            question("=Q3?^&Egyforma1^Egyforma2^Rövid^Kurta"),   # a tie of two: not counted
            question("=Q4?^&Aaaa^Bbbb^Cccc^Dddd"),               # all equal: not counted
        ]
        self.assertEqual(check.longest_counts(questions), (2, 1))


if __name__ == "__main__":
    unittest.main()
