#pragma once
// Unattended runs of the dialogs. With TALVORIN_DIALOG_JOURNAL=<file> every
// message dialog, plain message box and file dialog appends one JSON object
// per line to that file: {"dialog", "kind", "buttons", "title", "text",
// "answer"}. With TALVORIN_DIALOG_ANSWERS=<file> no dialog waits for a person:
// each one takes (and removes) the first line of that file as its answer
// (a result number or a button name such as "Yes"; for file dialogs a path,
// an empty line cancels); an empty line or an exhausted file gives the
// dialog's default answer.
#include <QJsonObject>
#include <QString>
#include <optional>

namespace DialogAutomation {

bool answering();
// The next scripted answer: nullopt when no answers file is set, an empty
// text when the line is empty or the file is exhausted.
std::optional<QString> nextAnswer();
// Appends the entry to the journal when one is set.
void journal(const QJsonObject &entry);
// Line breaks as the screens write them: a lone carriage return breaks too.
QString normalizeLineBreaks(const QString &text);

} // namespace DialogAutomation
