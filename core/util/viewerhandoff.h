#pragma once
// The main client's side of the hand-off to the report viewer: the prepared
// report goes into a temporary file of the shared "../temp" folder and the
// viewer is started on it with a switch; the viewer owns the file from then
// on. The status bar says how it went.
#include "platform/report/document.h"

#include <QString>

#include <optional>

// Writes `doc` under the name of `formName` ("fAS1000P" gives "AS1000" and
// the time) and starts the viewer with `viewerSwitch` ("-v" shows, "-p"
// prints) and, for the label prints, `number`. Shows "출력자료 생성이
// 완료되었습니다." in the status bar, or "Report Viewer 프로그램을 종료하세요."
// when the file cannot be written or the viewer not started; answers the
// file's path, empty then.
QString HandToViewer(const Report::Document &doc, const QString &formName, const QString &viewerSwitch,
                     std::optional<int> number = {});
