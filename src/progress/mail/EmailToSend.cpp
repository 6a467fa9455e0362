/*
 * Flattens a mail's subject to one line, whatever text it holds.
 */
#include "progress/mail/EmailToSend.h"

using namespace Qt::StringLiterals;

namespace tamo {

QString EmailToSend::subjectLine() const
{
    QString line = subject;
    // The pair goes first, so a Windows line break becomes one space, not two.
    line.replace("\r\n"_L1, " "_L1);
    for (const QChar lineBreak : {u'\r', u'\n', u'\v', u'\f', u'\u0085', u'\u2028', u'\u2029'})
        line.replace(lineBreak, u' ');
    return line;
}

} // namespace tamo
