#pragma once

#include "support/model/GuideBuilder.h"

namespace tamo::guide {

/// A step that is not empty, and so can be shown.
inline Element spokenStep(int id, const QString& title = {})
{
    return step(id, title).with({instruction(1000 + id, 0, 1000)});
}

/// 1 is the start screen and 9 the end screen. Step 2 offers the choices 20, with steps 3 and 4, and 21, with
/// step 5. Step 3 offers the topic with step 6.
inline Element branchingGuide(const Options& options = {})
{
    return project(
        {
            spokenStep(1).next(2),
            spokenStep(2).with({choose(50, 10)}),
            chooseZone(10, {content(20, {spokenStep(3).previous(2).next(4),
                                         helpZone(11, {content(22, {spokenStep(6).returnTo(3)})}),
                                         spokenStep(4).next(9)})
                                .note("Left"),
                            content(21, {spokenStep(5).previous(2).next(9)}).note("Right")}),
            spokenStep(9),
        },
        options);
}

} // namespace tamo::guide
