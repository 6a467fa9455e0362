/*
 * Turns a version such as "1.2.3" into "1_2.3".
 */
#include "model/SavedState.h"

namespace tamo {

QString versionToken(QString version)
{
    if (const qsizetype point = version.indexOf(u'.'); point >= 0)
        version[point] = u'_';
    return version;
}

} // namespace tamo
