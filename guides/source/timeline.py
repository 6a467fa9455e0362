"""Lays the instructions of a step end to end, each as long as its voice and its video need."""

from storyboard import Gallery, Picture, Say, Silence, Video
from studio import video_length

MEDIA_SIZE = {"width": 1280, "height": 720}
BREATH = 400
GALLERY_DURATION = 1000


class Timeline:
    def __init__(self, document, studio, step_element, step_name):
        self._document = document
        self._studio = studio
        self._step = step_element
        self._step_name = step_name
        self._start = 0
        self._voices = 0
        self.played_duration = 0

    def append(self, instruction):
        match instruction:
            case Say():
                element = self._add_speech(instruction)
            case Silence(duration):
                element = self._add_instruction(duration, note="empty;")
            case Gallery(text):
                element = self._add_instruction(GALLERY_DURATION, text=text, note="hide expert;", voiceNote="gallery;")
        match instruction.media:
            case Picture():
                self._add_picture(element, instruction.media)
            case Video():
                self._add_video(element, instruction.media)
        self._start += element.get("duration")
        if not isinstance(instruction, Gallery):
            self.played_duration = self._start

    def _add_instruction(self, duration, **attributes):
        return self._document.add(self._step, "instruction", startTime=self._start, duration=duration, **attributes)

    def _add_speech(self, say):
        self._voices += 1
        lines = say.subtitles or [say.spoken or say.text]
        voice, lengths = self._studio.voice(f"{self._step_name}-{self._voices}", lines)
        duration = max(round(sum(lengths) + BREATH, -2), _playing_time(say.media))
        element = self._add_instruction(duration, text=say.text, note=say.note, voiceFilePath=voice)
        if say.subtitles:
            subtitles = self._document.add_plain(element, "subtitles")
            start = self._start
            for line, length in zip(lines, lengths):
                self._document.add_plain(subtitles, "subtitle", startTime=start, duration=length, text=line)
                start += length
        return element

    def _add_media(self, instruction, **attributes):
        return self._document.add(instruction, "media", **attributes, startTime=self._start,
                                  duration=instruction.get("duration"), **MEDIA_SIZE)

    def _add_picture(self, instruction, picture):
        media = self._add_media(instruction, type="image", filePath=self._studio.picture(picture.name))
        for mark in picture.marks:
            start = _time_of(mark.on, instruction) if mark.on else 0
            end = _time_of(mark.until, instruction) if mark.until else instruction.get("duration")
            self._add_mark(media, mark, start, end - start)

    def _add_video(self, instruction, video):
        media = self._add_media(instruction, type="video", filePath=self._studio.video(video.file_name),
                                note=video.note)
        if freeze := video.freeze:
            self._document.add(media, "effect", type="pause", startTime=self._start + freeze.at,
                               duration=freeze.duration)
            for mark in freeze.marks:
                self._add_mark(media, mark, freeze.at, freeze.duration)

    def _add_mark(self, media, mark, offset, duration):
        self._document.add(media, mark.tag, **mark.attributes, startTime=self._start + offset, duration=duration)


def _playing_time(media):
    if not isinstance(media, Video) or media.note:
        return 0
    return video_length(media.file_name) + (media.freeze.duration if media.freeze else 0)


def _time_of(words, instruction):
    """Guesses from their place in the text how far into the instruction the words are spoken."""
    text = instruction.get("text")
    return round((instruction.get("duration") - BREATH) * text.index(words) // len(text), -2)
