/*
 * Computes the time a skip lands on from a Timeline alone, without touching the clock. Both
 * directions work in layers: the instructions propose a target, the media items may move it to one
 * of their edges, and the panel start limits it last. The search for neighbouring media goes by
 * list position, so the items must be in order of time.
 */
#include "playback/SkipRules.h"

#include <algorithm>
#include <iterator>

namespace tamo::SkipRules {

namespace {

/// A skip forward never lands in this last stretch of the current instruction.
constexpr Time CLOSING_STRETCH = 5000;

// The end is excluded: of two items that meet at 2000, only the later covers 2000.
bool covers(const Media& item, Time time)
{
    return item.start <= time && time < item.end;
}

// At 20000, in an instruction that began at 10000, the target 5000 lies too far back, so the skip
// goes to the previous instruction.
Time backByInstructions(const Timeline& timeline)
{
    const std::size_t current = timeline.currentInstruction;
    const Time target = timeline.currentTime - SKIP_GAP;
    if (target >= timeline.instructions[current].start)
        return target;
    // One millisecond past the start, because StepQueries::instructionAt gives a shared boundary
    // to the earlier instruction during play.
    return current == 0 ? timeline.startTime : timeline.instructions[current - 1].start + 1;
}

Time backToStartOf(const Media& item, Time target)
{
    return std::max(target, item.start);
}

Time backToJustAfter(const Media& item, Time target)
{
    return item.end > target ? item.end + 1 : target;
}

// Media can only shorten the skip, since both helpers return the target or something later.
Time backByMedia(const std::vector<Media>& media, Time now, Time target, Time grace)
{
    const auto shown = std::ranges::find_if(media, [now](const Media& item) { return covers(item, now); });
    if (shown != media.end()) {
        if (now >= shown->start + grace)
            return backToStartOf(*shown, target);
        if (shown == media.begin())
            return target;
        const Media& before = *std::prev(shown);
        // If the item before reaches this one, the next edge back is its start; otherwise it is
        // the gap that follows it.
        return before.end >= shown->start ? backToStartOf(before, target) : backToJustAfter(before, target);
    }

    const auto ended =
        std::find_if(media.rbegin(), media.rend(), [now](auto& item) { return item.end < now; });
    if (ended == media.rend())
        return target;
    // With an end of 8000, a grace of 500 and a target before the item, a skip at 8400 lands on
    // the item's start, but one at 8500 on 8001.
    return ended->end + grace > now ? backToStartOf(*ended, target) : backToJustAfter(*ended, target);
}

Time forwardByInstructions(const Timeline& timeline)
{
    const std::size_t next = timeline.currentInstruction + 1;
    const Time end = timeline.instructions[timeline.currentInstruction].end;
    const Time target = timeline.currentTime + SKIP_GAP;
    // A target within the instruction means that at least 15000 remain, so cutting off the last
    // 5000 still moves the clock forward.
    if (target <= end)
        return std::min(target, end - CLOSING_STRETCH);
    return next == timeline.instructions.size() ? timeline.fullTime : timeline.instructions[next].start + 1;
}

Time forwardOutOf(const Media& shown, const Media* next, const Timeline& timeline, Time target)
{
    // A video lets the skip through unless the target lies inside it but past the seekable data;
    // then its end is the goal.
    if (shown.maxSeekTime) {
        const bool isBeyondTheData = shown.end > target && shown.start + *shown.maxSeekTime < target;
        if (!isBeyondTheData)
            return target;
        target = std::min(timeline.fullTime, shown.end + 1);
    }
    // An overlapping item that has begun already is no stop: the skip would go backwards.
    if (next && next->start <= shown.end && next->start > timeline.currentTime)
        return std::min(target, next->start);
    return std::min(target, shown.end + 1);
}

Time forwardByMedia(const Timeline& timeline, Time target)
{
    const std::vector<Media>& media = timeline.media;
    const Time now = timeline.currentTime;

    for (std::size_t i = 0; i < media.size(); ++i) {
        if (covers(media[i], now) && !media[i].isPaused)
            return forwardOutOf(media[i], i + 1 < media.size() ? &media[i + 1] : nullptr, timeline, target);
    }
    for (std::size_t i = 0; i < media.size(); ++i) {
        const bool isInGapBefore = now < media[i].start && (i == 0 || media[i - 1].end <= now);
        if (isInGapBefore && media[i].start < target)
            return media[i].start;
    }
    return target;
}

} // namespace

Time backTarget(const Timeline& timeline, Time grace)
{
    const Time now = timeline.currentTime;
    const Time target = backByMedia(timeline.media, now, backByInstructions(timeline), grace);
    const std::optional<Time> panel = timeline.panelStart;
    // The panel start holds back a skip only when the clock is more than the grace past it.
    return panel && *panel + grace < now ? std::max(target, *panel) : target;
}

Time forwardTarget(const Timeline& timeline)
{
    const Time target = forwardByMedia(timeline, forwardByInstructions(timeline));
    const std::optional<Time> panel = timeline.panelStart;
    return panel && *panel > timeline.currentTime ? std::min(target, *panel) : target;
}

} // namespace tamo::SkipRules
