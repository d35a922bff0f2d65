/*
 * Brings a kept drawing back so that its notices can be sent again, looks for a run that was cut
 * off, and opens kept logs. loadForReSend() fills the roster from the list file, settles who gives
 * to whom, hands the drawing to m_current and remembers the loaded names; then markUnsent() uses
 * the send journal to mark those still without a notice. followCorrections() later relies on the
 * remembered names to carry corrected spellings into the pairs read from the history.
 */
#include "ReSendCommands.h"

#include "DrawingLog.h"
#include "DrawnPairs.h"
#include "HistoryListing.h"
#include "ReceiverPlaces.h"
#include "SendJournal.h"
#include "common/DialogHost.h"
#include "common/FileChooser.h"
#include "common/RunState.h"
#include "common/UserPrompt.h"
#include "roster/CurrentDrawing.h"
#include "roster/Roster.h"
#include "storage/DataFolder.h"
#include "storage/ListFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

ReSendCommands::ReSendCommands(Roster& roster, CurrentDrawing& current, RunState& run, WorkProgress& work,
                               UserPrompt& prompt, FileChooser& files, DialogHost& dialogs)
    : m_roster(roster), m_current(current), m_run(run), m_work(work), m_prompt(prompt), m_files(files),
      m_dialogs(dialogs) {}

QString ReSendCommands::chooseFromHistory(const QString& title, const QString& filter,
                                          const QString& suffix) {
    FileRequest request;
    request.mode = FileRequest::Mode::Open;
    request.title = title;
    request.folder = DataFolder::historyFolder();
    request.filters = {tr("All Files (*)"), filter};
    request.selectedFilter = 1;
    request.columns = HistoryListing::columns();
    // The rows come from the same folder and suffix as the request, so the list describes the
    // files that the chooser offers.
    request.listed = HistoryListing::listed(request.folder, suffix);
    return m_files.choose(request);
}

bool ReSendCommands::loadForReSend(const QString& listFile) {
    // The roster is emptied before a file is chosen, so a false result does not bring the earlier
    // list back, even when the choice was cancelled.
    m_roster.clearList();
    m_run.setStatusText(tr("Select Previous Drawing File from Saved History..."));
    const QString path = listFile.isEmpty()
                             ? chooseFromHistory(tr("Re-Send Previous Drawing"),
                                                 tr("SecretSanta Files (*.krg)"), ListFile::Suffix)
                             : listFile;
    // Returns the default options whatever it is asked.
    const auto fixedOptions = [](bool) { return LoadOptions{}; };
    ListFile file(m_roster, m_prompt, &m_work);
    // An empty path means that the choice was cancelled; loadFile() is then not called at all.
    const bool loaded = !path.isEmpty() && file.loadFile(path, true, fixedOptions);
    // What a refused file brought in is not the organiser's work: it goes without a question.
    m_roster.setModified(false);
    if (!loaded)
        return false;
    // The places beside the pair say which of two participants of one name is meant; they are used when
    // they name the same receivers as the file does.
    Drawing drawing = file.loadedDrawing();
    // completeBaseName() takes off just the last extension, which gives the base path that the
    // places were saved under.
    const QFileInfo info(path);
    const QList<int> places =
        ReceiverPlaces::read(info.dir().filePath(info.completeBaseName()), m_roster.participantCount());
    const QStringList& named = file.loadedReceiverNames();
    // Equal sizes keep named[giver] within range in the loop below. Suppose the file says that
    // someone gives to Ann and two rows carry that name: if the place points at the second Ann,
    // the names agree and that row is used. A single mismatch discards all the places, and the
    // drawing found by the list file stands.
    bool placesAgree = !places.isEmpty() && places.size() == named.size();
    for (int giver = 0; placesAgree && giver < places.size(); ++giver)
        placesAgree = m_roster.text(places[giver], Roster::NameColumn) == named[giver];
    if (placesAgree)
        drawing = m_roster.drawingOfRows(places);
    // Comes after the choice above, because drawingOfRows() replaces the whole object and a state
    // set earlier would be lost with it.
    drawing.keep(Drawing::Handout::Sent, path, info.lastModified());
    m_current.take(drawing);
    m_loadedFile = path;
    // Keyed by participant id and not by row, so that a name is still matched to its participant
    // if the rows change order.
    m_loadedNames.clear();
    for (int row = 0; row < m_roster.participantCount(); ++row)
        m_loadedNames.insert(m_roster.participant(row).id, m_roster.text(row, Roster::NameColumn));
    // Needs the loaded roster, because it sets marks on rows and reads names from them.
    markUnsent(path);
    m_run.setStatusText(modeText());
    return true;
}

