#pragma once

#include <QValidator>

// Keeps a box to one line of text the game can read. Of pasted or dropped
// text only the first line is inserted, the way a native single-line box
// does, and the other C0 control characters and DEL (a pasted NUL, TAB or
// escape sequence) are dropped: no line of the game's files can hold them.
class SingleLineValidator : public QValidator
{
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
