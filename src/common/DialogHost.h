#pragma once

#include "LoadOptions.h"
#include "NoticeOutput.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <memory>

class QPagedPaintDevice;

struct MailDraft;

// The dialogs that the command logic opens; the main window shows them modally over itself.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    virtual void showManualAddition() = 0;
    // Edits the participant in the selected row.
    virtual void showEditParticipant() = 0;
    // How to load a list file; the last option is offered only when the file holds a drawing's results.
    // A dialog closed without "Continue" leaves every option off.
    virtual LoadOptions chooseLoadOptions(bool previousEnabled) = 0;
    // The wording of the drawing notices (SendDialog) and of a general message (GeneralMessageDialog); each
    // fills the draft and sets its Confirmed flag when the organiser presses Send.
    virtual void showSend(MailDraft& draft) = 0;
    virtual void showSendMessage(MailDraft& draft) = 0;
    // The address-book picker: the contacts of a vCard file, searchable; the user may switch to another
    // file (the path is updated). Returns the name and address of each picked contact, none when cancelled.
    virtual QList<QPair<QString, QString>> pickContacts(QString& addressBookFile) = 0;
    // Opens a web address or a file with the desktop's default application; false when nothing could open
    // it. The caller tells the user what to do instead.
    virtual bool openUrl(const QUrl& url) = 0;
    // The settings dialog; saving changes the program's settings at once.
    virtual void showSettings() = 0;
    virtual void showAbout() = 0;
    // Printed notices: the paper (the locale's proposed) and whether they go to a printer or a PDF file;
    // then the system's print dialog for that paper, which gives the chosen printer, or none if cancelled.
    virtual NoticeOutput chooseNoticeOutput(QPageSize::PageSizeId proposed) = 0;
    virtual std::unique_ptr<QPagedPaintDevice> choosePrinter(const QPageSize& paper) = 0;
};
