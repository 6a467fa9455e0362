/*
 * Feeds arbitrary bytes to the project reader and, if they parse, uses the resulting model as a
 * player would: it visits the steps, then walks the outline.
 */
#include "support/model/ModelFixture.h"

#include <cstdint>

namespace tamo {
namespace {

/// The whole outline may be huge, but no way through it is longer than this.
constexpr int DEEPEST_OUTLINE = 2'000;

void walk(const TamoModel& model, const OutlineStep::List& nodes, int depth, int& budget)
{
    // A chain that circles gets here after 2,001 nodes, well within the budget of 10,000, and so
    // is reported rather than cut short.
    if (depth > DEEPEST_OUTLINE)
        qFatal("The outline runs in a circle");
    for (const auto& node : nodes) {
        // The budget is shared by all branches through the reference, so a wide outline ends the
        // walk quietly instead of taking too long.
        if (--budget < 0)
            return;
        model.isOutlineStepVerified(*node);
        walk(model, node->childList(), depth + 1, budget);
    }
}

void play(TamoModel& model, const StepVO& step)
{
    // The results are dropped. The calls matter only for faults they may run into.
    step.expertMediaObject();
    step.isShowAd();
    step.getContinueLabel();
    model.addStepHistory(&step);
    model.addStepVisitToLog(step);
    if (const auto* form = step.firstOperator<OperatorFormVO>())
        model.getFormSubmissions(*form);
}

} // namespace
} // namespace tamo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tamo;
    const auto xml =
        ProjectXml::parse(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!xml)
        return 0;

    ModelFixture fixture;
    fixture.model.parseStructure(**xml);
    for (const StepVO* step : fixture.model.steps())
        play(fixture.model, *step);
    int budget = 5 * DEEPEST_OUTLINE;
    walk(fixture.model, fixture.model.outlineStepList(), 0, budget);
    return 0;
}
