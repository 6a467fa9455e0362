"""An XML document whose elements get their ids as they are added, and may refer to one another by name."""

import xml.etree.ElementTree as ET
from dataclasses import dataclass

# The attributes that the player decodes from percent escapes. It reads a help zone's note, a subtitle line and
# an address as they are written.
ESCAPED = {"title", "text", "note", "value", "voiceNote"}


@dataclass(frozen=True)
class IdOf:
    """Stands for the id of the element of that name, which may be added later."""

    name: str


def id_of(name):
    return IdOf(name) if name else None


class Document:
    def __init__(self, tag, **attributes):
        self.root = ET.Element(tag, attributes)
        self._last_id = 0
        self._ids = {}

    def add(self, parent, tag, known_as=None, **attributes):
        """Adds an element with the next id. Steps get round hundreds, which are easy to find in the file."""
        self._last_id = (self._last_id // 100 + 1) * 100 if tag == "step" else self._last_id + 1
        if known_as:
            self._ids[known_as] = self._last_id
        return self.add_plain(parent, tag, id=self._last_id, **attributes)

    def add_plain(self, parent, tag, **attributes):
        """Adds an element without an id. Empty attributes are left out."""
        return ET.SubElement(parent, tag, {key: value for key, value in attributes.items() if value not in (None, "")})

    def save(self, file):
        for element in self.root.iter():
            element.attrib = {key: self._attribute(element, key, value) for key, value in element.attrib.items()}
        ET.indent(self.root)
        text = ET.tostring(self.root, encoding="unicode")
        file.write_text(f'<?xml version="1.0" encoding="UTF-8"?>\n{text}\n', encoding="utf-8")

    def _attribute(self, element, key, value):
        text = self._text(value)
        return text.replace("%", "%25") if _is_escaped(element, key) else text

    def _text(self, value):
        match value:
            case IdOf(name):
                return str(self._ids[name])
            case bool():
                return str(value).lower()
            case (first, second):
                return f"{first},{second}"
        return str(value)


def _is_escaped(element, key):
    if element.tag in ("subtitle", "url") or (element.tag == "zone" and element.get("type") == "help" and key == "note"):
        return False
    return key in ESCAPED
