"""The terms in which a guide is written down. Ids, times and the links between steps are left to the writer."""

from dataclasses import dataclass, field
from typing import Callable

RED = "#E5484D"
INK = "#4A3021"
LETTERING = {"alpha": 100, "fontFamily": "quicksandFont", "fontSize": 42, "color": INK, "decoration": "bold"}


@dataclass
class Mark:
    """An annotation or effect. It lasts from the words `on` to the words `until`, or to the instruction's end."""

    tag: str
    attributes: dict
    on: str = ""
    until: str = ""


def _annotation(kind, cues, **attributes):
    return Mark("annotation", {"type": kind, **attributes}, **cues)


def arrow(start, end, **cues):
    return _annotation("arrow", cues, start=start, end=end, color=RED, alpha=100, weight=10)


def caption(text, **cues):
    return _annotation("caption", cues, dock="bottom", size=(1100, 70), text=text, **LETTERING)


def circle(position, size, **cues):
    return _annotation("circle", cues, position=position, size=size, color=RED, alpha=100, weight=8)


def highlight(position, size, **cues):
    return _annotation("highlight", cues, position=position, size=size, fillColor="#FBE924", alpha=25,
                       lineColor=INK, lineWeight=4)


def question_mark(position, **cues):
    return _annotation("icon", cues, position=position, size=(110, 110), alpha=100)


def rectangle(position, size, **cues):
    return _annotation("rectangle", cues, position=position, size=size, color=RED, alpha=100, weight=8)


def label(text, position, font=LETTERING["fontFamily"], **cues):
    return _annotation("text", cues, position=position, size=(24 * len(text) + 50, 64), text=text,
                       **LETTERING | {"fontFamily": font})


def zoom(position, width, **cues):
    attributes = {"position": position, "size": (width, width * 9 // 16), "growDuration": 800, "doZoomOut": True}
    return Mark("effect", {"type": "zoom", **attributes}, **cues)


@dataclass
class Picture:
    name: str
    marks: list[Mark] = field(default_factory=list)


@dataclass
class Freeze:
    """Stops a video `at` so many milliseconds into it, and shows the marks meanwhile."""

    at: int
    duration: int
    marks: list[Mark]


@dataclass
class Video:
    """A video with a note is held until the end of the step."""

    file_name: str
    note: str = ""
    freeze: Freeze | None = None


@dataclass
class Say:
    """An instruction. The voice speaks the subtitles if there are any, else `spoken`, else the text."""

    text: str
    media: Picture | Video | None = None
    note: str = ""
    spoken: str = ""
    subtitles: list[str] = field(default_factory=list)


@dataclass
class Silence:
    """An instruction that shows a picture with the speech bubble closed."""

    duration: int
    media: Picture


@dataclass
class Gallery:
    """An instruction that is not played, but can be looked up at the end of the step."""

    text: str
    media: Picture


@dataclass
class Form:
    note: str
    text_boxes: list[str]
    check_boxes: list[str] = field(default_factory=list)


@dataclass
class Branch:
    """A choice or a help topic. One that `returns` ends at the step that offered it, as every help topic does."""

    title: str
    note: str
    steps: list["Step"]
    icon: str = ""
    returns: bool = False


@dataclass
class Zone:
    """Its branches are shown as tiles when they have icons."""

    title: str
    branches: list[Branch]
    note: str = ""
    action_note: str = ""
    default_heading: bool = False


@dataclass
class Step:
    """`name` names the step's voice files, and the step itself in a `skip`, which is a response and its target.

    The player puts "Skip to:" before the response of a skip, so that response names only where it leads."""

    name: str
    title: str
    note: str
    instructions: list[Say | Silence | Gallery]
    choose: Zone | None = None
    help: Zone | None = None
    skip: tuple[str, str] | None = None
    form: Form | None = None
    links: dict[str, str] = field(default_factory=dict)
    attachments: dict[str, str] = field(default_factory=dict)
    background_colour: str = ""
    portrait: str = ""


@dataclass
class Guide:
    folder: str
    file_name: str
    version: str
    guid: str
    title: str
    presenter: str
    speaker: Callable
    steps: list[Step]
    note: str = ""
    auto_play: bool = False