void ReSendCommands::followCorrections(DrawnPairs& pairs) const {
    for (int row = 0; row < m_roster.participantCount(); ++row) {
        // A participant who was not in the loaded file has no entry and is passed over. The
        // remembered names are left as they were, so a further call again compares with the
        // spelling in the file.
        const auto loaded = m_loadedNames.constFind(m_roster.participant(row).id);
        const QString name = m_roster.text(row, Roster::NameColumn);
        if (loaded != m_loadedNames.constEnd() && *loaded != name)
            pairs.rename(*loaded, name);
    }
}

QString ReSendCommands::modeText() {
    return tr("Re-Send Mode: Single click Participant Name to set for Re-Send");
}

QString ReSendCommands::cutOffRun() {
    const QDir history(DataFolder::historyFolder());
    const QStringList journals = history.entryList({QStringLiteral("*.sent")}, QDir::Files, QDir::Name);
    // Journal names start with the date and time, so going backwards through the sorted names
    // meets later minutes first. A journal whose list file is gone is passed over, as there would
    // be nothing to load for it.
    for (auto it = journals.crbegin(); it != journals.crend(); ++it) {
        const QString listFile = history.filePath(QFileInfo(*it).completeBaseName() + ListFile::Suffix);
        if (SendJournal::read(history.filePath(*it)).cutOff && QFileInfo::exists(listFile))
            return listFile;
    }
    return {};
}

void ReSendCommands::closeRun(const QString& listFile) {
    SendJournal(SendJournal::pathFor(listFile)).finish();
}

void ReSendCommands::markUnsent(const QString& listFile) {
    const QString journal = SendJournal::pathFor(listFile);
    if (!QFileInfo::exists(journal))
        return;
    const SendJournal::State state = SendJournal::read(journal);
    // The journal names each notice by its giver's place in the list file, counted from 1.
    const int participants = m_roster.participantCount();
    int unsent = 0;
    QStringList unconfirmed;
    for (int place = 1; place <= participants; ++place) {
        // Unconfirmed notices count as unsent here unless the journal also lists them as sent.
        // Place 1 is row 0, hence the subtraction wherever the roster is asked.
        unsent += state.sent.contains(place) ? 0 : 1;
        if (state.unconfirmed.contains(place))
            unconfirmed.append(m_roster.text(place - 1, Roster::NameColumn));
    }
    // A run that reached everyone needs no help: the organiser marks whom to send to again.
    if (unsent == 0)
        return;
    // The server may have stored these notices and never said so before the run was cut off.
    bool again = true;
    if (!unconfirmed.isEmpty())
        again =
            m_prompt.tell(tr("%1 may already have a notice: it was handed to the server (or the mail "
                             "program), but the run was cut off before the answer came.\nSend these notices "
                             "again? Ask first whether it arrived, or the participant may get two.")
                              .arg(QLocale().createSeparatedList(unconfirmed)),
                          PromptIcon::Question, PromptButtons::YesNo,
                          PromptVerbs{tr("Send Again"), tr("Don't Send")}) == PromptAnswer::Yes;
    // Sets or clears the mark on every row, so marks from before do not survive. An unconfirmed
    // notice is marked only if the organiser agreed to send it again.
    for (int place = 1; place <= participants; ++place)
        m_roster.setMarked(place - 1,
                           !state.sent.contains(place) && (again || !state.unconfirmed.contains(place)));
    // With 10 participants, 6 sent and 1 unconfirmed, unsent is 4: agreeing marks 4 rows and
    // declining marks 3. The subtraction counts on no place being both sent and unconfirmed.
    const int marked = again ? unsent : unsent - int(unconfirmed.size());
    m_prompt.tell(tr("%n of the %1 notices of this drawing were sent before the run was cut off.", nullptr,
                     participants - unsent)
                          .arg(participants) +
                      QLatin1Char(' ') +
                      tr("The %n participants without a notice are marked: press Re-Send to send theirs.",
                         nullptr, marked),
                  PromptIcon::Information);
}

void ReSendCommands::viewDrawingLog() {
    m_run.setStatusText(tr("Select Previous Drawing Log File from Saved History..."));
    const QString path = chooseFromHistory(tr("View Previous Drawing's Information"),
                                           tr("SecretSanta Log Files (*.htm)"), DrawingLog::Suffix);
    if (path.isEmpty())
        return;
    // fromLocalFile() encodes characters such as # that would otherwise be read as part of the
    // URL's syntax and cut the path short.
    if (!m_dialogs.openUrl(QUrl::fromLocalFile(path)))
        m_prompt.tell(tr("No program on this system could open %1.").arg(QDir::toNativeSeparators(path)),
                      PromptIcon::Exclamation);
    m_run.setStatusText(QString());
}
