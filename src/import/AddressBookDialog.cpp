/*
 * Lists the contacts of a vCard file and returns those the user picked. Loading empties the dialog
 * and starts a reading on a worker thread; when it finishes, the watcher's signal brings the book
 * back to the dialog's thread, which fills the list. The texts pass through a string list model
 * and a filtering proxy, so a row on screen must be mapped back before it can serve as an index
 * into the contacts. Another file can be chosen at any time and goes through the same steps.
 */
#include "AddressBookDialog.h"

#include "common/FileChooser.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

AddressBookDialog::AddressBookDialog(const QString& file, FileChooser& files, QWidget* parent)
    : QDialog(parent), m_searchEdit(new QLineEdit(this)), m_contactList(new QListView(this)),
      m_fileLabel(new QLabel(this)), m_readingBar(new QProgressBar(this)),
      m_otherFileButton(new QPushButton(tr("Other Address Book..."), this)),
      m_addButton(new QPushButton(tr("&Add"), this)), m_cancelButton(new QPushButton(tr("&Cancel"), this)),
      m_files(files), m_lines(new QStringListModel(this)), m_matches(new QSortFilterProxyModel(this)) {
    setObjectName(QStringLiteral("AddressBookDialog"));
    setWindowTitle(tr("Add Participants from Address Book"));
    m_searchEdit->setObjectName(QStringLiteral("txtSearch"));
    m_fileLabel->setObjectName(QStringLiteral("lblFile"));
    m_otherFileButton->setObjectName(QStringLiteral("cmdOtherFile"));
    m_addButton->setObjectName(QStringLiteral("cmdAdd"));
    m_cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    m_searchEdit->setPlaceholderText(tr("Search names and addresses"));
    m_searchEdit->setClearButtonEnabled(true);
    // The view sees the proxy, not the lines themselves; searching hides rows without changing the
    // lines or the contacts.
    m_matches->setSourceModel(m_lines);
    m_matches->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_contactList->setObjectName(QStringLiteral("lstContacts"));
    m_contactList->setModel(m_matches);
    m_contactList->setAccessibleName(tr("Contacts"));
    m_contactList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_contactList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every line is one line of text: the list need not measure each of them.
    m_contactList->setUniformItemSizes(true);
    m_readingBar->setObjectName(QStringLiteral("barReading"));
    // A range from 0 to 0 makes the bar show activity without a percentage, as the length of the
    // reading is not known.
    m_readingBar->setRange(0, 0);
    m_readingBar->setTextVisible(false);
    m_addButton->setDefault(true);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_fileLabel);
    column->addWidget(m_readingBar);
    auto* search = new QHBoxLayout;
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setBuddy(m_searchEdit);
    search->addWidget(searchLabel);
    search->addWidget(m_searchEdit, 1);
    column->addLayout(search);
    column->addWidget(m_contactList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_otherFileButton);
    buttons->addStretch(1);
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_cancelButton);
    column->addLayout(buttons);
    resize(480, 420);

    // The search text is taken literally, so a "." or "*" typed into it matches just that
    // character.
    connect(m_searchEdit, &QLineEdit::textChanged, m_matches, &QSortFilterProxyModel::setFilterFixedString);
    connect(m_contactList, &QListView::doubleClicked, this, &QDialog::accept);
    connect(m_addButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_otherFileButton, &QPushButton::clicked, this, [this] {
        FileRequest request;
        request.mode = FileRequest::Mode::Open;
        // The chooser starts in the folder of the current book; cancelling it leaves that book and
        // its list as they are.
        request.folder = QFileInfo(m_file).absolutePath();
        request.filters = {tr("vCard Files (*.vcf *.vcard)"), tr("All Files (*)")};
        const QString chosen = m_files.choose(request);
        if (!chosen.isEmpty())
            load(chosen);
    });
    // A cancelled future may hold no result, so result() is not asked for then.
    connect(&m_reading, &QFutureWatcherBase::finished, this, [this] {
        if (!m_reading.isCanceled())
            showBook(m_reading.result());
    });
    // Comes last because it needs the widgets, the models and the connection to the watcher in
    // place.
    load(file);
}

// The old contacts and lines go before the new reading starts, so nobody can be picked from the
// previous book under the new file's name. Add stays disabled until showBook() has run.
void AddressBookDialog::load(const QString& file) {
    m_file = file;
    m_loaded = false;
    m_contacts.clear();
    m_lines->setStringList({});
    m_fileLabel->setText(tr("Reading the address book %1...").arg(QDir::toNativeSeparators(file)));
    m_readingBar->show();
    m_addButton->setEnabled(false);
    // A book that is replaced while it is still being read is read to its end and then dropped.
    m_reading.setFuture(QtConcurrent::run([file] { return VCardReader::readFile(file); }));
}

// Runs for an unreadable book as well: the label then tells the error, but the bar still goes, Add
// is enabled and loaded() is emitted. The user can then cancel or choose another file.
void AddressBookDialog::showBook(const VCardReader::Book& book) {
    m_contacts = book.contacts;
    // Two separate sentences are joined because each has its own number for the plural form, for
    // example 12 contacts and 3 skipped cards.
    if (book.error.isEmpty() && book.withoutAddress > 0)
        m_fileLabel->setText(
            tr("%n contacts in %1", nullptr, int(m_contacts.size())).arg(QDir::toNativeSeparators(m_file)) +
            QLatin1Char(' ') +
            tr("(%n cards without an e-mail address were skipped)", nullptr, book.withoutAddress));
    else if (book.error.isEmpty())
        m_fileLabel->setText(
            tr("%n contacts in %1", nullptr, int(m_contacts.size())).arg(QDir::toNativeSeparators(m_file)));
    else
        m_fileLabel->setText(tr("The address book %1 could not be read: %2")
                                 .arg(QDir::toNativeSeparators(m_file), book.error));
    // Row i of the model is contact i; all rows go in at once.
    QStringList lines;
    lines.reserve(m_contacts.size());
    for (const VCardReader::Contact& contact : std::as_const(m_contacts))
        lines.append(contact.name + QStringLiteral("  <") + contact.email + QLatin1Char('>'));
    m_lines->setStringList(lines);
    m_readingBar->hide();
    m_addButton->setEnabled(true);
    m_loaded = true;
    // Emitted after the list and m_loaded are set, so a slot called directly already finds the
    // dialog complete.
    Q_EMIT loaded();
}

QList<VCardReader::Contact> AddressBookDialog::picked() const {
    QList<VCardReader::Contact> result;
    // The local list hides QDialog::result(), hence this->. Before the dialog is accepted, or
    // after Cancel, nothing counts as picked.
    if (this->result() != QDialog::Accepted)
        return result;
    // Only what is selected among the contacts the search shows, in the file's order.
    QList<int> rows;
    // A row on screen is a place among the matches. If the search shows contacts 2, 5 and 9 as
    // rows 0 to 2, selecting rows 2 and 0 maps to 9 and 2.
    for (const QModelIndex& index : m_contactList->selectionModel()->selectedRows())
        rows.append(m_matches->mapToSource(index).row());
    // The selection does not promise an order, so the rows are sorted: 9 and 2 become 2 and 9.
    std::sort(rows.begin(), rows.end());
    for (int row : std::as_const(rows))
        result.append(m_contacts.value(row));
    return result;
}
