/*
 * Sorts a column title into a kind by running it through an ordered list of regular expressions.
 * meaning() normalizes the title, takes the first rule that matches and, for an e-mail column,
 * works out a rank from two further patterns. The patterns are written for normalized text, so a
 * change to normalized() has to be matched in them. knowsAny() builds on meaning() to tell a row
 * of titles from a row of data.
 */
#include "ColumnTitles.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <vector>

namespace {
using Kind = ColumnTitles::Kind;

// One line of the rule table. Rank lets a caller choose between several columns of the same kind.
// A null pattern marks a rule whose expression is put together in compiled() from the shared
// words.
struct Rule {
    Kind kind;
    int rank;
    const char* pattern;
};

// Written for normalized titles: "E-Mail" arrives as "e mail" and "Email" as "email", and the
// optional blank accepts both. The outer brackets keep the alternatives together when the text is
// set into a longer pattern.
const QString MailWord =
    QStringLiteral(R"((e ?mail|courriel|correo|posta elettronica|adresse electronique|messagerie|\bmail))");

// The first rule that matches a normalized title decides. Words that only describe an address (its
// type, label or display name) come before the address itself; surnames before households.
const std::array Rules = {
    Rule{Kind::Exclusions, 0,
         R"(\b(exclu\w*|ausschl\w*|ausgeschlossen\w*|esclus\w*|uitsluit\w*|uitgesloten)\b)"},
    Rule{
        Kind::Ignore, 0,
        R"(\b(yomi|phonetic|phonetisch|phonetique|fonetico|fonetisch|prefix|suffix|nickname|spitzname|surnom|)"
        R"(apodo|soprannome|bijnaam|short name|maiden name|initials|screen name|chat name|organi[sz]ation\w*|)"
        R"(company|firma|unternehmen|societe|entreprise|empresa|compania|bedrijf|azienda|title|titel|titre|)"
        R"(titulo|titolo|anrede|membership|labels?|categor\w*|kategorie\w*|phone|telefon\w*|telephone|)"
        R"(telefono|fax|birthday|geburtstag|web ?page|website|street|strasse|city|stadt|zip|postal)\b)"},
    Rule{Kind::Ignore, 0, nullptr}, // an address's type, label or display name: built below
    Rule{Kind::Email, 0, nullptr},  // built below
    Rule{Kind::FamilyName, 0,
         R"(\b(last name|family name|surname|lastname|nachname|familienname|nom de famille|apellidos?|)"
         R"(achternaam|cognome)\b)"},
    Rule{Kind::MiddleName, 0,
         R"(\b(middle names?|additional names?|zweiter vorname|weitere vornamen|deuxieme prenom|)"
         R"(autres prenoms|segundo nombre|tussenvoegsel|secondo nome)\b)"},
    Rule{Kind::GivenName, 0,
         R"(\b(first name|given name|firstname|forename|vorname|prenom|voornaam|nombre de pila)\b)"},
    Rule{Kind::Name, 3,
         R"(\b(display name|anzeigename|nom affiche|nom d affichage|nombre para mostrar|weergavenaam|)"
         R"(nome visualizzato)\b)"},
    Rule{Kind::Name, 1,
         R"(\b(file as|speichern unter|classer sous|archivar como|opslaan als|archivia come)\b)"},
    Rule{Kind::GivenOrName, 0, R"(^(nombre|nome)$)"},
    Rule{Kind::FamilyOrName, 0, R"(^nom$)"},
    Rule{Kind::Name, 2,
         R"(^((participant|full|complete) name|name|vollstandiger name|nom complet|nombre completo|)"
         R"(volledige naam|naam|nome completo|participants?|teilnehmer\w*|participantes?|deelnemers?|)"
         R"(partecipanti|partecipante|person|personne|persona|who|wer|qui|quien|chi|wie)$)"},
    Rule{Kind::Notes, 0,
         R"(\b(notes?|notiz\w*|bemerkung\w*|anmerkung\w*|kommentar\w*|wunsch\w*|geschenk\w*|remarques?|)"
         R"(commentaires?|souhaits?|cadeaux?|idees?|notas?|deseos?|regalos?|comentarios?|opmerking\w*|)"
         R"(notitie\w*|wens\w*|verlanglijst\w*|desider\w*|regal[oi]|gift\w*|wish\w*|suggest\w*|)"
         R"(comment\w*|ideas?)\b)"},
    Rule{Kind::Group, 0,
         R"(\b(households?|groups?|teams?|house|family|families|haushalt\w*|gruppe\w*|familie\w*|foyers?|)"
         R"(groupes?|menages?|famille\w*|hogar\w*|grupos?|familias?|huishouden\w*|groep\w*|gezin\w*|)"
         R"(famiglia|famiglie|nucleo\w*|gruppo|gruppi|squadra|equipe)\b)"},
    Rule{Kind::Name, 0, R"(name|\bnom|naam|nome)"}, // any other name, when nothing better is there
};

// Beside a mail word, before or after it, one of these makes the column a detail of the address:
// "E-mail 1 - Type" becomes "e mail 1 type" and is ignored.
const QString AddressDetail = QStringLiteral(
    R"(\b(type|typ|art|label|display|anzeige\w*|etiquette|libelle|etiqueta|etichetta|tipo|soort|)"
    R"(weergave\w*|affichage|visualizzato|mostrar)\b)");
// Tested before LaterAddress, so a title with words from both, such as "Home E-mail 2", ranks as a
// first address.
const QString FirstAddress = QStringLiteral(
    R"(\b(1|primary|primar\w*|primaire|home|pref\w*|privat\w*|principal\w*|personal|personnel\w*|)"
    R"(persoonlijk|casa|domicile|thuis|haupt\w*)\b)");
// A digit counts only as a word of its own: "E-mail 2" matches, while "Email2" has no word
// boundary before the 2 and stays unmarked.
const QString LaterAddress = QStringLiteral(
    R"(\b([2-9]|secondary|second\w*|sekundar\w*|secundari\w*|tweede|work|business|other|geschaft\w*|arbeit|dienstlich|beruf\w*|travail|)"
    R"(professionnel\w*|bureau|trabajo|otro|lavoro|ufficio|altro|werk|zakelijk|ander\w*|autre|weitere?)\b)");

struct Compiled {
    Kind kind;
    int rank;
    QRegularExpression expression;
};

// The expressions are built once, at the first call, and keep the order of Rules, on which the
// result of meaning() depends.
const std::vector<Compiled>& compiled() {
    static const std::vector<Compiled> rules = [] {
        std::vector<Compiled> list;
        for (const Rule& rule : Rules) {
            QString pattern = QString::fromUtf8(rule.pattern ? rule.pattern : "");
            // Only the Ignore and Email rules come without a pattern. Ignore needs a mail word and
            // a detail word in either order; Email takes a mail word alone and must stay behind
            // it, or it would claim the type and label columns too.
            if (!rule.pattern)
                pattern = rule.kind == Kind::Ignore
                              ? QStringLiteral("%1.*%2|%2.*%1").arg(MailWord, AddressDetail)
                              : MailWord;
            list.push_back({rule.kind, rule.rank, QRegularExpression(pattern)});
        }
        return list;
    }();
    return rules;
}
} // namespace

