#pragma once
// Session values: who is signed in and where the program talks to. Filled by
// the main window's start-up road, read by every screen for the whole run.
#include <QPointer>
#include <QString>
#include <QWidget>

struct TSession {
    QString UserId;        // signed-in user's id (L001.USERID)
    QString Host;          // middleware server address (command line)
    QString UserName;      // L001.USERNM
    QString UserKind;      // "슈퍼", "대리점", "관리자" or a partner kind
    QString CompanyCode;   // partner company code or agency staff code
    QString CompanyName;
    QString ActingCode;    // user id (super, administrator), agency code, else empty
    QString AgencyDept;    // "701" for agency users, else empty
    QString HeadAdmin;     // L001.SANGWI for partner kinds
    QString AsCustomerCode; // after-service customer code of the user's company
    QString SubKind;       // always empty
    bool ExcelSave = false; // spreadsheet-save buttons offered
    int ReportMode = 0;    // 1 after sign-in; 3 asks a report screen to print and close
    QString HomeDir;
    QPointer<QWidget> MainWindow;
    QString LastProgramNo; // J130.PRONUM of the screen opened last
    QString LastCaption;   // menu caption of the screen opened last
    QString LocalAddress;  // local IPv4 address when a screen was opened last
    bool Reconnect = false; // restore a dropped main connection by the dialog
};

// The one session of the process.
extern TSession Session;
