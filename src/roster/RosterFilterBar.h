#pragma once

#include <QWidget>

class QLineEdit;

// The filter box over the participant grid, with its label and key: as the organiser types, the grid
// shows only the participants whose name, address or notes contain the text. Escape clears the box, and
// in an empty box hands the keyboard back to the grid.
class RosterFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit RosterFilterBar(QWidget* parent = nullptr);

    QLineEdit* box() const { return m_box; }
    // The window's Find key: the box takes the keyboard with its text selected.
    void takeFocus();

Q_SIGNALS:
    void textChanged(const QString& text);
    void leaveRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_box;
};
