#pragma once

// The program's message boxes: modal, under the program's title unless given
// another, with the skin's icon for each kind of news.

#include <QString>

namespace Platform {

enum class Buttons
{
    Ok,
    YesNo
};

enum class Icon
{
    Information, // an outcome the user should know of
    Question,
    Warning, // a failure: something the user asked for did not happen
};

// What the user answered. A Yes/No box closed any other way (Escape, the
// window's close) answers No.
enum class Answer
{
    Ok,
    Yes,
    No
};

// A modal message box that blocks until answered. An empty title gives the
// program's title. The icon follows the buttons (a question for Yes and No)
// unless one is given.
Answer showMessage(const QString& text, Buttons buttons = Buttons::Ok, const QString& title = {});
Answer showMessage(const QString& text, Buttons buttons, const QString& title, Icon icon);

} // namespace Platform
