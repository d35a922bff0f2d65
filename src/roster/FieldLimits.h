#pragma once

#include <QCoreApplication>
#include <QString>

// The longest texts a participant may have. Every way a text comes in (the participant dialogs, table
// import, the address book) refuses a longer one, and list files hold anything up to these lengths, so
// whatever the program writes it reads back.
class FieldLimits {
    Q_DECLARE_TR_FUNCTIONS(FieldLimits)

public:
    enum class Field { Name, Email, Notes, Exclusions };

    // Names, addresses and receivers' names.
    static constexpr qsizetype MaxName = 4 * 1024;
    static constexpr qsizetype MaxNotes = 64 * 1024;
    // Large enough for every participant number of a full roster.
    static constexpr qsizetype MaxExclusions = 256 * 1024;

    static constexpr qsizetype limit(Field field) {
        switch (field) {
        case Field::Name:
        case Field::Email:
            return MaxName;
        case Field::Notes:
            return MaxNotes;
        case Field::Exclusions:
            return MaxExclusions;
        }
        return 0;
    }
    static bool fits(Field field, QStringView text) { return text.size() <= limit(field); }
    // Why a text is too long for its field, naming both lengths; empty when it fits.
    static QString problem(Field field, QStringView text);
};
