#pragma once

#include <QValidator>

// Keeps a box to one line of text the game can read. Pasted or dropped text
// is taken whole but for its C0 control characters and DEL (line breaks, a
// pasted NUL, TAB or escape sequence), which are dropped: no line of the
// game's files can hold them.
class SingleLineValidator : public QValidator
{
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
