#include "SpreadsheetCell.h"

namespace {
// Whether the text starts with apostrophes (`quotes` or more) followed by a character that starts a formula.
bool startsFormula(const QString& text, qsizetype quotes) {
    qsizetype at = 0;
    while (at < text.size() && text[at] == QLatin1Char('\''))
        ++at;
    if (at < quotes || at >= text.size())
        return false;
    switch (text[at].unicode()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}
} // namespace

QString SpreadsheetCell::guarded(const QString& text) {
    return startsFormula(text, 0) ? QLatin1Char('\'') + text : text;
}

QString SpreadsheetCell::unguarded(const QString& cell) {
    return startsFormula(cell, 1) ? cell.mid(1) : cell;
}
