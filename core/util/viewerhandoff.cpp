/*
 * Writes a report to a temporary file, starts the viewer on it and shows the outcome in the status
 * bar.
 */
#include "core/util/viewerhandoff.h"

#include "core/util/general.h"
#include "platform/report/prepared.h"

#include <QFile>

QString HandToViewer(const Report::Document &doc, const QString &formName, const QString &viewerSwitch,
                     std::optional<int> number)
{
    const QString file = Report::Prepared::writeTemp(doc, formName);
    // The viewer is tried only once a file exists; both failures share one message and an empty
    // answer.
    if (file.isEmpty() || !Report::Prepared::startViewer(file, viewerSwitch, number)) {
        // A file no viewer took would stay behind.
        if (!file.isEmpty())
            QFile::remove(file);
        ShowStatusMsg(QStringLiteral("Report Viewer 프로그램을 종료하세요."), 0);
        return {};
    }
    ShowStatusMsg(QStringLiteral("출력자료 생성이 완료되었습니다."), 0);
    return file;
}
