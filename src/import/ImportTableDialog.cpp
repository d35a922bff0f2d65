#include "ImportTableDialog.h"

#include "ImportPreviewModel.h"
#include "roster/Roster.h"
#include "TableReader.h"
#include "common/FileBytes.h"
#include "common/FileChooser.h"
#include "common/UserPrompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <climits>
#include <new>

ImportTableDialog::ImportTableDialog(Roster& roster, QUndoStack& undo, UserPrompt& prompt, FileChooser& files,
                                     QWidget* parent)
    : QDialog(parent), cmdChooseFile(new QPushButton(tr("Choose File..."), this)),
      txtPaste(new QPlainTextEdit(this)), cboDelimiter(new QComboBox(this)),
      chkHeader(new QCheckBox(tr("First row names the columns"), this)), cboName(new QComboBox(this)),
      cboEmail(new QComboBox(this)), cboNotes(new QComboBox(this)), cboGroup(new QComboBox(this)),
      cboExclusions(new QComboBox(this)), barReading(new QProgressBar(this)),
      grdPreview(new QTableView(this)), lblSummary(new QLabel(this)),
      cmdImport(new QPushButton(tr("Add Participants"), this)),
      cmdCancel(new QPushButton(tr("Cancel"), this)), m_roster(roster), m_prompt(prompt), m_files(files),
      m_import(roster, &undo), m_model(new ImportPreviewModel(m_import, this)) {
    setObjectName(QStringLiteral("ImportTableDialog"));
    setWindowTitle(tr("Add Participants from a Table or Pasted Text"));
    cmdChooseFile->setObjectName(QStringLiteral("cmdChooseFile"));
    txtPaste->setObjectName(QStringLiteral("txtPaste"));
    txtPaste->setPlaceholderText(tr("Paste names and addresses here, one person a line, for example copied "
                                    "from a spreadsheet"));
    txtPaste->setLineWrapMode(QPlainTextEdit::NoWrap);
    cboDelimiter->setObjectName(QStringLiteral("cboDelimiter"));
    cboDelimiter->addItem(tr("Comma"), QChar(QLatin1Char(',')));
    cboDelimiter->addItem(tr("Semicolon"), QChar(QLatin1Char(';')));
    cboDelimiter->addItem(tr("Tab"), QChar(QLatin1Char('\t')));
    chkHeader->setObjectName(QStringLiteral("chkHeader"));
    const QList<QPair<QComboBox*, const char*>> boxes = {{cboName, "cboName"},
                                                         {cboEmail, "cboEmail"},
                                                         {cboNotes, "cboNotes"},
                                                         {cboGroup, "cboGroup"},
                                                         {cboExclusions, "cboExclusions"}};
    for (const auto& [box, name] : boxes)
        box->setObjectName(QLatin1String(name));
    barReading->setObjectName(QStringLiteral("barReading"));
    barReading->setFormat(tr("Reading the table... %p%"));
    barReading->hide();
    grdPreview->setObjectName(QStringLiteral("grdPreview"));
    grdPreview->setModel(m_model);
    grdPreview->horizontalHeader()->setStretchLastSection(true);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdImport->setDefault(true);

    auto* column = new QVBoxLayout(this);
    auto* source = new QHBoxLayout;
    source->addWidget(cmdChooseFile);
    source->addStretch(1);
    source->addWidget(new QLabel(tr("Separated by"), this));
    source->addWidget(cboDelimiter);
    source->addWidget(chkHeader);
    column->addLayout(source);
    column->addWidget(txtPaste, 1);
    auto* columns = new QFormLayout;
    columns->addRow(tr("Participant Name"), cboName);
    columns->addRow(tr("Email Address"), cboEmail);
    columns->addRow(tr("Notes / Gift Suggestions"), cboNotes);
    columns->addRow(tr("Household / Group"), cboGroup);
    columns->addRow(tr("Exclusions (names)"), cboExclusions);
    column->addLayout(columns);
    column->addWidget(barReading);
    column->addWidget(grdPreview, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblSummary, 1);
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdCancel);
    column->addLayout(buttons);
    resize(760, 620);

    connect(cmdChooseFile, &QPushButton::clicked, this, [this] {
        FileRequest request;
        request.mode = FileRequest::Mode::Open;
        request.folder = QDir::homePath();
        request.filters = {tr("Tables and Text (*.csv *.tsv *.txt)"), tr("All Files (*)")};
        const QString chosen = m_files.choose(request);
        if (!chosen.isEmpty())
            loadFile(chosen);
    });
    connect(txtPaste, &QPlainTextEdit::textChanged, this, [this] { readText(txtPaste->toPlainText()); });
    connect(&m_reading, &QFutureWatcherBase::progressValueChanged, barReading, &QProgressBar::setValue);
    connect(&m_reading, &QFutureWatcherBase::finished, this, &ImportTableDialog::tableRead);
    connect(cboDelimiter, &QComboBox::currentIndexChanged, this, [this] {
        m_import.setDelimiter(cboDelimiter->currentData().toChar());
        showTable();
    });
    connect(chkHeader, &QCheckBox::toggled, this, [this](bool on) {
        m_import.setHasHeader(on);
        showTable();
    });
    assign(cboName, TableImport::Field::Name);
    assign(cboEmail, TableImport::Field::Email);
    assign(cboNotes, TableImport::Field::Notes);
    assign(cboGroup, TableImport::Field::Group);
    assign(cboExclusions, TableImport::Field::Exclusions);
    connect(m_model, &ImportPreviewModel::changed, this, &ImportTableDialog::showSummary);
    connect(cmdImport, &QPushButton::clicked, this, &ImportTableDialog::addParticipants);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    showTable();
}

