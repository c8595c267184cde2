#pragma once
// TfPopDefault: the one lookup window of the system. It opens under a lookup
// edit or under the current cell of a grid, loads the whole result of the
// lookup statement on the main connection, lists it (code first, name
// second, headings from the statement's brackets), narrows it by code prefix
// or by a part of the name, and hands back the chosen row. Modal; the opener
// creates it, reads CurrentCode()/CurrentName() after mrOk and frees it.
#include "core/lookup/lookupstatement.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;
class QToolButton;
class TqdPanel;
class TfPopDefaultModel;

namespace Net {
class TRequest;
class TQueryMan;
} // namespace Net

class TfPopDefault : public QDialog {
    Q_OBJECT
public:
    // The owner is the lookup edit or the grid the window opens under.
    explicit TfPopDefault(QWidget *owner);
    ~TfPopDefault() override;

    // The table code the opener gives ("J104-C-032" for common codes): kept
    // as the window text, it picks the title bar's caption.
    void SetTableCode(const QString &code) { setWindowTitle(code); }
    QString TableCode() const { return windowTitle(); }
    void SetSearchText(const QString &text);
    QString SearchText() const;
    // The connection of the dataset (the data module's db).
    void SetConnection(Net::TRequest *connection);
    Net::TRequest *Connection() const { return m_connection; }

    // Completes and keeps the statement, loads it, sets up the columns and
    // goes to the row of the search text. A statement the middleware cannot
    // open throws Net::NetError to the opener.
    void OpenQuery(const TLookupSql &sql);
    // Reloads the kept statement narrowed by the search edit's text.
    void Search();
    // Choosing: the owner edit takes the code, the window closes with mrOk.
    void Choose();
    // Runs the window modally; mrOk when a row was chosen, else mrCancel.
    int ShowModal();

    bool SearchByCode() const;
    void SetSearchByCode(bool byCode);

    // The loaded result and its current row.
    Net::TQueryMan *Dataset() const { return m_query.get(); }
    int CurrentRow() const;
    void SetCurrentRow(int row);
    bool IsEmpty() const;
    QString CurrentCode() const;
    QString CurrentName() const;

    QStringList Captions() const { return m_captions; }
    QString CodeField() const { return m_codeField; }
    QString NameField() const { return m_nameField; }
    const TLookupSql &BaseStatement() const { return m_base; }
    QString TitleCaption() const;
    QTableView *List() const { return m_list; }
    QLineEdit *SearchEdit() const { return m_search; }

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load(const TLookupSql &sql);
    void setupColumns();
    void locateSearchText();
    void place();
    void keepOnScreen(QPoint topLeft);
    void activeWindowChanged();
    bool listKey(class QKeyEvent *e);
    bool searchKey(class QKeyEvent *e);
    void showLoadError(const std::exception &e);

    QPointer<QWidget> m_owner;
    Net::TRequest *m_connection = nullptr;
    std::unique_ptr<Net::TQueryMan> m_query;
    TfPopDefaultModel *m_model = nullptr;
    TLookupSql m_base;
    QStringList m_captions;
    QString m_codeField;
    QString m_nameField;
    bool m_shown = false;

    TqdPanel *m_title = nullptr;
    QGroupBox *m_option = nullptr;
    QRadioButton *m_byCode = nullptr;
    QRadioButton *m_byName = nullptr;
    QLineEdit *m_search = nullptr;
    QToolButton *m_choose = nullptr;
    QToolButton *m_exit = nullptr;
    QTableView *m_list = nullptr;
    QPoint m_grab;
};