QString ColumnTitles::normalized(const QString& title) {
    QString plain;
    // The decomposition splits an accented letter into its base letter and a mark, and the loop
    // drops the mark: "Prénom" becomes "prenom".
    const QString decomposed = title.normalized(QString::NormalizationForm_KD).toCaseFolded();
    plain.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // Gives "strasse" for "Straße", the spelling the rules use.
        if (c == QChar(0x00DF)) // sharp s
            plain += QStringLiteral("ss");
        else if (c.isLetterOrNumber() || c == QLatin1Char('@'))
            plain += c;
        else
            plain += QLatin1Char(' ');
    }
    return plain.simplified();
}

ColumnTitles::Meaning ColumnTitles::meaning(const QString& title) {
    const QString text = normalized(title);
    // A cell with an @ is taken for an address, so for data and not a title. normalized() keeps
    // the @ for this test.
    if (text.isEmpty() || text.contains(QLatin1Char('@')))
        return {};
    for (const Compiled& rule : compiled()) {
        if (!rule.expression.match(text).hasMatch())
            continue;
        if (rule.kind != Kind::Email)
            return {rule.kind, rule.rank};
        static const QRegularExpression first(FirstAddress);
        static const QRegularExpression later(LaterAddress);
        // "Home Email" gets 2, "Email" 1 and "Work Email" 0.
        return {Kind::Email, first.match(text).hasMatch() ? 2 : later.match(text).hasMatch() ? 0 : 1};
    }
    return {};
}

bool ColumnTitles::knowsAny(const QStringList& cells) {
    return std::any_of(cells.begin(), cells.end(), [](const QString& cell) {
        // Ignored titles do not count either: a row of just "Company" and "Phone" is not
        // recognised, but with "Email" beside them it is.
        const Meaning meaning = ColumnTitles::meaning(cell);
        // The loose "any other name" rule alone does not make a row of titles.
        return meaning.kind != Kind::Unknown && !(meaning.kind == Kind::Name && meaning.rank == 0) &&
               meaning.kind != Kind::Ignore;
    });
}
