#pragma once

#include "common/DialogHost.h"
#include "mail/MailDraft.h"

#include <QList>
#include <QPagedPaintDevice>
#include <QStringList>

#include <functional>
#include <optional>

// Answers the dialogs of the command logic with prepared values and records what was asked.
class RecordingDialogHost : public DialogHost {
public:
    void showManualAddition() override { calls.append(QStringLiteral("manualAddition")); }
    void showEditParticipant() override { calls.append(QStringLiteral("editParticipant")); }
    LoadOptions chooseLoadOptions(bool previousEnabled) override {
        calls.append(QStringLiteral("loadOptions"));
        lastPreviousEnabled = previousEnabled;
        return loadOptions;
    }
    // The send dialogs: the prepared wording, confirmed, or nothing (cancelled) when none is prepared.
    void showSend(MailDraft& draft) override { answer(QStringLiteral("send"), draft); }
    void showSendMessage(MailDraft& draft) override { answer(QStringLiteral("sendMessage"), draft); }
    QList<QPair<QString, QString>> pickContacts(QString& addressBookFile) override {
        calls.append(QStringLiteral("pickContacts"));
        contactsFile = addressBookFile;
        return contacts;
    }
    bool openUrl(const QUrl& url) override {
        opened.append(url);
        return opens;
    }
    void showSettings() override { calls.append(QStringLiteral("settings")); }
    void showAbout() override { calls.append(QStringLiteral("about")); }
    NoticeOutput chooseNoticeOutput(QPageSize::PageSizeId proposed) override {
        calls.append(QStringLiteral("noticeOutput"));
        proposedPaper = proposed;
        return noticeOutput;
    }
    std::unique_ptr<QPagedPaintDevice> choosePrinter(const QPageSize& paper) override {
        calls.append(QStringLiteral("printer"));
        return printer ? printer(paper) : nullptr;
    }

    QStringList calls;
    std::optional<MailDraft> draft; // the organiser presses Send with this wording
    LoadOptions loadOptions;
    bool lastPreviousEnabled = false;
    QList<QPair<QString, QString>> contacts;
    QString contactsFile; // the address book the picker was shown
    QList<QUrl> opened;
    bool opens = true; // false: no program on the system could open an address
    NoticeOutput noticeOutput{NoticeOutput::Kind::Pdf, QPageSize::A4};
    QPageSize::PageSizeId proposedPaper = QPageSize::Custom;
    std::function<std::unique_ptr<QPagedPaintDevice>(const QPageSize&)> printer; // as if picked in the dialog

private:
    void answer(const QString& call, MailDraft& target) {
        calls.append(call);
        if (!draft) {
            target.confirmed = false;
            return;
        }
        target = *draft;
        target.confirmed = true;
    }
};
