"""Small audio toolkit for the sound generator: a MIDI writer, fluidsynth
rendering, a few pure-Python synth voices, mixing, loop folding, loudness
measurement and MP3 encoding.  Standard library only; the external tools
(fluidsynth with a General MIDI soundfont, lame, mpg123) are called as
programs.

Audio buffers are stereo pairs of array('d') with samples in -1..1 at 44.1 kHz.
"""

import math
import os
import random
import struct
import subprocess
import tempfile
import wave
from array import array

SR = 44100

SOUNDFONT = os.environ.get(
    "ZORBEL_SF2", "/usr/share/sounds/sf2/FluidR3_GM.sf2")

TMP = tempfile.mkdtemp(prefix="zorbel-snd-")


# ---------------------------------------------------------------- buffers

class Buf:
    """A stereo buffer."""

    def __init__(self, n=0):
        self.l = array("d", bytes(8 * n))
        self.r = array("d", bytes(8 * n))

    def __len__(self):
        return len(self.l)

    @property
    def seconds(self):
        return len(self.l) / SR

    def ensure(self, n):
        if len(self.l) < n:
            extra = array("d", bytes(8 * (n - len(self.l))))
            self.l.extend(extra)
            self.r.extend(extra)

    def truncate(self, n):
        del self.l[n:]
        del self.r[n:]

    def copy(self):
        b = Buf()
        b.l = array("d", self.l)
        b.r = array("d", self.r)
        return b

    def slice(self, a, b):
        out = Buf()
        out.l = self.l[a:b]
        out.r = self.r[a:b]
        return out

    def mix(self, other, at=0.0, gain=1.0, pan=0.0):
        """Add `other` starting at `at` seconds; pan -1 (left) .. 1 (right),
        equal-power."""
        start = int(round(at * SR))
        self.mix_at(other, start, gain, pan)
        return self

    def mix_at(self, other, start, gain=1.0, pan=0.0):
        gl = gain * math.cos((pan + 1) * math.pi / 4) * math.sqrt(2)
        gr = gain * math.sin((pan + 1) * math.pi / 4) * math.sqrt(2)
        if start < 0:
            other = other.slice(-start, len(other))
            start = 0
        self.ensure(start + len(other))
        sl, sr_, ol, orr = self.l, self.r, other.l, other.r
        for i in range(len(other)):
            sl[start + i] += ol[i] * gl
            sr_[start + i] += orr[i] * gr
        return self

    def scale(self, g):
        self.l = array("d", (x * g for x in self.l))
        self.r = array("d", (x * g for x in self.r))
        return self

    def peak(self):
        return max(max(map(abs, self.l), default=0.0),
                   max(map(abs, self.r), default=0.0))

    def fade_in(self, seconds, start=0.0):
        a = int(start * SR)
        n = int(seconds * SR)
        for i in range(n):
            if a + i >= len(self.l):
                break
            g = 0.5 - 0.5 * math.cos(math.pi * i / n)
            self.l[a + i] *= g
            self.r[a + i] *= g
        for i in range(min(a, len(self.l))):
            self.l[i] = 0.0
            self.r[i] = 0.0
        return self

    def fade_out(self, seconds, end=None):
        """Raised-cosine fade ending at `end` seconds (default: buffer end);
        everything after `end` is cut."""
        e = len(self.l) if end is None else int(round(end * SR))
        self.truncate(e)
        n = min(int(seconds * SR), e)
        for i in range(n):
            g = 0.5 + 0.5 * math.cos(math.pi * (i + 1) / n)
            self.l[e - n + i] *= g
            self.r[e - n + i] *= g
        return self


def mono(samples):
    b = Buf()
    b.l = array("d", samples)
    b.r = array("d", samples)
    return b


# ---------------------------------------------------------------- MIDI

TICKS_PER_SECOND = 1000     # division 500 at 120 bpm: one tick is 1 ms


