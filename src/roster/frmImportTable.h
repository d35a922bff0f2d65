#pragma once

#include "TableImport.h"

#include <QDialog>

class FileChooser;
class ImportPreviewModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class Roster;
class UserPrompt;

// "From a Table or Pasted Text...": a spreadsheet file or pasted text, previewed row by row, with the
// columns assigned by the organiser; "Add Participants" adds the checked rows in one change.
class frmImportTable : public QDialog {
    Q_OBJECT
public:
    frmImportTable(Roster& roster, UserPrompt& prompt, FileChooser& files, QWidget* parent);
    ~frmImportTable() override;

    TableImport& tableImport() { return m_import; }
    void loadFile(const QString& path);

    QPushButton* cmdChooseFile;
    QPlainTextEdit* txtPaste;
    QComboBox* cboDelimiter;
    QCheckBox* chkHeader;
    QComboBox* cboName;
    QComboBox* cboEmail;
    QComboBox* cboNotes;
    QComboBox* cboGroup;
    QComboBox* cboExclusions;
    QTableView* grdPreview;
    QLabel* lblSummary;
    QPushButton* cmdImport;
    QPushButton* cmdCancel;

private:
    void showTable();
    void showSummary();
    void assign(QComboBox* box, TableImport::Field field);
    void addParticipants();

    Roster& m_roster;
    UserPrompt& m_prompt;
    FileChooser& m_files;
    TableImport m_import;
    ImportPreviewModel* m_model;
};
