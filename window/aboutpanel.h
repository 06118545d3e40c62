#pragma once

#include <QWidget>

// The about card. Clicking it, or closing it any other way, asks for the
// main window back: the program never runs on without a visible window.
class AboutPanel : public QWidget
{
    Q_OBJECT

  public:
    AboutPanel();

  signals:
    void returnRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
