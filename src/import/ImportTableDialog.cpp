/*
 * Lets the user load or paste a table, match its columns to fields and add the rows to the roster.
 * Every source ends in readText(), which fills m_import at once for a short text or through a
 * worker and tableRead() for a long one. showTable() then copies the state of m_import into the
 * controls and refreshes the preview, whose changed() signal brings showSummary() and the state of
 * the add button up to date. Changes to the controls go to m_import first and come back through
 * showTable(), so m_import is the one place where the settings are held.
 */
#include "ImportTableDialog.h"

#include "EncodingDetector.h"
#include "ImportPreviewModel.h"
#include "common/FileBytes.h"
#include "common/FileChooser.h"
#include "common/UserPrompt.h"
#include "roster/Roster.h"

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

// The widgets are filled before their signals are connected, so filling them triggers no reading.
// The closing showTable() needs the connections in place, because the summary is written only
// through the model's changed() signal.
ImportTableDialog::ImportTableDialog(Roster& roster, QUndoStack& undo, UserPrompt& prompt, FileChooser& files,
                                     QWidget* parent)
    : QDialog(parent), m_chooseFileButton(new QPushButton(tr("Choose F&ile..."), this)),
      m_pasteEdit(new QPlainTextEdit(this)), m_encodingLabel(new QLabel(tr("E&ncoding"), this)),
      m_encodingBox(new QComboBox(this)), m_delimiterBox(new QComboBox(this)),
      m_headerCheck(new QCheckBox(tr("&First row names the columns"), this)), m_nameBox(new QComboBox(this)),
      m_emailBox(new QComboBox(this)), m_notesBox(new QComboBox(this)), m_groupBox(new QComboBox(this)),
      m_exclusionsBox(new QComboBox(this)), m_readingBar(new QProgressBar(this)),
      m_previewView(new QTableView(this)), m_summaryLabel(new QLabel(this)),
      m_importButton(new QPushButton(tr("Add Participants"), this)),
      m_cancelButton(new QPushButton(tr("Cancel"), this)), m_roster(roster), m_prompt(prompt), m_files(files),
      m_import(roster, &undo), m_model(new ImportPreviewModel(m_import, this)) {
    setObjectName(QStringLiteral("ImportTableDialog"));
    setWindowTitle(tr("Add Participants from a Table or Pasted Text"));
    m_chooseFileButton->setObjectName(QStringLiteral("cmdChooseFile"));
    m_pasteEdit->setObjectName(QStringLiteral("txtPaste"));
    m_pasteEdit->setPlaceholderText(
        tr("Paste names and addresses here, one person a line, for example copied "
           "from a spreadsheet"));
    m_pasteEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pasteEdit->setAccessibleName(tr("Pasted names and addresses"));
    m_encodingBox->setObjectName(QStringLiteral("cboEncoding"));
    m_encodingLabel->setBuddy(m_encodingBox);
    // The raw name is kept as item data, because showFileText() finds entries by it and hands it
    // back to the decoder.
    for (const QByteArray& name : EncodingDetector::choices())
        m_encodingBox->addItem(QString::fromLatin1(name), name);
    // Shown by showFileText() once a file with an encoding is loaded; pasted text is already
    // decoded and has none to choose.
    m_encodingLabel->hide();
    m_encodingBox->hide();
    m_delimiterBox->setObjectName(QStringLiteral("cboDelimiter"));
    // The data is a QChar, which the handler below reads with toChar() and showTable() looks up
    // with findData().
    m_delimiterBox->addItem(tr("Comma"), QChar(QLatin1Char(',')));
    m_delimiterBox->addItem(tr("Semicolon"), QChar(QLatin1Char(';')));
    m_delimiterBox->addItem(tr("Tab"), QChar(QLatin1Char('\t')));
    m_headerCheck->setObjectName(QStringLiteral("chkHeader"));
    const QList<QPair<QComboBox*, const char*>> boxes = {{m_nameBox, "cboName"},
                                                         {m_emailBox, "cboEmail"},
                                                         {m_notesBox, "cboNotes"},
                                                         {m_groupBox, "cboGroup"},
                                                         {m_exclusionsBox, "cboExclusions"}};
    for (const auto& [box, name] : boxes)
        box->setObjectName(QLatin1String(name));
    m_readingBar->setObjectName(QStringLiteral("barReading"));
    // Qt replaces %p by the percentage; it is not an argument of tr().
    m_readingBar->setFormat(tr("Reading the table... %p%"));
    m_readingBar->hide();
    m_previewView->setObjectName(QStringLiteral("grdPreview"));
    m_previewView->setModel(m_model);
    // Columns as wide as their title and the first rows' texts: a title is never cut off.
    m_previewView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // At most 50 rows are measured for the column widths, which keeps a refresh of a long table
    // quick.
    m_previewView->horizontalHeader()->setResizeContentsPrecision(50);
    m_previewView->setAccessibleName(tr("Preview"));
    m_previewView->horizontalHeader()->setStretchLastSection(true);
    m_summaryLabel->setObjectName(QStringLiteral("lblSummary"));
    m_importButton->setObjectName(QStringLiteral("cmdImport"));
    m_cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    m_importButton->setDefault(true);

    auto* column = new QVBoxLayout(this);
    auto* source = new QHBoxLayout;
    source->addWidget(m_chooseFileButton);
    source->addStretch(1);
    source->addWidget(m_encodingLabel);
    source->addWidget(m_encodingBox);
    auto* delimiterLabel = new QLabel(tr("Se&parated by"), this);
    delimiterLabel->setBuddy(m_delimiterBox);
    source->addWidget(delimiterLabel);
    source->addWidget(m_delimiterBox);
    source->addWidget(m_headerCheck);
    column->addLayout(source);
    column->addWidget(m_pasteEdit, 1);
    auto* columns = new QFormLayout;
    columns->addRow(tr("Participant &Name"), m_nameBox);
    columns->addRow(tr("&Email Address"), m_emailBox);
    columns->addRow(tr("N&otes / Gift Suggestions"), m_notesBox);
    columns->addRow(tr("&Household / Group"), m_groupBox);
    columns->addRow(tr("E&xclusions (names)"), m_exclusionsBox);
    column->addLayout(columns);
    column->addWidget(m_readingBar);
    column->addWidget(m_previewView, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_summaryLabel, 1);
    buttons->addWidget(m_importButton);
    buttons->addWidget(m_cancelButton);
    column->addLayout(buttons);
    resize(760, 620);
    // Tab runs top to bottom, left to right.
    const QList<QWidget*> tabOrder{m_chooseFileButton, m_encodingBox, m_delimiterBox, m_headerCheck, m_pasteEdit,
                                   m_nameBox,          m_emailBox,     m_notesBox,     m_groupBox,
                                   m_exclusionsBox,    m_previewView,  m_importButton, m_cancelButton};
    // Each call links just two widgets, so the pairs have to be set in sequence to form one chain.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(m_chooseFileButton, &QPushButton::clicked, this, [this] {
        FileRequest request;
        request.mode = FileRequest::Mode::Open;
        request.folder = QDir::homePath();
        request.filters = {
            tr("Tables, Spreadsheets and Contacts (*.csv *.tsv *.txt *.ods *.xlsx *.vcf *.vcard)"),
            tr("All Files (*)")};
        // An empty answer means no file was chosen, and the current table stays as it is.
        const QString chosen = m_files.choose(request);
        if (!chosen.isEmpty())
            loadFile(chosen);
    });
    // activated comes only from the user, so setCurrentIndex() in showFileText() does not start
    // another decoding. The text is made anew from the file's bytes, which replaces edits made in
    // the paste box.
    connect(m_encodingBox, &QComboBox::activated, this,
            [this] { showFileText(m_encodingBox->currentData().toByteArray()); });
    // Fires on each edit, and the whole text is read again each time; readText() drops a reading
    // that is still running.
    connect(m_pasteEdit, &QPlainTextEdit::textChanged, this,
            [this] { readText(m_pasteEdit->toPlainText()); });
    // The watcher is connected once and stays connected when readText() gives it another future.
    connect(&m_reading, &QFutureWatcherBase::progressValueChanged, m_readingBar, &QProgressBar::setValue);
    connect(&m_reading, &QFutureWatcherBase::finished, this, &ImportTableDialog::tableRead);
    // Unlike activated, this signal also follows changes made by code, which is why showTable()
    // blocks it while it sets the box.
    connect(m_delimiterBox, &QComboBox::currentIndexChanged, this, [this] {
        m_import.setDelimiter(m_delimiterBox->currentData().toChar());
        showTable();
    });
    connect(m_headerCheck, &QCheckBox::toggled, this, [this](bool on) {
        m_import.setHasHeader(on);
        showTable();
    });
    assign(m_nameBox, TableImport::Field::Name);
    assign(m_emailBox, TableImport::Field::Email);
    assign(m_notesBox, TableImport::Field::Notes);
    assign(m_groupBox, TableImport::Field::Group);
    assign(m_exclusionsBox, TableImport::Field::Exclusions);
    connect(m_model, &ImportPreviewModel::changed, this, &ImportTableDialog::showSummary);
    connect(m_importButton, &QPushButton::clicked, this, &ImportTableDialog::addParticipants);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Fills the column boxes with "(none)" and writes the first summary, for a table that is still
    // empty.
    showTable();
}

