"""The guide that ships with the player."""

from storyboard import (Branch, Form, Freeze, Gallery, Guide, Picture, Say, Silence, Step, Video, Zone, arrow, caption,
                        circle, highlight, label, question_mark, rectangle, zoom)
from studio import english_speaker

RECIPE_CARD = {"Recipe card": "recipes"}
ANOTHER_METHOD = ("Show me another way.", "method")
GRIND_LABELS = [label("Fine", (196, 530)), label("Medium", (560, 530)), label("Coarse", (970, 530))]

WELCOME = Step("welcome", "Welcome", "Let's make coffee!;Start from the top.;Go on where I left off.", [
    Say("Hello, I'm Maya. Shall we make a really good cup of coffee together?", Picture("morning")),
])

KIT = Step("kit", "What you need", "I have it all.", [
    Say("Good coffee is simple. I'll show you each step, and you answer me whenever you are ready."),
    Say("You need fresh beans, a kitchen scale, a grinder, and a kettle of water.", Picture("kit", [
        label("Beans", (115, 635), on="fresh"), label("Scale", (412, 635), on="a kitchen"),
        label("Grinder", (660, 635), on="a grinder"), label("Kettle", (1016, 635), on="a kettle"),
    ])),
    Say("For one cup, weigh out fifteen grams of beans. That is about three tablespoons.", Picture("kit", [
        rectangle((330, 425), (270, 205), on="weigh"), caption("15 g of coffee for 250 ml of water", on="fifteen"),
    ])),
    Gallery("Here are all the amounts at a glance.", Picture("recipes")),
], skip=("the brewing.", "method"), attachments=RECIPE_CARD, help=Zone("Beans and water", [
    Branch("Which beans are best?", "", [Step("beans", "Choosing beans", "Good to know.", [
        Say("The freshest ones. Look for the roasting date on the bag, and use them within a month.",
            Picture("beans", [zoom((330, 300), 590, on="Look"), highlight((525, 496), (200, 44), on="roasting")])),
    ])]),
    Branch("How hot is the water?", "", [Step("water", "Water", "Got it.", [
        Say("Just off the boil. Let the kettle rest for half a minute before you pour.", Picture("kit", [
            arrow((1150, 220), (1090, 365)), label("About 94 °C", (950, 150)),
        ])),
    ])]),
]))

GRIND = Step("grind", "Grind the beans", "My coffee is ground.", [
    Say("Now, how fine should we grind? That depends on how we brew.",
        Picture("grinds", [*GRIND_LABELS, question_mark((585, 25))]), note="thinking;"),
    Say("For filter coffee, grind medium, so that it feels like sand between your fingers.",
        Picture("grinds", [*GRIND_LABELS, zoom((220, 130), 840, on="grind")])),
    Say("For a French press or cold brew, grind coarse, like sea salt.",
        Picture("grinds", [*GRIND_LABELS, circle((850, 140), (380, 380), on="grind")])),
], links={"About grinding": "https://en.wikipedia.org/wiki/Coffee_preparation#Grinding"},
    help=Zone("I have a question.", [
        Branch("What if I have no grinder?", "in;", [Step("no-grinder", "No grinder", "That's a relief.", [
            Say("No problem. Buy a small bag, tell the shop how you brew, and they will grind it for you."),
        ])]),
        Branch("What is the fine one for?", "in;", [Step("fine", "Fine grounds", "I see.", [
            Say("That one is for espresso. In a filter it would clog the paper and turn bitter.",
                Picture("grinds", [*GRIND_LABELS, arrow((480, 70), (365, 190))])),
        ])]),
    ]))

FILTER = Branch("Filter coffee", "in;Filter coffee", icon="tile-dripper", steps=[
    Step("bloom", "Wet the grounds", "It's bubbling!", [
        Say("Wet the grounds with a little water, then wait half a minute while they bloom.",
            Video("bloom.mp4", freeze=Freeze(5000, 2500, [circle((410, 255), (260, 135)),
                                                          label("The bloom", (190, 225))])),
            subtitles=["Put the coffee in the filter, and pour just enough to wet it.",
                       "See how it swells? That is the bloom.", "Give it half a minute."]),
    ]),
    Step("pour", "Pour the water", "Done. Let's taste it.", [
        Say("Pour the rest in slow circles, from the middle outwards. Keep away from the paper, and let it drip.",
            Video("circles.mp4"), note="hide expert left;"),
        Say("After about three minutes the water has run through, and your coffee is ready.", Picture("morning")),
    ], skip=ANOTHER_METHOD, help=Zone("Pouring", [
        Branch("Why in circles?", "", [Step("why-circles", "Why circles", "That makes sense.", [
            Say("Water takes the easiest way down. Keep it moving, and every grain gives up its flavour."),
        ])]),
    ])),
])

PRESS = Branch("French press", "in;French press", icon="tile-press", steps=[
    Step("steep", "Let it steep", "Four minutes are up.", [
        Say("Put the coffee in the pot and fill it with hot water. Stir once, then wait four minutes.",
            Picture("steep", [arrow((440, 270), (545, 400), until="Stir"), label("4 minutes", (950, 335), on="wait")])),
    ]),
    Step("plunge", "Press down", "Done. Let's taste it.", [
        Say("Now press down gently, and pour right away. Watch how slowly I go.",
            Video("plunge.flv", note="play at end;")),
    ], skip=ANOTHER_METHOD),
])

