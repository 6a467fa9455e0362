#pragma once

#include "playback/objects/MediaGroup.h"
#include "playback/objects/PreviewImageObject.h"
#include "support/model/ModelFixture.h"
#include "support/playback/StageObjectsRig.h"

#include <gtest/gtest.h>

#include <utility>

namespace tamo {

struct StageFixture : testing::Test, ModelFixture {
    /// Opens a guide of one step, and gives that step's instructions.
    std::vector<InstructionVO*> openStep(guide::Elements children)
    {
        open(guide::project({guide::step(1).with(std::move(children))}));
        return PreviewObjectFactory::createInstructions(get<StepVO>(1));
    }

    /// Puts a step with nothing but this picture on the stage.
    PreviewImageObject& show(const guide::Element& picture)
    {
        const auto instructions = openStep({guide::instruction(2, 0, 1000).with({picture})});
        group.setMediaObjects(rig.factory.createMediaObjects(instructions));
        return dynamic_cast<PreviewImageObject&>(*group.mediaObjects().first());
    }

    StageObjectsRig rig{scheduler};
    MediaGroup group{scheduler};
};

} // namespace tamo
