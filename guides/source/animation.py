"""Freezes an animated SVG drawing at a moment, since the renderer knows no animation.

Only what the drawings use is understood: <animate> and <animateTransform> with `dur` in seconds, `values`,
`keyTimes` and `repeatCount`. Every value of a list must be the same text but for its numbers.
"""

import bisect
import re
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
ANIMATIONS = (SVG + "animate", SVG + "animateTransform")
NUMBER = re.compile(r"-?\d*\.?\d+")


def length(drawing):
    """The milliseconds that the longest animation of the drawing takes."""
    return round(1000 * max(_seconds(each) for each in ET.parse(drawing).iter() if each.tag in ANIMATIONS))


def frame(drawing, seconds):
    """The drawing as it stands after so many seconds, as SVG text."""
    root = ET.parse(drawing).getroot()
    for element in root.iter():
        for animation in (child for child in element if child.tag in ANIMATIONS):
            value = _value(animation, seconds)
            transform = animation.get("type")
            element.set(animation.get("attributeName"), f"{transform}({value})" if transform else value)
    return ET.tostring(root, encoding="unicode")


def _seconds(animation):
    return float(animation.get("dur").removesuffix("s"))


def _value(animation, seconds):
    values = animation.get("values").split(";")
    repeats = "repeatCount" in animation.attrib
    progress = seconds / _seconds(animation)
    progress = progress % 1 if repeats else min(progress, 1)
    if "keyTimes" in animation.attrib:
        times = [float(time) for time in animation.get("keyTimes").split(";")]
    else:
        times = [index / (len(values) - 1) for index in range(len(values))]
    after = min(bisect.bisect_right(times, progress), len(times) - 1)
    share = (progress - times[after - 1]) / (times[after] - times[after - 1])
    return _blend(values[after - 1], values[after], share if repeats else _eased(share))


def _eased(share):
    return share * share * (3 - 2 * share)


def _blend(first, second, share):
    targets = iter(NUMBER.findall(second))
    return NUMBER.sub(lambda match: f"{float(match[0]) * (1 - share) + float(next(targets)) * share:.3f}", first)
