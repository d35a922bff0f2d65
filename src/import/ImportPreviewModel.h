#pragma once

#include "TableImport.h"

#include <QAbstractTableModel>

// The rows of a table import as the dialog previews them: whether each is added, the texts it gives
// (editable, to correct a row) and the reason it is not added; invalid rows in red, flagged ones in amber.
class ImportPreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        AddColumn,
        NameColumn,
        EmailColumn,
        NotesColumn,
        GroupColumn,
        ExclusionsColumn,
        ProblemColumn,
        ColumnCount
    };

    explicit ImportPreviewModel(TableImport& import, QObject* parent = nullptr);
    // After the import changed as a whole (new text, other columns).
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void changed();

private:
    static TableImport::Field fieldOf(int column);
    TableImport& m_import;
};
