#pragma once

#include "mail/MailDraft.h"

#include <QList>
#include <QString>

#include <functional>

class DialogHost;
class FileChooser;
class Roster;
class UserPrompt;

class NoticeSheets;

// One printed notice: the giver's name for the outside of the folded sheet, the notice for the inside,
// worded for paper: the organiser's first line, the trailer and the receiver's name, then their notes.
struct NoticePage {
    QString giver;
    QString opening;
    QString trailer;
    QString receiver; // whom the notice names
    QString notes;
    int row = -1; // the giver's
};

// "Calculate && Print Notices...": draws as Calculate & Send does, keeps the drawing in the history and
// prints a folded notice per participant, on a printer or into a PDF file, for a party where not everyone
// reads e-mail. In re-send mode
// ("Print Notices...") it prints the marked participants' notices of the loaded drawing.
class PaperNotices {
public:
    struct Steps {
        std::function<bool()> reSendMode;
        // Clears the marks and makes a hidden drawing; false when it was given up.
        std::function<bool()> draw;
        // Keeps the drawing in the history; the message for the organiser when it could not.
        std::function<QString()> saveHistory;
        // Compares the notices with the drawing the history keeps; why they disagree, or nothing.
        std::function<QString(const QList<NoticePage>& pages)> checkWithHistory;
        // Writes the sheets as a PDF; false with the reason when it could not.
        std::function<bool(const QString& path, const NoticeSheets& sheets, QString& error)> writePdf;
    };

    PaperNotices(const Roster& roster, const MailDraft& draft, UserPrompt& prompt, FileChooser& files,
                 DialogHost& dialogs, Steps steps);

    void printNotices();
    // The notices of the drawing in the roster: every giver, or only the marked ones. The wording is the
    // organiser's first line and trailer from the send dialog or, before any was given, the dialog's own;
    // the rest of the e-mail (its lines about "this email message", the spacer lines, the footer) does not
    // belong on paper.
    static QList<NoticePage> pages(const Roster& roster, const MailDraft& draft, bool markedOnly);

private:
    // Tells the organiser what will look different from what they expect; false when they stop.
    bool acceptLayout(const NoticeSheets& sheets);

    const Roster& m_roster;
    const MailDraft& m_draft;
    UserPrompt& m_prompt;
    FileChooser& m_files;
    DialogHost& m_dialogs;
    Steps m_steps;
};