ImportTableDialog::~ImportTableDialog() {
    // A reading still under way stops at its next step.
    m_reading.cancel();
    // Cancelling only sets a flag, which the worker sees at its next progress call. Waiting lets
    // it end before the dialog's members are destroyed.
    m_reading.waitForFinished();
    // The preview measures its rows while the dialog hides on the way out; the rows it reads belong to
    // m_import, which goes before the dialog's child widgets do.
    m_previewView->setModel(nullptr);
}

// Reads the file and shows its text. m_fileBytes is replaced only after a successful read, so a
// file that cannot be opened leaves the earlier one and its table in place. The try block covers
// showFileText() too, since decoding needs memory as well as reading.
void ImportTableDialog::loadFile(const QString& path) {
    QString error;
    try {
        QByteArray bytes;
        if (FileBytes::read(path, bytes, &error, TableImport::MaxFileBytes)) {
            // Kept so that the same file can be decoded again when the user picks another
            // encoding.
            m_fileBytes = std::move(bytes);
            // The first reading names no encoding; one is named only when the user picks it in the
            // box.
            showFileText({});
            return;
        }
    } catch (const std::bad_alloc&) {
        error = tr("There is not enough memory to read it.");
    }
    m_prompt.tell(tr("The file %1 could not be read.").arg(QDir::toNativeSeparators(path)),
                  PromptIcon::Critical, PromptButtons::Ok, error);
}

