/*
 * Shows the contacts of a vCard file in a searchable list and hands back the chosen ones. load()
 * fills the contacts and the list together, filter() hides rows that do not match, and picked()
 * translates rows back into contacts by index. That index is the only link between the two, so
 * rows may be hidden but not sorted, inserted or removed on their own. The caller reads picked()
 * after the dialog has closed.
 */
#include "frmAddressBook.h"

#include "common/FileChooser.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmAddressBook::frmAddressBook(const QString& file, FileChooser& files, QWidget* parent)
    : QDialog(parent), txtSearch(new QLineEdit(this)), lstContacts(new QListWidget(this)),
      lblFile(new QLabel(this)), cmdOtherFile(new QPushButton(tr("Other Address Book..."), this)),
      cmdAdd(new QPushButton(tr("&Add"), this)), cmdCancel(new QPushButton(tr("&Cancel"), this)),
      m_files(files) {
    setObjectName(QStringLiteral("frmAddressBook"));
    setWindowTitle(tr("Add Participants from Address Book"));
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setPlaceholderText(tr("Search names and addresses"));
    txtSearch->setClearButtonEnabled(true);
    lstContacts->setObjectName(QStringLiteral("lstContacts"));
    lstContacts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every line is one line of text: the list need not measure each of them.
    lstContacts->setUniformItemSizes(true);
    // Enter in the search box therefore presses Add.
    cmdAdd->setDefault(true);

    auto* column = new QVBoxLayout(this);
    column->addWidget(lblFile);
    column->addWidget(txtSearch);
    column->addWidget(lstContacts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOtherFile);
    buttons->addStretch(1);
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdCancel);
    column->addLayout(buttons);
    resize(480, 420);

    connect(txtSearch, &QLineEdit::textChanged, this, &frmAddressBook::filter);
    connect(lstContacts, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(cmdAdd, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOtherFile, &QPushButton::clicked, this, [this] {
        FileRequest request;
        request.mode = FileRequest::Mode::Open;
        // The chooser opens in the folder of the present address book; an empty answer keeps that
        // book.
        request.folder = QFileInfo(m_file).absolutePath();
        request.filters = {tr("vCard Files (*.vcf *.vcard)"), tr("All Files (*)")};
        const QString chosen = m_files.choose(request);
        if (!chosen.isEmpty())
            load(chosen);
    });
    // Comes last, since load() writes to the label and the list and reads the search box.
    load(file);
}

void frmAddressBook::load(const QString& file) {
    m_file = file;
    const VCardReader::Book book = VCardReader::readFile(file);
    m_contacts = book.contacts;
    if (book.error.isEmpty())
        lblFile->setText(
            tr("%n contacts in %1", nullptr, int(m_contacts.size())).arg(QDir::toNativeSeparators(file)));
    else
        lblFile->setText(
            tr("The address book %1 could not be read: %2").arg(QDir::toNativeSeparators(file), book.error));
    // Row i of the list is contact i; all rows go in at once.
    QStringList lines;
    lines.reserve(m_contacts.size());
    for (const VCardReader::Contact& contact : std::as_const(m_contacts))
        lines.append(contact.name + QStringLiteral("  <") + contact.email + QLatin1Char('>'));
    lstContacts->clear();
    lstContacts->addItems(lines);
    // Fresh rows start out visible, so a search text still in the box has to be applied to the new
    // book.
    filter(txtSearch->text());
}

void frmAddressBook::filter(const QString& text) {
    for (int i = 0; i < lstContacts->count(); ++i) {
        QListWidgetItem* item = lstContacts->item(i);
        const bool hide = !text.isEmpty() && !item->text().contains(text, Qt::CaseInsensitive);
        if (item->isHidden() != hide)
            item->setHidden(hide);
    }
}

QList<VCardReader::Contact> frmAddressBook::picked() const {
    QList<VCardReader::Contact> result;
    // `this->` is needed because the local list hides QDialog::result(). Unless the dialog was
    // accepted, nothing counts as picked, whatever is selected.
    if (this->result() != QDialog::Accepted)
        return result;
    for (int i = 0; i < lstContacts->count(); ++i) {
        QListWidgetItem* item = lstContacts->item(i);
        // Hiding a row does not deselect it, so a contact selected before the search was narrowed
        // must be left out here.
        if (item->isSelected() && !item->isHidden())
            result.append(m_contacts.value(i));
    }
    return result;
}
