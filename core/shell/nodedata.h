#pragma once
// One program row of the menu (J130) as the menu tree keeps it. A node of the
// own menu shares the data object of the program it shows.
#include <QIcon>
#include <QString>

struct TNodeData {
    QString PRONUM; // place in the tree, two characters per level; own-menu group: "M01"
    QString PROIDD; // program id; the first six characters are the screen code; "GRP" a group
    QString PRONME; // caption
    QString PRODSC; // description shown in the list
    QString USEGBN; // "Y" when in use
    QString MyMenu; // "Y" once placed in the own menu

    bool isGroup() const { return PROIDD.startsWith(QLatin1String("GRP")); }
    bool inUse() const { return USEGBN == QLatin1String("Y"); }
};

// Indexes of the main window's image list: groups 0/2 (1 not in use),
// programs by the second letter of their id.
namespace MenuIcons {
constexpr int kGroupClosed = 0;
constexpr int kGroupUnused = 1;
constexpr int kGroupOpen = 2;
constexpr int kStepUp = 12;
int programIcon(const TNodeData &d);
QIcon icon(int index);
} // namespace MenuIcons
