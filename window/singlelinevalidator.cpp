#include "singlelinevalidator.h"

#include <QRegularExpression>

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const
{
    const qsizetype lineBreak = input.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (lineBreak < 0)
        return Acceptable;
    // The insertion ends at the cursor: drop the inserted text from its first
    // line break up to there, and keep what followed the cursor before.
    const qsizetype end = pos > lineBreak ? pos : input.size();
    input.remove(lineBreak, end - lineBreak);
    pos = int(lineBreak);
    // Text that held line breaks before the insertion point is cleaned too.
    return validate(input, pos);
}
