#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// Hands shared records to the rows of a list view, as `model.entry`. New contents leave the view where it is.
class RowList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QAbstractListModel::QAbstractListModel;

    template <class Record>
    void Show(const std::vector<Record>& records) {
        QVariantList entries;
        for (const Record& record : records)
            entries.append(QVariant::fromValue(record));
        SetEntries(entries);
    }

    int rowCount(const QModelIndex& = {}) const override { return int(_entries.size()); }
    QVariant data(const QModelIndex& index, int) const override { return _entries.value(index.row()); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "entry"}}; }

private:
    void SetEntries(const QVariantList& entries);

    QVariantList _entries;
};
