#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Addresses as mail programs write them (RFC 5322 address lists): `Name <addr>`, `"Last, First" <addr>`
// and bare addresses, separated by commas, semicolons or line breaks, with or without a "To:" in front.
class AddressList {
public:
    struct Address {
        QString name;
        QString email;
        bool nameFromAddress = false; // no display name: the address's local part stands in for it
    };
    // Every address of the text, or nothing when any part of it is not an address (a table, say).
    static std::optional<QList<Address>> parse(QStringView text);
};
