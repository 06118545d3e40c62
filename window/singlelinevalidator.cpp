#include "singlelinevalidator.h"

#include <QRegularExpression>

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const
{
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    static const QRegularExpression otherControl(
      QStringLiteral("[\\x00-\\x09\\x0B\\x0C\\x0E-\\x1F\\x7F]"));

    // The insertion ends at the cursor: drop the inserted text from its first
    // line break up to there, and keep what followed the cursor before. Text
    // that held line breaks before the insertion point is cleaned too.
    for (qsizetype at; (at = input.indexOf(lineBreak)) >= 0;) {
        const qsizetype end = pos > at ? pos : input.size();
        input.remove(at, end - at);
        pos = int(at);
    }
    // Other control characters go one by one, the cursor kept after the
    // characters that stay.
    for (qsizetype at; (at = input.indexOf(otherControl)) >= 0;) {
        input.remove(at, 1);
        if (pos > at)
            --pos;
    }
    return Acceptable;
}