class Score:
    """A General MIDI score with times in seconds."""

    def __init__(self):
        self.events = []    # (tick, order, bytes)

    def _add(self, t, data, order=1):
        tick = max(0, int(round(t * TICKS_PER_SECOND)))
        self.events.append((tick, order, bytes(data)))

    def program(self, ch, prog, bank=0, t=0.0):
        self._add(t, [0xB0 | ch, 0, bank], 0)
        self._add(t, [0xC0 | ch, prog], 0)

    def cc(self, ch, ctl, val, t=0.0):
        self._add(t, [0xB0 | ch, ctl, max(0, min(127, int(val)))], 0)

    def setup(self, ch, prog, vol=100, pan=64, reverb=50, chorus=0, bank=0):
        self.program(ch, prog, bank)
        self.cc(ch, 7, vol)
        self.cc(ch, 10, pan)
        self.cc(ch, 91, reverb)
        self.cc(ch, 93, chorus)
        self.cc(ch, 11, 127)

    def bend(self, ch, value, t):
        """Pitch bend, value -1..1 of the bend range (2 semitones)."""
        v = max(0, min(16383, int(8192 + value * 8191)))
        self._add(t, [0xE0 | ch, v & 0x7F, v >> 7], 0)

    def note(self, ch, t, dur, key, vel):
        key = int(key)
        vel = max(1, min(127, int(vel)))
        self._add(t, [0x90 | ch, key, vel], 2)
        self._add(t + dur, [0x80 | ch, key, 0], 1)

    def chord(self, ch, t, dur, keys, vel):
        for k in sorted(set(keys)):
            self.note(ch, t, dur, k, vel)

    def ramp(self, ch, ctl, t0, t1, v0, v1, steps=40):
        for i in range(steps + 1):
            f = i / steps
            self.cc(ch, ctl, v0 + (v1 - v0) * f, t0 + (t1 - t0) * f)

    def end(self):
        return max((e[0] for e in self.events), default=0) / TICKS_PER_SECOND

    def write(self, path):
        ev = sorted(self.events, key=lambda e: (e[0], e[1]))
        track = bytearray()
        # tempo 500000 us per quarter = 120 bpm; with division 500, 1 tick = 1 ms
        track += b"\x00\xff\x51\x03" + (500000).to_bytes(3, "big")
        last = 0
        for tick, _, data in ev:
            track += _varlen(tick - last) + data
            last = tick
        track += b"\x00\xff\x2f\x00"
        with open(path, "wb") as f:
            f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500))
            f.write(b"MTrk" + struct.pack(">I", len(track)) + track)


def _varlen(v):
    out = [v & 0x7F]
    v >>= 7
    while v:
        out.append((v & 0x7F) | 0x80)
        v >>= 7
    return bytes(reversed(out))


