#include "singlelinevalidator.h"

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const
{
    // Control characters go one by one, the cursor kept after the characters
    // that stay.
    const auto isControl = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; };
    qsizetype kept = 0;
    int cursor = pos;
    for (qsizetype at = 0; at < input.size(); ++at) {
        if (isControl(input.at(at))) {
            if (at < pos)
                --cursor;
            continue;
        }
        input[kept++] = input.at(at);
    }
    input.truncate(kept);
    pos = cursor;
    return Acceptable;
}
