"""Renders drawings and speech into the media files of a guide."""

import os
import shutil
import subprocess
import tempfile
import wave
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import animation

DRAWINGS = Path(__file__).parent / "drawings"
FRAME_RATE = 24


def english_speaker(text, recording):
    _run("text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", recording, stdin=text)


def hebrew_speaker(phonemes, recording):
    """Takes eSpeak's phoneme names, because it cannot guess the vowels of written Hebrew. An r is the Israeli one."""
    clauses = " ".join(f"[[{clause.strip()}]]," for clause in phonemes.replace("r", 'Q"').split(","))
    _run("espeak-ng", "-v", "he+f3", "-s", 140, "-w", recording, clauses.removesuffix(",") + ".")


class Studio:
    """Each method makes one file in the guide's folder and answers with its path from there."""

    def __init__(self, folder, speaker):
        self._folder = folder
        self._speaker = speaker

    def picture(self, name):
        return self._render(name, f"pictures/{name}.png", "png")

    def document(self, name):
        return self._render(name, f"attachments/{name}.pdf", "pdf")

    def video(self, file_name):
        """Films the drawing of the same name. The extension picks the container."""
        path = f"videos/{file_name}"
        drawing = _drawing(file_name)
        with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(4) as pool:
            shutil.copy(DRAWINGS / "parts.svg", scratch)
            frames = range(animation.length(drawing) * FRAME_RATE // 1000)
            list(pool.map(lambda number: _render_frame(drawing, number, Path(scratch)), frames))
            _ffmpeg("-framerate", FRAME_RATE, "-i", f"{scratch}/%d.png",
                    "-vf", "scale=out_color_matrix=bt709,format=yuv420p", "-colorspace", "bt709",
                    "-c:v", "libx264", "-threads", 1, "-preset", "slow", "-tune", "animation", "-crf", 25, "-g", 2 * FRAME_RATE,
                    *(["-movflags", "+faststart"] if path.endswith(".mp4") else ["-flvflags", "add_keyframe_index"]),
                    self._file(path))
        return path

    def voice(self, name, lines):
        """Speaks the lines one after the other. Answers with the milliseconds of each line as well."""
        path = f"voices/{name}.mp3"
        with tempfile.TemporaryDirectory() as scratch:
            recordings = [f"{scratch}/{number}.wav" for number in range(len(lines))]
            for line, recording in zip(lines, recordings):
                self._speaker(line, recording)
            _run("sox", "-R", *recordings, f"{scratch}/all.wav", "gain", -6, "highpass", 80, "norm", -3)
            _ffmpeg("-i", f"{scratch}/all.wav", "-ar", 24000, "-ac", 1, "-b:a", "40k", self._file(path))
            return path, [_milliseconds(recording) for recording in recordings]

    def _render(self, name, path, file_format):
        _run("rsvg-convert", "--format", file_format, "--output", self._file(path), _drawing(name))
        return path

    def _file(self, path):
        file = self._folder / path
        file.parent.mkdir(parents=True, exist_ok=True)
        return file


def video_length(file_name):
    return animation.length(_drawing(file_name))


def _drawing(name):
    return (DRAWINGS / name).with_suffix(".svg")


def _render_frame(drawing, number, folder):
    still = folder / f"{number}.svg"
    still.write_text(animation.frame(drawing, number / FRAME_RATE), encoding="utf-8")
    _run("rsvg-convert", "--output", still.with_suffix(".png"), still)


def _milliseconds(recording):
    with wave.open(recording) as sound:
        return round(1000 * sound.getnframes() / sound.getframerate())


def _ffmpeg(*arguments):
    *options, output = arguments
    _run("ffmpeg", "-loglevel", "error", "-y", *options, "-fflags", "+bitexact", output)


def _run(*command, stdin=""):
    # With a fixed date, whatever has not changed comes out the same, byte for byte.
    environment = os.environ | {"SOURCE_DATE_EPOCH": "0"}
    subprocess.run([str(word) for word in command], input=stdin, text=True, check=True, env=environment)
