"""A quiz of three questions in Hebrew. A right answer goes on by itself; a wrong one leads back to its question."""

from storyboard import Branch, Guide, Picture, Say, Step, Zone, circle, label, question_mark
from studio import hebrew_speaker

GRIND_LABELS = [
    label("דקה", (185, 530), font="hebrewFont"),
    label("בינונית", (545, 530), font="hebrewFont"),
    label("גסה", (985, 530), font="hebrewFont"),
]


def _answer(text, step, icon, returns):
    return Branch(text, f"in;{text}" if icon else text, [step], icon, returns)


def _right(answer, name, say, icon=""):
    return _answer(answer, Step(name, "נכון", "הלאה!", [say]), icon, returns=False)


def _wrong(answer, name, icon=""):
    step = Step(name, "לא בדיוק", "אנסה שוב.", [
        Say("לא בדיוק. נסו שוב.", spoken="l'o bedij'uk, nas'u S'uv"),
    ], background_colour="8C5A4B")
    return _answer(answer, step, icon, returns=True)


WELCOME = Step("welcome", "פתיחה", "בואו נתחיל!;להתחיל מחדש.;להמשיך מאיפה שעצרתי.", [
    Say("שלום, אני מאיה. יש לי שלוש שאלות על קפה.", Picture("morning"),
        spoken="Sal'om, an'i m'aja, j'eS li Sal'oS Se?el'ot al kaf'e"),
])

GRIND = Step("grind", "שאלה 1", "", [
    Say("איזו טחינה מתאימה לקפה פילטר?", Picture("grinds", [*GRIND_LABELS, question_mark((585, 25))]),
        spoken="'ejzo tXin'a mat?im'a lekaf'e f'ilter"),
], choose=Zone("הטחינה", note="hide;", branches=[
    _wrong("טחינה דקה.", "grind-fine"),
    _right("טחינה בינונית.", "grind-medium",
           Say("נכון! בינונית, כמו חול.", Picture("grinds", [*GRIND_LABELS, circle((450, 140), (380, 380))]),
               spoken="naX'on, bejnon'it, km'o X'ol")),
    _wrong("טחינה גסה.", "grind-coarse"),
]))

METHOD = Step("method", "שאלה 2", "", [
    Say("איזה קפה מכינים במשך לילה שלם?", spoken="'ejze kaf'e meXin'im bem'eSeX l'ajla Sal'em"),
], choose=Zone("בחרו תשובה", note="hide;", branches=[
    _wrong("קפה פילטר", "method-filter", "tile-dripper"),
    _wrong("פרנץ׳ פרס", "method-press", "tile-press"),
    _right("חליטה קרה", "method-cold",
           Say("יפה מאוד! מים קרים צריכים הרבה זמן.", Picture("methods", [circle((850, 255), (360, 400))]),
               spoken="jaf'e me?'od, m'ajim kar'im tsriX'im harb'e zm'an"), "tile-jar"),
]))

TASTE = Step("taste", "שאלה 3", "", [
    Say("הקפה יצא חמוץ. מה עושים?", Picture("taste", [question_mark((185, 270))]),
        spoken="hakaf'e jats'a Xam'uts, m'a os'im"),
], choose=Zone("הטעם", note="hide;", branches=[
    _right("טוחנים דק יותר.", "taste-finer",
           Say("בדיוק! טחינה דקה נותנת יותר טעם.", Picture("grinds", [*GRIND_LABELS, circle((50, 140), (380, 380))]),
               spoken="bedij'uk, tXin'a dak'a not'enet jot'er t'a?am")),
    _wrong("טוחנים גס יותר.", "taste-coarser"),
]))

GOODBYE = Step("goodbye", "סיום", "עוד סיבוב!", [
    Say("כל הכבוד! מגיעה לכם כוס קפה.", Picture("morning"), spoken="k'ol hakav'od, magi?'a laX'em k'os kaf'e"),
])

GUIDE = Guide(folder="hebrew-quiz", file_name="Quiz.tamoproj", version="1.0",
              guid="b3a9e4d1-57c2-4f08-8e6b-c19d04f7a265", title="חידון קפה", presenter="מאיה",
              speaker=hebrew_speaker, steps=[WELCOME, GRIND, METHOD, TASTE, GOODBYE], note="hebrew;quiz mode",
              auto_play=True)
