#pragma once

#include <QString>

class UserPrompt;

// The checks every participant entry passes before it reaches the roster.
class TextChecks {
public:
    // A name is at least one character long and holds no double quote and no control character; otherwise
    // the user is told why.
    static bool checkName(const QString& name, UserPrompt& prompt);
    // An address has six or more characters, one or more before its first "@" and a "." after it, and no
    // double quote (a list file could not store it) nor control character; otherwise the user is told.
    static bool checkEmailAddress(const QString& address, UserPrompt& prompt);
    // Why a name or an address would be refused, in the words of the messages above; empty when it passes.
    static QString userNameProblem(const QString& name);
    static QString emailAddressProblem(const QString& address);
    // The text with every occurrence of `part` removed, including occurrences that a cut brings together;
    // linear in the length of the text.
    static QString removeAll(const QString& text, const QString& part);
};
