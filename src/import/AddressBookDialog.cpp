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
    : QDialog(parent), txtSearch(new QLineEdit(this)), lstContacts(new QListView(this)),
      lblFile(new QLabel(this)), barReading(new QProgressBar(this)),
      cmdOtherFile(new QPushButton(tr("Other Address Book..."), this)),
      cmdAdd(new QPushButton(tr("&Add"), this)), cmdCancel(new QPushButton(tr("&Cancel"), this)),
      m_files(files), m_lines(new QStringListModel(this)), m_matches(new QSortFilterProxyModel(this)) {
    setObjectName(QStringLiteral("AddressBookDialog"));
    setWindowTitle(tr("Add Participants from Address Book"));
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setPlaceholderText(tr("Search names and addresses"));
    txtSearch->setClearButtonEnabled(true);
    m_matches->setSourceModel(m_lines);
    m_matches->setFilterCaseSensitivity(Qt::CaseInsensitive);
    lstContacts->setObjectName(QStringLiteral("lstContacts"));
    lstContacts->setModel(m_matches);
    lstContacts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstContacts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every line is one line of text: the list need not measure each of them.
    lstContacts->setUniformItemSizes(true);
    barReading->setObjectName(QStringLiteral("barReading"));
    barReading->setRange(0, 0);
    barReading->setTextVisible(false);
    cmdAdd->setDefault(true);

    auto* column = new QVBoxLayout(this);
    column->addWidget(lblFile);
    column->addWidget(barReading);
    column->addWidget(txtSearch);
    column->addWidget(lstContacts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOtherFile);
    buttons->addStretch(1);
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdCancel);
    column->addLayout(buttons);
    resize(480, 420);

    connect(txtSearch, &QLineEdit::textChanged, m_matches, &QSortFilterProxyModel::setFilterFixedString);
    connect(lstContacts, &QListView::doubleClicked, this, &QDialog::accept);
    connect(cmdAdd, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOtherFile, &QPushButton::clicked, this, [this] {
        FileRequest request;
        request.mode = FileRequest::Mode::Open;
        request.folder = QFileInfo(m_file).absolutePath();
        request.filters = {tr("vCard Files (*.vcf *.vcard)"), tr("All Files (*)")};
        const QString chosen = m_files.choose(request);
        if (!chosen.isEmpty())
            load(chosen);
    });
    connect(&m_reading, &QFutureWatcherBase::finished, this, [this] {
        if (!m_reading.isCanceled())
            showBook(m_reading.result());
    });
    load(file);
}

void AddressBookDialog::load(const QString& file) {
    m_file = file;
    m_loaded = false;
    m_contacts.clear();
    m_lines->setStringList({});
    lblFile->setText(tr("Reading the address book %1...").arg(QDir::toNativeSeparators(file)));
    barReading->show();
    cmdAdd->setEnabled(false);
    // A book that is replaced while it is still being read is read to its end and then dropped.
    m_reading.setFuture(QtConcurrent::run([file] { return VCardReader::readFile(file); }));
}

void AddressBookDialog::showBook(const VCardReader::Book& book) {
    m_contacts = book.contacts;
    if (book.error.isEmpty())
        lblFile->setText(
            tr("%n contacts in %1", nullptr, int(m_contacts.size())).arg(QDir::toNativeSeparators(m_file)));
    else
        lblFile->setText(tr("The address book %1 could not be read: %2")
                             .arg(QDir::toNativeSeparators(m_file), book.error));
    // Row i of the model is contact i; all rows go in at once.
    QStringList lines;
    lines.reserve(m_contacts.size());
    for (const VCardReader::Contact& contact : std::as_const(m_contacts))
        lines.append(contact.name + QStringLiteral("  <") + contact.email + QLatin1Char('>'));
    m_lines->setStringList(lines);
    barReading->hide();
    cmdAdd->setEnabled(true);
    m_loaded = true;
    Q_EMIT loaded();
}

QList<VCardReader::Contact> AddressBookDialog::picked() const {
    QList<VCardReader::Contact> result;
    if (this->result() != QDialog::Accepted)
        return result;
    // Only what is selected among the contacts the search shows, in the file's order.
    QList<int> rows;
    for (const QModelIndex& index : lstContacts->selectionModel()->selectedRows())
        rows.append(m_matches->mapToSource(index).row());
    std::sort(rows.begin(), rows.end());
    for (int row : std::as_const(rows))
        result.append(m_contacts.value(row));
    return result;
}
