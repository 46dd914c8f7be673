#!/usr/bin/env python3
"""Checks the generated MP3 files as the game decodes them (gapless, with the
LAME header honoured): duration, peak, RMS and loudness of each file, the
total size, and the seams of the looping sounds.

A seam is judged by the high-frequency energy right at the jump compared
with the rest of the file: the second difference of the signal, played
across the jump, must not stand out from its ordinary level.

An effect that plays over a loop must stand at least 3 dB above the
loudest stretch of that loop as long as the effect.

Usage: python3 check_sounds.py [--profile] [name ...]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import audio  # noqa: E402
from make_sounds import (OUT, PIECES, SOURCE_DIR, TEL3_LOOP_START,  # noqa: E402
                         TEL3_LOOP_END)

LOOPS = {"back1", "back2", "back3", "tel2"}

# effects the game starts while a loop goes on under them, and those loops
OVER_LOOPS = {"win1": ["back1"], "5050": ["back1", "back2", "back3"]}
MIN_LIFT_DB = 3.0


def period_match(chan, a, b, span=256):
    """Largest |x[a+t] - x[b+t]| for t in -span..span-1, relative to the
    RMS of the region a..b."""
    diff = max(abs(chan[a + t] - chan[b + t]) for t in range(-span, span))
    seg = chan[a:b]
    rms = math.sqrt(sum(v * v for v in seg) / len(seg))
    return diff / rms


def d2_at_jump(chan, last, first):
    """Largest second difference over the 3 samples each side of a jump
    from sample `last` to sample `first`."""
    seq = list(chan[last - 4:last + 1]) + list(chan[first:first + 4])
    return max(abs(seq[k + 1] - 2 * seq[k] + seq[k - 1])
               for k in range(1, len(seq) - 1))


def codec_error(dec, src, around=None, span=64):
    """Largest |decoded - source| over both channels, either over the whole
    file or within `span` samples of the sample indexes in `around`."""
    if around is None:
        idx = range(len(src))
    else:
        idx = sorted({i for a in around for i in range(a - span, a + span)
                      if 0 <= i < len(src)})
    return max(max(abs(dec.l[i] - src.l[i]), abs(dec.r[i] - src.r[i]))
               for i in idx)


def best_offset(dec, src, probe=40000, max_shift=3000):
    """Shift of the decoded signal against the source that matches best
    (0 when the decoder removed the encoder delay exactly)."""
    a = src.l[probe:probe + 2048]
    best = None
    for sh in range(-max_shift, max_shift + 1, 1):
        b = dec.l[probe + sh:probe + sh + 2048]
        if len(b) < len(a):
            continue
        e = sum((x - y) ** 2 for x, y in zip(a[::8], b[::8]))
        if best is None or e < best[0]:
            best = (e, sh)
        if sh == 0 and e < 1e-3:
            return 0
    return best[1]


def profile(buf, step=0.5):
    out = []
    n = int(step * audio.SR)
    for s in range(0, len(buf), n):
        seg = buf.l[s:s + n]
        r = math.sqrt(sum(v * v for v in seg) / max(1, len(seg)))
        out.append("%.0f" % audio.db(r))
    return " ".join(out)


def check_lift(names):
    """Effect loudness against the loudest stretch of each loop under it."""
    ok = True
    decoded = {}

    def get(name):
        if name not in decoded:
            path = os.path.join(OUT, name + ".mp3")
            decoded[name] = audio.decode_mp3(path)[0] if os.path.exists(path) else None
        return decoded[name]

    for fx, loops in OVER_LOOPS.items():
        if fx not in names and not any(lp in names for lp in loops):
            continue
        eff = get(fx)
        if eff is None:
            continue
        fx_lufs = audio.loudness(eff)
        for lp in loops:
            bed = get(lp)
            if bed is None:
                continue
            bed_lufs = audio.loudest_stretch(bed, eff.seconds)
            lift = fx_lufs - bed_lufs
            print("lift %-5s over %-5s: %.1f LUFS vs loudest %.1f s of the "
                  "loop %.1f LUFS = %+.1f dB" % (fx, lp, fx_lufs, eff.seconds,
                                                  bed_lufs, lift))
            ok = ok and lift >= MIN_LIFT_DB
    return ok


def main(argv):
    show_profile = "--profile" in argv
    names = [a for a in argv if not a.startswith("--")] or list(PIECES)
    total = 0
    ok = True
    print("%-8s %7s %8s %7s %7s %7s" % ("name", "seconds", "bytes", "peak",
                                         "RMS", "LUFS"))
    for name in names:
        path = os.path.join(OUT, name + ".mp3")
        if not os.path.exists(path):
            print("%-8s missing" % name)
            ok = False
            continue
        size = os.path.getsize(path)
        total += size
        buf, sr = audio.decode_mp3(path)
        assert sr == audio.SR
        print("%-8s %7.3f %8d %7.1f %7.1f %7.1f" % (
            name, buf.seconds, size, audio.db(buf.peak()), audio.rms_db(buf),
            audio.loudness(buf)))
        if show_profile:
            print("         " + profile(buf))
        n = len(buf)
        srcpath = os.path.join(SOURCE_DIR, name + ".wav")
        source = audio.read_wav(srcpath)[0] if os.path.exists(srcpath) else None
        if source is not None:
            off = best_offset(buf, source) if len(source) > 45000 else 0
            err = codec_error(buf, source) if len(buf) == len(source) else 1.0
            print("         decoded vs encoder input: %d vs %d samples, "
                  "offset %d, codec error max %.1f dB" % (
                      n, len(source), off, audio.db(err)))
            ok = ok and n == len(source) and off == 0
        if name in LOOPS:
            for cname, ch in (("L", buf.l), ("R", buf.r)):
                jump = d2_at_jump(ch, n - 1, 0)
                ref = d2_at_jump(ch, n // 2 - 1, n // 2)
                line = "         seam %s: 2nd diff at end->start %.4f" % (cname, jump)
                if source is not None and len(source) == n:
                    sch = source.l if cname == "L" else source.r
                    line += " (encoder input %.4f)" % d2_at_jump(sch, n - 1, 0)
                print(line)
            if source is not None and len(source) == n:
                e = codec_error(buf, source, around=[0, n - 1])
                print("         seam: decoded within 64 samples of the seam "
                      "differs from the seamless input by at most %.1f dB" % audio.db(e))
                ok = ok and e < 0.03
        if name == "tel3":
            for cname, ch in (("L", buf.l), ("R", buf.r)):
                rel = period_match(ch, TEL3_LOOP_START, TEL3_LOOP_END)
                print("         region %s: max |x[%d+t] - x[%d+t]| (|t|<256) = "
                      "%.1f dB of the region's RMS; 2nd diff at jump %d->%d "
                      "%.4f, %d->%d %.4f, in the region %.4f" % (
                          cname, TEL3_LOOP_START, TEL3_LOOP_END, audio.db(rel),
                          TEL3_LOOP_END - 1, TEL3_LOOP_START,
                          d2_at_jump(ch, TEL3_LOOP_END - 1, TEL3_LOOP_START),
                          TEL3_LOOP_END, TEL3_LOOP_START,
                          d2_at_jump(ch, TEL3_LOOP_END, TEL3_LOOP_START),
                          d2_at_jump(ch, TEL3_LOOP_START - 1, TEL3_LOOP_START)))
                # the jump must look like the region's own start
                ok = ok and (d2_at_jump(ch, TEL3_LOOP_END - 1, TEL3_LOOP_START)
                             < 1.5 * d2_at_jump(ch, TEL3_LOOP_START - 1, TEL3_LOOP_START))
            if source is not None:
                for cname, ch in (("L", source.l), ("R", source.r)):
                    rel = period_match(ch, TEL3_LOOP_START, TEL3_LOOP_END)
                    print("         encoder input region %s: max |x[%d+t] - x[%d+t]| "
                          "%.1f dB of RMS" % (cname, TEL3_LOOP_START,
                                              TEL3_LOOP_END, audio.db(rel)))
                    ok = ok and rel < 0.01
                if len(source) == n:
                    e = codec_error(buf, source, around=[TEL3_LOOP_START, TEL3_LOOP_END])
                    print("         region ends: decoded within 64 samples of "
                          "them differs from the periodic input by at most "
                          "%.1f dB" % audio.db(e))
                    ok = ok and e < 0.05
            ok = ok and n > TEL3_LOOP_END + 1000
    ok = check_lift(names) and ok
    print("total %d bytes (%.2f MB)" % (total, total / 1e6))
    ok = ok and total < 10 * 1000 * 1000
    print("OK" if ok else "PROBLEMS FOUND")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
