#!/usr/bin/env python3
"""Makes the program's three sound cues and the credits background picture.

Run from this folder: python3 generate.py. The outputs are committed; the program only reads
them. Each cue is a complete RIFF WAVE image of uncompressed PCM with exactly the format and
data size the window stores; the picture is a 588 x 413, 24-bit Windows bitmap.
"""
import math
import struct


def wave(path, channels, rate, bits, data_bytes, tone):
    frame = channels * bits // 8
    frames = data_bytes // frame
    out = bytearray()
    for i in range(frames):
        t = i / rate
        v = tone(t, frames / rate)
        for _ in range(channels):
            if bits == 16:
                out += struct.pack('<h', int(max(-1.0, min(1.0, v)) * 32767 * 0.5))
            else:
                out.append(int(128 + max(-1.0, min(1.0, v)) * 127 * 0.5))
    out += bytes(data_bytes - len(out))  # pad to the exact size (a partial frame of silence)
    header = b'RIFF' + struct.pack('<I', 36 + data_bytes) + b'WAVE'
    header += b'fmt ' + struct.pack('<IHHIIHH', 16, 1, channels, rate, rate * frame, frame, bits)
    header += b'data' + struct.pack('<I', data_bytes)
    with open(path, 'wb') as f:
        f.write(header + out)


def envelope(t, length):
    attack = min(1.0, t / 0.01)
    return attack * math.exp(-4.0 * t / length)


def chime(t, length):  # page moves: a soft two-note chime
    f = 660.0 if t < length / 2 else 880.0
    return envelope(t, length) * math.sin(2 * math.pi * f * t)


def tick(t, length):  # stamps: a gentle bell
    return envelope(t, length) * (0.7 * math.sin(2 * math.pi * 1046.5 * t)
                                  + 0.3 * math.sin(2 * math.pi * 2093.0 * t))


def sweep(t, length):  # sorting: a rising glide
    f = 440.0 + 440.0 * t / length
    return envelope(t, length * 2) * math.sin(2 * math.pi * f * t)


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
    wave('cue1.wav', 1, 11025, 8, 5480, tick)
    wave('cue2.wav', 1, 22050, 8, 27558, sweep)
    bitmap('credits.bmp', 588, 413)
