#!/usr/bin/env python3
"""Composes the game's music and button sounds, and writes them to content/sounds as Ogg Vorbis."""
import ctypes
import ctypes.util
import math
import random
from array import array
from pathlib import Path

RATE = 22050
FOLDER = Path(__file__).resolve().parent.parent / "content" / "sounds"
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# An instrument is its partials, as (multiple of the pitch, level), and how fast it dies away.
MARIMBA = ([(1, 1), (4, 0.22), (9.2, 0.04)], 7)
BELL = ([(1, 1), (2, 0.35), (3, 0.12)], 4.5)
BASS = ([(1, 1), (2, 0.4), (3, 0.1)], 4)
PLUCK = ([(1, 1), (2, 0.5), (3, 0.3), (4, 0.15)], 11)


def pitch(note):
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


class Track:
    """Samples that wrap round, so that the tail of a loop's last note sounds under its first."""

    def __init__(self, seconds):
        self.samples = array("f", bytes(4 * round(seconds * RATE)))
        self.noise = random.Random(1)

    def add(self, start, seconds, wave):
        first = round(start * RATE)
        for i in range(round(seconds * RATE)):
            self.samples[(first + i) % len(self.samples)] += wave(i / RATE)

    def note(self, start, name, instrument, level):
        partials, decay = instrument
        turn = 2 * math.pi * pitch(name)
        audible = [(turn * multiple, share) for multiple, share in partials if pitch(name) * multiple < RATE / 2]
        self.add(start, 6 / decay, lambda t: level * min(1, t * 250) * math.exp(-decay * t)
                 * sum(share * math.sin(speed * t) for speed, share in audible))

    def line(self, start, step, names, instrument, level):
        for index, name in enumerate(names.split()):
            if name != ".":
                self.note(start + index * step, name, instrument, level)

    def kick(self, start, level):
        self.add(start, 0.25, lambda t: level * math.exp(-22 * t) * math.sin(2 * math.pi * (50 * t - 2.5 * math.exp(-35 * t))))

    def brush(self, start, level):
        self.add(start, 0.1, lambda t: level * math.exp(-60 * t) * self.noise.uniform(-1, 1))


def tune(beats_per_minute, bars, lead, drive):
    """Each bar is (chord, bass line, melody), in eighths."""
    eighth = 30 / beats_per_minute
    track = Track(len(bars) * 8 * eighth)
    for index, (chord, bass, melody) in enumerate(bars):
        start = index * 8 * eighth
        track.line(start, eighth, bass, BASS, 0.2)
        track.line(start, eighth, melody, lead, 0.17)
        for beat in range(4):
            at = start + beat * 2 * eighth
            track.line(at + eighth, 0.008, chord, PLUCK, 0.03)
            track.brush(at + eighth, 0.02 * drive)
            (track.brush if beat % 2 else track.kick)(at, (0.05 if beat % 2 else 0.18) * drive)
    return track


def station_theme():
    f, d_minor = ("A3 C4 F4", "F2 . . F2 C3 . . ."), ("A3 D4 F4", "D2 . . D2 A2 . . .")
    b_flat, c = ("Bb3 D4 F4", "Bb2 . . Bb2 F2 . . ."), ("G3 C4 E4", "C3 . . C3 G2 . E2 .")
    return tune(104, [
        (*f, "C5 . A4 C5 . F5 . ."), (*d_minor, "E5 D5 . A4 . . . ."), (*b_flat, "D5 . Bb4 D5 . G5 F5 ."), (*c, "E5 . . C5 . . G4 ."),
        (*f, "C5 . A4 C5 . A5 . ."), (*d_minor, "G5 F5 . D5 . . F5 ."), (*c, "E5 . G5 . C5 D5 E5 ."), (*f, "F5 . . . . . . ."),
        (*b_flat, ". F4 Bb4 . D5 . C5 Bb4"), (*f, "A4 . . C5 . . . ."), (*b_flat, ". G4 Bb4 . F5 . E5 D5"), (*c, "C5 . . G4 . . . ."),
        (*d_minor, "A4 . D5 . F5 . E5 ."), (*b_flat, "D5 . . Bb4 . D5 . ."), (*c, "C5 . Bb4 . G4 . E4 ."), (*f, "F4 . . . . . A4 Bb4"),
    ], MARIMBA, 0.7)


def crime_theme():
    e_minor, c = ("G3 B3 E4", "E2 E2 . E2 . E2 G2 E2"), ("G3 C4 E4", "C2 C2 . C2 . C2 E2 C2")
    a_minor, b = ("A3 C4 E4", "A2 A2 . A2 . A2 G2 A2"), ("F#3 B3 D#4", "B2 B2 . B2 . A2 G2 F#2")
    return tune(126, [
        (*e_minor, "B4 . . G4 . . Bb4 B4"), (*e_minor, ". . . . E5 . D5 ."), (*c, "C5 . . G4 . . . ."), (*b, ". . F#4 . A4 . B4 ."),
        (*e_minor, "G5 . . E5 . . B4 ."), (*a_minor, "C5 . E5 . . . A4 ."), (*c, "G4 . . C5 . . Bb4 ."), (*b, "B4 . . . D#4 . F#4 ."),
    ], BELL, 1.1)


def effect(seconds, step, names, instrument):
    track = Track(seconds)
    track.line(0, step, names, instrument, 0.35)
    return track


class SoundInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64)] + [(name, ctypes.c_int) for name in ("rate", "channels", "format", "sections", "seekable")]


def write(name, track):
    library = ctypes.CDLL(ctypes.util.find_library("sndfile"))
    library.sf_open.restype = ctypes.c_void_p
    write_mode, ogg_vorbis = 0x20, 0x200060
    path = FOLDER / f"{name}.ogg"
    file = ctypes.c_void_p(library.sf_open(bytes(path), write_mode, ctypes.byref(SoundInfo(0, RATE, 1, ogg_vorbis))))
    if not file:
        raise SystemExit(f"cannot write {path}")
    # In pieces: the encoder keeps each piece on the stack.
    for start in range(0, len(track.samples), 4096):
        piece = track.samples[start:start + 4096]
        library.sf_write_float(file, (ctypes.c_float * len(piece))(*piece), ctypes.c_int64(len(piece)))
    library.sf_close(file)
    print(f"{path.name}: {len(track.samples) / RATE:.1f} s, peak {max(map(abs, track.samples)):.2f}")


if __name__ == "__main__":
    blip = ([(1, 1), (2, 0.2)], 45)
    write("click", effect(0.2, 0.035, "E5 B5", blip))
    write("tap", effect(0.15, 0, "A5", blip))
    write("open", effect(0.3, 0.05, "F5 A5 C6", blip))
    write("close", effect(0.3, 0.05, "C6 A5 F5", blip))
    write("station_theme", station_theme())
    write("crime_theme", crime_theme())
