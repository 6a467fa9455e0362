#pragma once

#include "core/EventBus.h"
#include "model/TamoModel.h"
#include "support/core/ManualScheduler.h"
#include "support/model/FakeSavedState.h"
#include "support/model/GuideBuilder.h"
#include "support/platform/FakeDevice.h"

#include <stdexcept>
#include <string>

namespace tamo {

/// A model with all that it needs, for a test fixture to hold or derive from.
struct ModelFixture {
    ModelFixture() { model.setSaveRestore(savedState); }
    ~ModelFixture() { scheduler.destroyReleased(); }

    void open(const guide::Element& project, const QString& directory = QStringLiteral("/guide/"))
    {
        model.setProjectDirectory(directory);
        model.parseStructure(*project.xml());
    }

    /// Throws where the id names no such object.
    template <typename Kind>
    Kind& get(int id) const
    {
        if (auto* object = model.getElementById<Kind>(id))
            return *object;
        throw std::out_of_range("The guide has no such object: " + std::to_string(id));
    }

    EventBus bus;
    ManualScheduler scheduler;
    FakeDevice device;
    FakeSavedState savedState;
    TamoModel model{bus, scheduler, device};
};

} // namespace tamo
