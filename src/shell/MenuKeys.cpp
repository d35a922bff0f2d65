#include "MenuKeys.h"

#include "common/CommandIds.h"

namespace {
// The platform's keys for a standard command; where the platform has none (Quit on some systems), the
// common one.
QList<QKeySequence> standard(QKeySequence::StandardKey key, const QKeySequence& common) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys.append(common);
    return keys;
}
} // namespace

QList<QKeySequence> MenuKeys::forMenu(const QString& name) {
    if (name == Cmd::New)
        return standard(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
    if (name == Cmd::Open)
        return standard(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    if (name == Cmd::SaveInPlace)
        return standard(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    if (name == Cmd::Save)
        return standard(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    if (name == Cmd::Exit)
        return standard(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Help contents: the guide that starts at the beginning.
    if (name == Cmd::DemoGettingStarted)
        return standard(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1));
    // Escape ends a run of messages (the item is enabled only while one goes out).
    if (name == Cmd::StopSending)
        return {QKeySequence(Qt::Key_Escape)};
    if (name == Cmd::DeleteParticipant)
        return standard(QKeySequence::Delete, QKeySequence(Qt::Key_Delete));
    if (name == Cmd::EditParticipant)
        return {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
    if (name == Cmd::ManualAddition)
        return {QKeySequence(Qt::Key_Insert)};
    if (name == Cmd::CalculateView)
        return {QKeySequence(Qt::Key_F5)};
    if (name == Cmd::CalculateSend)
        return {QKeySequence(Qt::Key_F6)};
    return {};
}
