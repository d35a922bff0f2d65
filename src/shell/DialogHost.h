#pragma once

// The dialogs that the command logic opens; the main window shows them modally over itself.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    virtual void showManualAddition() = 0;
    // Edits the participant in the selected row.
    virtual void showEditParticipant() = 0;
};
