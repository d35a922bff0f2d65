/*
 * Measures texts against the fixed limits and words the refusal for one that is too long. Lengths
 * count UTF-16 units, as Qt strings do.
 */
#include "FieldLimits.h"

#include "Roster.h"

// Six characters cover a five-digit number and its separator: 6 * 32,767 = 196,602, within the
// 262,144 allowed.
static_assert(FieldLimits::MaxExclusions >= 6 * Roster::MaxParticipants,
              "every participant number of a full roster fits in one exclusion list");

// The text is not changed or cut; an empty result is the sign that it fits.
QString FieldLimits::problem(Field field, QStringView text) {
    if (fits(field, text))
        return {};
    switch (field) {
    case Field::Name:
        return tr("The name has %L1 characters; a participant's name may have at most %L2.")
            .arg(text.size())
            .arg(MaxName);
    case Field::Email:
        return tr("The email address has %L1 characters; an address may have at most %L2.")
            .arg(text.size())
            .arg(MaxName);
    case Field::Notes:
        return tr("The notes have %L1 characters; a participant's notes may have at most %L2.")
            .arg(text.size())
            .arg(MaxNotes);
    case Field::Exclusions:
        return tr("The exclusion list has %L1 characters; it may have at most %L2.")
            .arg(text.size())
            .arg(MaxExclusions);
    }
    return {};
}
