#pragma once
// Opening a screen from another screen: an open window of that form is
// reused and its tab comes to the front, else the class is created through
// the screen registry into a new main-window tab. The caller then fills the
// window's fields (reached by object name, so no screen includes another
// screen's header) and the window's search slot runs.
#include <QString>
#include <functional>

class QWidget;

namespace Shell {

struct ScreenTab {
    QString className;   // "TfLI5126"; the form name is the class name without "T"
    QString caption;     // the tab's caption
    QString hint;        // the tab's hint (tooltip)
};

// Opens or reuses the screen, calls `fill` on it and then its invokable
// slot `search` (no arguments; none when null). Without a main window the
// screen is a window of its own. Answers the screen, nullptr when the class
// is not registered.
QWidget *OpenScreenTab(const ScreenTab &tab, QWidget *creator, const std::function<void(QWidget *)> &fill,
                       const char *search);

} // namespace Shell
