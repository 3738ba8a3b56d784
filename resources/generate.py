#!/usr/bin/env python3
"""Makes the program's three sound cues and the credits background picture.

Run from this folder: python3 generate.py. The outputs are committed; the program only reads
them. Each cue is a complete RIFF WAVE image of uncompressed PCM with exactly the format and
data size the window stores; the picture is a 588 x 413, 24-bit Windows bitmap.

The cues are soft sine notes with a few quiet overtones, each note with its own short attack
and a smooth decay that reaches silence at the note's end, so nothing clicks.
"""
import math
import struct

PEAK = 0.5  # of full scale: every cue is brought to this loudness, gentle and far from clipping


def note(t, start, length, freq, partials=((1.0, 1.0),)):
    """One note: partials as (frequency ratio, weight); zero outside [start, start + length)."""
    u = t - start
    if u < 0 or u >= length:
        return 0.0
    attack = min(1.0, u / 0.006)
    decay = math.exp(-5.0 * u / length)
    release = 0.5 - 0.5 * math.cos(math.pi * min(1.0, (length - u) / (0.25 * length)))
    total = sum(w for _, w in partials)
    v = sum(w * math.sin(2 * math.pi * freq * r * u) for r, w in partials) / total
    return attack * decay * release * v


SOFT = ((1.0, 1.0), (2.0, 0.25), (3.0, 0.08))
BELL = ((1.0, 1.0), (2.76, 0.35), (5.4, 0.1))


def chime(t, length):  # cue 0, page moves: two quick rising notes, E5 then A5
    return (note(t, 0.0, 0.16, 659.25, SOFT)
            + note(t, 0.09, length - 0.09, 880.0, SOFT)) * 0.7


def bell(t, length):  # cue 1, stamps: one small bell, C6
    return note(t, 0.0, length, 1046.5, BELL)


def arpeggio(t, length):  # cue 2, sorting: C5 E5 G5 C6, stepping up into order
    steps = (523.25, 659.25, 783.99, 1046.5)
    gap = 0.16
    return sum(note(t, i * gap, length - i * gap, f, SOFT) for i, f in enumerate(steps)) * 0.45


def wave(path, channels, rate, bits, data_bytes, tone):
    frame = channels * bits // 8
    frames = data_bytes // frame
    length = frames / rate
    samples = [tone(i / rate, length) for i in range(frames)]
    scale = PEAK / max(abs(v) for v in samples)
    out = bytearray()
    for v in samples:
        v *= scale
        for _ in range(channels):
            if bits == 16:
                out += struct.pack('<h', round(v * 32767))
            else:
                out.append(128 + round(v * 127))
    silence = b'\x80' if bits == 8 else b'\x00'
    out += silence * (data_bytes - len(out))  # a partial last frame, if any, is silent
    header = b'RIFF' + struct.pack('<I', 36 + data_bytes) + b'WAVE'
    header += b'fmt ' + struct.pack('<IHHIIHH', 16, 1, channels, rate, rate * frame, frame, bits)
    header += b'data' + struct.pack('<I', data_bytes)
    with open(path, 'wb') as f:
        f.write(header + out)


def bitmap(path, width, height):
    row = (width * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(height - 1, -1, -1):  # bottom-up rows
        line = bytearray()
        for x in range(width):
            # warm parchment with faint diagonal waves
            w = 0.5 + 0.5 * math.sin((x + 2 * y) / 37.0) * math.cos((x - y) / 53.0)
            r = int(236 - 30 * w)
            g = int(226 - 34 * w)
            b = int(180 - 50 * w)
            line += bytes((b, g, r))
        line += bytes(row - len(line))
        pixels += line
    header = b'BM' + struct.pack('<IHHI', 54 + len(pixels), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + pixels)


if __name__ == '__main__':
    wave('cue0.wav', 2, 22050, 16, 24000, chime)
    wave('cue1.wav', 1, 11025, 8, 5480, bell)
    wave('cue2.wav', 1, 22050, 8, 27558, arpeggio)
    bitmap('credits.bmp', 588, 413)