void ImportTableDialog::showFileText(const QByteArray& encoding) {
    const TableImport::FileText file = TableImport::fileText(m_fileBytes, encoding);
    // The error does not end the method: the text that came with it still replaces the old one, so
    // the preview does not go on showing the previous file.
    if (!file.error.isEmpty())
        m_prompt.tell(tr("The file holds no table that can be read."), PromptIcon::Critical,
                      PromptButtons::Ok, file.error);
    // The encoding may be missing from EncodingDetector::choices(). Without this entry findData()
    // would give -1 and the box would be blank.
    if (!file.encoding.isEmpty() && m_encodingBox->findData(file.encoding) < 0)
        m_encodingBox->addItem(QString::fromLatin1(file.encoding), file.encoding);
    m_encodingBox->setCurrentIndex(m_encodingBox->findData(file.encoding));
    // Without an encoding there is nothing to choose, so the label and box go away again, even if
    // an earlier file had shown them.
    m_encodingLabel->setVisible(!file.encoding.isEmpty());
    m_encodingBox->setVisible(!file.encoding.isEmpty());
    {
        // setPlainText() would otherwise emit textChanged and have the text read once here and
        // once more by the call below.
        const QSignalBlocker blocker(m_pasteEdit);
        m_pasteEdit->setPlainText(file.text);
    }
    readText(file.text);
}

// Takes a new text from any source. Below BackgroundChars it is read at once on the GUI thread;
// from that length on a worker reads it while the bar shows the progress, and tableRead() takes
// the result.
void ImportTableDialog::readText(const QString& text) {
    // Must come first, for short texts too: otherwise an older, longer reading could finish later
    // and put its table over the new one.
    m_reading.cancel();
    if (text.size() < BackgroundChars) {
        m_busy = false;
        m_readingBar->hide();
        m_import.setText(text);
        showTable();
        return;
    }
    m_busy = true;
    // Progress is counted in characters of the text, so its length is the maximum. The bar takes
    // an int, hence the cap here and in the worker.
    m_readingBar->setRange(0, int(qMin<qsizetype>(text.size(), INT_MAX)));
    m_readingBar->setValue(0);
    m_readingBar->show();
    m_importButton->setEnabled(false);
    // The text is captured by value, and the worker touches nothing of the dialog: its result and
    // progress travel through the promise alone.
    m_reading.setFuture(QtConcurrent::run([text](QPromise<Reading>& promise) {
        Reading reading;
        try {
            // The callback does two jobs: it reports the position reached and, by returning false,
            // tells the reader to stop once the future is cancelled.
            reading.table = TableImport::read(text, [&promise](qsizetype position) {
                promise.setProgressValue(int(qMin<qsizetype>(position, INT_MAX)));
                return !promise.isCanceled();
            });
        } catch (const std::bad_alloc&) {
            // The failure travels as a flag with an empty table, because the message has to be
            // shown on the GUI thread, in tableRead().
            reading = Reading{{}, true};
        }
        if (!promise.isCanceled())
            promise.addResult(std::move(reading));
    }));
}

