#pragma once

// An in-memory dataset: a table with a cursor, editing in a record buffer,
// display formats per field and notifications to the views bound to it.
//
// A background loader may fill a dataset while no view is attached and its
// notifications are suspended (disableControls); resuming them tells the
// views that the whole content changed. Everything else happens on the
// thread that owns the views.

#include "platform/dataset/rowsource.h"
#include "platform/dataset/table.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

namespace zi::dataset {

struct LocateOptions
{
    bool caseInsensitive = false;
    // The field's text only has to start with the searched text.
    bool partialKey = false;
};

class Dataset final : public QObject
{
    Q_OBJECT

public:
    enum class State { Browse, Edit, Insert };

    explicit Dataset(QObject *parent = nullptr);
    ~Dataset() override;

    // Content. Each of these replaces fields and rows at once, drops any
    // display formats and pending edit, and puts the cursor on the first row.
    void setData(Table &&table);
    void copyFrom(const Table &table);
    // Takes the columns of the reader and every row it still has to give.
    // False (and the dataset left empty) when the reader fails midway.
    bool copyFrom(RowSource &reader);
    // Adds the fields of an empty dataset (for datasets the screen fills).
    void setFields(const QList<ColumnInfo> &fields);
    const Table &table() const { return m_table; }
    // Removes every row; the fields stay.
    void emptyDataset();

    int fieldCount() const { return m_table.columnCount(); }
    int fieldIndex(QStringView name) const { return m_table.columnIndex(name); }
    QString fieldName(int field) const { return m_table.columnName(field); }
    FieldType fieldType(int field) const { return m_table.columnType(field); }

    // Display formats ("#,###,##0.00" and the like) of number fields.
    void setDisplayFormat(int field, const QString &format);
    QString displayFormat(int field) const;
    // Gives every double field the screens' float display format.
    void formatFloatFields();
    // A cell as the user sees it: its display format applied, empty for null.
    QString displayText(int row, int field) const;

    // Cursor. The current row is -1 when the dataset is empty; eof() is true
    // after next() on the last row and for an empty dataset.
    int recordCount() const { return m_table.rowCount(); }
    bool isEmpty() const { return m_table.rowCount() == 0; }
    int currentRow() const { return m_current; }
    // 1-based like the screens count records; 0 when empty.
    int recordNumber() const { return m_current + 1; }
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void setCurrentRow(int row);
    // Finds the first row whose field equals the value and makes it current;
    // false leaves the cursor where it was.
    bool locate(QStringView field, const QVariant &value, LocateOptions options = {});

    // Values of the current row (the edit buffer while editing or inserting).
    QVariant value(int field) const;
    QVariant value(QStringView field) const { return value(fieldIndex(field)); }
    QVariant value(int row, int field) const { return m_table.value(row, field); }

    // Editing. edit() and append() open the record buffer; setValue writes
    // into it; post() stores it, cancel() drops it. setValue outside an edit
    // starts one, as the screens expect of field assignment.
    State state() const { return m_state; }
    void edit();
    void append();
    bool setValue(int field, const QVariant &value);
    bool setValue(QStringView field, const QVariant &value) { return setValue(fieldIndex(field), value); }
    // False, with the buffer kept, when a buffered value does not fit its field.
    bool post();
    void cancel();
    // Deletes the current row; the next row (or the new last one) becomes current.
    void deleteRecord();

    // Suspending notifications. Calls nest; when the last one is resumed and
    // anything changed meanwhile, the views get one contentReset().
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disabled > 0; }

Q_SIGNALS:
    // Sent after the change. A view keeps the row count it was last told,
    // so that it never reads rows it has not been told about.
    void contentReset();
    void rowInserted(int row);
    // Sent before the row goes, while it can still be read, so that views
    // and the proxies above them remove it from a consistent picture.
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    // Display formats changed: every cell's text may differ, the rows did not.
    void displayChanged();
    void currentRowChanged(int row);

private:
    void replaceContent(Table &&table);
    void moveTo(int row);
    void notifyReset();
    bool notifying() const { return m_disabled == 0; }

    Table m_table;
    QHash<int, QString> m_formats;
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    State m_state = State::Browse;
    QList<QVariant> m_buffer;
    int m_disabled = 0;
    bool m_changedWhileDisabled = false;
};

} // namespace zi::dataset
