#pragma once
// The start-up information windows: the update notes (Tfaddupdate2), the
// newest notice (Tfaddupdate6), each silenced until a newer one by its check
// box, and the user's recent sign-ins (Tfaddupdate4). Modeless, on top.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class TfKDM;

// A note with a version kept in a hidden number edit; ticking the box writes
// that version into the settings value and closes the window.
class TVersionNoteWindow : public QDialog {
    Q_OBJECT
public:
    void setNote(const QString &text, double version);
    QPlainTextEdit *memo() const { return m_memo; }
    QCheckBox *checkBox() const { return m_check; }
    QLineEdit *versionEdit() const { return m_version; }

protected:
    TVersionNoteWindow(QWidget *owner, const QString &name, const QString &caption, const QString &checkCaption,
                       const QString &settingName);

private:
    QPlainTextEdit *m_memo;
    QCheckBox *m_check;
    QLineEdit *m_version;
    QString m_setting;
};

class Tfaddupdate2 : public TVersionNoteWindow {
    Q_OBJECT
public:
    explicit Tfaddupdate2(QWidget *owner);
};

class Tfaddupdate6 : public TVersionNoteWindow {
    Q_OBJECT
public:
    explicit Tfaddupdate6(QWidget *owner);
};

class Tfaddupdate4 : public QDialog {
    Q_OBJECT
public:
    Tfaddupdate4(TfKDM *dm, QWidget *owner);
    QTableWidget *grid() const { return m_grid; }
    // Fills the grid with the user's last "LOGIN" rows (when shown).
    void load();

protected:
    void showEvent(QShowEvent *event) override;

private:
    TfKDM *m_dm;
    QTableWidget *m_grid;
    bool m_loaded = false;
};

// The version as the number edit shows it: at most four decimals.
QString FormatVersion(double version);
