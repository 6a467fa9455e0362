/*
 * Feeds arbitrary bytes to the readers of stored progress, on top of a small guide, and then
 * checks that the model is still consistent. What the writers make of that state must again be a
 * single line that can be parsed.
 */
#include "progress/saving/StoredTexts.h"
#include "progress/saving/StoredXml.h"
#include "support/model/ModelFixture.h"

#include <cstdint>

namespace tamo {
namespace {

/// Has something of each kind that a stored text can name.
std::shared_ptr<const ProjectXml> smallGuide()
{
    using namespace guide;
    return project({step(1).next(2).with({form(10, "Contact", {field(11, "Name")})}),
                    step(2).with({choose(20, 30).note("Team;sendid#quiz")}),
                    chooseZone(30, {content(31, {step(3)}), content(32, {step(4)})}).note("form;")})
        .xml();
}

void requireSoundState(const TamoModel& model)
{
    const auto historyLength = std::ssize(model.stepHistoryList());
    // The index counts from 1, and 0 stands for an empty history only: with three entries 1 to 3
    // are allowed, with none just 0.
    if (model.historyIndex() > historyLength || model.historyIndex() < (historyLength > 0 ? 1 : 0))
        qFatal("The history index is outside the history");

    for (const QByteArray& text :
         {getGlobalInfoXML(model), getHistoryXML(model), getTamoInfoXML(model, nullptr),
          getStepInfoXML(model), getFormInfoXML(model), getStepVisitsLogXML(model),
          getLinkClicksLogXML(model)}) {
        if (text.contains('\n') || text.contains('\r') || !parseStoredText(text))
            qFatal("Not one line of XML: %s", text.constData());
    }
}

} // namespace
} // namespace tamo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tamo;
    const auto document =
        parseStoredText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!document)
        return 0;

    // Built once and shared by all inputs, while the model is new for each, so no progress carries
    // over from one input to the next.
    static const auto GUIDE = smallGuide();
    ModelFixture fixture;
    fixture.model.parseStructure(*GUIDE);
    // One document goes to all seven readers in turn and into the same model, so each must also
    // cope with texts meant for another.
    for (const auto reader : {setGlobalInfoXML, setHistoryXML, setTamoInfoXML, setStepInfoXML, setFormInfoXML,
                              setStepVisitsLogXML, setLinkClicksLogXML})
        reader(fixture.model, document->document_element());
    requireSoundState(fixture.model);
    return 0;
}
