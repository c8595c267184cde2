/*
 * Builds on the finished TfJWPASS dialog: renames its password edit, changes the caption, refits
 * the size and moves it to its owner's top-left corner.
 */
#include "screens/admin/JWPASS2.h"

#include "core/framework/qdnavigator.h"

#include <QLabel>
#include <QLineEdit>

TfJWPASS2::TfJWPASS2(QWidget *owner, const QString &userId) : TfJWPASS(owner, userId)
{
    setObjectName(QStringLiteral("fJWPASS2"));
    PASSWD->setObjectName(QStringLiteral("PASSWD_MR"));
    if (auto *label = findChild<QLabel *>(QStringLiteral("Label1")))
        label->setText(QStringLiteral("패스워드를 재설정 "));
    adjustSize();
    if (owner)
        move(owner->mapToGlobal(QPoint(0, 0)));
}
