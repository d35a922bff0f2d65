#pragma once

#include "Drawing.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>

#include <functional>

class Roster;

// The list's drawing: the one owner of the drawings made for the list in the roster. The roster shows the
// drawing only while it still follows the list and the organiser's rules; a change that breaks it sets it
// aside (and says why), a change that keeps it keeps it. Drawings set aside by a change are remembered
// until a new drawing for the same participants replaces them, so that Undo and Redo bring back the list
// and the drawing that belonged to it together, never a mix. A drawing whose
// notices were sent or printed is kept: it stays the list's drawing until the list changes so that it no
// longer follows, or another list is opened.
class CurrentDrawing : public QObject {
    Q_OBJECT
public:
    // Whether a drawing still follows the roster as it is now and the rules for its drawings.
    using Check = std::function<bool(const Drawing&)>;

    CurrentDrawing(Roster& roster, Check follows, QObject* parent = nullptr);

    // The drawing that belongs to the list as it is, or null when there is none.
    const Drawing* drawing() const { return m_current.isEmpty() ? nullptr : &m_current; }

    // A new drawing of the list as it is, shown with its receivers hidden. It replaces the one shown and
    // those set aside for the same participants (an empty one: only the one shown).
    void take(const Drawing& drawing);
    // Shows the names of the receivers.
    void reveal();
    // The drawing's notices went out (or were printed), kept in `historyFile`.
    void keep(Drawing::Handout how, const QString& historyFile, const QDateTime& when);
    // Another list (a new one, one opened, a drawing loaded for re-sending): no drawing at all.
    void forget();
    // After a change of the rules for drawings: the drawing stays only if it still follows them.
    void recheck();

    // How many drawings set aside are remembered for Undo and Redo.
    static constexpr int Remembered = 8;

Q_SIGNALS:
    // The drawing no longer follows the list or the rules and is not shown any more.
    void setAside(const QString& why);
    // The list's drawing, or whether it is kept or shown, changed.
    void changed();

private:
    void show();

    Roster& m_roster;
    Check m_follows;
    Drawing m_current;
    bool m_revealed = false;
    // Drawings set aside, newest last, each as it was shown (names revealed or hidden).
    struct SetAside {
        Drawing drawing;
        bool revealed = false;
    };
    QList<SetAside> m_earlier;
};
