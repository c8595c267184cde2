#pragma once
// How the bulk upload opens the layout screen for its company: in a
// main-window tab "엑셀레이아웃설정" (hint "TfBE1118"), or the one already
// open brought forward. Opened so, the screen has no menu caption.
#include <QString>

class QWidget;

namespace Intake {

QWidget *OpenUploadLayouts(const QString &companyCode, const QString &companyName);

} // namespace Intake
