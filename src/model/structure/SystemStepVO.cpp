/*
 * Builds a system step whose label is looked up in a fixed table by its id, in English until
 * setLanguage() is called with another language.
 */
#include "model/structure/SystemStepVO.h"

#include <array>

namespace tamo {

namespace {

/// In the order of the ids, from SYSTEM_STEP_ID_RATE downwards.
constexpr std::array<TextPair, 5> LABELS{{
    {u"Submit Review", u"שלח ביקורת"},
    {u"Zezivez Outline", u"תוכן העיניינים"},
    {u"Submit Response", u"הצעה לתגובה"},
    {u"Notes", u"הערות"},
    {u"Contact", u"צור קשר"},
}};

} // namespace

SystemStepVO::SystemStepVO(int systemStepId)
    : StepVO(SYSTEM_STEP_DEFAULT_STEP_ID, {})
    , m_systemStepId(systemStepId)
{
    setLanguage(Language::English);
}

void SystemStepVO::setLanguage(Language language)
{
    // Id -103 gives index -100 + 103 = 3, "Notes". An id outside the five makes at() throw.
    setLabel(LABELS.at(SYSTEM_STEP_ID_RATE - m_systemStepId).in(language));
}

} // namespace tamo
