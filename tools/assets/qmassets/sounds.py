"""Synthesises the game's sound effects and encodes them as MP3 with lame.

Each effect is built from short notes (sine partials with an attack-decay
envelope) or noise bursts, then brought to the same loudness (RMS) with a
ceiling on the peak, written as 16-bit WAV and encoded.
"""

import array
import math
import os
import random
import subprocess
import tempfile
import wave

RATE = 44100
TARGET_RMS_DB = -16.0
PEAK_CEILING = 0.89   # about -1 dBFS


def _silence(seconds):
    return [0.0] * int(seconds * RATE)


def _mix_into(buffer, samples, at):
    start = int(at * RATE)
    if len(buffer) < start + len(samples):
        buffer.extend([0.0] * (start + len(samples) - len(buffer)))
    for i, s in enumerate(samples):
        buffer[start + i] += s


def note(freq, seconds, partials=((1, 1.0), (2, 0.35), (3, 0.12)), attack=0.006, decay=6.0, glide=0.0):
    """A plucked or struck tone: a few harmonics under a fast attack and exponential decay."""
    n = int(seconds * RATE)
    out = [0.0] * n
    phase = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        f = freq * (1 + glide * t / seconds)
        env = min(1.0, t / attack) * math.exp(-decay * t)
        fade = min(1.0, (n - i) / (0.01 * RATE))
        v = 0.0
        for k, (mult, amp) in enumerate(partials):
            phase[k] += 2 * math.pi * f * mult / RATE
            v += amp * math.sin(phase[k])
        out[i] = v * env * fade
    return out


def noise_burst(seconds, seed, decay=40.0, colour=0.6):
    """A hand clap: low-passed white noise with a sharp decay."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out, last = [0.0] * n, 0.0
    for i in range(n):
        t = i / RATE
        last = colour * last + (1 - colour) * rnd.uniform(-1, 1)
        out[i] = last * math.exp(-decay * t) * min(1.0, t / 0.002)
    return out


def count_down():
    """Four clock ticks, then a bright 'go' chime."""
    buf = _silence(2.4)
    for i in range(4):
        tick = note(1400 if i % 2 == 0 else 1050, 0.09, partials=((1, 1.0), (2.7, 0.4)), attack=0.001, decay=55)
        _mix_into(buf, tick, i * 0.45)
    for f, delay in ((784, 0.0), (1175, 0.0), (1568, 0.05)):
        _mix_into(buf, note(f, 0.6, decay=5.0), 1.8 + delay)
    return buf


def correct():
    """A rising major arpeggio: C5 E5 G5 C6."""
    buf = _silence(1.0)
    for i, f in enumerate((523.25, 659.25, 783.99, 1046.5)):
        _mix_into(buf, note(f, 0.55 if i == 3 else 0.3, decay=5.0 if i == 3 else 9.0), i * 0.09)
    return buf


def wrong():
    """Two falling buzzy notes."""
    buf = _silence(1.0)
    buzz = ((1, 1.0), (2, 0.5), (3, 0.35), (4, 0.25), (5, 0.15))
    _mix_into(buf, note(311.1, 0.3, partials=buzz, decay=3.0), 0.0)
    _mix_into(buf, note(233.1, 0.6, partials=buzz, decay=3.5, glide=-0.06), 0.28)
    return buf


def claps():
    """A small audience applauding: many claps at random moments, swelling and fading."""
    rnd = random.Random(42)
    seconds = 2.6
    buf = _silence(seconds + 0.2)
    for i in range(360):
        t = rnd.uniform(0, seconds)
        swell = min(1.0, t / 0.35) * min(1.0, (seconds - t) / 0.9)
        burst = noise_burst(0.06, seed=i, decay=rnd.uniform(45, 80), colour=rnd.uniform(0.3, 0.7))
        _mix_into(buf, [s * swell * rnd.uniform(0.4, 1.0) for s in burst], t)
    return buf


def right_ans():
    """A quick two-note 'ding-ding' chime."""
    buf = _silence(0.7)
    bell = ((1, 1.0), (2.76, 0.3), (5.4, 0.1))
    _mix_into(buf, note(987.8, 0.35, partials=bell, decay=8.0), 0.0)
    _mix_into(buf, note(1318.5, 0.5, partials=bell, decay=6.0), 0.12)
    return buf


def wrong_ans():
    """A short low 'bonk' that slides down."""
    buf = _silence(0.6)
    _mix_into(buf, note(180, 0.45, partials=((1, 1.0), (1.5, 0.4), (2, 0.3)), decay=7.0, glide=-0.35), 0.0)
    return buf


SOUNDS = {
    "count_down": count_down,
    "correct": correct,
    "wrong": wrong,
    "claps": claps,
    "right_ans": right_ans,
    "wrong_ans": wrong_ans,
}


def normalise(samples):
    """Scales to the target RMS (over the part that sounds), then softly limits the peaks."""
    loud = [s for s in samples if abs(s) > 1e-4] or [1.0]
    rms = math.sqrt(sum(s * s for s in loud) / len(loud))
    gain = 10 ** (TARGET_RMS_DB / 20) / rms
    return [PEAK_CEILING * math.tanh(s * gain / PEAK_CEILING) for s in samples]


def write_wav(path, samples):
    pcm = array.array("h", (int(max(-1.0, min(1.0, s)) * 32767) for s in samples))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def make_all(out_dir):
    folder = os.path.join(out_dir, "sound")
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, make in SOUNDS.items():
            wav = os.path.join(tmp, name + ".wav")
            write_wav(wav, normalise(make()))
            subprocess.run(["lame", "--quiet", "-b", "128", "-m", "m", wav, os.path.join(folder, name + ".mp3")],
                           check=True)
