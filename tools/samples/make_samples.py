#!/usr/bin/env python3
"""Writes the editor's sample files into data/samples/.

    rendezes.kvr  ordering questions: "# KVR" header, categories, each question followed by its
                  four answers in their correct order
    minta.trv     a TRIVO 2.0 quiz file for the editor's import: one record per line, seven fields
                  separated by "§" (code, question, correct answer, three wrong answers, unused)

Both are Windows-1250 text with CR LF after every line, the last one included.  The texts below are
UTF-8; the script refuses anything that Windows-1250 cannot hold, and the characters "^" and "&",
which the question format reserves.
"""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
OUT = ROOT / "data" / "samples"

# Category name, then (question, first, second, third, fourth) in the correct order.
ORDERING = [
    ("Történelem", [
        ("Állítsa időrendbe a következő eseményeket!",
         "Mohácsi csata", "Rákóczi-szabadságharc", "1848-as forradalom", "Trianoni békeszerződés"),
        ("Állítsa uralkodásuk sorrendjébe a következő magyar királyokat!",
         "Szent István", "IV. Béla", "Nagy Lajos", "Hunyadi Mátyás"),
        ("Állítsa időrendbe a magyar történelem következő eseményeit!",
         "Tatárjárás", "Nándorfehérvári diadal", "Buda visszafoglalása a töröktől", "Kiegyezés"),
        ("Állítsa időrendbe a következő ókori és kora középkori eseményeket!",
         "Róma alapítása (a hagyomány szerint)", "Julius Caesar meggyilkolása",
         "A Nyugatrómai Birodalom bukása", "A magyar honfoglalás"),
        ("Állítsa időrendbe a világtörténelem következő eseményeit!",
         "Amerika felfedezése", "A francia forradalom kitörése", "Az első világháború kitörése",
         "A berlini fal leomlása"),
        ("Állítsa hivatalba lépésük sorrendjébe az Egyesült Államok következő elnökeit!",
         "George Washington", "Abraham Lincoln", "Franklin D. Roosevelt", "John F. Kennedy"),
        ("Állítsa időrendbe a második világháború következő eseményeit!",
         "Lengyelország megtámadása", "A Pearl Harbor elleni támadás", "A normandiai partraszállás",
         "A hirosimai atombomba ledobása"),
    ]),
    ("Földrajz", [
        ("Rendezze a következő folyókat hosszuk szerint, a leghosszabbal kezdve!",
         "Nílus", "Duna", "Tisza", "Rába"),
        ("Rendezze a következő hegycsúcsokat magasságuk szerint, a legmagasabbal kezdve!",
         "Mount Everest", "K2", "Mont Blanc", "Kékes"),
        ("Rendezze a következő országokat területük szerint, a legnagyobbal kezdve!",
         "Oroszország", "Kanada", "Ausztrália", "Magyarország"),
        ("Rendezze a következő városokat lakosságuk szerint, a legnépesebbel kezdve!",
         "Budapest", "Debrecen", "Szeged", "Pécs"),
        ("Rendezze a következő tavakat területük szerint, a legnagyobbal kezdve!",
         "Felső-tó", "Viktória-tó", "Bajkál-tó", "Balaton"),
        ("Rendezze a kontinenseket területük szerint, a legnagyobbal kezdve!",
         "Ázsia", "Afrika", "Európa", "Ausztrália"),
        ("Rendezze a következő fővárosokat északról dél felé haladva!",
         "Oslo", "Berlin", "Róma", "Kairó"),
    ]),
    ("Tudomány", [
        ("Rendezze a bolygókat a Naptól mért távolságuk szerint, a legközelebbivel kezdve!",
         "Merkúr", "Vénusz", "Föld", "Mars"),
        ("Rendezze a hosszmértékeket a legkisebbtől a legnagyobbig!",
         "milliméter", "centiméter", "deciméter", "kilométer"),
        ("Rendezze a következő elemeket rendszámuk szerint, a legkisebbel kezdve!",
         "Hidrogén", "Hélium", "Szén", "Oxigén"),
        ("Állítsa időrendbe a következő találmányokat!",
         "Könyvnyomtatás (Gutenberg)", "Gőzmozdony (Stephenson)", "Telefon (Bell)",
         "Világháló (WWW)"),
        ("Rendezze a következő anyagokat olvadáspontjuk szerint, a legalacsonyabbal kezdve!",
         "Higany", "Víz", "Ólom", "Vas"),
        ("Rendezze a következő tudósokat születésük sorrendjébe!",
         "Galileo Galilei", "Isaac Newton", "Albert Einstein", "Stephen Hawking"),
    ]),
    ("Kultúra és egyéb", [
        ("Rendezze a következő költőket születésük sorrendjébe!",
         "Balassi Bálint", "Csokonai Vitéz Mihály", "Petőfi Sándor", "Ady Endre"),
        ("Rendezze a következő zeneszerzőket születésük sorrendjébe!",
         "Johann Sebastian Bach", "Wolfgang Amadeus Mozart", "Liszt Ferenc", "Bartók Béla"),
        ("Rendezze a következő festőket születésük sorrendjébe!",
         "Leonardo da Vinci", "Rembrandt", "Vincent van Gogh", "Pablo Picasso"),
        ("Állítsa megjelenésük sorrendjébe a következő regényeket!",
         "A kőszívű ember fiai", "Egri csillagok", "A Pál utcai fiúk", "Légy jó mindhalálig"),
        ("Állítsa időrendbe a nyári olimpiai játékok következő helyszíneit!",
         "Melbourne", "Mexikóváros", "Moszkva", "Sydney"),
        ("Rendezze a következő római számokat növekvő sorrendbe!",
         "XL", "LX", "XC", "CX"),
        ("Rendezze a következő számneveket a legkisebbtől a legnagyobbig!",
         "egymillió", "egymilliárd", "egybillió", "egytrillió"),
        ("Rendezze a következő állatokat testtömegük szerint, a legnehezebbel kezdve!",
         "Kék bálna", "Afrikai elefánt", "Ló", "Házimacska"),
    ]),
]

