/*
 * Measures how long contacts take to get from vCard bytes into memory and into the picker window.
 * The two reader cases work on generated bytes alone. The window cases need the same cards as a
 * file in a temporary folder, first opening a new dialog per run and then searching in one dialog
 * that stays open. Each case prints its median with a count of contacts or rows, so a fast run
 * that lost entries shows up in the figures.
 */
#include "BenchReport.h"
#include "import/AddressBookDialog.h"
#include "import/VCardReader.h"
#include "roster/Roster.h"
#include "support/RecordingFileChooser.h"
#include "support/Widgets.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>

// Address books as phones and mail programs export them: a full roster's worth of cards, and a card whose
// notes run over thousands of quoted-printable soft line breaks.
namespace {
constexpr int Size = Roster::MaxParticipants;

QByteArray manyCards() {
    QByteArray text;
    // arg replaces every %1 at once, so name, address and phone number of a card all carry the
    // same i.
    for (int i = 1; i <= Size; ++i)
        text +=
            QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Participant %1\r\nN:%1;Participant;;;\r\n"
                           "EMAIL;TYPE=INTERNET:p%1@example.org\r\nTEL;TYPE=CELL:+49 170 %1\r\nEND:VCARD\r\n")
                .arg(i)
                .toUtf8();
    return text;
}

// About 440 KB: one note of 76-character quoted-printable lines, each ending in a soft break.
QByteArray softBreaks() {
    QByteArray text("BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Ann\r\nEMAIL:ann@example.org\r\n"
                    "NOTE;ENCODING=QUOTED-PRINTABLE:");
    // 72 letters, "=E2" and the soft break's "=" make 76 characters, and the line end brings it to
    // 78 bytes, so the loop below adds over 5,600 lines. The byte E2 starts a multi-byte UTF-8
    // character that the next line's "a" does not continue.
    const QByteArray line = QByteArray(72, 'a') + "=E2=\r\n";
    while (text.size() < 440000)
        text += line;
    text += "x\r\nEND:VCARD\r\n";
    return text;
}

} // namespace

void runAddressBookBenchmarks() {
    const QByteArray cards = manyCards();
    int read = 0;
    // The count leaves the lambda through read, which the next case overwrites, so it has to be
    // printed before then.
    const double readMs = BenchReport::medianMs(5, nullptr, [&] { read = VCardReader::read(cards).size(); });
    BenchReport::print(QStringLiteral("vcard-read"), QString::number(Size),
                       {"median_ms=" + BenchReport::ms(readMs), QStringLiteral("contacts=%1").arg(read),
                        QStringLiteral("bytes=%1").arg(cards.size())});

    const QByteArray notes = softBreaks();
    const double notesMs = BenchReport::medianMs(5, nullptr, [&] { read = VCardReader::read(notes).size(); });
    BenchReport::print(QStringLiteral("vcard-qp-soft-breaks"), QStringLiteral("1"),
                       {"median_ms=" + BenchReport::ms(notesMs), QStringLiteral("contacts=%1").arg(read),
                        QStringLiteral("bytes=%1").arg(notes.size()), QStringLiteral("target_ms=1000")});

    // What the organiser waits for in the picker: from choosing the address book until every contact is
    // listed, and from typing a search until the list shows the matches.
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("contacts.vcf"));
    QFile file(path);
    // Without the complete file the window cases have nothing to open, so they are left out; the
    // reader figures are already printed.
    if (!file.open(QIODevice::WriteOnly) || file.write(cards) != cards.size())
        return;
    file.close();
    RecordingFileChooser files;
    int listed = 0;
    const double openMs = BenchReport::medianMs(5, nullptr, [&] {
        // The dialog lives inside the timed work, so building and destroying it count towards the
        // figure as well.
        AddressBookDialog dialog(path, files, nullptr);
        dialog.show();
        // Loading finishes while events are handled, so the loop must keep handling them;
        // WaitForMoreEvents sleeps until one arrives instead of spinning.
        while (!dialog.isLoaded())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        BenchReport::settle();
        listed = child<QListView>(dialog, "lstContacts")->model()->rowCount();
    });
    BenchReport::print(QStringLiteral("window-address-book"), QString::number(Size),
                       {"median_ms=" + BenchReport::ms(openMs), QStringLiteral("listed=%1").arg(listed),
                        QStringLiteral("target_ms=300")});

    // One loaded dialog serves all search runs, which keeps the loading time out of their figure.
    AddressBookDialog dialog(path, files, nullptr);
    dialog.show();
    while (!dialog.isLoaded())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    BenchReport::settle();
    int round = 0;
    const double searchMs = BenchReport::medianMs(
        5,
        [&] {
            // Emptying the field and settling here, untimed, makes each timed search start from
            // the unfiltered list.
            child<QLineEdit>(dialog, "txtSearch")->clear();
            BenchReport::settle();
        },
        [&] {
            // round goes from 1 to 5, so the runs type "participant 12" to "participant 16": the
            // text differs each time, and listed ends up with the matches of the last one.
            child<QLineEdit>(dialog, "txtSearch")
                ->setText(QStringLiteral("participant 1%1").arg(++round % 9 + 1));
            BenchReport::settle();
            listed = child<QListView>(dialog, "lstContacts")->model()->rowCount();
        });
    BenchReport::print(QStringLiteral("window-address-book-search"), QString::number(Size),
                       {"median_ms=" + BenchReport::ms(searchMs), QStringLiteral("listed=%1").arg(listed)});
}
