#pragma once
// Form classes of the screens by name. Every screen unit registers its class
// when the program starts (TALVORIN_REGISTER_SCREEN), so the main window opens
// screens by the names the menu rows give and needs no list of screens.
#include <QString>
#include <QWidget>
#include <functional>

namespace Shell {

using ScreenFactory = std::function<QWidget *(QWidget *owner)>;

// Registers a form class; a later registration of the same name is ignored
// (answers false), so the placeholders of screens not built yet give way to
// the real unit whatever the order of start-up.
bool registerScreen(const QString &className, ScreenFactory factory);
bool isScreenRegistered(const QString &className);
// Creates the form of a registered class with the given owner; nullptr when
// the name is unknown.
QWidget *createScreen(const QString &className, QWidget *owner);
// The class a menu row's program id opens: "Tf" + the whole id when that is
// registered ("LE5103W" -> TfLE5103W), else "Tf" + its first six characters.
QString screenClassFor(const QString &programId);

} // namespace Shell

#define TALVORIN_REGISTER_SCREEN(cls)                                                   \
    static const bool cls##_registered =                                                \
        Shell::registerScreen(QStringLiteral(#cls), [](QWidget *owner) -> QWidget * {   \
            return new cls(owner);                                                      \
        })
