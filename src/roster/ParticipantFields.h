#pragma once

#include "ParticipantEditing.h"

#include <initializer_list>

class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The name, address and notes boxes with their labels, shared by the add and edit dialogs.
class ParticipantFields {
public:
    // Lays the boxes into `layout` from row 0, each under its label's key.
    ParticipantFields(QWidget* dialog, QGridLayout* layout);

    ParticipantEditing::Entry entry() const;
    void setEntry(const ParticipantEditing::Entry& entry);
    // Puts the focus where the last attempt asks for it.
    void focus(ParticipantEditing::Focus focus);
    static QPushButton* plainButton(const QString& name, const QString& text, QWidget* parent);
    // Gives a dialog a column layout and returns the grid for the boxes at its top.
    static QGridLayout* dialogGrid(QWidget* dialog);
    // Adds a row of buttons, right-aligned, at the bottom of a dialog laid out by dialogGrid; `apart` (if
    // any) stands alone at the row's left end.
    static void addButtonRow(QWidget* dialog, std::initializer_list<QPushButton*> buttons,
                             QPushButton* apart = nullptr);

    QLineEdit* nameEdit;
    QLineEdit* emailEdit;
    QPlainTextEdit* notesEdit;
};
