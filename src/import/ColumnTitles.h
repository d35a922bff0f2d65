#pragma once

#include <QString>
#include <QStringList>

// What a column title says its column holds, in the layouts contact programs export (Google's older and
// 2020 layouts, Outlook, Thunderbird, Apple and spreadsheets) and in English, German, French, Spanish,
// Dutch and Italian. Titles are compared without case and accents, with dashes, dots and brackets as
// blanks.
class ColumnTitles {
public:
    enum class Kind {
        Ignore,       // known and not used (a phone number, an e-mail type or label, a nickname, ...)
        Unknown,      // not a title the program knows
        Name,         // the full name
        GivenName,    // a first name
        MiddleName,   // middle names, or a family-name particle
        FamilyName,   // a surname: never a household by itself
        GivenOrName,  // "Nombre", "Nome": a first name beside a surname column, else the full name
        FamilyOrName, // "Nom": a surname beside a first-name column, else the full name
        Email,
        Notes,
        Group,
        Exclusions,
    };
    struct Meaning {
        Kind kind = Kind::Unknown;
        // Among columns of one kind the highest is taken: a display name over a name over "File As", a
        // primary or home address over an unmarked one over a work or second one.
        int rank = 0;
    };

    static Meaning meaning(const QString& title);
    // Whether any of these cells is a title the program knows.
    static bool knowsAny(const QStringList& cells);
    // The title as compared: case folded, accents dropped, separators as single blanks.
    static QString normalized(const QString& title);
};