def render(score, length, gain=0.6, reverb_room=0.62, reverb_level=0.8,
           chorus=True):
    """Render a score with fluidsynth to a buffer of exactly `length` seconds
    (the MIDI is padded so reverb tails are rendered, then cut)."""
    # a harmless controller event at the end keeps the sequencer (and so the
    # renderer) running until then
    score._add(length + 0.5, [0xB0 | 15, 7, 100], 0)
    mid = os.path.join(TMP, "score.mid")
    raw = os.path.join(TMP, "score.raw")
    score.write(mid)
    cmd = ["fluidsynth", "-q", "-n", "-i", "-F", raw, "-T", "raw",
           "-O", "float", "-E", "little", "-r", str(SR), "-g", str(gain),
           "-o", "synth.reverb.room-size=%g" % reverb_room,
           "-o", "synth.reverb.level=%g" % reverb_level,
           "-o", "synth.reverb.damp=0.35",
           "-o", "synth.reverb.width=1.0",
           "-o", "synth.chorus.active=%d" % (1 if chorus else 0),
           "-o", "synth.chorus.level=1.2",
           "-o", "synth.polyphony=512",
           SOUNDFONT, mid]
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
    data = array("f")
    with open(raw, "rb") as f:
        data.frombytes(f.read())
    os.remove(raw)
    n = int(round(length * SR))
    b = Buf(n)
    m = min(n, len(data) // 2)
    b.l[:m] = array("d", data[0:2 * m:2])
    b.r[:m] = array("d", data[1:2 * m:2])
    return b


# ---------------------------------------------------------------- loops

def fold(buf, period):
    """Wrap everything after `period` samples back onto the start, so that
    the result, played in a loop, is exactly the steady state of repeating
    the material (tails of the end ring on into the beginning)."""
    out = Buf(period)
    for start in range(0, len(buf), period):
        seg = buf.slice(start, min(start + period, len(buf)))
        out.mix_at(seg, 0)
    return out


def tile(buf, count):
    out = Buf()
    for _ in range(count):
        out.l.extend(buf.l)
        out.r.extend(buf.r)
    return out


# ---------------------------------------------------------------- synth voices

def env_adsr(n, a, d, s, r, sustain_n=None):
    """Amplitude envelope of n samples: attack a, decay d (to level s) and a
    release r at the end (all in seconds)."""
    a_n, d_n, r_n = int(a * SR) or 1, int(d * SR) or 1, int(r * SR) or 1
    env = array("d", bytes(8 * n))
    rel_start = max(0, n - r_n)
    for i in range(n):
        if i < a_n:
            v = i / a_n
        elif i < a_n + d_n:
            v = 1 - (1 - s) * (i - a_n) / d_n
        else:
            v = s
        if i >= rel_start:
            v *= 0.5 + 0.5 * math.cos(math.pi * (i - rel_start) / r_n)
        env[i] = v
    return env


_TABLES = {}


def _pulse_table(width, harm, size=4096):
    key = (width, harm)
    if key not in _TABLES:
        t = array("d", bytes(8 * (size + 1)))
        for k in range(1, harm + 1):
            c = 2 * math.sin(k * math.pi * width) / (k * math.pi)
            if abs(c) < 1e-4:
                continue
            # Lanczos sigma factor tames the ringing of the truncated series
            c *= math.sin(math.pi * k / (harm + 1)) / (math.pi * k / (harm + 1))
            for i in range(size):
                t[i] += c * math.cos(2 * math.pi * k * i / size)
        t[size] = t[0]
        _TABLES[key] = t
    return _TABLES[key]


_NOTES = {}


def pulse_note(freq, dur, vel=1.0, cutoff=1800.0, cut_env=2500.0,
               decay=0.12, release=0.03, width=0.5, detune=0.004,
               sustain=0.35):
    """A soft analogue-style pluck: two slightly detuned band-limited pulse
    waves through a resonant low-pass whose cutoff falls quickly."""
    key = (round(freq, 3), dur, cutoff, cut_env, decay, release, width,
           detune, sustain)
    if key not in _NOTES:
        _NOTES[key] = _pulse_note(*key)
    b = _NOTES[key].copy()
    return b.scale(vel) if vel != 1.0 else b


def _pulse_note(freq, dur, cutoff, cut_env, decay, release, width, detune,
                sustain):
    n = int((dur + release) * SR)
    env = env_adsr(n, 0.003, decay, sustain, release)
    nyq = SR / 2
    harm = max(1, min(200, int(min(cutoff + cut_env, nyq * 0.9) / freq)))
    table = _pulse_table(width, harm)
    size = len(table) - 1
    out = array("d", bytes(8 * n))
    for f in (freq * (1 - detune), freq * (1 + detune)):
        inc = f * size / SR
        ph = 0.0
        for i in range(n):
            j = int(ph)
            fr = ph - j
            out[i] += 0.5 * (table[j] + (table[j + 1] - table[j]) * fr)
            ph += inc
            if ph >= size:
                ph -= size
    y1 = y2 = 0.0
    res = 0.45
    for i in range(n):
        t = i / SR
        fc = cutoff + cut_env * math.exp(-t / (decay * 0.7))
        g = 2 * math.sin(math.pi * min(fc, nyq * 0.4) / SR)
        # Chamberlin state-variable low-pass
        hp = out[i] - y1 - res * y2
        y2 += g * hp
        y1 += g * y2
        out[i] = y1 * env[i] * 0.5
    return mono(out)


def sine_tone(freqs, dur, a=0.005, r=0.02, vel=1.0):
    n = int(dur * SR)
    env = env_adsr(n, a, 0.0001, 1.0, r)
    out = array("d", bytes(8 * n))
    for f in freqs:
        w = 2 * math.pi * f / SR
        s1, s2 = 0.0, math.sin(-w)
        twoc = 2 * math.cos(w)
        for i in range(n):
            s0 = twoc * s1 - s2
            s2, s1 = s1, s0
            out[i] += s2 * env[i] * vel / len(freqs)
    return mono(out)


def noise_sweep(dur, f0, f1, q=2.0, vel=1.0, attack=0.05, release=0.2,
                pan0=0.0, pan1=0.0, seed=1):
    """Band-passed noise whose centre glides from f0 to f1 (exponentially):
    a swoosh.  Pans from pan0 to pan1."""
    rnd = random.Random(seed)
    n = int(dur * SR)
    env = env_adsr(n, attack, 0.0001, 1.0, release)
    low = band = 0.0
    outl = array("d", bytes(8 * n))
    outr = array("d", bytes(8 * n))
    damp = 1.0 / q
    for i in range(n):
        f = i / n
        fc = f0 * (f1 / f0) ** f
        g = 2 * math.sin(math.pi * min(fc, SR * 0.2) / SR)
        x = rnd.uniform(-1, 1)
        high = x - low - damp * band
        band += g * high
        low += g * band
        v = band * env[i] * vel
        p = pan0 + (pan1 - pan0) * f
        outl[i] = v * math.cos((p + 1) * math.pi / 4) * math.sqrt(2)
        outr[i] = v * math.sin((p + 1) * math.pi / 4) * math.sqrt(2)
    b = Buf()
    b.l, b.r = outl, outr
    return b


def tick(freq=2400.0, dur=0.05, vel=1.0, seed=3):
    """A short clock tick: a decaying resonant ping with a little noise."""
    rnd = random.Random(seed)
    n = int(dur * SR)
    out = array("d", bytes(8 * n))
    w = 2 * math.pi * freq / SR
    w2 = 2 * math.pi * freq * 1.51 / SR
    for i in range(n):
        t = i / SR
        e = math.exp(-t / 0.008)
        out[i] = vel * e * (0.6 * math.sin(w * i) + 0.3 * math.sin(w2 * i)
                            + 0.25 * rnd.uniform(-1, 1) * math.exp(-t / 0.002))
    return mono(out)


def kick(dur=0.35, vel=1.0, f0=110.0, f1=45.0):
    """A soft, round heartbeat-like kick."""
    n = int(dur * SR)
    out = array("d", bytes(8 * n))
    ph = 0.0
    for i in range(n):
        t = i / SR
        f = f1 + (f0 - f1) * math.exp(-t / 0.03)
        ph += 2 * math.pi * f / SR
        e = min(1.0, t / 0.002) * math.exp(-t / 0.12)
        out[i] = vel * e * math.sin(ph)
    return mono(out)


# ---------------------------------------------------------------- loudness

def _biquad(x, b0, b1, b2, a1, a2):
    y = array("d", bytes(8 * len(x)))
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        o = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, v
        y2, y1 = y1, o
        y[i] = o
    return y


def _k_weight_coefs():
    # ITU-R BS.1770 pre-filter (high shelf) and RLB high-pass, derived for SR
    f0, g, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / SR)
    vh = 10 ** (g / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
             (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
             (1 - k / q + k * k) / a0)
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / SR)
    a0 = 1 + k / q + k * k
    hp = (1.0, -2.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    return shelf, hp


def loudness_blocks(buf):
    """Mean-square power of the K-weighted signal (both channels summed) in
    the 400 ms blocks of BS.1770, one every 100 ms."""
    shelf, hp = _k_weight_coefs()
    chans = []
    for x in (buf.l, buf.r):
        y = _biquad(_biquad(x, *shelf), *hp)
        chans.append(y)
    block = int(0.4 * SR)
    step = int(0.1 * SR)
    powers = []
    n = len(buf)
    if n < block:
        block = n
        step = n
    for s in range(0, n - block + 1, step):
        p = 0.0
        for y in chans:
            seg = y[s:s + block]
            p += sum(v * v for v in seg) / block
        powers.append(p)
    return powers


def gated_loudness(powers):
    """Integrated loudness (LUFS) of a run of block powers, with the
    absolute and relative gates."""
    if not powers:
        return -99.0
    lk = [-0.691 + 10 * math.log10(p) if p > 0 else -99 for p in powers]
    gated = [p for p, l in zip(powers, lk) if l > -70]
    if not gated:
        return -99.0
    rel = -0.691 + 10 * math.log10(sum(gated) / len(gated)) - 10
    gated2 = [p for p, l in zip(powers, lk) if l > -70 and l > rel]
    return -0.691 + 10 * math.log10(sum(gated2) / len(gated2))


def loudness(buf):
    """Integrated loudness (LUFS, BS.1770 with gating) of a buffer."""
    return gated_loudness(loudness_blocks(buf))


def loudest_stretch(buf, seconds):
    """Loudness (LUFS) of the loudest stretch of `seconds` in a looping
    buffer: what an effect of that length can meet wherever it starts."""
    powers = loudness_blocks(tile(buf, 2))
    per_loop = max(1, len(powers) // 2)
    width = max(1, int(round((seconds - 0.4) / 0.1)) + 1)
    return max(gated_loudness(powers[s:s + width])
               for s in range(min(per_loop, len(powers) - width + 1)))


def rms_db(buf):
    s = sum(v * v for v in buf.l) + sum(v * v for v in buf.r)
    return 10 * math.log10(s / (2 * len(buf)) + 1e-20)


def db(x):
    return 20 * math.log10(max(x, 1e-20))


# ---------------------------------------------------------------- files

def write_wav(buf, path):
    data = array("h", bytes(4 * len(buf)))
    for i in range(len(buf)):
        for c, x in ((0, buf.l[i]), (1, buf.r[i])):
            v = int(round(x * 32767))
            data[2 * i + c] = -32768 if v < -32768 else 32767 if v > 32767 else v
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())


def read_wav(path):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2
        ch = w.getnchannels()
        sr = w.getframerate()
        data = array("h", w.readframes(w.getnframes()))
    b = Buf()
    if ch == 2:
        b.l = array("d", (v / 32768 for v in data[0::2]))
        b.r = array("d", (v / 32768 for v in data[1::2]))
    else:
        b.l = array("d", (v / 32768 for v in data))
        b.r = array("d", b.l)
    return b, sr


def _crc16(data):
    """CRC-16/ARC, the checksum of the LAME info tag."""
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def _lame_tag(mp3):
    """Offset of the LAME extension of the Xing/Info frame (the "LAME"
    version string), checked by its CRC; raises when there is none."""
    start = 0
    if mp3[:3] == b"ID3":
        size = ((mp3[6] & 0x7F) << 21 | (mp3[7] & 0x7F) << 14
                | (mp3[8] & 0x7F) << 7 | (mp3[9] & 0x7F))
        start = 10 + size
    frame = mp3[start:start + 400]
    pos = max(frame.find(b"Xing"), frame.find(b"Info"))
    lame = frame.find(b"LAME", pos)
    if pos < 0 or lame < 0:
        raise RuntimeError("no LAME info tag")
    stored = int.from_bytes(frame[lame + 34:lame + 36], "big")
    if _crc16(frame[:190]) != stored:
        raise RuntimeError("LAME info tag CRC mismatch")
    return start, start + lame


def lame_delay_padding(mp3):
    _, lame = _lame_tag(mp3)
    v = int.from_bytes(mp3[lame + 21:lame + 24], "big")
    return v >> 12, v & 0xFFF


def _set_delay_padding(mp3, delay, padding):
    if not (0 <= delay < 4096 and 0 <= padding < 4096):
        raise ValueError("delay/padding out of range")
    mp3 = bytearray(mp3)
    frame, lame = _lame_tag(mp3)
    mp3[lame + 21:lame + 24] = ((delay << 12) | padding).to_bytes(3, "big")
    crc = _crc16(mp3[frame:frame + 190])
    mp3[lame + 34:lame + 36] = crc.to_bytes(2, "big")
    return bytes(mp3)


LOOP_CONTEXT = 2304     # samples of the loop's own wrap-around given to the encoder


def encode_mp3(buf, path, vbr_quality=2, loop=False):
    """Encode to MP3 (VBR, with the Xing/LAME info frame that a gapless
    decoder uses to drop the encoder delay and padding).

    With loop=True the encoder also gets the loop's end before its start and
    its start after its end, and the info tag's delay and padding are raised
    to cover exactly that context.  A gapless decoder then returns the loop
    alone, but its first and last samples were coded with the right
    neighbours, so the file repeats without the ringing of a hard edge."""
    wav = os.path.join(TMP, "enc.wav")
    k = LOOP_CONTEXT if loop else 0
    if loop:
        src = Buf()
        src.l = buf.l[-k:] + buf.l + buf.l[:k]
        src.r = buf.r[-k:] + buf.r + buf.r[:k]
    else:
        src = buf
    write_wav(src, wav)
    subprocess.run(["lame", "--quiet", "-V", str(vbr_quality), "-q", "2",
                    "--noreplaygain", wav, path], check=True)
    os.remove(wav)
    if loop:
        with open(path, "rb") as f:
            data = f.read()
        delay, padding = lame_delay_padding(data)
        data = _set_delay_padding(data, delay + k, padding + k)
        with open(path, "wb") as f:
            f.write(data)


def decode_mp3(path):
    wav = os.path.join(TMP, "dec.wav")
    subprocess.run(["mpg123", "-q", "--gapless", "-w", wav, path], check=True)
    b, sr = read_wav(wav)
    os.remove(wav)
    return b, sr


# ---------------------------------------------------------------- dynamics

def limit(buf, ceiling, release=0.08, look=0.002):
    """Peak limiter with look-ahead: no sample exceeds `ceiling` afterwards."""
    from collections import deque
    n = len(buf)
    la = max(1, int(look * SR))
    req = array("d", bytes(8 * n))
    L, R = buf.l, buf.r
    for i in range(n):
        p = max(abs(L[i]), abs(R[i]))
        req[i] = ceiling / p if p > ceiling else 1.0
    # running minimum over [i - la, i + la]
    mn = array("d", bytes(8 * n))
    dq = deque()
    for j in range(n + la):
        if j < n:
            while dq and req[dq[-1]] >= req[j]:
                dq.pop()
            dq.append(j)
        i = j - la
        if i >= 0:
            while dq[0] < i - la:
                dq.popleft()
            mn[i] = req[dq[0]]
    # moving average over [i - la/2, i + la/2] keeps every peak under the
    # ceiling while smoothing the gain's attack
    h = la // 2
    w = 2 * h + 1
    acc = sum(mn[0:min(n, h + 1)]) + h * 1.0
    g = array("d", bytes(8 * n))
    for i in range(n):
        g[i] = acc / w
        add = mn[i + h + 1] if i + h + 1 < n else 1.0
        sub = mn[i - h] if i - h >= 0 else 1.0
        acc += add - sub
    rc = 1.0 - math.exp(-1.0 / (release * SR))
    prev = 1.0
    for i in range(n):
        v = prev + (1.0 - prev) * rc
        if g[i] < v:
            v = g[i]
        prev = v
        L[i] *= v
        R[i] *= v
    return buf


def limit_loop(buf, ceiling, **kw):
    """Limit a loop as it sounds when repeated: process three periods and
    keep the middle one, so the gain is periodic too."""
    n = len(buf)
    t = limit(tile(buf, 3), ceiling, **kw)
    return t.slice(n, 2 * n)