// Runs on the GUI thread when a reading ends and hands its table to m_import.
void ImportTableDialog::tableRead() {
    // finished is also emitted for a cancelled reading, whose table is out of date. The count is
    // checked because result() needs a result to return.
    if (m_reading.isCanceled() || m_reading.future().resultCount() == 0)
        return;
    m_busy = false;
    m_readingBar->hide();
    Reading reading = m_reading.result();
    // After the message the empty table is set all the same, so the preview does not keep rows of
    // the earlier text.
    if (reading.outOfMemory)
        m_prompt.tell(tr("There is not enough memory to read this table."), PromptIcon::Critical);
    m_import.setTable(std::move(reading.table));
    showTable();
}

// Connects a column box to its field. The item data is a column index, or -1 for "(none)", which
// releases the column now used for the field, if there is one.
void ImportTableDialog::assign(QComboBox* box, TableImport::Field field) {
    connect(box, &QComboBox::activated, this, [this, box, field] {
        const int column = box->currentData().toInt();
        if (column >= 0)
            m_import.setField(column, field);
        else if (m_import.columnOf(field) >= 0)
            m_import.setField(m_import.columnOf(field), TableImport::Field::Ignore);
        // All the boxes are filled again from m_import, so they show what it made of the choice
        // and not just what was clicked.
        showTable();
    });
}

// Brings the controls in line with m_import. It is called after each change of text, delimiter,
// header or column choice, and it changes nothing in m_import itself.
void ImportTableDialog::showTable() {
    {
        // Unblocked, a changed index or check mark would run the handlers from the constructor,
        // which set the value in m_import again and call this method from within itself.
        const QSignalBlocker blockDelimiter(m_delimiterBox);
        const QSignalBlocker blockHeader(m_headerCheck);
        m_delimiterBox->setCurrentIndex(m_delimiterBox->findData(m_import.delimiter()));
        m_headerCheck->setChecked(m_import.hasHeader());
    }
    const QList<QPair<QComboBox*, TableImport::Field>> boxes = {
        {m_nameBox, TableImport::Field::Name},
        {m_emailBox, TableImport::Field::Email},
        {m_notesBox, TableImport::Field::Notes},
        {m_groupBox, TableImport::Field::Group},
        {m_exclusionsBox, TableImport::Field::Exclusions}};
    // The lists are built anew each time, because another text, delimiter or header setting can
    // change both the number of columns and their titles.
    for (const auto& [box, field] : boxes) {
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItem(tr("(none)"), -1);
        for (int column = 0; column < m_import.columnCount(); ++column)
            box->addItem(m_import.columnTitle(column), column);
        box->setCurrentIndex(box->findData(m_import.columnOf(field)));
    }
    // This also updates the summary and the add button, through the model's changed() signal.
    m_model->refresh();
}

void ImportTableDialog::showSummary() {
    const int rows = int(m_import.entries().size());
    const int added = m_import.includedCount();
    // tr() fills in %n and picks the plural by the number of rows, and arg() then fills in %1:
    // with 9 of 12 rows included it reads "9 of 12 rows will be added."
    m_summaryLabel->setText(tr("%1 of %n rows will be added.", nullptr, rows).arg(added));
    m_importButton->setEnabled(added > 0);
}

void ImportTableDialog::addParticipants() {
    // Asks only when rows about to be added are affected. Any answer but Yes returns with the
    // dialog open, so another encoding can be tried.
    if (const int unreadable = m_import.unreadableCount();
        unreadable > 0 &&
        m_prompt.tell(
            tr("%n of the rows to be added hold characters that could not be read, shown as \uFFFD. "
               "Another encoding may read them; you can choose it under \"Encoding\". Add them anyway?",
               nullptr, unreadable),
            PromptIcon::Exclamation, PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    // Taken before apply(), for the message on a full list.
    const int before = m_roster.participantCount();
    // Only Added closes the dialog. After the other outcomes it stays open with its table, so the
    // user can leave rows out or correct them and try again.
    switch (m_import.apply(m_roster)) {
    case TableImport::Outcome::Added:
        accept();
        break;
    case TableImport::Outcome::TooMany:
        // Each arg() fills the lowest number still open, so the calls must keep this order: the
        // limit, the count so far, then the rows to be added.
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
