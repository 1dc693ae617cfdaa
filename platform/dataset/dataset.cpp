#include "platform/dataset/dataset.h"

#include "platform/dataset/floatformat.h"

#include <QLocale>

namespace zi::dataset {

namespace {

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool matches(const QVariant &cell, const QVariant &wanted, const LocateOptions &options)
{
    if (wanted.isNull() || !wanted.isValid())
        return cell.isNull();
    if (cell.isNull())
        return false;
    if (isNumber(cell) && isNumber(wanted) && !options.partialKey)
        return cell.toDouble() == wanted.toDouble();
    if (cell.typeId() == QMetaType::Bool && wanted.typeId() == QMetaType::Bool)
        return cell.toBool() == wanted.toBool();
    const QString text = cell.toString();
    const QString key = wanted.toString();
    const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return options.partialKey ? text.startsWith(key, cs) : text.compare(key, cs) == 0;
}

} // namespace

Dataset::Dataset(QObject *parent)
    : QObject(parent)
{}

Dataset::~Dataset() = default;

void Dataset::setData(Table &&table)
{
    replaceContent(std::move(table));
}

void Dataset::copyFrom(const Table &table)
{
    replaceContent(table.clone());
}

bool Dataset::copyFrom(RowSource &reader)
{
    Table copy(reader.columns());
    bool ok = true;
    if (const Table *source = reader.sourceTable()) {
        const int first = reader.nextRowIndex();
        ok = copy.appendRows(*source, first, source->rowCount() - first);
        reader.skipToEnd();
    } else {
        while (ok && reader.next()) {
            copy.beginRow();
            for (int c = 0; c < copy.columnCount(); ++c) {
                const QVariant v = reader.value(c);
                if (!v.isNull() && !copy.setValue(copy.rowCount() - 1, c, v))
                    ok = false;
            }
            copy.endRow();
        }
        ok = ok && !reader.failed();
    }
    if (!ok)
        copy.clearRows();
    copy.squeeze();
    replaceContent(std::move(copy));
    return ok;
}

void Dataset::setFields(const QList<ColumnInfo> &fields)
{
    replaceContent(Table(fields));
}

void Dataset::replaceContent(Table &&table)
{
    m_table = std::move(table);
    m_formats.clear();
    m_state = State::Browse;
    m_buffer.clear();
    m_current = m_table.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_table.isEmpty();
    notifyReset();
}

void Dataset::notifyReset()
{
    if (!notifying()) {
        m_changedWhileDisabled = true;
        return;
    }
    Q_EMIT contentReset();
    Q_EMIT currentRowChanged(m_current);
}

void Dataset::emptyDataset()
{
    m_table.clearRows();
    m_state = State::Browse;
    m_buffer.clear();
    m_current = -1;
    m_bof = m_eof = true;
    notifyReset();
}

void Dataset::setDisplayFormat(int field, const QString &format)
{
    if (field < 0 || field >= fieldCount())
        return;
    if (format.isEmpty())
        m_formats.remove(field);
    else
        m_formats.insert(field, format);
    if (notifying())
        Q_EMIT displayChanged();
    else
        m_changedWhileDisabled = true;
}

QString Dataset::displayFormat(int field) const
{
    return m_formats.value(field);
}

void Dataset::formatFloatFields()
{
    for (int f = 0; f < fieldCount(); ++f) {
        if (fieldType(f) == FieldType::Double)
            m_formats.insert(f, kFloatDisplayFormat.toString());
    }
    if (notifying())
        Q_EMIT displayChanged();
    else
        m_changedWhileDisabled = true;
}

QString Dataset::displayText(int row, int field) const
{
    if (m_table.isNull(row, field))
        return {};
    const QString format = m_formats.value(field);
    switch (fieldType(field)) {
    case FieldType::String:
        return m_table.string(row, field);
    case FieldType::Double:
    case FieldType::Int32:
    case FieldType::Int64:
        if (!format.isEmpty())
            return formatFloat(m_table.toDouble(row, field), format);
        if (fieldType(field) == FieldType::Double) {
            // The plain form: 15 significant digits, no grouping.
            QLocale locale;
            locale.setNumberOptions(QLocale::OmitGroupSeparator);
            return locale.toString(m_table.toDouble(row, field), 'g', 15);
        }
        return QString::number(m_table.int64(row, field));
    case FieldType::DateTime: {
        if (!format.isEmpty())
            return formatFloat(m_table.toDouble(row, field), format);
        const QDateTime when = dateTimeFromDayNumber(m_table.toDouble(row, field));
        if (when.time().msecsSinceStartOfDay() == 0)
            return QLocale().toString(when.date(), QLocale::ShortFormat);
        return QLocale().toString(when, QLocale::ShortFormat);
    }
    case FieldType::Bool:
        return m_table.toBool(row, field) ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Blob:
        return {};
    }
    return {};
}

void Dataset::moveTo(int row)
{
    if (m_state != State::Browse && !post())
        cancel();
    if (row == m_current)
        return;
    m_current = row;
    if (notifying())
        Q_EMIT currentRowChanged(m_current);
}

void Dataset::first()
{
    moveTo(isEmpty() ? -1 : 0);
    m_bof = true;
    m_eof = isEmpty();
}

void Dataset::last()
{
    moveTo(recordCount() - 1);
    m_bof = isEmpty();
    m_eof = true;
}

void Dataset::next()
{
    if (m_current + 1 < recordCount()) {
        moveTo(m_current + 1);
        m_bof = false;
        m_eof = false;
    } else {
        moveTo(m_current);
        m_eof = true;
    }
}

void Dataset::prior()
{
    if (m_current > 0) {
        moveTo(m_current - 1);
        m_bof = false;
        m_eof = false;
    } else {
        moveTo(m_current);
        m_bof = true;
    }
}

void Dataset::setCurrentRow(int row)
{
    if (row < 0 || row >= recordCount())
        return;
    moveTo(row);
    m_bof = m_eof = false;
}

bool Dataset::locate(QStringView field, const QVariant &value, LocateOptions options)
{
    const int f = fieldIndex(field);
    if (f < 0)
        return false;
    for (int row = 0; row < recordCount(); ++row) {
        if (matches(m_table.value(row, f), value, options)) {
            setCurrentRow(row);
            return true;
        }
    }
    return false;
}

QVariant Dataset::value(int field) const
{
    if (field < 0 || field >= fieldCount())
        return {};
    if (m_state != State::Browse)
        return m_buffer.value(field);
    return m_table.value(m_current, field);
}

void Dataset::edit()
{
    if (m_state != State::Browse || m_current < 0)
        return;
    m_buffer.clear();
    for (int f = 0; f < fieldCount(); ++f)
        m_buffer.append(m_table.value(m_current, f));
    m_state = State::Edit;
}

void Dataset::append()
{
    if (m_state != State::Browse && !post())
        cancel();
    m_buffer = QList<QVariant>(fieldCount());
    m_state = State::Insert;
}

bool Dataset::setValue(int field, const QVariant &value)
{
    if (field < 0 || field >= fieldCount())
        return false;
    if (m_state == State::Browse) {
        if (m_current < 0)
            append();
        else
            edit();
    }
    m_buffer[field] = value;
    return true;
}

bool Dataset::post()
{
    if (m_state == State::Browse)
        return true;
    // Try the whole record on a scratch row first, so that a value that does
    // not fit leaves the stored row untouched.
    Table scratch(m_table.columns());
    scratch.beginRow();
    scratch.endRow();
    for (int f = 0; f < fieldCount(); ++f) {
        if (!scratch.setValue(0, f, m_buffer.value(f)))
            return false;
    }
    if (m_state == State::Insert) {
        const int row = recordCount();
        m_table.appendRows(scratch, 0, 1);
        m_state = State::Browse;
        m_buffer.clear();
        m_current = row;
        m_bof = m_eof = false;
        if (notifying()) {
            Q_EMIT rowInserted(row);
            Q_EMIT currentRowChanged(row);
        } else {
            m_changedWhileDisabled = true;
        }
        return true;
    }
    for (int f = 0; f < fieldCount(); ++f)
        m_table.setValue(m_current, f, m_buffer.value(f));
    m_state = State::Browse;
    m_buffer.clear();
    if (notifying())
        Q_EMIT rowChanged(m_current);
    else
        m_changedWhileDisabled = true;
    return true;
}

void Dataset::cancel()
{
    m_state = State::Browse;
    m_buffer.clear();
}

void Dataset::deleteRecord()
{
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    cancel();
    if (m_current < 0)
        return;
    const int row = m_current;
    const bool tell = notifying();
    if (tell)
        Q_EMIT rowAboutToBeRemoved(row);
    m_table.removeRow(row);
    m_current = qMin(row, recordCount() - 1);
    m_eof = isEmpty();
    m_bof = isEmpty();
    if (tell) {
        Q_EMIT rowRemoved(row);
        Q_EMIT currentRowChanged(m_current);
    } else {
        m_changedWhileDisabled = true;
    }
}

void Dataset::disableControls()
{
    ++m_disabled;
}

void Dataset::enableControls()
{
    if (m_disabled == 0)
        return;
    if (--m_disabled == 0 && m_changedWhileDisabled) {
        m_changedWhileDisabled = false;
        notifyReset();
    }
}

} // namespace zi::dataset
