/*
 * Tries the document's start point first, then, if the guide starts automatically, the step named
 * in the fragment, and last the model's first step.
 */
#include "progress/StartStep.h"

#include "model/Numbers.h"
#include "model/TamoModel.h"

#include <QStringList>
#include <QUrl>

namespace tamo {

namespace {

QString decoded(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

int stepIdIn(const QString& fragment)
{
    // Pairs are split before decoding, so an encoded separator inside a value does not cut it. The
    // first stepId wins: "a=1;stepId=7" gives 7, and a fragment without one gives 0.
    for (const QString& pair : fragment.split(u';')) {
        if (decoded(pair.section(u'=', 0, 0)) == u"stepId")
            return leadingInteger(decoded(pair.section(u'=', 1)).toStdString());
    }
    return 0;
}

} // namespace

std::optional<int> startStepId(const TamoModel& model, const QString& fragment)
{
    if (model.document().startPointId > 0)
        return model.document().startPointId;
    if (!model.documentSettings().autoStart)
        return std::nullopt;

    const int namedId = stepIdIn(fragment);
    return namedId > 0 ? namedId : model.getFirstStepId();
}

} // namespace tamo
