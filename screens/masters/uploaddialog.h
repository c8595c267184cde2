#pragma once
// TUploadDialog: the frame of the bulk registration dialogs (TfLWEE10,
// TfLWEE16, TfJW9114): the guide labels, the "불러오기" button, the path of
// the chosen workbook, the progress bar and the spreadsheet component; it asks
// for the workbook and opens it read-only in a spreadsheet application.
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QStringList>
#include <memory>

class QLineEdit;
class QProgressBar;
class QPushButton;
class TqdExcel;
namespace Net {
class TRequest;
}
namespace Sheet {
class Application;
}

class TUploadDialog : public TSuperForm {
    Q_OBJECT
public:
    // The path of an existing workbook from the open dialog, into EdFilePath;
    // empty when cancelled.
    QString AskWorkbook();
    QString FilePath() const;

protected:
    TUploadDialog(QWidget *owner, const char *code, const QString &caption, const QStringList &guide);
    // The workbook opened read-only; nullptr when it cannot be opened or read.
    std::unique_ptr<Sheet::Application> OpenWorkbook(const QString &path);
    void SetProgress(int percent);
    int Say(const QString &text, int kind, int buttons, const QString &title);
    Net::TRequest *Db() const;

    // Called by "불러오기".
    virtual void Register() = 0;

    QPushButton *Button1 = nullptr;
    QLineEdit *EdFilePath = nullptr;
    QProgressBar *Gauge1 = nullptr;
    TqdExcel *qdExl = nullptr;
};
