#pragma once
// The memo of the two happy-call dialogs with its length label: the memo's
// length in code-page bytes followed by "/200 Bytes", kept current as the
// memo changes.
#include <QString>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace StatusBoard {

constexpr int kHappyCallMemoBytes = 200;

// "N/200 Bytes" for the text.
QString MemoLengthText(const QString &memo);
// A memo edit named `name` and the label `labelName` that follows it.
QPlainTextEdit *NewHappyCallMemo(QWidget *parent, const char *name, const char *labelName, QLabel **label);

} // namespace StatusBoard
