/*
 * Builds the pieces of a scan screen so that they are set up alike. Both kinds of area go through
 * one helper that fills the attributes, then initialises the panel. Buttons wired by OnClick log
 * their use before their action starts, and SetGauge keeps the window painting during a long run.
 */
#include "screens/scans/scanform.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/attr.h"
#include "core/framework/qdpanel.h"
#include "core/framework/superform.h"
#include "screens/masters/mastersupport.h"
#include "screens/scans/scanscreen.h"

#include <QApplication>
#include <QBoxLayout>
#include <QProgressBar>
#include <QPushButton>

namespace ScanForm {

namespace {

TqdPanel *Area(QWidget *parent, const char *name, TqdAreaAttr &attr, TAreaMode mode, int kind,
               TqdNavigator *navigator, const QString &table, int activation)
{
    auto *area = Named(new TqdPanel(parent), name, {});
    SetAreaAttr(attr, mode, kind, navigator, table);
    // An activation of 0 keeps whatever SetAreaAttr left in place; grid areas pass 2. It has to be
    // set before Init reads the attributes.
    if (activation)
        attr.ActivationKind = activation;
    if (!area->Init(&attr))
        qApp->exit(1);
    return area;
}

} // namespace

TqdPanel *SearchArea(QWidget *parent, const char *name, TqdAreaAttr &attr, TqdNavigator *navigator,
                     const QString &table)
{
    return Area(parent, name, attr, amSA, 1, navigator, table, 0);
}

TqdPanel *GridArea(QWidget *parent, const char *name, TqdAreaAttr &attr, TqdNavigator *navigator,
                   const QString &table)
{
    return Area(parent, name, attr, amDG, 3, navigator, table, 2);
}

void AddButtons(QBoxLayout *bar, std::initializer_list<QPushButton *> buttons)
{
    for (QPushButton *b : buttons) {
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
}

QProgressBar *Gauge(QWidget *area, const char *name)
{
    auto *gauge = Named(new QProgressBar(area), name, QString::fromLatin1(name));
    gauge->setRange(0, 100);
    gauge->setValue(0);
    return gauge;
}

void SetGauge(QProgressBar *gauge, int percent)
{
    // A run over 1000 rows repaints at most about 100 times, as ten rows in a row share one
    // percentage.
    if (percent == gauge->value())
        return;
    gauge->setValue(percent);
    // User input stays queued while the gauge paints, so a click cannot start a second action in
    // the middle of the running one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void OnClick(TSuperForm *form, QPushButton *button, std::function<void()> action)
{
    // The form is the context object, so the connection ends with it. The caption is read at the
    // click, so a button whose text changed is logged under its current one.
    QObject::connect(button, &QPushButton::clicked, form, [form, button, action = std::move(action)] {
        ScanScreen::UsageRow(form, button->text());
        action();
    });
}

int Say(QWidget *form, const QString &text)
{
    return ShowMsgDialog(text, mtInformation, mbOK, form, form->windowTitle());
}

} // namespace ScanForm
