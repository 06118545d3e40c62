#pragma once

#include <QValidator>

// Keeps a box to one line the way a native single-line box does: of pasted
// or dropped text only the first line is inserted.
class SingleLineValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
