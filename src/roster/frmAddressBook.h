#pragma once

#include "VCardReader.h"

#include <QDialog>

class FileChooser;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Picks participants from an address book: the contacts of a vCard file, searchable, several at once.
class frmAddressBook : public QDialog {
    Q_OBJECT
public:
    frmAddressBook(const QString& file, FileChooser& files, QWidget* parent);

    QList<VCardReader::Contact> picked() const;
    QString file() const { return m_file; }

    QLineEdit* txtSearch;
    QListWidget* lstContacts;
    QLabel* lblFile;
    QPushButton* cmdOtherFile;
    QPushButton* cmdAdd;
    QPushButton* cmdCancel;

private:
    void load(const QString& file);
    void filter(const QString& text);

    FileChooser& m_files;
    QString m_file;
    QList<VCardReader::Contact> m_contacts;
};
