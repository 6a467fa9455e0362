#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

/// Where the back and forward buttons take the clock: about 15 seconds away, but rather to the edge of an
/// instruction, a media item or the panel than into the middle of one.
namespace tamo::SkipRules {

inline constexpr int SKIP_GAP = 15000;

/// The grace at the edges of a media item: a skip back that comes this soon goes on past the edge.
inline constexpr int MIN_GAP_FOR_SKIP = 500;
inline constexpr int MIN_GAP_FOR_SKIP_WITH_TOUCH = 1000;

/// Wide enough that no sum of a guide's times overflows.
using Time = qint64;

struct Instruction {
    Time start = 0;
    Time end = 0;
};

struct Media {
    Time start = 0;
    Time end = 0;
    /// One of its pause effects is running at the current time.
    bool isPaused = false;
    /// For a video only: how far into it the data at hand allows a seek.
    std::optional<Time> maxSeekTime;
};

/// A step as it stands at the moment of a skip.
struct Timeline {
    Time currentTime = 0;
    Time startTime = 0;
    Time fullTime = 0;
    std::vector<Instruction> instructions;
    /// The position of the current instruction, which must be in the list.
    std::size_t currentInstruction = 0;
    std::vector<Media> media;
    std::optional<Time> panelStart;
};

Time backTarget(const Timeline& timeline, Time grace);
Time forwardTarget(const Timeline& timeline);

} // namespace tamo::SkipRules