TRIVO_HEADER = "TRIVO 2.0 kérdésfájl§minta"

# (category code, question, correct answer, three wrong answers).  The codes "99#1", "17#2" and
# "0#0" are deliberately missing from the import's table.
TRIVO = [
    ("6#3", "Melyik évben volt a mohácsi csata?", "1526", "1514", "1541", "1456"),
    ("11#1", "Mi Ausztrália fővárosa?", "Canberra", "Sydney", "Melbourne", "Perth"),
    ("12#1", "Hány játékosa lehet egy labdarúgócsapatnak egyszerre a pályán?", "11", "10", "9", "12"),
    ("7#6", "Melyik a Naprendszer legnagyobb bolygója?", "Jupiter", "Szaturnusz", "Neptunusz", "Föld"),
    ("2#1", "Ki írta a Nemzeti dal című verset?",
     "Petőfi Sándor", "Arany János", "Vörösmarty Mihály", "Kölcsey Ferenc"),
    ("6#1", "Ki volt az első magyar király?",
     "Szent István", "Géza fejedelem", "Szent László", "Könyves Kálmán"),
    ("11#1", "Melyik tó Magyarország legnagyobb tava?", "Balaton", "Velencei-tó", "Fertő tó", "Tisza-tó"),
    ("7#1", "Ki kapott 1937-ben orvosi Nobel-díjat a C-vitaminnal kapcsolatos felfedezéseiért?",
     "Szent-Györgyi Albert", "Semmelweis Ignác", "Bárány Róbert", "Neumann János"),
    ("99#1", "Hány napból áll egy hét?", "7", "5", "6", "8"),
    ("10#1", "Melyik a legnagyobb ma élő állat?", "Kék bálna", "Afrikai elefánt", "Bálnacápa", "Ámbráscet"),
    ("6#3", "Melyik évben kezdődött az első világháború?", "1914", "1918", "1912", "1939"),
    ("12#1", "Hány évente rendezik a nyári olimpiai játékokat?", "4", "2", "3", "5"),
    ("2#2", "Ki írta Az ember tragédiája című drámai költeményt?",
     "Madách Imre", "Katona József", "Vörösmarty Mihály", "Jókai Mór"),
    ("7#5", "Minek a mértékegysége a newton?", "Erő", "Energia", "Teljesítmény", "Nyomás"),
    ("11#2", "Melyik városban található az Eiffel-torony?", "Párizs", "London", "Brüsszel", "Lyon"),
    ("7#6", "Hány fokon forr a víz normál légköri nyomáson?", "100 °C", "90 °C", "110 °C", "120 °C"),
    ("1#1", "Ki szerezte a Bánk bán című operát?",
     "Erkel Ferenc", "Liszt Ferenc", "Kodály Zoltán", "Bartók Béla"),
    ("11#1", "Melyik folyó folyik át Szegeden?", "Tisza", "Duna", "Zagyva", "Rába"),
    ("17#2", "Milyen színt kapunk, ha kék és sárga festéket keverünk?",
     "Zöld", "Lila", "Narancssárga", "Barna"),
    ("6#1", "Ki volt Magyarország kormányzó-elnöke 1849-ben?",
     "Kossuth Lajos", "Batthyány Lajos", "Széchenyi István", "Deák Ferenc"),
    ("12#1", "Melyik sportágban nyert olimpiai aranyérmeket Egerszegi Krisztina?",
     "Úszás", "Vízilabda", "Kajak-kenu", "Torna"),
    ("5#1", "Melyik fűszer adja a gulyásleves jellegzetes piros színét?",
     "Pirospaprika", "Sáfrány", "Kurkuma", "Fahéj"),
    ("7#1", "Ki találta fel a golyóstollat?",
     "Bíró László József", "Jedlik Ányos", "Irinyi János", "Kandó Kálmán"),
    ("2#1", "Ki írta a Himnusz szövegét?",
     "Kölcsey Ferenc", "Vörösmarty Mihály", "Petőfi Sándor", "Erkel Ferenc"),
    ("11#2", "Melyik városban áll a Halászbástya?", "Budapest", "Eger", "Szeged", "Pécs"),
    ("10#1", "Hány lába van a pókoknak?", "8", "6", "10", "12"),
    ("6#3", "Melyik évben omlott le a berlini fal?", "1989", "1991", "1986", "1990"),
    ("7#5", "Hány méter egy kilométer?", "1000", "100", "10000", "10"),
    ("0#0", "Hány hónapból áll egy év?", "12", "10", "11", "13"),
    ("2#2", "Ki írta az Egri csillagok című regényt?",
     "Gárdonyi Géza", "Jókai Mór", "Mikszáth Kálmán", "Móricz Zsigmond"),
    ("7#6", "Melyik bolygó kering a legközelebb a Naphoz?", "Merkúr", "Vénusz", "Mars", "Föld"),
    ("14#1", "Hány napos egy szökőév?", "366", "365", "364", "367"),
    ("11#1", "Melyik a Föld legmagasabb hegycsúcsa?",
     "Mount Everest", "K2", "Kilimandzsáró", "Mont Blanc"),
]


