/*
 * Builds a memo edit and a label that counts its bytes; the limit is only displayed, longer text
 * is not cut here.
 */
#include "screens/status/happycallmemo.h"

#include "platform/text/codepage.h"
#include "screens/masters/mastersupport.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace StatusBoard {

QString MemoLengthText(const QString &memo)
{
    return QStringLiteral("%1/%2 Bytes").arg(CodePage::byteLength(memo)).arg(kHappyCallMemoBytes);
}

QPlainTextEdit *NewHappyCallMemo(QWidget *parent, const char *name, const char *labelName, QLabel **label)
{
    auto *memo = Named(new QPlainTextEdit(parent), name, QStringLiteral("메모"));
    *label = NamedLabel(parent, labelName, MemoLengthText({}));
    // The lambda captures the label itself: `label` points at the caller's variable, which may be
    // gone by the time the text changes.
    QLabel *shown = *label;
    QObject::connect(memo, &QPlainTextEdit::textChanged, shown,
                     [memo, shown] { shown->setText(MemoLengthText(memo->toPlainText())); });
    return memo;
}

} // namespace StatusBoard
