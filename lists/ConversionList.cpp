// A page's list of input files: rows, the duplicate check, outputs and failures.
#include "lists/ConversionList.h"

#include "lists/FileSize.h"
#include "lists/Paths.h"

#include <QCoreApplication>

TConversionList::TConversionList(TDirection direction, QObject *parent)
    : QAbstractTableModel(parent), FDirection(direction)
{
}

QList<int> TConversionList::Add(const QList<TFoundFile> &files)
{
    QList<int> rows, renamed;
    QList<TListRow> news;
    const int first = Count();
    for (const TFoundFile &file : files) {
        int row = FindRowByPath(file.path);
        if (row < 0) {
            row = FindRowByFile(file.id);
            // The match may be a row queued earlier in this same call, which lives in `news`
            // rather than `FRows`: with `first` 3, row 4 is `news[1]`.
            TListRow *listed = row < 0 ? nullptr : row < first ? &FRows[row] : &news[row - first];
            // A file listed through a link's name takes the direct path when that path arrives,
            // keeping its row; a link to a file already listed directly adds nothing.
            if (listed && listed->throughLink && !file.throughLink) {
                FByPath.remove(listed->path);
                listed->path = file.path;
                listed->tree = file.tree;
                listed->subfolder = file.subfolder;
                listed->throughLink = false;
                FByPath.insert(file.path, row);
                // Only rows already in the model need a change signal; queued rows appear with the
                // insertion below.
                if (row < first)
                    renamed << row;
            }
        }
        if (row < 0) {
            // A new row's number is counted past the queued ones: with `first` 3 and two queued,
            // it is 5.
            row = first + int(news.size());
            news.append({file.path, FormatFileSize(file.size), {}, {}, file.id, file.tree,
                         file.subfolder, file.throughLink});
            // Known at once, so that a second path to it later in `files` finds it.
            FByPath.insert(file.path, row);
            FById.insert(file.id, row);
        }
        rows << row;
    }
    // These rows all lie before `first`, so the insertion that follows does not move them.
    for (const int row : std::as_const(renamed))
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    if (!news.isEmpty()) {
        // All new rows go in as one range, so views see a single insertion, such as rows 3 to 5.
        beginInsertRows(QModelIndex(), first, first + int(news.size()) - 1);
        FRows.append(news);
        endInsertRows();
    }
    return rows;
}

void TConversionList::RemoveRow(int row)
{
    if (row < 0 || row >= Count())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // The removed row's keys leave both hashes before the rows after it are renumbered.
    FByPath.remove(FRows.at(row).path);
    FById.remove(FRows.at(row).id);
    FRows.removeAt(row);
    // Removing row 2 of 5 moves old rows 3 and 4 to 2 and 3, and their hash entries must follow.
    Reindex(row);
    endRemoveRows();
}

// The rows after a removed one move up by one.
void TConversionList::Reindex(int from)
{
    // Each later row's entries are overwritten with its new number; the removed row's keys are
    // already gone, so none point past the end.
    for (int row = from; row < Count(); ++row) {
        FByPath[FRows.at(row).path] = row;
        FById[FRows.at(row).id] = row;
    }
}

void TConversionList::ClearOutputs()
{
    for (TListRow &row : FRows) {
        row.output.clear();
        row.failure.clear();
    }
    // Failures are shown in the output column too, so that one column covers both clears; an empty
    // list has no valid index to signal.
    if (!FRows.isEmpty())
        emit dataChanged(index(0, OutputColumn), index(Count() - 1, OutputColumn));
}

void TConversionList::SetOutput(int row, const QByteArray &output)
{
    if (row < 0 || row >= Count())
        return;
    FRows[row].output = output;
    emit dataChanged(index(row, OutputColumn), index(row, OutputColumn));
}

void TConversionList::SetFailure(int row, const QString &reason)
{
    if (row < 0 || row >= Count())
        return;
    FRows[row].failure = reason;
    emit dataChanged(index(row, OutputColumn), index(row, OutputColumn));
}

int TConversionList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Count();
}

int TConversionList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TConversionList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return QVariant();
    const TListRow &row = FRows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case FileColumn:
            return ShownPath(row.path);
        case SizeColumn:
            return row.sizeText;
        case OutputColumn:
            return row.output.isEmpty() ? QString() : ShownPath(row.output);
        }
        break;
    case PathRole:
        // The output column answers the output's bytes, every other column the input's path.
        return index.column() == OutputColumn ? row.output : row.path;
    case FailureRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // A failure shows only on the output column; any other column or role falls through to an
        // empty value.
        if (index.column() == OutputColumn && !row.failure.isEmpty())
            return row.failure;
        break;
    default:
        break;
    }
    return QVariant();
}

QVariant TConversionList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    const TPageTexts &texts = TextsOf(FDirection);
    // Any section other than the file and size columns gets the output header.
    const char *header = section == FileColumn ? texts.fileHeader
        : section == SizeColumn                ? kSizeHeader
                                               : texts.outputHeader;
    return QCoreApplication::translate("TConverterForm", header);
}

Qt::ItemFlags TConversionList::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}
