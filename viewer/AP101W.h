#pragma once
// TfAP101W: the one window of the report viewer. A preview of the loaded
// prepared report with its tool bar, menus and status bar; it pages, zooms,
// prints, opens another report, saves the report or the page shown, and
// wraps and opens protected report files.
#include "platform/report/document.h"

#include <QMainWindow>
#include <QStringList>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class TqdNumEdit;
namespace Report { class PreviewWidget; }

class TfAP101W : public QMainWindow {
    Q_OBJECT
public:
    explicit TfAP101W(QWidget *parent = nullptr);
    ~TfAP101W() override;

    enum class Outcome { Show, Leave };
    // The start-up on the program's arguments (its own name left out): loads
    // the file and acts on the switch. Leave: the work is done (printed, or
    // the file refused) and the window has closed without being shown.
    Outcome Start(const QStringList &args);

    // The report file the viewer regards as its own (the temporary-file rule
    // applies to it only).
    QString CurrentFileName() const { return m_fileName; }
    Report::PreviewWidget *Preview() const { return m_preview; }
    QLabel *Panel(int number) const { return m_panels.at(number - 1); }

    // The window's actions, as their buttons and menu entries start them.
    void FirstPage();
    void PriorPage();
    void NextPage();
    void LastPage();
    void GoToTypedPage();
    void ZoomIn();
    void ZoomOut();
    void ApplyViewRatio();
    void OpenClick();
    void SaveClick();
    void PageSaveClick();
    void PrintClick();
    void EncodeClick();
    void DecodeClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildToolBar();
    void BuildMenus();
    void BuildStatusBar();
    bool LoadFile(const QString &path);
    // Shows `path` in place of the file shown now.
    void SwitchToFile(const QString &path);
    void ShowReport(Report::Document doc, const QString &name);
    bool AskPassword(QString *password);
    void PrintRange(bool withDialog);

    Report::PreviewWidget *m_preview;
    QComboBox *m_viewRatio = nullptr;
    TqdNumEdit *m_pageNum = nullptr;
    QList<QLabel *> m_panels;
    QString m_fileName;
    std::optional<int> m_keptNumber;
};
