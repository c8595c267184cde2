#pragma once
// Data areas: a container of a screen that holds the entry edits of one row
// of one table. TqdPanel is bound by Init to a table code, a navigator and
// optionally a master area; it builds and runs its row's statements, loads a
// row into its edits, checks the input before a write and mirrors its state
// and area code into the navigator. TqdGroupBox and TqdScrollBox are reduced
// variants (painting, dirty flag, key lists, the plain statements).
#include "core/framework/qdareacore.h"
#include "core/util/colors.h"

#include <QFrame>
#include <QGroupBox>
#include <QScrollArea>

class TqdBoundEdit;

// The gradient painting properties of the panel and the group box; a
// change to a different value repaints the owner.
class TqdAreaGradient {
public:
    explicit TqdAreaGradient(QWidget *owner) : m_owner(owner) {}
    bool TabFillGradient() const { return m_fill; }
    void SetTabFillGradient(bool on) { set(m_fill, on); }
    TGradientStyle CurGradientStyle() const { return m_style; }
    void SetCurGradientStyle(TGradientStyle style) { set(m_style, style); }
    TColor GradientMicColor() const { return m_mic; }
    void SetGradientMicColor(TColor colour) { set(m_mic, colour); }

protected:
    // The gradient from the owner's background colour to GradientMicColor.
    void PaintGradient(const QRect &rect) const;

private:
    template <class T> void set(T &field, T value);
    QWidget *m_owner;
    bool m_fill = false;
    TGradientStyle m_style = gsHorizontal;
    TColor m_mic = clBlack;
};

class TqdPanel : public QFrame, public TqdAreaCore, public TqdAreaGradient {
    Q_OBJECT
public:
    explicit TqdPanel(QWidget *parent = nullptr);
    QWidget *AreaWidget() override { return this; }
    TqdAreaClass EditAreaClass() const override { return TqdAreaClass::Panel; }
    const QMetaObject *EditAreaMetaObject() const override { return &staticMetaObject; }

    // Keeps the record (not a copy: it must live as long as the area), takes
    // navigator, area mode, table and master, and builds the key list.
    // False without a record.
    bool Init(TqdAreaAttr *attr);
    void SetAreaAttr(TqdAreaAttr *attr);
    TqdAreaAttr *GetAreaAttr() const { return m_attr; }
    std::uint8_t ActivationKind() const { return m_activationKind; }

    // Opens the statement (the SELECT kind when empty), loads it, browses;
    // answers the number of rows (0 on failure).
    int Find(const TqdStatement &statement = {});
    // The last row's columns into the edits of the same field names; answers
    // the row count and sets RecordCount. Null gives 0.
    int LoadFromDataSet(Net::TQueryMan *dataSet);

    // 0 insert after the key test, 1 update (a changed key: new key tested,
    // then delete and insert in one server transaction), 2 delete, 4 key test.
    bool SaveRecord(int kind);
    // Deletes the row; when a loaded count reaches 0, the master's row too.
    void DeleteRecord();
    bool KeyExists();
    bool KeyChanged();
    // A key edit's text changed: a browsing record area starts editing.
    bool KeyEdited(QWidget *edit) override;
    // Code checks, required fields, the duplicate key on a Tag 9999 edit.
    bool CheckInput();
    // The cancel: edits back to their previous values, browsing again.
    bool RestoreValues();

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption) { m_caption = caption; update(); }
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment a) { m_alignment = a; update(); }
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int width) { m_bevelWidth = width; update(); }

protected:
    void childEvent(QChildEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    virtual bool CanInit() { return true; }
    // Focus came into the area from outside.
    virtual void DoEnter();

private:
    bool SaveChangedKey();
    bool ShowCheckMessage(TqdBoundEdit *edit, const QString &text, const QString &title);

    TqdAreaAttr *m_attr = nullptr;
    std::uint8_t m_activationKind = 0;
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    int m_bevelWidth = 1;
};

class TqdGroupBox : public QGroupBox, public TqdAreaCore, public TqdAreaGradient {
    Q_OBJECT
public:
    explicit TqdGroupBox(QWidget *parent = nullptr);
    QWidget *AreaWidget() override { return this; }
    TqdAreaClass EditAreaClass() const override { return TqdAreaClass::GroupBox; }
    const QMetaObject *EditAreaMetaObject() const override { return &staticMetaObject; }

    void SetParentArea(TqdAreaCore *area) { SetParentAreaCore(area); }
    // Number edits get an empty text.
    void ClearValues() override;
    // After an insert the count only rises from 0 to 1.
    bool ExecuteKind(int kind) override;


protected:
    void childEvent(QChildEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    TqdStatementStyle StatementStyle() const override { return {true, true, true}; }
    virtual void DoEnter();

};

// A scrolling area; its edits are placed in Contents().
class TqdScrollBox : public QScrollArea, public TqdAreaCore {
    Q_OBJECT
public:
    explicit TqdScrollBox(QWidget *parent = nullptr);
    QWidget *AreaWidget() override { return this; }
    TqdAreaClass EditAreaClass() const override { return TqdAreaClass::ScrollBox; }
    const QMetaObject *EditAreaMetaObject() const override { return &staticMetaObject; }
    QWidget *Contents() const { return m_contents; }
    TqdAreaCore *GetParentArea() const override { return nullptr; }
    // A scroll box is never cleared by the framework.
    void ClearValues() override {}

protected:
    QWidget *EditHolder() override { return m_contents; }
    bool eventFilter(QObject *watched, QEvent *event) override;
    TqdStatementStyle StatementStyle() const override { return {false, true, true}; }

private:
    QWidget *m_contents;
};

// AreaClassOf and AreaOfDirectParent: qdeditarea.h.
