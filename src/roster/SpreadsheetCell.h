#pragma once

#include <QString>

// A cell of a table that spreadsheets open. A text that begins with "=", "+", "-", "@", a tab or a carriage
// return would be taken for a formula there, so it is written with a leading apostrophe, which spreadsheets
// show as plain text; reading the table takes that apostrophe away again. Texts that already begin with
// apostrophes before such a character get one more, so every text comes back as it was written.
class SpreadsheetCell {
public:
    static QString guarded(const QString& text);
    static QString unguarded(const QString& cell);
};
