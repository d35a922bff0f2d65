#pragma once

#include "mail/MailDraft.h"

#include <QList>
#include <QString>

#include <functional>

class FileChooser;
class Roster;
class UserPrompt;

// One printed notice: the giver's name for the outside of the folded sheet, the notice for the inside.
struct NoticePage {
    QString outside;
    QString inside;
    int row = -1;     // the giver's
    QString receiver; // whom the notice names
};

// "Calculate && Print Notices...": draws as Calculate & Send does, keeps the drawing in the history and
// writes one PDF page per participant, for a party where not everyone reads e-mail. In re-send mode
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
        // Writes the pages as a PDF; false with the reason when it could not.
        std::function<bool(const QString& path, const QList<NoticePage>& pages, QString& error)> writePdf;
    };

    PaperNotices(const Roster& roster, const MailDraft& draft, UserPrompt& prompt, FileChooser& files,
                 Steps steps);

    void printNotices();
    // The notices of the drawing in the roster: every giver, or only the marked ones. The text is the
    // e-mail's, in the organiser's wording or, before any was given, the send dialog's opening line and
    // trailer (its lines about "this email message" do not belong on paper).
    static QList<NoticePage> pages(const Roster& roster, const MailDraft& draft, bool markedOnly);

private:
    const Roster& m_roster;
    const MailDraft& m_draft;
    UserPrompt& m_prompt;
    FileChooser& m_files;
    Steps m_steps;
};
