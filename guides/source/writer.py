"""Turns a storyboard into a guide's folder: the project file, its version and its media."""

from document import Document, IdOf, id_of
from studio import Studio
from timeline import Timeline

PORTRAIT = "maya"
PRESENTER_MAIL = "maya@example.org"
WALLPAPER = "wallpaper"
WALLPAPER_COLOUR = "5A9DBD"


class Writer:
    def __init__(self, guide, folder):
        self._guide = guide
        self._folder = folder
        self._studio = Studio(folder, guide.speaker)
        self._document = Document("project", guid=guide.guid, name=guide.title)
        self._add = self._document.add

    def write(self):
        guide, root = self._guide, self._document.root
        self._document.add_plain(root, "documentSettings", autoStart=True, autoPlay=guide.auto_play)
        self._document.add_plain(self._document.add_plain(root, "vhosts"), "vhost", name=guide.presenter,
                                 icon=self._studio.picture(PORTRAIT), email=PRESENTER_MAIL)
        top_zone = self._add(root, "zone", type="top", title=guide.title)
        self._add_steps(self._add(top_zone, "chapter", title=guide.title, note=guide.note), guide.steps)
        self._document.save(self._folder / guide.file_name)
        # The version becomes part of addresses as it stands, so no line break follows it.
        (self._folder / "version.txt").write_text(guide.version)

    def _add_steps(self, parent, steps, before=None, after=None, back=None):
        """`before` and `after` name the steps around the run, and `back` the one that it returns to."""
        names = [before, *(step.name for step in steps), after]
        for previous, step, following in zip(names, steps, names[2:]):
            element = self._add(parent, "step", step.name, title=step.title, note=step.note,
                                previousStepId=id_of(previous), nextStepId=id_of(following), returnStepId=id_of(back))
            self._fill_step(element, step)
            for kind, zone in _zones(step):
                self._add_zone(parent, kind, zone, step.name, following)

    def _add_zone(self, parent, kind, zone, offered_by, following):
        element = self._add(parent, "zone", f"{offered_by}/{kind}", type=kind, title=zone.title, note=zone.note,
                            isDefaultTitle=zone.default_heading or None)
        for branch in zone.branches:
            content = self._add(element, "zone", type="content", title=branch.title, note=branch.note,
                                icon=branch.icon and self._studio.picture(branch.icon),
                                firstStepId=IdOf(branch.steps[0].name))
            if kind == "help" or branch.returns:
                self._add_steps(content, branch.steps, before=offered_by, back=offered_by)
            else:
                self._add_steps(content, branch.steps, before=offered_by, after=following)

    def _fill_step(self, element, step):
        self._add_tips(element, step)
        timeline = Timeline(self._document, self._studio, element, step.name)
        for instruction in step.instructions:
            timeline.append(instruction)
        self._add_actions(element, step, timeline.played_duration)

    def _add_tips(self, element, step):
        """The first tip holds the step's background and then the guide's, the second the presenter's picture."""
        is_first = step is self._guide.steps[0]
        if is_first or step.background_colour or step.portrait:
            backgrounds = self._add(element, "tip")
            self._add(backgrounds, "media", type="image", note=step.background_colour)
        if is_first:
            self._add(backgrounds, "media", type="image", filePath=self._studio.picture(WALLPAPER),
                      note=WALLPAPER_COLOUR)
        if step.portrait:
            self._add(self._add(element, "tip", note="presenter"), "media", type="image",
                      filePath=self._studio.picture(step.portrait), note=self._guide.presenter)

    def _add_actions(self, element, step, duration):
        def add_action(kind, **attributes):
            return self._add(element, "action", type=kind, startTime=0, duration=duration, **attributes)

        for kind, zone in _zones(step):
            add_action(kind, **{f"{kind}ZoneId": IdOf(f"{step.name}/{kind}")}, showOnMediaPane=_has_tiles(zone),
                       note=zone.action_note)
        if step.skip:
            response, target = step.skip
            add_action("skip", note=response, targetId=IdOf(target))
        if step.form:
            form = add_action("form", note=step.form.note)
            for kind, titles in (("textbox", step.form.text_boxes), ("checkbox", step.form.check_boxes)):
                for title in titles:
                    self._add(form, "field", type=kind, title=title)
        if step.links:
            link = add_action("link", note=";".join(step.links))
            for address in step.links.values():
                self._document.add_plain(link, "url", value=address)
        for label, drawing in step.attachments.items():
            add_action("attachment", note=label, file=self._studio.document(drawing))


def _zones(step):
    return [(kind, zone) for kind, zone in (("choose", step.choose), ("help", step.help)) if zone]


def _has_tiles(zone):
    return any(branch.icon for branch in zone.branches)
