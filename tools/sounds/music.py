"""Musical helpers shared by the compositions: note names, a bar/beat grid,
General MIDI program numbers and a few recurring gestures (riser, hit,
pulse ostinato, timpani roll)."""

import math

import audio
from audio import Buf, SR

_PC = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def m(name):
    """'D4' -> 62, 'Bb2' -> 46, 'F#5' -> 78 (C4 = 60)."""
    pc = _PC[name[0]]
    i = 1
    while i < len(name) and name[i] in "#b":
        pc += 1 if name[i] == "#" else -1
        i += 1
    return 12 * (int(name[i:]) + 1) + pc


def ks(names):
    return [m(x) for x in names.split()]


def hz(key):
    return 440.0 * 2 ** ((key - 69) / 12)


class Grid:
    """Times of bars and beats at a fixed tempo."""

    def __init__(self, bpm, start=0.0, per_bar=4):
        self.bpm = bpm
        self.start = start
        self.per_bar = per_bar
        self.beat = 60.0 / bpm
        self.bar = self.beat * per_bar

    def __call__(self, bar, beat=0.0):
        return self.start + (bar * self.per_bar + beat) * self.beat


# General MIDI programs (0-based)
PIANO, CELESTA, GLOCK, MUSICBOX, VIBES, MARIMBA, BELLS = 0, 8, 9, 10, 11, 12, 14
FINGER_BASS, SYNTH_BASS1, SYNTH_BASS2 = 33, 38, 39
STRINGS, SLOW_STRINGS, SYNTH_STRINGS, SYNTH_STRINGS2 = 48, 49, 50, 51
TREMOLO, PIZZ, CONTRABASS, CELLO = 44, 45, 43, 42
CHOIR, ORCH_HIT = 52, 55
TRUMPET, TROMBONE, HORN, BRASS, SYNTH_BRASS1, SYNTH_BRASS2 = 56, 57, 60, 61, 62, 63
SQUARE, SAW = 80, 81
PAD_NEWAGE, PAD_WARM, PAD_POLY, PAD_CHOIR, PAD_HALO, PAD_SWEEP = 88, 89, 90, 91, 94, 95
FX_CRYSTAL, FX_ATMOS = 98, 99
TIMPANI = 47
DRUMS = 9
# drum keys
KICK, KICK2, SNARE, SNARE2, HAT, HAT_OPEN, CRASH, CRASH2, RIDE = 36, 35, 38, 40, 42, 46, 49, 57, 51
TOM_LO, TOM_MID, TOM_HI, TOM_FLOOR = 45, 47, 50, 41
SHAKER, TAMB, TRIANGLE, WOOD_HI, WOOD_LO, SPLASH = 70, 54, 81, 76, 77, 55


def riser(dur, f0=400.0, f1=7000.0, vel=0.5, seed=11, pan0=-0.4, pan1=0.4):
    """A noise swell that grows to its end: a home-made reverse cymbal."""
    n = int(dur * SR)
    b = audio.noise_sweep(dur, f0, f1, q=1.6, vel=vel, attack=0.001,
                          release=0.004, pan0=pan0, pan1=pan1, seed=seed)
    for i in range(n):
        g = (i / n) ** 2.2
        b.l[i] *= g
        b.r[i] *= g
    return b


def swoosh(dur, f0=6000.0, f1=300.0, vel=0.6, seed=5, pan0=-0.7, pan1=0.7):
    b = audio.noise_sweep(dur, f0, f1, q=1.4, vel=vel, attack=dur * 0.35,
                          release=dur * 0.6, pan0=pan0, pan1=pan1, seed=seed)
    return b


def timp_roll(score, ch, t0, t1, key, v0, v1, rate=0.06):
    t = t0
    n = max(1, int((t1 - t0) / rate))
    for i in range(n):
        f = i / n
        score.note(ch, t0 + i * rate, rate * 1.5, key, v0 + (v1 - v0) * f)


def pulses(buf, events, gain=1.0, pan=0.0, **kw):
    """events: (time, duration, key, velocity 0..1)."""
    for t, dur, key, v in events:
        buf.mix(audio.pulse_note(hz(key), dur, **kw), at=t, gain=gain * v,
                pan=pan)


def heartbeat(buf, t, vel=1.0, gap=0.22):
    buf.mix(audio.kick(0.4, vel, 95, 42), at=t)
    buf.mix(audio.kick(0.4, vel * 0.7, 85, 40), at=t + gap)
