#!/usr/bin/env python3
"""Generates the game's 22 MP3 sound files (data/soundfx/<name>.mp3).

Each piece is written as a General MIDI score (rendered by fluidsynth with a
GM soundfont) plus a few home-made synth layers (pulses, heartbeats, noise
swells, phone tones), then levelled to a common loudness with a peak ceiling
and encoded by lame.  Looping pieces are folded onto their period, so that
the file repeats without a seam; "tel3" loops only between samples 89979 and
178366, so its music is periodic there.

Usage: python3 make_sounds.py [name ...]     (default: all)
Needs: fluidsynth, a GM soundfont (fluid-soundfont-gm), lame, mpg123.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import audio  # noqa: E402
from audio import Buf, SR, Score  # noqa: E402
from music import *  # noqa: E402,F401,F403

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                    "..", "..", "data", "soundfx"))

# the loop region of "tel3" that the game sets on its stream (in samples)
TEL3_LOOP_START = 89979
TEL3_LOOP_END = 178366

# the exact PCM that went into the encoder is kept here for check_sounds.py
SOURCE_DIR = os.environ.get("ZORBEL_SOUND_SRC", "/tmp/zorbel-sound-src")

CEILING = 10 ** (-1.2 / 20)      # peaks about -1 dBFS, with room for the codec


# ======================================================================
# harmony

def chord_of(name):
    """Close voicing around middle C of a chord symbol."""
    return {
        "Dm": ks("D4 F4 A4"), "Bb": ks("D4 F4 Bb4"), "Gm": ks("D4 G4 Bb4"),
        "A": ks("C#4 E4 A4"), "D": ks("D4 F#4 A4"), "C": ks("E4 G4 C5"),
        "F": ks("C4 F4 A4"), "Am": ks("C4 E4 A4"), "G": ks("D4 G4 B4"),
        "E": ks("B3 E4 G#4"), "Cm": ks("C4 Eb4 G4"), "Ab": ks("C4 Eb4 Ab4"),
        "Fm": ks("C4 F4 Ab4"), "G7": ks("B3 D4 F4 G4"), "Db": ks("Db4 F4 Ab4"),
        "Eb": ks("Eb4 G4 Bb4"), "Bbm": ks("Db4 F4 Bb4"), "Gsus": ks("C4 D4 G4"),
        "Asus": ks("D4 E4 A4"), "Dsus": ks("D4 G4 A4"), "Dm9": ks("F4 A4 C5 E5"),
        "Bbmaj7": ks("D4 F4 A4 Bb4"),
    }[name]


ROOT = {"Dm": "D", "Bb": "Bb", "Gm": "G", "A": "A", "D": "D", "C": "C",
        "F": "F", "Am": "A", "G": "G", "E": "E", "Cm": "C", "Ab": "Ab",
        "Fm": "F", "G7": "G", "Db": "Db", "Eb": "Eb", "Bbm": "Bb",
        "Gsus": "G", "Asus": "A", "Dsus": "D", "Dm9": "D", "Bbmaj7": "Bb"}


def root(name, octave):
    """Root key of a chord symbol in an octave."""
    return m(ROOT[name] + str(octave))


# ======================================================================
# title music

def make_main():
    """Title music (also the top prize): a swell, a D minor groove of pulse
    and brass stabs, the horn theme, and a D major close."""
    s = Score()
    g = Grid(120, start=2.0)
    s.setup(0, BRASS, vol=110, pan=54, reverb=60)
    s.setup(1, SYNTH_BRASS1, vol=85, pan=74, reverb=60, chorus=40)
    s.setup(2, STRINGS, vol=95, pan=44, reverb=70)
    s.setup(3, PAD_WARM, vol=90, pan=64, reverb=70, chorus=60)
    s.setup(4, HORN, vol=120, pan=70, reverb=65)
    s.setup(5, TIMPANI, vol=120, pan=64, reverb=60)
    s.setup(6, PAD_SWEEP, vol=100, pan=64, reverb=80, chorus=60)
    s.setup(7, ORCH_HIT, vol=75, pan=64, reverb=70)
    s.setup(8, BELLS, vol=127, pan=80, reverb=80)
    s.setup(10, CONTRABASS, vol=110, pan=64, reverb=40)
    s.setup(11, TRUMPET, vol=105, pan=58, reverb=65)
    s.setup(12, SLOW_STRINGS, vol=100, pan=84, reverb=70)
    s.cc(9, 91, 50)
    s.cc(9, 7, 110)

    prog = ["Dm", "Bb", "Dm", "Bb", "Gm", "A", "Dm", "Bb", "Gm", "A"]
    # intro: swelling pad and timpani roll into the first hit
    s.chord(6, 0.0, 2.1, ks("D3 A3 D4 F4"), 100)
    s.ramp(6, 11, 0.0, 2.0, 25, 127)
    timp_roll(s, 5, 0.3, 1.95, m("D2"), 30, 105)
    buf_extra = Buf(int(27 * SR))
    buf_extra.mix(riser(2.0, vel=0.14), at=0.0)

    for b, c in enumerate(prog):
        t = g(b)
        tri = chord_of(c)
        # brass stabs in a 3+3+2 figure
        sv = 108 if b < 2 else 84
        for beat in (0, 1.5, 3.0):
            s.chord(0, g(b, beat), 0.2, tri + [root(c, 3)], sv)
            s.chord(1, g(b, beat), 0.16, tri, sv - 10)
        if b == 9:
            s.chord(0, g(b, 3.5), 0.2, tri + [root(c, 3)], 95)
        s.chord(2, t, g.bar, [root(c, 3)] + [k - 12 for k in tri] + tri, 72)
        s.chord(3, t, g.bar, [k - 12 for k in tri], 62)
        s.note(10, t, g.bar, root(c, 2), 85)
        if b in (0, 2, 4, 6, 8):
            s.note(5, t, 0.5, {"D": m("D2"), "G": m("G2"), "Bb": m("Bb2"),
                               "A": m("A2")}[ROOT[c]], 112)
    s.note(7, g(0), 0.5, m("D4"), 100)
    s.note(7, g(0), 0.5, m("A4"), 90)

    # melody (horn, doubled by strings)
    mel = [
        (2, 0, 3, "A4"), (2, 3, 1, "D5"),
        (3, 0, 2, "F5"), (3, 2, 1, "E5"), (3, 3, 1, "D5"),
        (4, 0, 2, "D5"), (4, 2, 1, "Bb4"), (4, 3, 1, "G4"),
        (5, 0, 2, "A4"), (5, 2, 2, "C#5"),
        (6, 0, 1, "D5"), (6, 1, 1, "F5"), (6, 2, 2, "A5"),
        (7, 0, 2, "Bb5"), (7, 2, 1, "A5"), (7, 3, 1, "G5"),
        (8, 0, 2, "G5"), (8, 2, 1, "F5"), (8, 3, 1, "E5"),
        (9, 0, 4, "E5"),
    ]
    for bar, beat, length, name in mel:
        t = g(bar, beat)
        d = length * g.beat * 0.95
        s.note(4, t, d, m(name) - 12, 100)
        s.note(12, t, d, m(name), 82)
        if bar >= 6:
            s.note(11, t, d, m(name), 70)

    # drums
    for b in range(10):
        for beat in (0, 2):
            if b >= 2:
                s.note(9, g(b, beat), 0.1, KICK, 88)
        if b >= 2:
            for e in range(8):
                s.note(9, g(b, e / 2), 0.05, HAT, 48 if e % 2 == 0 else 34)
        if 6 <= b <= 8:
            for beat in (1, 3):
                s.note(9, g(b, beat), 0.1, SNARE, 58)
    for t in (g(0), g(6)):
        s.note(9, t, 1.0, CRASH, 100)
    # fill and build into the last chord
    for i, k in enumerate([TOM_HI, TOM_HI, TOM_MID, TOM_MID, TOM_LO, TOM_LO,
                           TOM_FLOOR, TOM_FLOOR]):
        s.note(9, g(9, 2 + i * 0.25), 0.1, k, 70 + i * 5)
    timp_roll(s, 5, g(9, 0), g(9, 3.9), m("A2"), 40, 110)
    buf_extra.mix(riser(g.bar, vel=0.16, seed=21), at=g(9))

    # final chord, D major
    tf = g(10)
    s.chord(0, tf, 3.2, ks("D3 A3 D4 F#4 A4"), 118)
    s.chord(1, tf, 3.0, ks("D4 F#4 A4"), 95)
    s.chord(2, tf, 3.6, ks("D3 A3 D4 F#4 A4 D5"), 92)
    s.chord(3, tf, 3.6, ks("D3 F#3 A3"), 80)
    s.chord(12, tf, 3.6, ks("F#5 A5"), 90)
    s.note(4, tf, 3.2, m("F#4"), 110)
    s.chord(11, tf, 3.0, ks("A4 D5 F#5"), 100)
    s.note(10, tf, 3.6, m("D2"), 100)
    s.note(5, tf, 1.0, m("D2"), 125)
    s.note(7, tf, 0.5, m("D4"), 105)
    s.note(7, tf, 0.5, m("F#4"), 95)
    s.note(8, tf, 2.0, m("D5"), 120)
    s.note(9, tf, 2.0, CRASH, 115)
    s.note(9, tf, 2.0, CRASH2, 100)
    s.note(9, tf, 0.2, KICK, 110)

    length = tf + 4.2
    buf = audio.render(s, length)
    buf.mix(buf_extra.slice(0, len(buf)))
    # the quiz pulse under everything
    pev = []
    for b, c in enumerate(prog):
        r = root(c, 2)
        for st in range(16):
            p = (0, 0, 12, 0)[st % 4]
            v = 1.0 if st % 4 == 0 else 0.6
            pev.append((g(b, st / 4), 0.1, r + p, v))
    pulses(buf, pev, gain=0.6, pan=-0.15, cutoff=900, cut_env=2200,
           decay=0.09)
    buf.truncate(int(length * SR))
    buf.fade_out(1.4)
    return buf


# ======================================================================
# background loops

def loop_render(score, grid, bars, extra=None, tail=5.0):
    """Render `bars` bars of a looping score and fold the tails over, so the
    result repeats seamlessly.  `extra(buf)` adds home-made layers first."""
    period = int(round(bars * grid.bar * SR))
    buf = audio.render(score, period / SR + tail)
    if extra:
        extra(buf)
    buf.ensure(period)
    return audio.fold(buf, period)


def make_back1():
    """Levels 1-5: calm, friendly, a soft pulse under warm pads."""
    g = Grid(100)
    prog = ["Am", "F", "C", "G", "Am", "F", "Dm", "E",
            "F", "G", "Dm", "E"]
    s = Score()
    s.setup(2, STRINGS, vol=100, pan=40, reverb=80)
    s.setup(3, PAD_WARM, vol=85, pan=64, reverb=80, chorus=70)
    s.setup(8, VIBES, vol=127, pan=88, reverb=90)
    s.setup(10, SYNTH_BASS2, vol=75, pan=64, reverb=30)
    s.setup(11, CELESTA, vol=127, pan=30, reverb=90)
    s.cc(9, 91, 45)
    s.cc(9, 7, 95)
    for b, c in enumerate(prog):
        tri = chord_of(c)
        s.chord(3, g(b), g.bar, [k - 12 for k in tri] + [tri[0]], 56)
        if b >= 4:
            s.chord(2, g(b), g.bar, [k for k in tri], 66)
        s.note(10, g(b), g.beat * 1.8, root(c, 2), 78)
        s.note(10, g(b, 2.5), g.beat * 1.2, root(c, 2), 62)
        # vibraphone in a 3+3+2 figure on the chord's upper notes
        top = [k + 12 for k in tri]
        for i, beat in enumerate((0, 1.5, 3.0)):
            s.note(8, g(b, beat), g.beat * 1.2, top[(b + i) % 3], 96 + 10 * (i == 0))
        if b % 4 == 3:
            for i, k in enumerate(sorted(top)[::-1]):
                s.note(11, g(b, 2 + i * 0.5), 0.4, k + 12, 90)
        s.note(9, g(b), 0.1, KICK, 60)
        s.note(9, g(b, 2.5), 0.1, KICK, 44)
        for e in range(16):
            s.note(9, g(b, e / 4), 0.05, SHAKER, 80 if e % 2 == 0 else 60)
            if e % 4 == 2:
                s.note(9, g(b, e / 4), 0.05, HAT, 56)
        s.note(9, g(b, 1), 0.05, 37, 30)
        s.note(9, g(b, 3), 0.05, 37, 34)

    def extra(buf):
        ev = []
        for b, c in enumerate(prog):
            r = root(c, 2)
            for e in range(8):
                ev.append((g(b, e / 2), 0.14, r + (0, 12)[e % 2],
                           1.0 if e % 4 == 0 else 0.7))
        pulses(buf, ev, gain=0.4, pan=0.1, cutoff=900, cut_env=2200,
               decay=0.1)
    return loop_render(s, g, len(prog), extra)


def make_back2():
    """Levels 6-10: tenser, 16th pulse, a ticking pizzicato, rising strings."""
    g = Grid(112)
    prog = ["Dm", "Dm", "Bb", "Bb", "Gm", "Gm", "A", "A",
            "Dm", "Bb", "Gm", "Eb", "A", "A"]
    s = Score()
    s.setup(2, SYNTH_STRINGS, vol=85, pan=44, reverb=70, chorus=40)
    s.setup(3, PAD_WARM, vol=80, pan=64, reverb=70)
    s.setup(4, PIZZ, vol=127, pan=90, reverb=60)
    s.setup(5, TIMPANI, vol=100, pan=64, reverb=60)
    s.setup(10, CONTRABASS, vol=95, pan=64, reverb=40)
    s.setup(12, STRINGS, vol=110, pan=84, reverb=75)
    s.cc(9, 91, 45)
    s.cc(9, 7, 115)
    line = ["F5", "F5", "F5", "F5", "G5", "G5", "A5", "A5",
            "F5", "F5", "G5", "G5", "A5", "A5"]
    for b, c in enumerate(prog):
        tri = chord_of(c)
        s.chord(2, g(b), g.bar, [root(c, 3)] + tri, 66)
        s.chord(3, g(b), g.bar, [k - 12 for k in tri], 56)
        s.note(10, g(b), g.bar, root(c, 2), 74)
        for e in range(8):
            s.note(4, g(b, e / 2), 0.2, m(("A4", "Bb4")[e % 2]),
                   105 if e % 2 == 0 else 88)
        if b >= 8 or b % 2 == 0:
            s.note(12, g(b), g.bar * (1 if b >= 8 else 2), m(line[b]), 96)
        if b % 2 == 0:
            s.note(5, g(b), 0.5, {"D": m("D2"), "Bb": m("Bb1") + 12,
                                  "G": m("G2"), "A": m("A2"),
                                  "Eb": m("Eb2")}[ROOT[c]], 105)
        s.note(9, g(b), 0.1, KICK, 78)
        s.note(9, g(b, 2), 0.1, KICK, 70)
        s.note(9, g(b, 2.75), 0.1, KICK, 52)
        for e in range(16):
            s.note(9, g(b, e / 4), 0.05, HAT, 80 if e % 4 == 0 else 58)
        s.note(9, g(b, 3), 0.05, 37, 42)
    s.note(9, g(13, 3), 0.1, TOM_MID, 50)
    s.note(9, g(13, 3.5), 0.1, TOM_LO, 56)

    def extra(buf):
        ev = []
        for b, c in enumerate(prog):
            r = root(c, 2)
            for st in range(16):
                ev.append((g(b, st / 4), 0.09, r + (0, 0, 12, 0)[st % 4],
                           1.0 if st % 4 == 0 else 0.62))
        pulses(buf, ev, gain=0.8, pan=-0.1, cutoff=1000, cut_env=2600,
               decay=0.08)
    return loop_render(s, g, len(prog), extra)


def make_back3():
    """Levels 11-15: the most intense underscore, driving 16ths, heartbeat
    kick, tremolo strings and low brass, a climbing string line."""
    g = Grid(125)
    prog = ["Cm", "Cm", "Ab", "Ab", "Fm", "Fm", "G", "G",
            "Cm", "Db", "Ab", "G", "Cm", "Ab", "Fm", "G7"]
    top = ["G5", "G5", "Ab5", "C6", "C6", "Ab5", "B5", "D6",
           "Eb6", "F6", "Eb6", "D6", "C6", "C6", "C6", "B5"]
    s = Score()
    s.setup(0, BRASS, vol=85, pan=54, reverb=70)
    s.setup(2, TREMOLO, vol=80, pan=40, reverb=70)
    s.setup(3, PAD_SWEEP, vol=80, pan=64, reverb=70, chorus=50)
    s.setup(5, TIMPANI, vol=105, pan=64, reverb=60)
    s.setup(10, CONTRABASS, vol=100, pan=64, reverb=40)
    s.setup(12, STRINGS, vol=110, pan=88, reverb=75)
    s.cc(9, 91, 40)
    s.cc(9, 7, 118)
    timp = {"C": "C2", "Ab": "Ab2", "F": "F2", "G": "G2", "Db": "Db2"}
    for b, c in enumerate(prog):
        tri = chord_of(c)
        s.chord(2, g(b), g.bar, tri + [k + 12 for k in tri], 72)
        s.chord(3, g(b), g.bar, [root(c, 2)] + [k - 12 for k in tri], 45)
        s.note(10, g(b), g.bar, root(c, 2), 68)
        s.note(12, g(b), g.bar, m(top[b]) - 12, 100)
        if b % 2 == 0:
            s.chord(0, g(b), g.bar * 2 * 0.96, [root(c, 3)] + [k - 12 for k in tri[:2]], 92)
            s.ramp(0, 11, g(b), g(b + 2) - 0.05, 60, 120, steps=30)
            s.note(5, g(b), 0.5, m(timp[ROOT[c]]), 115)
        s.note(5, g(b, 3.5), 0.2, m(timp[ROOT[c]]), 60)
        for beat, v in ((0, 92), (0.75, 66), (2, 86), (2.75, 62)):
            s.note(9, g(b, beat), 0.1, KICK, v)
        for e in range(16):
            s.note(9, g(b, e / 4), 0.05, HAT, 82 if e % 2 == 0 else 58)
        if b >= 8:
            s.note(9, g(b, 1), 0.1, SNARE, 74)
            s.note(9, g(b, 3), 0.1, SNARE, 80)
    for i, k in enumerate([TOM_HI, TOM_MID, TOM_MID, TOM_LO, TOM_LO, TOM_FLOOR]):
        s.note(9, g(15, 2.5 + i * 0.25), 0.1, k, 62 + i * 5)

    def extra(buf):
        ev = []
        for b, c in enumerate(prog):
            r = root(c, 2)
            for st in range(16):
                ev.append((g(b, st / 4), 0.085, r + (0, 12, 0, 0, 0, 12, 0, 12)[st % 8],
                           1.0 if st % 4 == 0 else 0.7))
        pulses(buf, ev, gain=0.7, pan=-0.1, cutoff=1200, cut_env=3200,
               decay=0.07)
        # a quiet heartbeat under the kick for weight
        for b in range(len(prog)):
            heartbeat(buf, g(b), vel=0.15, gap=g.beat * 0.75)
    return loop_render(s, g, len(prog), extra)


def make_tel2():
    """The friend is on the line: a quiet, suspended bed while the presenter
    introduces the call (looped)."""
    g = Grid(100)
    prog = ["Dm9", "Bbmaj7", "Dm9", "Asus"]
    s = Score()
    s.setup(3, PAD_WARM, vol=95, pan=64, reverb=85, chorus=70)
    s.setup(2, SLOW_STRINGS, vol=100, pan=40, reverb=85)
    s.setup(8, CELESTA, vol=127, pan=90, reverb=95)
    s.setup(10, SYNTH_BASS2, vol=75, pan=64, reverb=30)
    s.cc(9, 91, 40)
    s.cc(9, 7, 90)
    for b, c in enumerate(prog):
        tri = chord_of(c)
        s.chord(3, g(b), g.bar, [k - 12 for k in tri], 60)
        s.chord(2, g(b), g.bar, [root(c, 3), tri[-1]], 60)
        s.note(10, g(b), g.bar * 0.9, root(c, 2), 64)
        for i, beat in enumerate((0.5, 2.0, 3.5) if b % 2 == 0 else (1.0, 3.0)):
            s.note(8, g(b, beat), 0.6, tri[(i + b) % len(tri)] + 12, 80)
        s.note(9, g(b), 0.1, KICK, 72)
        s.note(9, g(b, 0.5), 0.1, KICK, 50)
        for e in range(8):
            s.note(9, g(b, e / 2 + 0.25), 0.05, SHAKER, 56)

    def extra(buf):
        ev = []
        for b, c in enumerate(prog):
            r = root(c, 3)
            for e in range(8):
                ev.append((g(b, e / 2), 0.12, r + (0, 7)[e % 2],
                           1.0 if e % 2 == 0 else 0.7))
        pulses(buf, ev, gain=0.32, pan=0.2, cutoff=500, cut_env=900,
               decay=0.1)
    return loop_render(s, g, len(prog), extra)


def make_tel3():
    """The 30-second clock: a short start, then one bar of ticking music
    that the game repeats between samples 89979 and 178366.  The bar is
    exactly that long and folded onto itself, so the region is periodic;
    the material after the region continues the same bar before fading,
    whichever of its two ends the player treats as inclusive."""
    start, end = TEL3_LOOP_START, TEL3_LOOP_END
    period = end - start
    g = Grid(60.0 * 4 * SR / period)       # one bar = the loop region

    # the repeating bar
    s = Score()
    s.setup(3, PAD_SWEEP, vol=90, pan=64, reverb=70, chorus=50)
    s.setup(2, TREMOLO, vol=110, pan=36, reverb=70)
    s.setup(10, CONTRABASS, vol=90, pan=64, reverb=40)
    s.cc(9, 91, 35)
    s.cc(9, 7, 115)
    s.chord(3, g(0), g.bar, ks("D3 A3 C4 F4"), 46)
    s.chord(2, g(0), g.bar, ks("A4 D5 A5"), 66)
    s.note(10, g(0), g.bar, m("D2"), 75)
    s.note(9, g(0), 0.1, KICK, 100)
    s.note(9, g(0, 2), 0.1, KICK, 90)
    s.note(9, g(0, 2.75), 0.1, KICK, 64)
    for e in range(16):
        s.note(9, g(0, e / 4), 0.05, HAT, 62 if e % 2 == 0 else 46)

    def bar_extra(buf):
        ev = [(g(0, st / 4), 0.09, m("D2") + (0, 0, 12, 0)[st % 4],
               1.0 if st % 4 == 0 else 0.6) for st in range(16)]
        ev += [(g(0, 3.5), 0.09, m("C3"), 0.8), (g(0, 3.75), 0.09, m("C3"), 0.6)]
        pulses(buf, ev, gain=0.7, pan=-0.1, cutoff=800, cut_env=2000,
               decay=0.08)
        for e in range(8):
            # tick - tock, as a clock
            t = audio.tick(2600 if e % 2 == 0 else 1900, vel=1.0 if e % 2 == 0 else 0.8)
            buf.mix(t, at=g(0, e / 2), gain=0.22, pan=0.35 if e % 2 == 0 else -0.35)

    bar = audio.render(s, g.bar + 4.0)
    bar_extra(bar)
    bar.ensure(period)
    loop = audio.fold(bar, period)

    # the start: a hit, then the pulse climbing into the first tick
    si = Score()
    si.setup(0, BRASS, vol=100, pan=54, reverb=60)
    si.setup(1, SYNTH_BRASS1, vol=80, pan=74, reverb=60)
    si.setup(5, TIMPANI, vol=110, pan=64, reverb=60)
    si.setup(3, PAD_SWEEP, vol=90, pan=64, reverb=70, chorus=50)
    si.cc(9, 91, 45)
    si.chord(0, 0.0, 0.35, ks("D3 A3 D4 F4 A4"), 105)
    si.chord(1, 0.0, 0.3, ks("D4 F4 A4"), 90)
    si.note(5, 0.0, 0.5, m("D2"), 115)
    si.note(9, 0.0, 1.5, CRASH, 90)
    si.chord(3, 0.2, 1.9, ks("D3 A3 C4 F4"), 55)
    si.ramp(3, 11, 0.2, 2.0, 40, 127)
    ilen = start / SR
    intro = audio.render(si, ilen + 0.2)
    arp = ks("D3 F3 A3 C4 D4 F4 A4 C5")
    ev = []
    t0, step = 0.5, (ilen - 0.5) / 12
    for i in range(12):
        ev.append((t0 + i * step, 0.08, arp[i % len(arp)] - 12 * (i < 4),
                   0.5 + 0.5 * i / 11))
    pulses(intro, ev, gain=0.6, cutoff=900, cut_env=2400, decay=0.07)
    intro.mix(riser(ilen - 0.6, vel=0.07, seed=33), at=0.6)

    # assemble: the intro hands over to the periodic bar across a short
    # crossfade that ends exactly at the region's start
    fade = int(0.25 * SR)
    total = end + int(0.6 * SR)
    out = Buf(total)
    for n in range(total):
        lv = loop.l[(n - start) % period]
        rv = loop.r[(n - start) % period]
        if n < start - fade:
            w = 0.0
        elif n < start:
            x = (n - (start - fade)) / fade
            w = 0.5 - 0.5 * math.cos(math.pi * x)
        else:
            w = 1.0
        il = intro.l[n] if n < len(intro) and w < 1.0 else 0.0
        ir = intro.r[n] if n < len(intro) and w < 1.0 else 0.0
        out.l[n] = il * (1 - w) + lv * w
        out.r[n] = ir * (1 - w) + rv * w
    # never reached while the region loops; a short fade keeps the file
    # clean should the region be ignored
    tail = int(0.45 * SR)
    for i in range(tail):
        k = 0.5 + 0.5 * math.cos(math.pi * (i + 1) / tail)
        out.l[total - tail + i] *= k
        out.r[total - tail + i] *= k
    return out


# ======================================================================
# jingles and stings

def make_next1():
    """Before questions 1 and 6-10: a swell into a bright hit."""
    s = Score()
    s.setup(0, BRASS, vol=100, pan=54, reverb=70)
    s.setup(1, SYNTH_BRASS1, vol=85, pan=74, reverb=70, chorus=40)
    s.setup(2, STRINGS, vol=90, pan=40, reverb=80)
    s.setup(3, PAD_SWEEP, vol=90, pan=64, reverb=80, chorus=50)
    s.setup(5, TIMPANI, vol=110, pan=64, reverb=60)
    s.setup(7, ORCH_HIT, vol=60, pan=64, reverb=70)
    s.cc(9, 91, 55)
    th = 0.85
    timp_roll(s, 5, 0.1, th - 0.05, m("D2"), 25, 95)
    s.chord(3, 0.0, th + 0.1, ks("D3 A3 D4"), 60)
    s.ramp(3, 11, 0.0, th, 30, 120)
    s.chord(0, th, 0.45, ks("D3 A3 D4 F4 A4"), 108)
    s.chord(1, th, 0.35, ks("D4 F4 A4"), 92)
    s.chord(2, th, 1.4, ks("D3 A3 D4 F4 A4 D5"), 80)
    s.chord(3, th, 1.6, ks("D3 F3 A3"), 70)
    s.note(5, th, 0.6, m("D2"), 118)
    s.note(7, th, 0.4, m("D4"), 95)
    s.note(9, th, 1.5, CRASH, 100)
    s.note(9, th, 0.2, KICK, 105)
    length = 2.9
    buf = audio.render(s, length)
    buf.mix(riser(th, vel=0.1, seed=41), at=0.0)
    ev = [(th + i * 0.125, 0.08, m("D3") + (0, 12)[i % 2], 0.9 * 0.78 ** i)
          for i in range(12)]
    pulses(buf, ev, gain=0.6, pan=0.2, cutoff=1000, cut_env=2600, decay=0.06)
    buf.truncate(int(length * SR))
    return buf.fade_out(0.9)


def make_next2():
    """Before questions 11-15: darker, two heavy hits."""
    s = Score()
    s.setup(0, BRASS, vol=110, pan=54, reverb=70)
    s.setup(1, SYNTH_BRASS2, vol=85, pan=74, reverb=70, chorus=40)
    s.setup(2, TREMOLO, vol=90, pan=40, reverb=80)
    s.setup(3, PAD_SWEEP, vol=95, pan=64, reverb=80, chorus=50)
    s.setup(5, TIMPANI, vol=120, pan=64, reverb=60)
    s.setup(7, ORCH_HIT, vol=65, pan=64, reverb=70)
    s.setup(10, CONTRABASS, vol=110, pan=64, reverb=40)
    s.cc(9, 91, 55)
    th = 1.2
    timp_roll(s, 5, 0.1, th - 0.05, m("C2"), 20, 100)
    s.chord(2, 0.0, th, ks("G4 Ab4"), 60)
    s.ramp(2, 11, 0.0, th, 30, 120)
    s.chord(3, 0.0, th + 0.1, ks("C3 G3"), 60)
    s.ramp(3, 11, 0.0, th, 30, 120)
    for i, (t, ch) in enumerate(((th, "C3 G3 C4 Eb4 G4"), (th + 0.55, "C3 G3 C4 Eb4 G4 C5"))):
        s.chord(0, t, 0.35 if i == 0 else 1.0, ks(ch), 112)
        s.chord(1, t, 0.3 if i == 0 else 0.9, ks("C4 Eb4 G4"), 92)
        s.note(5, t, 0.6, m("C2"), 124)
        s.note(7, t, 0.4, m("C4"), 92)
        s.note(9, t, 0.2, KICK2, 115)
        s.note(10, t, 0.5 if i == 0 else 1.5, m("C2"), 110)
    s.chord(2, th + 0.55, 1.4, ks("C4 G4 C5 Eb5"), 80)
    s.chord(3, th + 0.55, 1.6, ks("C3 G3 Eb4"), 72)
    s.note(9, th, 1.5, CRASH, 105)
    s.note(9, th + 0.55, 1.5, CRASH2, 100)
    length = 3.6
    buf = audio.render(s, length)
    buf.mix(riser(th, vel=0.11, seed=43, f0=250, f1=5000), at=0.0)
    heartbeat(buf, th, vel=0.5, gap=0.55)
    ev = [(th + 0.55 + i * 0.12, 0.08, m("C3") + (0, 12)[i % 2], 0.9 * 0.8 ** i)
          for i in range(10)]
    pulses(buf, ev, gain=0.6, pan=-0.2, cutoff=900, cut_env=2400, decay=0.06)
    buf.truncate(int(length * SR))
    return buf.fade_out(1.0)


def _suspense(length, beats, roll_from, strings_steps):
    """Heartbeats that speed up over a low drone, rising string cluster,
    timpani roll and a swell that stops right at the end (the reveal
    follows at once)."""
    s = Score()
    s.setup(3, PAD_SWEEP, vol=95, pan=64, reverb=70, chorus=40)
    s.setup(2, TREMOLO, vol=105, pan=44, reverb=70)
    s.setup(12, STRINGS, vol=95, pan=84, reverb=70)
    s.setup(5, TIMPANI, vol=110, pan=64, reverb=50)
    s.setup(10, CONTRABASS, vol=85, pan=64, reverb=40)
    s.setup(8, PAD_HALO, vol=90, pan=64, reverb=80, chorus=60)
    stop = length - 0.08
    s.chord(3, 0.0, stop, ks("D3 A3"), 66)
    s.chord(8, 0.0, stop, ks("D5 A5"), 60)
    s.ramp(3, 11, 0.0, stop, 70, 127)
    s.note(10, 0.0, stop, m("D2"), 80)
    s.ramp(2, 11, 0.0, stop, 50, 127, steps=60)
    s.ramp(12, 11, 0.0, stop, 50, 127, steps=60)
    for t, keys in strings_steps:
        s.chord(2, t, stop - t, ks(keys) + [k + 12 for k in ks(keys)], 84)
    s.chord(12, 0.0, stop, ks("D5 A5"), 70)
    timp_roll(s, 5, roll_from, stop, m("A2"), 30, 96, rate=0.055)
    buf = audio.render(s, length)
    for t, v in beats:
        heartbeat(buf, t, vel=0.55 * v, gap=0.2)
    swell = length - roll_from
    buf.mix(riser(swell, vel=0.1, seed=51, f0=300, f1=6000), at=length - swell)
    buf.truncate(int(length * SR))
    return buf.fade_out(0.05)


def make_mark1():
    return _suspense(3.3, [(0.02, 0.8), (0.95, 0.85), (1.8, 0.9), (2.55, 1.0)],
                     2.2, [(0.0, "A3"), (1.0, "Bb3"), (2.0, "E4")])


def make_mark2():
    beats = [(0.02, 0.7), (1.0, 0.75), (1.9, 0.8), (2.7, 0.85), (3.4, 0.9),
             (4.0, 0.92), (4.5, 0.95), (4.95, 1.0), (5.35, 1.0), (5.7, 1.0)]
    return _suspense(6.2, beats, 4.0, [(0.0, "A3"), (1.6, "Bb3"), (3.0, "E4"),
                                       (4.2, "F4"), (5.2, "G#4")])


def _sting(length, build, fade=1.0):
    s = Score()
    extra = Buf(int((length + 1) * SR))
    build(s, extra)
    buf = audio.render(s, length)
    buf.mix(extra.slice(0, len(buf)))
    buf.truncate(int(length * SR))
    return buf.fade_out(fade)


def make_win1():
    """Correct at levels 1-4 (the background music goes on): light and
    bright."""
    def build(s, extra):
        s.setup(8, GLOCK, vol=127, pan=84, reverb=80)
        s.setup(3, PAD_WARM, vol=80, pan=64, reverb=80, chorus=60)
        s.setup(0, BRASS, vol=80, pan=50, reverb=70)
        s.setup(11, VIBES, vol=127, pan=30, reverb=80)
        s.cc(9, 91, 60)
        for i, k in enumerate(ks("C5 E5 G5 C6")):
            s.note(8, i * 0.1, 0.6, k, 92 + 6 * i)
        t = 0.4
        s.chord(0, t, 0.9, ks("C4 E4 G4 C5"), 80)
        s.chord(3, t, 1.3, ks("C3 G3 E4"), 72)
        s.chord(11, t, 1.2, ks("E5 G5 C6"), 100)
        s.note(9, t, 1.0, SPLASH, 70)
        extra.mix(audio.pulse_note(hz(m("C3")), 0.15, cutoff=1000), at=t, gain=0.5)
    return _sting(2.3, build, 1.1)


def make_win2():
    """Correct at levels 6-9."""
    def build(s, extra):
        s.setup(0, BRASS, vol=105, pan=54, reverb=70)
        s.setup(1, SYNTH_BRASS1, vol=80, pan=74, reverb=70, chorus=40)
        s.setup(2, STRINGS, vol=90, pan=40, reverb=80)
        s.setup(5, TIMPANI, vol=110, pan=64, reverb=60)
        s.setup(8, GLOCK, vol=75, pan=84, reverb=80)
        s.cc(9, 91, 60)
        s.note(0, 0.0, 0.12, m("A3"), 90)
        s.note(0, 0.13, 0.12, m("D4"), 95)
        t = 0.27
        s.chord(0, t, 1.2, ks("D3 A3 D4 F#4 A4"), 110)
        s.chord(1, t, 1.0, ks("D4 F#4 A4"), 90)
        s.chord(2, t, 2.0, ks("D3 A3 D4 F#4 A4 D5"), 85)
        s.note(5, t, 0.6, m("D2"), 115)
        s.note(9, t, 1.5, CRASH, 95)
        s.note(9, t, 0.2, KICK, 100)
        for i, k in enumerate(ks("D5 F#5 A5 D6")):
            s.note(8, t + 0.1 + i * 0.09, 0.6, k, 75 + 6 * i)
    return _sting(3.0, build, 1.3)


def make_win3():
    """Correct at levels 11-14: bVI - bVII - I, dramatic."""
    def build(s, extra):
        s.setup(0, BRASS, vol=110, pan=54, reverb=70)
        s.setup(1, SYNTH_BRASS1, vol=85, pan=74, reverb=70, chorus=40)
        s.setup(2, STRINGS, vol=95, pan=40, reverb=80)
        s.setup(4, CHOIR, vol=80, pan=64, reverb=90)
        s.setup(5, TIMPANI, vol=115, pan=64, reverb=60)
        s.setup(8, BELLS, vol=75, pan=84, reverb=85)
        s.cc(9, 91, 60)
        steps = [(0.0, "Bb2 F3 Bb3 D4 F4", "F2"), (0.3, "C3 G3 C4 E4 G4", "C2"),
                 (0.6, "D3 A3 D4 F#4 A4", "D2")]
        for i, (t, ch, tk) in enumerate(steps):
            last = i == len(steps) - 1
            s.chord(0, t, 2.0 if last else 0.22, ks(ch), 108 + 6 * last)
            s.chord(1, t, 1.8 if last else 0.2, ks(ch)[2:], 90)
            s.note(5, t, 0.5, m(tk), 110 + 8 * last)
            s.note(9, t, 0.2, KICK, 95 + 10 * last)
        t = 0.6
        s.chord(2, t, 2.6, ks("D3 A3 D4 F#4 A4 D5 F#5"), 88)
        s.chord(4, t, 2.4, ks("D4 F#4 A4"), 70)
        s.note(8, t, 2.0, m("D5"), 90)
        s.note(9, t, 2.0, CRASH, 110)
        s.note(9, t, 2.0, CRASH2, 95)
    return _sting(3.8, build, 1.6)


def make_win4():
    """The first guaranteed amount (level 5): a trumpet fanfare."""
    def build(s, extra):
        s.setup(11, TRUMPET, vol=110, pan=58, reverb=70)
        s.setup(0, BRASS, vol=105, pan=48, reverb=70)
        s.setup(2, STRINGS, vol=95, pan=40, reverb=80)
        s.setup(5, TIMPANI, vol=115, pan=64, reverb=60)
        s.setup(8, GLOCK, vol=75, pan=84, reverb=80)
        s.setup(3, PAD_WARM, vol=85, pan=64, reverb=80)
        s.cc(9, 91, 60)
        tr = 0.11
        for i in range(3):
            s.note(11, i * tr, tr * 0.9, m("G4"), 95 + 5 * i)
            s.note(5, i * tr, tr, m("G2"), 70 + 10 * i)
        t = 3 * tr
        s.note(11, t, 0.55, m("C5"), 115)
        s.chord(0, t, 0.5, ks("C3 G3 C4 E4 G4"), 108)
        s.note(5, t, 0.4, m("C2"), 115)
        s.note(9, t, 0.2, KICK, 100)
        seq = [(t + 0.6, "C3 A3 C4 F4 A4", "A4"), (t + 0.9, "D3 B3 D4 G4 B4", "B4"),
               (t + 1.2, "C3 G3 C4 E4 G4 C5", "C5")]
        for i, (tt, ch, top) in enumerate(seq):
            last = i == 2
            s.chord(0, tt, 2.2 if last else 0.25, ks(ch), 105 + 8 * last)
            s.note(11, tt, 2.0 if last else 0.25, m(top), 105 + 10 * last)
        tf = seq[-1][0]
        s.chord(11, tf, 2.0, ks("E5 G5"), 95)
        s.chord(2, tf, 2.8, ks("C3 G3 C4 E4 G4 C5 E5"), 88)
        s.chord(3, tf, 2.8, ks("C3 G3 E4"), 70)
        timp_roll(s, 5, t + 0.6, tf - 0.05, m("G2"), 60, 100)
        s.note(5, tf, 0.6, m("C2"), 124)
        s.note(9, tf, 2.0, CRASH, 115)
        s.note(9, tf, 0.2, KICK, 110)
        for i, k in enumerate(ks("C6 G5 E5 C5 E5 G5 C6")):
            s.note(8, tf + 0.1 + i * 0.08, 0.5, k, 70)
    return _sting(4.4, build, 1.6)


def make_win5():
    """The second guaranteed amount (level 10): the grandest sting."""
    def build(s, extra):
        s.setup(11, TRUMPET, vol=127, pan=58, reverb=75)
        s.setup(0, BRASS, vol=110, pan=48, reverb=75)
        s.setup(1, SYNTH_BRASS1, vol=85, pan=76, reverb=75, chorus=40)
        s.setup(2, STRINGS, vol=100, pan=40, reverb=85)
        s.setup(4, CHOIR, vol=90, pan=64, reverb=90)
        s.setup(5, TIMPANI, vol=118, pan=64, reverb=60)
        s.setup(8, BELLS, vol=127, pan=84, reverb=85)
        s.setup(10, CONTRABASS, vol=110, pan=64, reverb=40)
        s.cc(9, 91, 65)
        timp_roll(s, 5, 0.0, 0.55, m("A2"), 40, 105)
        extra.mix(riser(0.6, vel=0.12, seed=61), at=0.0)
        steps = [(0.6, "Bb2 F3 Bb3 D4 F4", "F2"), (0.95, "C3 G3 C4 E4 G4", "C2"),
                 (1.3, "D3 A3 D4 F#4 A4 D5", "D2")]
        for i, (t, ch, tk) in enumerate(steps):
            last = i == 2
            s.chord(0, t, 3.6 if last else 0.3, ks(ch), 112 - 12 * last)
            s.chord(1, t, 3.2 if last else 0.28, ks(ch)[2:], 92)
            s.note(5, t, 0.6, m(tk), 115 + 8 * last)
            s.note(9, t, 0.2, KICK, 100 + 10 * last)
            s.note(10, t, 3.8 if last else 0.3, m(tk), 100)
        tf = 1.3
        for i, k in enumerate(ks("A4 D5 F#5")):
            s.note(11, tf + i * 0.2, 0.22, k, 118 + 4 * i)
        s.note(11, tf + 0.6, 2.6, m("A5"), 124)
        s.chord(2, tf, 3.9, ks("D3 A3 D4 F#4 A4 D5 F#5 A5"), 92)
        s.chord(4, tf, 3.7, ks("D4 F#4 A4 D5"), 82)
        s.note(8, tf, 2.5, m("D5"), 100)
        s.note(8, tf + 0.6, 2.5, m("A4"), 85)
        s.note(9, tf, 2.5, CRASH, 120)
        s.note(9, tf, 2.5, CRASH2, 105)
        s.note(9, tf + 0.6, 2.0, CRASH, 95)
        for i, k in enumerate(ks("D4 E4 F#4 G4 A4 B4 C#5 D5")):
            s.note(2, tf + i * 0.06, 0.25, k + 12, 75)
    return _sting(5.6, build, 2.0)


def make_lose1():
    """Wrong answer at levels 1-5: a soft, sad fall."""
    def build(s, extra):
        s.setup(4, HORN, vol=100, pan=60, reverb=80)
        s.setup(2, STRINGS, vol=90, pan=44, reverb=85)
        s.setup(3, PAD_WARM, vol=90, pan=64, reverb=85)
        s.setup(5, TIMPANI, vol=100, pan=64, reverb=60)
        s.setup(10, CONTRABASS, vol=100, pan=64, reverb=50)
        mel = [(0.0, "A4"), (0.45, "G#4"), (0.9, "G4"), (1.35, "F4")]
        for i, (t, k) in enumerate(mel):
            last = i == len(mel) - 1
            s.note(4, t, 1.5 if last else 0.42, m(k) - 12, 95 - 6 * i)
        s.chord(2, 0.0, 0.88, ks("D3 F3 A3"), 78)
        s.chord(2, 0.9, 1.9, ks("Bb2 D3 F3"), 70)
        s.chord(3, 0.0, 2.6, ks("D3 F3"), 60)
        s.note(10, 0.0, 0.88, m("D2"), 85)
        s.note(10, 0.9, 1.9, m("Bb1") + 12, 78)
        s.note(5, 0.0, 0.6, m("D2"), 92)
        s.note(5, 0.9, 0.6, m("Bb1"), 80)
    return _sting(3.1, build, 1.3)


def make_lose2():
    """Wrong answer at levels 6-15: a heavy hit and a falling line."""
    def build(s, extra):
        s.setup(0, BRASS, vol=110, pan=54, reverb=75)
        s.setup(2, STRINGS, vol=100, pan=44, reverb=85)
        s.setup(3, PAD_SWEEP, vol=95, pan=64, reverb=85)
        s.setup(5, TIMPANI, vol=120, pan=64, reverb=60)
        s.setup(10, CONTRABASS, vol=110, pan=64, reverb=50)
        s.setup(4, HORN, vol=100, pan=70, reverb=80)
        s.chord(0, 0.0, 0.7, ks("D2 A2 D3 F3 Bb3"), 112)
        s.note(5, 0.0, 0.8, m("D2"), 125)
        s.note(10, 0.0, 3.5, m("D2"), 105)
        s.note(9, 0.0, 0.3, KICK2, 120)
        s.note(9, 0.0, 2.5, 52, 70)
        s.chord(3, 0.0, 3.6, ks("D3 A3 F4"), 70)
        line = ["F5", "E5", "Eb5", "D5", "C#5", "C5", "Bb4"]
        for i, k in enumerate(line):
            last = i == len(line) - 1
            s.note(2, 0.25 + i * 0.32, 1.6 if last else 0.34, m(k), 86 - 3 * i)
            s.note(2, 0.25 + i * 0.32, 1.6 if last else 0.34, m(k) - 12, 80 - 3 * i)
        s.chord(4, 2.5, 1.6, ks("D3 F3 Bb3"), 72)
        extra.mix(audio.kick(0.6, 0.7, 80, 35), at=0.0)
    return _sting(4.6, build, 1.8)


# ======================================================================
# lifelines

def make_5050():
    """50:50: two answers swept off the board."""
    b = Buf(int(1.9 * SR))
    b.mix(swoosh(0.7, 7000, 500, vel=0.5, seed=71, pan0=-0.8, pan1=0.8), at=0.0)
    b.mix(swoosh(0.55, 5000, 350, vel=0.35, seed=72, pan0=0.6, pan1=-0.6), at=0.22)
    for i, (t, k) in enumerate(((0.18, "E6"), (0.38, "B5"))):
        b.mix(audio.pulse_note(hz(m(k)), 0.09, cutoff=2500, cut_env=3000,
                               decay=0.05, width=0.3), at=t, gain=0.35,
              pan=(-0.4, 0.4)[i])
    s = Score()
    s.setup(8, FX_CRYSTAL, vol=80, pan=64, reverb=90)
    s.setup(3, PAD_WARM, vol=85, pan=64, reverb=85)
    s.chord(8, 0.55, 0.8, ks("A5 E6"), 70)
    s.chord(3, 0.5, 0.9, ks("D3 A3 E4"), 55)
    r = audio.render(s, 1.9)
    b.mix(r)
    b.mix(audio.kick(0.3, 0.35, 90, 45), at=0.5)
    return b.fade_out(0.6)


def make_public1():
    """Ask the audience: keypads clicking while the tension rises."""
    g = Grid(120)
    length = 6.6
    s = Score()
    s.setup(3, PAD_SWEEP, vol=95, pan=64, reverb=75, chorus=50)
    s.setup(2, SYNTH_STRINGS, vol=85, pan=44, reverb=75, chorus=40)
    s.setup(8, VIBES, vol=127, pan=80, reverb=85)
    s.setup(10, SYNTH_BASS2, vol=85, pan=64, reverb=30)
    s.cc(9, 91, 45)
    s.chord(3, 0.0, 6.0, ks("D3 A3 D4"), 62)
    s.ramp(3, 11, 0.0, 6.0, 50, 127)
    for i, (t, ch) in enumerate(((0, "D4 F4 A4"), (2, "D4 G4 Bb4"), (4, "E4 A4 C#5"))):
        s.chord(2, g(0, t * 2), g.bar, ks(ch), 46 + 8 * i)
        s.note(10, g(0, t * 2), g.bar * 0.95, m(("D2", "G2", "A2")[i]), 70)
    for b in range(3):
        for beat in range(4):
            s.note(9, g(b, beat), 0.1, KICK, 55 + 10 * b)
        for e in range(16):
            s.note(9, g(b, e / 4), 0.05, HAT, 22 + 8 * b if e % 2 else 30 + 8 * b)
    tf = 6.0
    s.chord(8, tf, 0.8, ks("D5 F#5 A5"), 112)
    s.chord(3, tf, 0.6, ks("D3 F#3 A3"), 70)
    s.note(9, tf, 0.8, SPLASH, 75)
    buf = audio.render(s, length)
    # rising pulse arpeggio
    roots = [m("D3"), m("G3"), m("A3")]
    ev = []
    for st in range(48):
        b = st // 16
        # minor arpeggios on D and G, major on A
        arp = (0, 4 if b == 2 else 3, 7, 12)[st % 4]
        key = roots[b] + arp + (12 if st % 8 >= 4 else 0)
        ev.append((g(0, st / 4), 0.08, key, 0.45 + 0.55 * st / 47))
    pulses(buf, ev, gain=0.5, pan=0.15, cutoff=900, cut_env=2400, decay=0.06)
    # keypad presses, more and more of them
    rnd = random.Random(7)
    t = 0.3
    while t < 5.8:
        f = rnd.choice((1320, 1480, 1760, 1980, 2220))
        buf.mix(audio.sine_tone([f], 0.035, a=0.002, r=0.015), at=t,
                gain=0.07 + 0.05 * t / 6, pan=rnd.uniform(-0.8, 0.8))
        t += rnd.uniform(0.03, 0.22) * (1.3 - t / 6)
    buf.mix(riser(1.5, vel=0.06, seed=81), at=4.5)
    buf.truncate(int(length * SR))
    return buf.fade_out(0.5)


def make_public2():
    """The audience has voted: a bright, open chord."""
    def build(s, extra):
        s.setup(8, VIBES, vol=127, pan=80, reverb=85)
        s.setup(11, GLOCK, vol=127, pan=30, reverb=85)
        s.setup(3, PAD_WARM, vol=90, pan=64, reverb=85, chorus=60)
        s.setup(0, BRASS, vol=80, pan=54, reverb=75)
        for i, k in enumerate(ks("F4 A4 C5 G5")):
            s.note(8, i * 0.07, 1.6, k, 112)
        s.note(11, 0.3, 1.2, m("C6"), 115)
        s.chord(3, 0.0, 1.8, ks("F3 C4 A4 G5"), 58)
        s.chord(0, 0.28, 0.8, ks("F3 C4 F4 A4"), 70)
        s.note(9, 0.28, 1.0, SPLASH, 60)
    return _sting(2.6, build, 1.2)


DTMF_LOW = (697, 770, 852, 941)
DTMF_HIGH = (1209, 1336, 1477)
DIGITS = {"1": (0, 0), "2": (0, 1), "3": (0, 2), "4": (1, 0), "5": (1, 1),
          "6": (1, 2), "7": (2, 0), "8": (2, 1), "9": (2, 2), "0": (3, 1)}


def make_tel1():
    """Phone a friend: dialling, then the line rings once, over a quiet
    swell."""
    length = 3.9
    s = Score()
    s.setup(3, PAD_SWEEP, vol=90, pan=64, reverb=80, chorus=50)
    s.setup(2, SLOW_STRINGS, vol=80, pan=40, reverb=80)
    s.chord(3, 0.0, 3.4, ks("D3 A3 C4 E4"), 58)
    s.ramp(3, 11, 0.0, 3.0, 40, 120)
    s.chord(2, 1.2, 2.3, ks("A4 D5"), 45)
    buf = audio.render(s, length)
    t = 0.15
    for d in "06301234567":
        lo, hi = DIGITS[d]
        buf.mix(audio.sine_tone([DTMF_LOW[lo], DTMF_HIGH[hi]], 0.07, a=0.003,
                                r=0.01), at=t, gain=0.16, pan=0.25)
        t += 0.1
    ring = audio.sine_tone([425.0], 1.1, a=0.02, r=0.05)
    # a slight warble makes the tone friendlier than a pure beep
    for i in range(len(ring)):
        k = 1.0 + 0.15 * math.sin(2 * math.pi * 25 * i / SR)
        ring.l[i] *= k
        ring.r[i] *= k
    buf.mix(ring, at=1.55, gain=0.2, pan=0.25)
    for beat in (0.0, 1.4, 2.8):
        heartbeat(buf, beat + 0.3, vel=0.3, gap=0.2)
    buf.truncate(int(length * SR))
    return buf.fade_out(0.7)


def make_tel4():
    """The call is over: the receiver goes down and the music settles."""
    def build(s, extra):
        s.setup(3, PAD_WARM, vol=90, pan=64, reverb=85, chorus=60)
        s.setup(8, VIBES, vol=127, pan=80, reverb=85)
        s.setup(2, STRINGS, vol=100, pan=44, reverb=85)
        for i, k in enumerate(ks("A5 F5 D5 A4")):
            s.note(8, 0.25 + i * 0.12, 1.2, k, 112 - 4 * i)
        s.chord(3, 0.2, 1.8, ks("D3 A3 F4 E5"), 54)
        s.chord(2, 0.2, 1.8, ks("D4 A4"), 64)
        # the click of the receiver
        click = audio.noise_sweep(0.03, 1200, 700, q=1.0, vel=0.6,
                                  attack=0.002, release=0.02, seed=91)
        extra.mix(click, at=0.0, gain=0.35)
        extra.mix(audio.kick(0.12, 0.35, 180, 90), at=0.0)
    return _sting(2.6, build, 1.2)


# ======================================================================

# (maker, loudness in LUFS, loops).  "win1" and "5050" start while a background loop goes on,
# so they sit well above the loudest stretch of it (see check_sounds.py).
PIECES = {
    "main": (make_main, -16.0, False),
    "back1": (make_back1, -18.0, True),
    "back2": (make_back2, -18.0, True),
    "back3": (make_back3, -17.5, True),
    "next1": (make_next1, -16.0, False),
    "next2": (make_next2, -16.0, False),
    "mark1": (make_mark1, -17.0, False),
    "mark2": (make_mark2, -17.0, False),
    "win1": (make_win1, -12.0, False),
    "win2": (make_win2, -16.0, False),
    "win3": (make_win3, -16.0, False),
    "win4": (make_win4, -16.0, False),
    "win5": (make_win5, -15.5, False),
    "lose1": (make_lose1, -17.0, False),
    "lose2": (make_lose2, -16.0, False),
    "5050": (make_5050, -11.5, False),
    "public1": (make_public1, -17.0, False),
    "public2": (make_public2, -17.0, False),
    "tel1": (make_tel1, -18.0, False),
    "tel2": (make_tel2, -19.0, True),
    "tel3": (make_tel3, -17.0, False),
    "tel4": (make_tel4, -17.0, False),
}


def finish(buf, target_lufs, loop):
    lu = audio.loudness(audio.tile(buf, 2) if loop and buf.seconds < 3 else buf)
    buf.scale(10 ** ((target_lufs - lu) / 20))
    if buf.peak() > CEILING:
        if loop:
            buf = audio.limit_loop(buf, CEILING)
        else:
            audio.limit(buf, CEILING)
    return buf


def build(name):
    func, target, loop = PIECES[name]
    buf = func()
    buf = finish(buf, target, loop)
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".mp3")
    audio.encode_mp3(buf, path, loop=loop)
    os.makedirs(SOURCE_DIR, exist_ok=True)
    audio.write_wav(buf, os.path.join(SOURCE_DIR, name + ".wav"))
    print("%-8s %6.2f s  %7d bytes" % (name, buf.seconds, os.path.getsize(path)))
    return buf


def main(argv):
    names = argv or list(PIECES)
    for n in names:
        if n not in PIECES:
            sys.exit("unknown sound: " + n)
    for n in names:
        build(n)


if __name__ == "__main__":
    main(sys.argv[1:])
