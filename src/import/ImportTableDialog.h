#pragma once

#include "TableImport.h"

#include <QDialog>
#include <QFutureWatcher>

class QUndoStack;
class FileChooser;
class ImportPreviewModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class Roster;
class UserPrompt;

// "From a Table or Pasted Text...": a spreadsheet file or pasted text, previewed row by row, with the
// columns assigned by the organiser; "Add Participants" adds the checked rows in one change. A long text
// is read on a worker thread with a progress bar; the window stays responsive and takes the table once
// it is read.
class ImportTableDialog : public QDialog {
    Q_OBJECT
public:
    ImportTableDialog(Roster& roster, QUndoStack& undo, UserPrompt& prompt, FileChooser& files,
                      QWidget* parent);
    ~ImportTableDialog() override;

    TableImport& tableImport() { return m_import; }
    void loadFile(const QString& path);
    // Whether a long text is still being read.
    bool reading() const { return m_busy; }
    // Texts from this many characters on are read on a worker thread.
    static constexpr qsizetype BackgroundChars = 64 * 1024;

private:
    QPushButton* m_chooseFileButton;
    QPlainTextEdit* m_pasteEdit;
    QLabel* m_encodingLabel;
    QComboBox* m_encodingBox;
    QComboBox* m_delimiterBox;
    QCheckBox* m_headerCheck;
    QComboBox* m_nameBox;
    QComboBox* m_emailBox;
    QComboBox* m_notesBox;
    QComboBox* m_groupBox;
    QComboBox* m_exclusionsBox;
    QProgressBar* m_readingBar;
    QTableView* m_previewView;
    QLabel* m_summaryLabel;
    QPushButton* m_importButton;
    QPushButton* m_cancelButton;

    // Reads a text as the table to preview: at once when it is short, else on a worker thread (a text
    // still being read is dropped for the newer one).
    void readText(const QString& text);
    // Shows the file's text in `encoding` (the one detected when empty) and reads it.
    void showFileText(const QByteArray& encoding);
    void tableRead();
    void showTable();
    void showSummary();
    void assign(QComboBox* box, TableImport::Field field);
    void addParticipants();

    Roster& m_roster;
    UserPrompt& m_prompt;
    FileChooser& m_files;
    TableImport m_import;
    QByteArray m_fileBytes; // the file chosen, read again when another encoding is chosen
    ImportPreviewModel* m_model;
    // The table read on a worker thread; empty when memory ran out.
    struct Reading {
        TableImport::Table table;
        bool outOfMemory = false;
    };
    QFutureWatcher<Reading> m_reading;
    bool m_busy = false;
};
