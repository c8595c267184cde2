#pragma once
// How a scan screen's form is put together: its search and grid areas on the
// navigator, its button bar, its gauge, and buttons that write their usage
// row before they run.
#include <QString>

#include <functional>
#include <initializer_list>

class QBoxLayout;
class QProgressBar;
class QPushButton;
class QWidget;
class TqdAreaAttr;
class TqdNavigator;
class TqdPanel;
class TSuperForm;

namespace ScanForm {

// A search area (kind 1) of `table` on `navigator`, named `name`.
TqdPanel *SearchArea(QWidget *parent, const char *name, TqdAreaAttr &attr, TqdNavigator *navigator,
                     const QString &table);
// A grid area (kind 3) of `table` on `navigator`, named `name`, active on a click.
TqdPanel *GridArea(QWidget *parent, const char *name, TqdAreaAttr &attr, TqdNavigator *navigator,
                   const QString &table);

// The buttons added to `bar` in order; none is the dialog's default button.
void AddButtons(QBoxLayout *bar, std::initializer_list<QPushButton *> buttons);

// A 0..100 gauge of `area`, named `name`, at 0.
QProgressBar *Gauge(QWidget *area, const char *name);
// Sets the gauge and lets it paint, only when its percentage changes: a repaint
// while each row's statement waits for the server would cost more than the row.
void SetGauge(QProgressBar *gauge, int percent);

// On a click the usage row of the button (its caption), then `action`.
void OnClick(TSuperForm *form, QPushButton *button, std::function<void()> action);

// An information message titled like `form`; answers the button pressed.
int Say(QWidget *form, const QString &text);

} // namespace ScanForm
