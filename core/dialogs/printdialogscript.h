#pragma once
// The print dialog in unattended runs: with an answers file set
// (core/dialogs/automation.h) the print dialog takes the next line as its
// answer instead of waiting for a person and appends {"dialog": "print",
// "from", "to", "current", "answer"} to the journal. Answers: empty or "OK"
// (all pages, the dialog's default), "Cancel", "current" (the page shown),
// "N" or "N-M" (pages N to M).
namespace DialogAutomation {

void InstallPrintDialogScript();

} // namespace DialogAutomation