def check_text(text, where):
    if text.strip() == "":
        sys.exit(f"{where}: empty text")
    if "^" in text or "&" in text or "§" in text or "\n" in text or "\r" in text:
        sys.exit(f"{where}: reserved character in {text!r}")
    try:
        text.encode("cp1250")
    except UnicodeEncodeError:
        sys.exit(f"{where}: not representable in Windows-1250: {text!r}")


def ordering_lines():
    lines = ["# KVR"]
    for name, questions in ORDERING:
        check_text(name, "category")
        lines.append(f"<{name}>")
        for q in questions:
            if len(q) != 5:
                sys.exit(f"{name}: a question needs a text and four answers: {q!r}")
            for text in q:
                check_text(text, name)
            if len(set(q[1:])) != 4:
                sys.exit(f"{name}: repeated answer in {q[0]!r}")
            lines.append("=" + "^".join(q))
        lines.append(f"</{name}>")
    return lines


def trivo_lines():
    if len(TRIVO_HEADER.split("§")) == 7:
        sys.exit("the header line must not look like a record")
    lines = [TRIVO_HEADER]
    for rec in TRIVO:
        if len(rec) != 6:
            sys.exit(f"TRIVO record needs six fields: {rec!r}")
        for text in rec:
            check_text(text, rec[0])
        lines.append("§".join(rec) + "§")
    return lines


def write(path, lines):
    data = ("\r\n".join(lines) + "\r\n").encode("cp1250")
    path.write_bytes(data)
    print(f"{path.relative_to(ROOT)}: {len(lines)} lines, {len(data)} bytes")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write(OUT / "rendezes.kvr", ordering_lines())
    write(OUT / "minta.trv", trivo_lines())


if __name__ == "__main__":
    main()
