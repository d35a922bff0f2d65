#pragma once

#include "VCardReader.h"

#include <QDialog>
#include <QFutureWatcher>

class FileChooser;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QStringListModel;

// Picks participants from an address book: the contacts of a vCard file, searchable, several at once.
// The file is read on a worker thread, so a large book never freezes the dialog; a busy bar shows meanwhile.
class AddressBookDialog : public QDialog {
    Q_OBJECT
public:
    AddressBookDialog(const QString& file, FileChooser& files, QWidget* parent);

    QList<VCardReader::Contact> picked() const;
    QString file() const { return m_file; }
    // True once the current file has been read (or found unreadable) and its contacts are listed.
    bool isLoaded() const { return m_loaded; }

Q_SIGNALS:
    void loaded();

private:
    QLineEdit* m_searchEdit;
    QListView* m_contactList; // shows the contacts that match the search; row order is the file's
    QLabel* m_fileLabel;
    QProgressBar* m_readingBar;
    QPushButton* m_otherFileButton;
    QPushButton* m_addButton;
    QPushButton* m_cancelButton;

    void load(const QString& file);
    void showBook(const VCardReader::Book& book);

    FileChooser& m_files;
    QString m_file;
    QList<VCardReader::Contact> m_contacts;
    QStringListModel* m_lines;
    QSortFilterProxyModel* m_matches;
    QFutureWatcher<VCardReader::Book> m_reading;
    bool m_loaded = false;
};