ImportTableDialog::~ImportTableDialog() {
    // A reading still under way stops at its next step.
    m_reading.cancel();
    m_reading.waitForFinished();
}

void ImportTableDialog::loadFile(const QString& path) {
    QString error;
    try {
        QByteArray bytes;
        if (FileBytes::read(path, bytes, &error, TableImport::MaxFileBytes)) {
            const QString text = TableReader::decode(bytes);
            bytes.clear();
            {
                const QSignalBlocker blocker(txtPaste);
                txtPaste->setPlainText(text);
            }
            readText(text);
            return;
        }
    } catch (const std::bad_alloc&) {
        error = tr("There is not enough memory to read it.");
    }
    m_prompt.tell(tr("The file %1 could not be read.").arg(QDir::toNativeSeparators(path)),
                  PromptIcon::Critical, PromptButtons::Ok, error);
}

void ImportTableDialog::readText(const QString& text) {
    m_reading.cancel();
    if (text.size() < BackgroundChars) {
        m_busy = false;
        barReading->hide();
        m_import.setText(text);
        showTable();
        return;
    }
    m_busy = true;
    barReading->setRange(0, int(qMin<qsizetype>(text.size(), INT_MAX)));
    barReading->setValue(0);
    barReading->show();
    cmdImport->setEnabled(false);
    m_reading.setFuture(QtConcurrent::run([text](QPromise<Reading>& promise) {
        Reading reading;
        try {
            reading.table = TableImport::read(text, [&promise](qsizetype position) {
                promise.setProgressValue(int(qMin<qsizetype>(position, INT_MAX)));
                return !promise.isCanceled();
            });
        } catch (const std::bad_alloc&) {
            reading = Reading{{}, true};
        }
        if (!promise.isCanceled())
            promise.addResult(std::move(reading));
    }));
}

void ImportTableDialog::tableRead() {
    if (m_reading.isCanceled() || m_reading.future().resultCount() == 0)
        return;
    m_busy = false;
    barReading->hide();
    Reading reading = m_reading.result();
    if (reading.outOfMemory)
        m_prompt.tell(tr("There is not enough memory to read this table."), PromptIcon::Critical);
    m_import.setTable(std::move(reading.table));
    showTable();
}

void ImportTableDialog::assign(QComboBox* box, TableImport::Field field) {
    connect(box, &QComboBox::activated, this, [this, box, field] {
        const int column = box->currentData().toInt();
        if (column >= 0)
            m_import.setField(column, field);
        else if (m_import.columnOf(field) >= 0)
            m_import.setField(m_import.columnOf(field), TableImport::Field::Ignore);
        showTable();
    });
}

void ImportTableDialog::showTable() {
    {
        const QSignalBlocker blockDelimiter(cboDelimiter);
        const QSignalBlocker blockHeader(chkHeader);
        cboDelimiter->setCurrentIndex(cboDelimiter->findData(m_import.delimiter()));
        chkHeader->setChecked(m_import.hasHeader());
    }
    const QList<QPair<QComboBox*, TableImport::Field>> boxes = {
        {cboName, TableImport::Field::Name},
        {cboEmail, TableImport::Field::Email},
        {cboNotes, TableImport::Field::Notes},
        {cboGroup, TableImport::Field::Group},
        {cboExclusions, TableImport::Field::Exclusions}};
    for (const auto& [box, field] : boxes) {
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItem(tr("(none)"), -1);
        for (int column = 0; column < m_import.columnCount(); ++column)
            box->addItem(m_import.columnTitle(column), column);
        box->setCurrentIndex(box->findData(m_import.columnOf(field)));
    }
    m_model->refresh();
}

void ImportTableDialog::showSummary() {
    const int rows = int(m_import.entries().size());
    const int added = m_import.includedCount();
    lblSummary->setText(tr("%1 of %n rows will be added.", nullptr, rows).arg(added));
    cmdImport->setEnabled(added > 0);
}

void ImportTableDialog::addParticipants() {
    const int before = m_roster.participantCount();
    switch (m_import.apply(m_roster)) {
    case TableImport::Outcome::Added:
        accept();
        break;
    case TableImport::Outcome::TooMany:
        m_prompt.tell(tr("The participant list can hold at most %1 participants: it has %2, and %3 more "
                         "cannot be added. Nothing was added.")
                          .arg(Roster::MaxParticipants)
                          .arg(before)
                          .arg(m_import.includedCount()),
                      PromptIcon::Critical);
        break;
    case TableImport::Outcome::GroupTooLarge:
        m_prompt.tell(TableImport::largeGroupText(m_import.largeGroup()), PromptIcon::Critical);
        break;
    case TableImport::Outcome::NothingToAdd:
        break;
    }
}
