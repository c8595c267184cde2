#pragma once
// The platform's one-line input box: a caption, a prompt and an edit with a
// starting text; journalled and answerable like the message boxes
// (core/dialogs/automation.h). A scripted answer is the text typed; an empty
// line or an exhausted answers file confirms the starting text. A masked box
// (passwords) shows dots while typing and never writes its text to the journal.
#include <QString>

class QWidget;

// Answers true when confirmed, with the text in `value`; false when cancelled
// (`value` unchanged).
bool InputQuery(QWidget *owner, const QString &caption, const QString &prompt, QString *value,
                int maxLength = 255, bool masked = false);
