/*
 * Writes a long guide by repeating one chapter pattern with rising step ids. One Author serves all
 * chapters, because its counter keeps the ids of everything but the steps unique across the file.
 * The same step count gives the same structure each time.
 */
#include "support/model/LargeGuide.h"

#include "support/model/GuideBuilder.h"

namespace tamo::guide {

namespace {

// writeChapter() spells out this many steps by hand, so the two must change together.
constexpr int STEPS_IN_CHAPTER = 10;

class Author {
public:
    /// The chapter whose first step has the id.
    Element writeChapter(int first, bool isLast)
    {
        // Places count from 1: in the chapter that starts at 11, place 3 is step 13.
        const auto id = [first](int place) { return first + place - 1; };
        // The zone ids are drawn ahead because both the action and the zone that it opens must
        // name them.
        const int choices = newId();
        const int topics = newId();
        const Element questions =
            form(newId(), "Your notes;sendid#notes", {field(newId(), "What did you see?;3")});
        // The fourth step has no next step, since the choice leads on. Both branches meet again at
        // the seventh, whose next is the ninth, so the eighth is reached only through the help
        // action and returns to the seventh.
        return chapter(
            newId(), {
                         writeStep(id(1)).next(id(2)),
                         writeStep(id(2)).next(id(3)).with({links(newId(), {"https://example.org/manual"})}),
                         writeStep(id(3)).next(id(4)),
                         writeStep(id(4)).with({choose(newId(), choices).at(4000, 0)}),
                         chooseZone(choices, {content(newId(), {writeStep(id(5)).next(id(7))}),
                                              content(newId(), {writeStep(id(6)).next(id(7))})}),
                         writeStep(id(7)).next(id(9)).with({help(newId(), topics).at(4000, 0)}),
                         helpZone(topics, {content(newId(), {writeStep(id(8)).returnTo(id(7))})}),
                         writeStep(id(9)).next(id(10)).with({questions}),
                         writeStep(id(10)).next(isLast ? 0 : id(11)),
                     });
    }

private:
    // Counting starts far above the step ids and above TOP_ZONE_ID and CHAPTER_ID, so none of them
    // collide.
    int newId() { return ++m_lastId; }

    Element writeStep(int id)
    {
        // These two ids are kept in variables because the file names repeat them.
        const int spokenId = newId();
        const int pictureId = newId();
        const Element mark = annotation(newId(), "circle", 1000, 2000)
                                 .set("position", "120,80.5")
                                 .set("size", "64,64")
                                 .set("color", "#E07020")
                                 .set("weight", 3);
        const Element picture = image(pictureId, 0, 4000).file(QStringLiteral("media/%1.png").arg(pictureId));
        const Element spoken =
            instruction(spokenId, 0, 4000, "Turn the dial slowly until the two marks meet.")
                .voice(QStringLiteral("media/%1.mp3").arg(spokenId))
                .with({picture.with({mark}),
                       Element("subtitles").with({subtitle("Turn the dial slowly.", 0, 4000)})});
        // The very first step gets 0 as its previous step, just as the last gets 0 as its next.
        return step(id).previous(id - 1).note("The marks meet").with({spoken, tip(newId(), 0, 4000)});
    }

    int m_lastId = 10'000'000;
};

} // namespace

QByteArray largeGuide(int stepCount)
{
    Author author;
    Elements chapters;
    // For 25 steps the chapters start at 1, 11 and 21, and the third is the last because 31 > 25;
    // the guide then has 30 steps. A count of 0 gives no chapter.
    for (int first = 1; first <= stepCount; first += STEPS_IN_CHAPTER)
        chapters.push_back(author.writeChapter(first, first + STEPS_IN_CHAPTER > stepCount));
    return projectOfChapters(std::move(chapters)).text();
}

} // namespace tamo::guide