COLD_BREW = Branch("Cold brew", "in;Cold brew", icon="tile-jar", steps=[
    Step("cold-brew", "Leave it overnight", "It's morning. Let's taste.", [
        Say("Cold brew takes twice the coffee. Stir thirty grams into a jar of cold water.",
            Picture("methods", [circle((850, 255), (360, 400)), caption("30 g of coffee for 250 ml of water")])),
        Say("Leave it for twelve hours, then strain it over ice. Press play to watch the night go by.",
            Video("night.mp4", note="pause;")),
    ], skip=ANOTHER_METHOD, background_colour="4B4F8C"),
])

METHOD = Step("method", "Pick a method", "", [
    Say("There are three easy ways to brew. Which one would you like to learn?"),
], choose=Zone("Let me choose.", [FILTER, PRESS, COLD_BREW], default_heading=True), help=Zone("The methods", [
    Branch("What is the difference?", "", [Step("difference", "The difference", "Now I can choose.", [
        Say("Filter coffee is clear and bright. A French press is rich and full. Cold brew is mild and sweet.",
            Picture("methods", [label("Bright", (188, 635)), label("Rich", (586, 635), on="A French"),
                                label("Mild", (986, 635), on="Cold")])),
    ])]),
]))

TASTE = Step("taste", "Taste it", "", [
    Say("Now for the best part. Take a sip.", Picture("morning")),
    Silence(1500, Picture("morning")),
    Say("Is it sour like a lemon, bitter like dark chocolate, or just right?", Picture("taste")),
], choose=Zone("The taste", note="form;", action_note="How did it taste?;sendid#log", branches=[
    Branch("It's just right.", "Just right", [Step("just-right", "Keep it so", "I will.", [
        Say("Wonderful! Change nothing, and make it the same way tomorrow.", Picture("morning")),
    ])]),
    Branch("It's a bit sour.", "Sour", [Step("sour", "Grind finer", "Finer next time.", [
        Say("Then the water took too little from the coffee. Next time, grind a little finer.",
            Picture("grinds", [*GRIND_LABELS, arrow((800, 90), (480, 90), on="Next")])),
    ])]),
    Branch("It's too bitter.", "Bitter", [Step("bitter", "Grind coarser", "Coarser next time.", [
        Say("Then the water took too much from the coffee. Next time, grind a little coarser.",
            Picture("grinds", [*GRIND_LABELS, arrow((480, 90), (800, 90), on="Next")])),
    ])]),
]))

# The log is a help topic because its way back stays open when it cannot be sent. A way forward would be locked.
# Each of its forms keeps to two rows of one line, which is all that the lowest window shows without a scroll.
BREW_LOG = Branch("Let's log this brew.", "", [
    Step("log-recipe", "Your recipe", "That's my recipe.", [
        Say("First, note what you used."),
    ], form=Form("Your recipe;sendid#log;dontSendIfEmpty", ["Which beans, and how many grams?"],
                 ["I ground them myself"])),
    Step("log-send", "Send your log", "All done.", [
        Say("If you like, send me your log. Your recipe and your verdict on the taste go with it."),
    ], form=Form("Your brew log;sendid#log;submit", ["Your name;required;Name", "What would you change?"])),
])


def _secret(name, title, text, picture):
    step = Step(name, title, "Thanks, Maya!", [Say(text, Picture(picture))], portrait="maya-winking")
    return Branch(title, "in;A secret", [step])


EXTRAS = Step("extras", "Before you go", "", [
    Say("Before you go, you can keep a log of this brew. Or shall I tell you one of my secrets?"),
], skip=("No thanks, I'm done.", "goodbye"), help=Zone("Your log", [BREW_LOG]),
    choose=Zone("Tell me a secret.", note="random;", branches=[
        _secret("warm-cup", "Warm the cup", "Rinse your cup with hot water first. Your coffee stays warm for longer.",
                "morning"),
        _secret("storage", "Keep beans dark", "Keep your beans in a closed bag in the cupboard, never in the fridge.",
                "beans"),
        _secret("salt", "A pinch of salt", "A tiny pinch of salt takes the edge off a bitter cup.", "taste"),
    ]))

GOODBYE = Step("goodbye", "Enjoy", "Let's make another cup.", [
    Say("That's all there is to it. Take the recipe card with you, and enjoy your coffee!", Picture("morning")),
], attachments=RECIPE_CARD, links={"More on coffee": "https://en.wikipedia.org/wiki/Coffee"})

GUIDE = Guide(folder="coffee", file_name="Plovana.tamoproj", version="1.1",
              guid="6f0c1b52-8d3e-4a77-9c41-2b5e7a90d3c8", title="A good cup of coffee", presenter="Maya",
              speaker=english_speaker, steps=[WELCOME, KIT, GRIND, METHOD, TASTE, EXTRAS, GOODBYE])
