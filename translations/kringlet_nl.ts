<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&amp;License</source>
        <translation>&amp;Licentie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Over </translation>
    </message>
    <message>
        <source>Copyright © Brindlework. Kringlet is free software, licensed under the GNU General Public License version 3 or later. It comes with ABSOLUTELY NO WARRANTY; you may redistribute it under the terms of that licence (see License).</source>
        <translation>Copyright © Brindlework. Kringlet is vrije software, uitgegeven onder de GNU General Public License versie 3 of later. Er is ABSOLUUT GEEN GARANTIE; je mag het verder verspreiden onder de voorwaarden van die licentie (zie Licentie).</translation>
    </message>
</context>
<context>
    <name>AddressBookDialog</name>
    <message>
        <source>Other Address Book...</source>
        <translation>Ander adresboek...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Add Participants from Address Book</source>
        <translation>Deelnemers uit het adresboek toevoegen</translation>
    </message>
    <message>
        <source>Search names and addresses</source>
        <translation>Namen en adressen doorzoeken</translation>
    </message>
    <message>
        <source>vCard Files (*.vcf *.vcard)</source>
        <translation>vCard-bestanden (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The address book %1 could not be read: %2</source>
        <translation>Het adresboek %1 kon niet worden gelezen: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts in %1</source>
        <translation>
            <numerusform>%n contact in %1</numerusform>
            <numerusform>%n contacten in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the address book %1...</source>
        <translation>Adresboek %1 wordt gelezen...</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactpersonen</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message numerus="yes">
        <source>(%n cards without an e-mail address were skipped)</source>
        <translation>
            <numerusform>(%n kaart zonder e-mailadres is overgeslagen)</numerusform>
            <numerusform>(%n kaarten zonder e-mailadres zijn overgeslagen)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddressBookImport</name>
    <message>
        <source>Choose your address book (a vCard file exported from your mail program or phone)</source>
        <translation>Kies je adresboek (een vCard-bestand, geëxporteerd uit je e-mailprogramma of telefoon)</translation>
    </message>
    <message>
        <source>vCard Files (*.vcf *.vcard)</source>
        <translation>vCard-bestanden (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Select participants from AddressBook to Add</source>
        <translation>Deelnemers uit het adresboek kiezen om toe te voegen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Opening the address book...</source>
        <translation>Adresboek wordt geopend...</translation>
    </message>
    <message>
        <source>Error Failed to open the address book, This function may not be available if no address book file can be read, You must add the information by using the manual addition.</source>
        <translation>Fout: het adresboek kon niet worden geopend. Deze functie is misschien niet beschikbaar als er geen adresboekbestand kan worden gelezen. Voeg de gegevens dan met de hand toe.</translation>
    </message>
    <message>
        <source>%1 cannot be added from the address book. %2 Nobody was added.</source>
        <translation>%1 kan niet uit het adresboek worden toegevoegd. %2 Er is niemand toegevoegd.</translation>
    </message>
    <message>
        <source>Add from Address Book</source>
        <translation>Toevoegen uit adresboek</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>The spreadsheet unpacks to more than %L1 MB.</source>
        <translation>Het werkblad is uitgepakt groter dan %L1 MB.</translation>
    </message>
</context>
<context>
    <name>CertificateProblem</name>
    <message>
        <source>The secure connection to the SMTP server %1 could not be trusted: %2</source>
        <translation>De beveiligde verbinding met de SMTP-server %1 is niet te vertrouwen: %2</translation>
    </message>
    <message>
        <source>Check the server name under Tools-&gt;Setup: it must be the name on the server&apos;s certificate.</source>
        <translation>Controleer de servernaam onder Extra-&gt;Instellingen: het moet de naam op het certificaat van de server zijn.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was issued by an authority this computer does not trust. A provider&apos;s server never shows this: check that you are on the network you think you are. If the server is your organisation&apos;s own, ask its administrator to install its certificate authority on this computer.</source>
        <translation>Het certificaat van de server is uitgegeven door een instantie die deze computer niet vertrouwt. De server van een provider toont dit nooit: controleer of je op het netwerk zit dat je denkt. Is de server van je organisatie, vraag de beheerder dan de certificeringsinstantie op deze computer te installeren.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not valid now (expired, not yet valid or revoked); tell the server&apos;s administrator.</source>
        <translation>Het certificaat van de server is nu niet geldig (verlopen, nog niet geldig of ingetrokken); meld het de beheerder van de server.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kringlet organises a Secret Santa drawing and mails each giver whom to give to.</source>
        <translation>Kringlet organiseert een lootjestrekking en mailt elke gever wiens lootje die heeft getrokken.</translation>
    </message>
    <message>
        <source>Speak the language &lt;code&gt; (for example de or fr) instead of the system&apos;s.</source>
        <translation>Gebruik de taal &lt;code&gt; (bijvoorbeeld de of fr) in plaats van die van het systeem.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>A participant list (.krg) to open.</source>
        <translation>Een deelnemerslijst (.krg) om te openen.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[bestand]</translation>
    </message>
    <message>
        <source>kringlet: %1
Try &quot;kringlet --help&quot; for the options.
</source>
        <translation>kringlet: %1
Probeer &quot;kringlet --help&quot; voor de opties.
</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Ne&amp;w List</source>
        <translation>&amp;Nieuwe lijst</translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation>Lijst &amp;openen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;ewerken</translation>
    </message>
    <message>
        <source>Set Group Exclusion</source>
        <translation>Groepsuitsluiting instellen</translation>
    </message>
    <message>
        <source>Set Individual Exclusion</source>
        <translation>Individuele uitsluiting instellen</translation>
    </message>
    <message>
        <source>Clear Exclusions</source>
        <translation>Uitsluitingen wissen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; View</source>
        <translation>Loten &amp;&amp; bekijken</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Instellingen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Check For Updated Version</source>
        <translation>Naar nieuwe &amp;versie zoeken</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nieuwe lijst</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Lijst openen</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Lijst opslaan</translation>
    </message>
    <message>
        <source>Add participants from address book</source>
        <translation>Deelnemers uit het adresboek toevoegen</translation>
    </message>
    <message>
        <source>Add participants</source>
        <translation>Deelnemers toevoegen</translation>
    </message>
    <message>
        <source>Delete participant </source>
        <translation>Deelnemer verwijderen </translation>
    </message>
    <message>
        <source>Edit participant </source>
        <translation>Deelnemer bewerken </translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; Send</source>
        <translation>Loten &amp;&amp; versturen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recente lijsten</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Save &amp;List...</source>
        <translation>&amp;Lijst opslaan...</translation>
    </message>
    <message>
        <source>Expor&amp;t List as CSV...</source>
        <translation>Lijst als CSV &amp;exporteren...</translation>
    </message>
    <message>
        <source>&amp;Add Participants</source>
        <translation>Deelnemers &amp;toevoegen</translation>
    </message>
    <message>
        <source>Using Address &amp;Book...</source>
        <translation>Uit het &amp;adresboek...</translation>
    </message>
    <message>
        <source>Using &amp;Manual Entry...</source>
        <translation>&amp;Met de hand invoeren...</translation>
    </message>
    <message>
        <source>From a &amp;Table or Pasted Text...</source>
        <translation>Uit een &amp;tabel of geplakte tekst...</translation>
    </message>
    <message>
        <source>&amp;Edit Participant...</source>
        <translation>Deelnemer &amp;bewerken...</translation>
    </message>
    <message>
        <source>&amp;Delete Participant...</source>
        <translation>Deelnemer &amp;verwijderen...</translation>
    </message>
    <message>
        <source>Set &amp;Group Exclusion</source>
        <translation>&amp;Groepsuitsluiting instellen</translation>
    </message>
    <message>
        <source>Set &amp;Individual Exclusion</source>
        <translation>&amp;Individuele uitsluiting instellen</translation>
    </message>
    <message>
        <source>Clear &amp;Selected</source>
        <translation>&amp;Selectie wissen</translation>
    </message>
    <message>
        <source>&amp;Clear Exclusions</source>
        <translation>&amp;Uitsluitingen wissen</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; &amp;View</source>
        <translation>Loten &amp;&amp; &amp;bekijken</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; Sen&amp;d ...</source>
        <translation>Loten &amp;&amp; &amp;versturen ...</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; &amp;Print Notices...</source>
        <translation>Loten &amp;&amp; briefjes &amp;afdrukken...</translation>
    </message>
    <message>
        <source>Send Participants an E&amp;mail...</source>
        <translation>Deelnemers een e-&amp;mail sturen...</translation>
    </message>
    <message>
        <source>S&amp;top Sending</source>
        <translation>Versturen s&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Re-Send Previous Drawing...</source>
        <translation>Eerdere trekking &amp;opnieuw versturen...</translation>
    </message>
    <message>
        <source>View Previous Drawing&apos;s &amp;Information</source>
        <translation>&amp;Gegevens van eerdere trekking bekijken</translation>
    </message>
    <message>
        <source>&amp;Demos</source>
        <translation>&amp;Demo&apos;s</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Instellen</translation>
    </message>
    <message>
        <source>&amp;Getting Started (The Basics)</source>
        <translation>&amp;Aan de slag (de basis)</translation>
    </message>
    <message>
        <source>&amp;Re-Sending Previous Drawing</source>
        <translation>Eerdere trekking &amp;opnieuw versturen</translation>
    </message>
    <message>
        <source>&amp;Viewing HTML history File</source>
        <translation>&amp;HTML-geschiedenisbestand bekijken</translation>
    </message>
    <message>
        <source>&amp;Website...</source>
        <translation>&amp;Website...</translation>
    </message>
    <message>
        <source>WebSite &amp;FAQ...</source>
        <translation>&amp;Veelgestelde vragen op de website...</translation>
    </message>
    <message>
        <source>WebSite S&amp;upport...</source>
        <translation>On&amp;dersteuning op de website...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Opnieuw</translation>
    </message>
</context>
<context>
    <name>CurrentDrawing</name>
    <message>
        <source>The drawing no longer follows the list and its rules: draw again.</source>
        <translation>De trekking past niet meer bij de lijst en haar regels: trek opnieuw.</translation>
    </message>
</context>
<context>
    <name>DrawingFlow</name>
    <message>
        <source>%1 may give to nobody: everyone else is on their exclusion list.</source>
        <translation>%1 mag niemand trekken: alle anderen staan op de eigen uitsluitingslijst.</translation>
    </message>
    <message>
        <source>Nobody may give to %1: every other participant excludes them.</source>
        <translation>Niemand mag %1 trekken: alle andere deelnemers sluiten die persoon uit.</translation>
    </message>
    <message>
        <source>%1 may give to nobody.</source>
        <translation>%1 mag niemand trekken.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Bezig met berekenen...</translation>
    </message>
    <message>
        <source>Calculating ...</source>
        <translation>Bezig met berekenen ...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Calculation Aborted, Too many Exclusions set</source>
        <translation>Berekening afgebroken, te veel uitsluitingen ingesteld</translation>
    </message>
    <message>
        <source>Calculation Aborted: You may have too many Exclusions set.</source>
        <translation>Berekening afgebroken: misschien heb je te veel uitsluitingen ingesteld.</translation>
    </message>
    <message>
        <source>Calculation Aborted</source>
        <translation>Berekening afgebroken</translation>
    </message>
    <message>
        <source>Updating Secret Santa Info...</source>
        <translation>Lootjesgegevens worden bijgewerkt...</translation>
    </message>
    <message>
        <source>Re-Send Mode: Single click Participant Name to set for Re-Send</source>
        <translation>Opnieuw versturen: klik één keer op de naam van een deelnemer om die te markeren voor opnieuw versturen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Ready (%1)</source>
        <translation>Gereed (%1)</translation>
    </message>
    <message>
        <source>With only %1 and %2, the only drawing has them give to each other.</source>
        <translation>Met alleen %1 en %2 is de enige mogelijke trekking dat ze elkaar trekken.</translation>
    </message>
    <message>
        <source>%1 and %2 may give only to each other.</source>
        <translation>%1 en %2 mogen alleen elkaar trekken.</translation>
    </message>
    <message>
        <source>Every drawing these exclusions allow has two participants giving to each other.</source>
        <translation>Bij elke trekking die deze uitsluitingen toelaten, trekken twee deelnemers elkaar.</translation>
    </message>
    <message>
        <source>%1 may give only to each other, so no single circle can take in everyone.</source>
        <translation>%1 mogen alleen elkaar trekken, dus geen enkele kring kan iedereen omvatten.</translation>
    </message>
    <message>
        <source>%1 may give only to one another, so no single circle can take in everyone.</source>
        <translation>%1 mogen alleen elkaar onderling trekken, dus geen enkele kring kan iedereen omvatten.</translation>
    </message>
    <message>
        <source>Nobody but %1 may give to any of them, so no single circle can take in everyone.</source>
        <translation>Niemand behalve %1 mag een van hen trekken, dus geen enkele kring kan iedereen omvatten.</translation>
    </message>
    <message>
        <source>No single circle through everyone respects these exclusions.</source>
        <translation>Er is geen kring langs iedereen die deze uitsluitingen respecteert.</translation>
    </message>
    <message>
        <source>No drawing that follows the chosen options was found within %1 seconds; one may still exist.</source>
        <translation>Binnen %1 seconden is geen trekking gevonden die aan de gekozen opties voldoet; misschien bestaat er toch een.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 en nog %n</numerusform>
            <numerusform>%1 en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 may between them give only to %2: %3 for %4, so someone would be left without a receiver.</source>
        <translation>%1 mogen samen alleen %2 trekken: %3 voor %4, dus iemand zou zonder lootje blijven.</translation>
    </message>
    <message numerus="yes">
        <source>%n givers</source>
        <translation>
            <numerusform>%n gever</numerusform>
            <numerusform>%n gevers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n receivers</source>
        <translation>
            <numerusform>%n ontvanger</numerusform>
            <numerusform>%n ontvangers</numerusform>
        </translation>
    </message>
    <message>
        <source>The drawing that was found broke one of the rules in its final check, so it was not used.</source>
        <translation>De gevonden trekking overtrad bij de laatste controle een van de regels en is daarom niet gebruikt.</translation>
    </message>
    <message>
        <source>This is the drawing of %1 whose notices went out.</source>
        <translation>Dit is de trekking van %1, waarvan de berichten al zijn uitgegaan.</translation>
    </message>
</context>
<context>
    <name>DrawingHistory</name>
    <message>
        <source>the folder could not be created</source>
        <translation>de map kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>no free file name is left for this minute</source>
        <translation>er is voor deze minuut geen vrije bestandsnaam meer over</translation>
    </message>
    <message>
        <source>The drawing could not be kept in the history folder %1: %2
No notice was sent or printed: make room on the disk or check the folder&apos;s permissions, then try again.</source>
        <translation>De trekking kon niet in de geschiedenismap %1 worden bewaard: %2
Er is niets verstuurd of afgedrukt: maak ruimte vrij op de schijf of controleer de rechten van de map en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>DrawingLog</name>
    <message>
        <source>Error while attempting to save information to log file [</source>
        <translation>Fout bij het opslaan van de gegevens in het logbestand [</translation>
    </message>
    <message>
        <source>a receiver number does not name a participant</source>
        <translation>een ontvangernummer hoort bij geen enkele deelnemer</translation>
    </message>
    <message>
        <source>%1: </source>
        <comment>a label in front of a value</comment>
        <translation>%1: </translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Exclusion #</source>
        <translation>Uitsluiting nr.</translation>
    </message>
    <message>
        <source>Participant Name</source>
        <translation>Naam deelnemer</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Secret Santa For</source>
        <translation>Heeft lootje van</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Kringlet History Log File %1</source>
        <translation>Kringlet-geschiedenislogbestand %1</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of this translation</comment>
        <translation>nl</translation>
    </message>
</context>
<context>
    <name>DrawingRules</name>
    <message>
        <source>Everyone in &amp;One Circle</source>
        <translation>Iedereen in één &amp;kring</translation>
    </message>
    <message>
        <source>&amp;No Two Give to Each Other</source>
        <translation>&amp;Geen twee die elkaar trekken</translation>
    </message>
    <message>
        <source>Drawn as one circle</source>
        <translation>Getrokken als één kring</translation>
    </message>
    <message>
        <source>No mutual pairs</source>
        <translation>Geen paren die elkaar trekken</translation>
    </message>
</context>
<context>
    <name>DrawnPairs</name>
    <message>
        <source>The drawing&apos;s history file %1 could not be read: %2</source>
        <translation>Het geschiedenisbestand van de trekking %1 kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The drawing&apos;s history file %1 does not hold a drawing on line %2.</source>
        <translation>Het geschiedenisbestand van de trekking %1 bevat op regel %2 geen trekking.</translation>
    </message>
    <message>
        <source>%1 is not part of the drawing kept in the history.</source>
        <translation>%1 hoort niet bij de trekking die in de geschiedenis is bewaard.</translation>
    </message>
    <message>
        <source>The history keeps %1 in the place of %2.</source>
        <translation>De geschiedenis heeft %1 op de plaats van %2.</translation>
    </message>
    <message>
        <source>The notice for %1 would name %2, but the history says %1 gives to %3.</source>
        <translation>Het bericht voor %1 zou %2 noemen, maar volgens de geschiedenis geeft %1 aan %3.</translation>
    </message>
</context>
<context>
    <name>EditParticipantDialog</name>
    <message>
        <source>Edit Selected Participant</source>
        <translation>Gekozen deelnemer bewerken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Verwij&amp;deren</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>FieldLimits</name>
    <message>
        <source>The name has %L1 characters; a participant&apos;s name may have at most %L2.</source>
        <translation>De naam heeft %L1 tekens; de naam van een deelnemer mag hoogstens %L2 tekens hebben.</translation>
    </message>
    <message>
        <source>The email address has %L1 characters; an address may have at most %L2.</source>
        <translation>Het e-mailadres heeft %L1 tekens; een adres mag hoogstens %L2 tekens hebben.</translation>
    </message>
    <message>
        <source>The notes have %L1 characters; a participant&apos;s notes may have at most %L2.</source>
        <translation>De notities hebben %L1 tekens; de notities van een deelnemer mogen hoogstens %L2 tekens hebben.</translation>
    </message>
    <message>
        <source>The exclusion list has %L1 characters; it may have at most %L2.</source>
        <translation>De uitsluitingslijst heeft %L1 tekens; ze mag hoogstens %L2 tekens hebben.</translation>
    </message>
</context>
<context>
    <name>FileBytes</name>
    <message>
        <source>The file has %L1 MB; at most %L2 MB can be read.</source>
        <translation>Het bestand is %L1 MB; er kan hoogstens %L2 MB worden gelezen.</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Drop one file at a time: a participant list to open, or a vCard file or a table whose people are to be added. Nothing was changed.</source>
        <translation>Sleep één bestand tegelijk hierheen: een deelnemerslijst om te openen, of een vCard-bestand of een tabel waarvan je de personen wilt toevoegen. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 cannot be opened here. Drop a participant list (.krg) to open it, or a vCard file (.vcf) or a table (.csv, .tsv, .txt, .ods, .xlsx) to add its people. Nothing was changed.</source>
        <translation>%1 kan hier niet worden geopend. Sleep een deelnemerslijst (.krg) hierheen om die te openen, of een vCard-bestand (.vcf) of een tabel (.csv, .tsv, .txt, .ods, .xlsx) om de personen erin toe te voegen. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 cannot be opened now. Nothing was changed.</source>
        <translation>%1 kan nu niet worden geopend. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>No participants can be added while a drawing is loaded for re-sending: %1 was not read.</source>
        <translation>Er kunnen geen deelnemers worden toegevoegd zolang een trekking is geladen om opnieuw te verzenden: %1 is niet gelezen.</translation>
    </message>
</context>
<context>
    <name>FileListDialog</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Kept drawings, newest first:</source>
        <translation>Bewaarde &amp;trekkingen, nieuwste eerst:</translation>
    </message>
    <message>
        <source>Kept drawings</source>
        <translation>Bewaarde trekkingen</translation>
    </message>
</context>
<context>
    <name>FoundSettings</name>
    <message>
        <source>No settings were found for %1; ask your provider for its SMTP server and port.</source>
        <translation>Voor %1 zijn geen instellingen gevonden; vraag je provider om de SMTP-server en poort.</translation>
    </message>
    <message>
        <source>Settings for %1 from Kringlet&apos;s list of providers.</source>
        <translation>Instellingen voor %1 uit Kringlets lijst van providers.</translation>
    </message>
    <message>
        <source>Settings from the mail service records (DNS) of %1.</source>
        <translation>Instellingen uit de maildienstrecords (DNS) van %1.</translation>
    </message>
    <message>
        <source>Settings from the configuration %1 publishes for mail programs.</source>
        <translation>Instellingen uit de configuratie die %1 voor mailprogramma&apos;s publiceert.</translation>
    </message>
    <message>
        <source>The mail of %1 is handled by %2; these are its settings.</source>
        <translation>De mail van %1 wordt verzorgd door %2; dit zijn de instellingen daarvan.</translation>
    </message>
</context>
<context>
    <name>GeneralMessageDialog</name>
    <message>
        <source>Send an Email Message to Participants</source>
        <translation>De deelnemers een e-mail sturen</translation>
    </message>
    <message>
        <source>NOTE: This email will not include Secret Santa information, it is intended to allow you to send out </source>
        <translation>LET OP: deze e-mail bevat niet wie wiens lootje heeft. Hiermee kun je </translation>
    </message>
    <message>
        <source>informational messages to the participants.  For Example you may want to send out an informational email </source>
        <translation>de deelnemers berichten sturen, bijvoorbeeld een e-mail </translation>
    </message>
    <message>
        <source>to participants notifying them of a Secret Santa drawing they will be a part of.</source>
        <translation>die aankondigt dat ze meedoen aan een lootjestrekking.</translation>
    </message>
    <message>
        <source>&amp;Message Text to send</source>
        <translation>&amp;Te versturen berichttekst</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Everyone was already sent a notice for this list&apos;s drawing of %1. Draw again and send new notices to everyone?</source>
        <translation>Iedereen kreeg al een bericht voor de trekking van deze lijst van %1. Opnieuw trekken en iedereen nieuwe berichten sturen?</translation>
    </message>
    <message>
        <source>The notices of this list&apos;s drawing of %1 were already printed. Draw again and send new notices to everyone?</source>
        <translation>De berichten van de trekking van deze lijst van %1 zijn al afgedrukt. Opnieuw trekken en iedereen nieuwe berichten sturen?</translation>
    </message>
    <message>
        <source>Draw Again</source>
        <translation>Opnieuw trekken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>There is no drawing to hand out: draw again.</source>
        <translation>Er is geen trekking om uit te delen: trek opnieuw.</translation>
    </message>
</context>
<context>
    <name>HistoryListing</name>
    <message>
        <source>(unknown list)</source>
        <translation>(onbekende lijst)</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deelnemers</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>?</source>
        <comment>participants not known</comment>
        <translation>?</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Participant Name</source>
        <translation>Naam deelnemer</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Household / Group</source>
        <translation>Huishouden / groep</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Probleem</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Uitsluitingen</translation>
    </message>
</context>
<context>
    <name>ImportTableDialog</name>
    <message>
        <source>Add Participants</source>
        <translation>Deelnemers toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Add Participants from a Table or Pasted Text</source>
        <translation>Deelnemers uit een tabel of geplakte tekst toevoegen</translation>
    </message>
    <message>
        <source>Paste names and addresses here, one person a line, for example copied from a spreadsheet</source>
        <translation>Plak hier namen en adressen, één persoon per regel, bijvoorbeeld gekopieerd uit een spreadsheet</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Puntkomma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Het bestand %1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>The participant list can hold at most %1 participants: it has %2, and %3 more cannot be added. Nothing was added.</source>
        <translation>Er passen hoogstens %1 deelnemers in de deelnemerslijst: er staan er %2 in, en nog %3 kunnen er niet bij. Er is niets toegevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n rows will be added.</source>
        <translation>
            <numerusform>%1 van %n rij wordt toegevoegd.</numerusform>
            <numerusform>%1 van %n rijen worden toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the table... %p%</source>
        <translation>De tabel wordt gelezen... %p%</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>Er is niet genoeg geheugen om het te lezen.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this table.</source>
        <translation>Er is niet genoeg geheugen om deze tabel te lezen.</translation>
    </message>
    <message>
        <source>Choose F&amp;ile...</source>
        <translation>Bestand k&amp;iezen...</translation>
    </message>
    <message>
        <source>&amp;First row names the columns</source>
        <translation>&amp;Eerste rij bevat de kolomnamen</translation>
    </message>
    <message>
        <source>Pasted names and addresses</source>
        <translation>Geplakte namen en adressen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Se&amp;parated by</source>
        <translation>&amp;Gescheiden door</translation>
    </message>
    <message>
        <source>Participant &amp;Name</source>
        <translation>&amp;Naam deelnemer</translation>
    </message>
    <message>
        <source>&amp;Email Address</source>
        <translation>&amp;E-mailadres</translation>
    </message>
    <message>
        <source>N&amp;otes / Gift Suggestions</source>
        <translation>N&amp;otities / cadeautips</translation>
    </message>
    <message>
        <source>&amp;Household / Group</source>
        <translation>&amp;Huishouden / groep</translation>
    </message>
    <message>
        <source>E&amp;xclusions (names)</source>
        <translation>&amp;Uitsluitingen (namen)</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>Co&amp;dering</translation>
    </message>
    <message>
        <source>Tables, Spreadsheets and Contacts (*.csv *.tsv *.txt *.ods *.xlsx *.vcf *.vcard)</source>
        <translation>Tabellen, werkbladen en contacten (*.csv *.tsv *.txt *.ods *.xlsx *.vcf *.vcard)</translation>
    </message>
    <message>
        <source>The file holds no table that can be read.</source>
        <translation>Het bestand bevat geen leesbare tabel.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the rows to be added hold characters that could not be read, shown as �. Another encoding may read them; you can choose it under &quot;Encoding&quot;. Add them anyway?</source>
        <translation>
            <numerusform>%n van de toe te voegen rijen bevat tekens die niet gelezen konden worden, getoond als �. Een andere codering kan ze misschien lezen; u kunt die kiezen onder &quot;Codering&quot;. Toch toevoegen?</numerusform>
            <numerusform>%n van de toe te voegen rijen bevatten tekens die niet gelezen konden worden, getoond als �. Een andere codering kan ze misschien lezen; u kunt die kiezen onder &quot;Codering&quot;. Toch toevoegen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source> User License</source>
        <translation> – Gebruikslicentie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>License text</source>
        <translation>Licentietekst</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Adding participants from File...</source>
        <translation>Deelnemers worden uit het bestand toegevoegd...</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>SecretSanta Files (*.krg)</source>
        <translation>Lootjesbestanden (*.krg)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Saving participants to File...</source>
        <translation>Deelnemers worden in het bestand opgeslagen...</translation>
    </message>
    <message>
        <source>Save changes to the participant list?</source>
        <translation>Wijzigingen in de deelnemerslijst opslaan?</translation>
    </message>
    <message>
        <source>The list %1 no longer exists; it has been removed from the recent lists.</source>
        <translation>De lijst %1 bestaat niet meer; hij is uit de recente lijsten verwijderd.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Niet opslaan</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>the name of a list never saved</comment>
        <translation>Naamloos</translation>
    </message>
</context>
<context>
    <name>ListExport</name>
    <message>
        <source>Participant Name</source>
        <translation>Naam deelnemer</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Uitsluitingen</translation>
    </message>
    <message>
        <source>Error while attempting to save information to file [</source>
        <translation>Fout bij het opslaan van de gegevens in het bestand [</translation>
    </message>
    <message>
        <source>Participants.csv</source>
        <translation>Deelnemers.csv</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>Error while attempting to save information to file [</source>
        <translation>Fout bij het opslaan van de gegevens in het bestand [</translation>
    </message>
    <message>
        <source>Error while </source>
        <translation>Fout tijdens de stap: </translation>
    </message>
    <message>
        <source> from file [</source>
        <translation> uit het bestand [</translation>
    </message>
    <message>
        <source>] on line number </source>
        <translation>] op regel </translation>
    </message>
    <message>
        <source>Checking File Version</source>
        <translation>Bestandsversie controleren</translation>
    </message>
    <message>
        <source>Error version of file must be 3.0 or greater</source>
        <translation>Fout: de bestandsversie moet 3.0 of hoger zijn</translation>
    </message>
    <message>
        <source>Loading Participant Information</source>
        <translation>Deelnemersgegevens laden</translation>
    </message>
    <message>
        <source>Loading Exclusion Information</source>
        <translation>Uitsluitingen laden</translation>
    </message>
    <message>
        <source>Error file does not contain Secret Santa history information</source>
        <translation>Fout: het bestand bevat geen gegevens van een eerdere lootjestrekking</translation>
    </message>
    <message>
        <source>a receiver number does not name a participant</source>
        <translation>een ontvangernummer hoort bij geen enkele deelnemer</translation>
    </message>
    <message>
        <source>the list takes %L1 MB, more than the %L2 MB a list file can hold</source>
        <translation>de lijst neemt %L1 MB in beslag, meer dan de %L2 MB die een lijstbestand kan bevatten</translation>
    </message>
    <message>
        <source>There is not enough memory to read the file [%1]. Close other programs and try again.</source>
        <translation>Er is niet genoeg geheugen om het bestand [%1] te lezen. Sluit andere programma&apos;s en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Add Participants from File</source>
        <translation>Deelnemers uit bestand toevoegen</translation>
    </message>
</context>
<context>
    <name>LoadOptionsDialog</name>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Load From File Options</source>
        <translation>Opties voor laden uit bestand</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>C&amp;lear Current Participants</source>
        <translation>Huidige dee&amp;lnemers verwijderen</translation>
    </message>
    <message>
        <source>&amp;Add Participants from file to List</source>
        <translation>Deelnemers uit het best&amp;and aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>Include &amp;Exclusion information in file</source>
        <translation>Uitsluiting&amp;en uit het bestand overnemen</translation>
    </message>
    <message>
        <source>Add &amp;New Exclusions based on results of previous drawing </source>
        <translation>&amp;Nieuwe uitsluitingen toevoegen op basis van de vorige trekking </translation>
    </message>
</context>
<context>
    <name>MailDraftDialog</name>
    <message>
        <source>&lt;Person&apos;s Name&gt;</source>
        <translation>&lt;Naam van de persoon&gt;</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Versturen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>The email subject line.  You can change the wording if you desire.</source>
        <translation>Het onderwerp van de e-mail. Je kunt het naar wens aanpassen.</translation>
    </message>
    <message>
        <source>The email message text.  You can add any additional information here that you would like everyone to receive.</source>
        <translation>De tekst van de e-mail. Hier kun je alles toevoegen wat iedereen moet ontvangen.</translation>
    </message>
    <message>
        <source>Su&amp;bject Line</source>
        <translation>&amp;Onderwerp</translation>
    </message>
    <message>
        <source>Subject Line, the part Kringlet fills in</source>
        <translation>Onderwerpregel, het deel dat Kringlet invult</translation>
    </message>
</context>
<context>
    <name>MailProgram</name>
    <message>
        <source>The mail program refused the message (exit code %1). %2</source>
        <translation>Het e-mailprogramma heeft het bericht geweigerd (afsluitcode %1). %2</translation>
    </message>
    <message>
        <source>The mail program did not finish in time and was stopped.</source>
        <translation>Het e-mailprogramma was niet op tijd klaar en is gestopt.</translation>
    </message>
    <message>
        <source>The mail program could not be started: %1</source>
        <translation>Het e-mailprogramma kon niet worden gestart: %1</translation>
    </message>
</context>
<context>
    <name>MailRoutes</name>
    <message>
        <source>No mail program can send the messages, please install one or change setting under the Tools-&gt;Settings menu</source>
        <translation>Geen mailprogramma kan de berichten versturen; installeer er een of wijzig de instelling in het menu Extra-&gt;Instellingen</translation>
    </message>
    <message>
        <source>Invalid SMTP entry, please change setting under the Tools-&gt;Settings menu</source>
        <translation>Ongeldige SMTP-gegevens, pas de instelling aan in het menu Extra-&gt;Instellingen</translation>
    </message>
</context>
<context>
    <name>MailTexts</name>
    <message>
        <source>This message was sent to you using the Kringlet</source>
        <translation>Dit bericht is naar je verstuurd met Kringlet</translation>
    </message>
    <message>
        <source>Get Your copy at </source>
        <translation>Haal je eigen exemplaar via </translation>
    </message>
    <message>
        <source>Notes, Gift Suggestions, or Special Instructions for %1:</source>
        <translation>Notities, cadeautips of speciale aanwijzingen voor %1:</translation>
    </message>
</context>
<context>
    <name>MainController</name>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Exiting...</source>
        <translation>Bezig met afsluiten...</translation>
    </message>
    <message>
        <source>Re-Send...</source>
        <translation>Opnieuw versturen...</translation>
    </message>
    <message>
        <source>Single click Participant Name to select for Re-Send</source>
        <translation>Klik één keer op de naam van een deelnemer om die te kiezen voor opnieuw versturen</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Cancel &amp;Re-Send</source>
        <translation>&amp;Opnieuw versturen annuleren</translation>
    </message>
    <message>
        <source>&amp;Print Notices...</source>
        <translation>Briefjes &amp;afdrukken...</translation>
    </message>
    <message>
        <source>Names can be selected for exclusions once the list has at least four participants.</source>
        <translation>Namen kun je voor uitsluitingen kiezen zodra de lijst minstens vier deelnemers heeft.</translation>
    </message>
    <message>
        <source>Sending the notices of the drawing %1 was cut off before it ended. Finish it now?
The participants without a notice are marked and the notices are sent again to them alone. If you choose Later, Tools-&gt;Re-Send Previous Drawing... can still finish it later.</source>
        <translation>Het versturen van de berichten van trekking %1 werd afgebroken voordat het klaar was. Nu afmaken?
De deelnemers zonder bericht worden gemarkeerd en alleen zij krijgen hun bericht opnieuw. Als je Later kiest, kan Extra-&gt;Eerdere trekking opnieuw versturen... het later afmaken.</translation>
    </message>
    <message>
        <source>Finish Now</source>
        <translation>Nu afronden</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Leave Re-Send</source>
        <translation>Opnieuw versturen verlaten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Re-Sen&amp;d to Marked Participants</source>
        <translation>Opnieuw &amp;versturen naar gemarkeerde deelnemers</translation>
    </message>
    <message numerus="yes">
        <source>Leave re-send mode? %n participants are marked; their notices will not be sent again, and the marks are lost.</source>
        <translation>
            <numerusform>Opnieuw versturen verlaten? %n deelnemer is gemarkeerd; diens bericht wordt niet opnieuw verstuurd, en de markering gaat verloren.</numerusform>
            <numerusform>Opnieuw versturen verlaten? %n deelnemers zijn gemarkeerd; hun berichten worden niet opnieuw verstuurd, en de markeringen gaan verloren.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be found.</source>
        <translation>%1 is niet gevonden.</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the guide. You can open its file in a web browser yourself:
%1</source>
        <translation>Er kon geen webbrowser worden geopend om de handleiding te tonen. Je kunt het bestand zelf in een webbrowser openen:
%1</translation>
    </message>
    <message>
        <source>No web browser could be opened. The program&apos;s home page is %1</source>
        <translation>Er kon geen webbrowser worden geopend. De homepage van het programma is %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%v of %m</source>
        <translation>%v van %m</translation>
    </message>
    <message>
        <source>No Recent Lists</source>
        <translation>Geen recente lijsten</translation>
    </message>
</context>
<context>
    <name>ManualAdditionDialog</name>
    <message>
        <source>Manual Addition of Participants</source>
        <translation>Deelnemers met de hand toevoegen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>NoticeOutputDialog</name>
    <message>
        <source>Print Notices</source>
        <translation>Berichten afdrukken</translation>
    </message>
    <message>
        <source>Each notice is one sheet, folded twice along its printed lines so that only the giver&apos;s name shows.</source>
        <translation>Elk bericht is één blad, twee keer gevouwen langs de afgedrukte lijnen zodat alleen de naam van de gever zichtbaar is.</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Opslaan als P&amp;DF...</translation>
    </message>
</context>
<context>
    <name>NoticePainter</name>
    <message>
        <source>The pages could not be started.</source>
        <translation>De pagina&apos;s konden niet worden begonnen.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Er kon geen nieuwe pagina worden begonnen.</translation>
    </message>
    <message>
        <source>The pages could not be finished.</source>
        <translation>De pagina&apos;s konden niet worden afgerond.</translation>
    </message>
</context>
<context>
    <name>NoticePdf</name>
    <message>
        <source>Secret Santa Notices</source>
        <translation>Lootjesbriefjes</translation>
    </message>
</context>
<context>
    <name>NoticeSheets</name>
    <message>
        <source>Continued from the sheet before.</source>
        <translation>Vervolg van het vorige blad.</translation>
    </message>
    <message>
        <source>1. Fold back along line 1, printed side out, so that this half goes behind the name.</source>
        <translation>1. Vouw naar achteren langs lijn 1, bedrukte kant buiten, zodat deze helft achter de naam komt.</translation>
    </message>
    <message>
        <source>2. Fold back along line 2, so that only the name shows: the notice is inside.</source>
        <translation>2. Vouw naar achteren langs lijn 2, zodat alleen de naam zichtbaar is: het bericht zit binnenin.</translation>
    </message>
    <message>
        <source>Notes, Gift Suggestions, or Special Instructions for %1:</source>
        <translation>Notities, cadeautips of speciale aanwijzingen voor %1:</translation>
    </message>
    <message>
        <source>Secret Santa</source>
        <translation>Lootjes</translation>
    </message>
    <message>
        <source>Secret Santa, sheet %1 of %2</source>
        <translation>Lootjes, blad %1 van %2</translation>
    </message>
</context>
<context>
    <name>OAuthAccess</name>
    <message>
        <source>The sign-in with %1 could not be read from the system keyring: %2
Unlock the keyring, or sign in again under Tools-&gt;Setup.</source>
        <translation>De aanmelding bij %1 kon niet uit de sleutelbos van het systeem worden gelezen: %2
Ontgrendel de sleutelbos of meld je opnieuw aan onder Extra-&gt;Instellingen.</translation>
    </message>
    <message>
        <source>Nobody is signed in with %1. Sign in under Tools-&gt;Setup.</source>
        <translation>Niemand is aangemeld bij %1. Meld je aan onder Extra-&gt;Instellingen.</translation>
    </message>
    <message>
        <source>%1 no longer accepts your sign-in (%2). Sign in again under Tools-&gt;Setup.</source>
        <translation>%1 accepteert je aanmelding niet meer (%2). Meld je opnieuw aan onder Extra-&gt;Instellingen.</translation>
    </message>
    <message>
        <source>Kringlet could not renew the sign-in with %1: %2</source>
        <translation>Kringlet kon de aanmelding bij %1 niet vernieuwen: %2</translation>
    </message>
</context>
<context>
    <name>OAuthProfile</name>
    <message>
        <source>No provider to sign in with is chosen.</source>
        <translation>Er is geen aanbieder gekozen om mee aan te melden.</translation>
    </message>
    <message>
        <source>No client ID is set for signing in with %1. Enter the client ID of your organisation&apos;s app under Tools-&gt;Setup (the guide says how to register one).</source>
        <translation>Er is geen client-ID ingesteld om aan te melden bij %1. Vul de client-ID van de app van je organisatie in onder Extra-&gt;Instellingen (de handleiding legt uit hoe je er een registreert).</translation>
    </message>
    <message>
        <source>The sign-in address of %1 is not a secure (https) address.</source>
        <translation>Het aanmeldadres van %1 is geen veilig (https-)adres.</translation>
    </message>
</context>
<context>
    <name>OAuthSignIn</name>
    <message>
        <source>Kringlet could not wait for the browser&apos;s answer on this computer.</source>
        <translation>Kringlet kon op deze computer niet op het antwoord van de browser wachten.</translation>
    </message>
    <message>
        <source>Kringlet is signed in. You can close this page and go back to Kringlet.</source>
        <translation>Kringlet is aangemeld. Je kunt deze pagina sluiten en teruggaan naar Kringlet.</translation>
    </message>
    <message>
        <source>The provider signed you in but gave Kringlet no lasting permission to send.</source>
        <translation>De aanbieder heeft je aangemeld, maar gaf Kringlet geen blijvende toestemming om te verzenden.</translation>
    </message>
    <message>
        <source>The provider did not sign you in: %1</source>
        <translation>De aanbieder heeft je niet aangemeld: %1</translation>
    </message>
    <message>
        <source>The sign-in could not be stored in the system keyring: %1</source>
        <translation>De aanmelding kon niet in de sleutelbos van het systeem worden bewaard: %1</translation>
    </message>
</context>
<context>
    <name>PaperNotices</name>
    <message>
        <source>Important Secret Santa Message!!</source>
        <translation>Belangrijk lootjesbericht!!</translation>
    </message>
    <message>
        <source>You are a Secret Santa for</source>
        <translation>Je hebt het lootje getrokken van</translation>
    </message>
    <message>
        <source>There are no notices to print: mark the participants whose notices are wanted.</source>
        <translation>Er zijn geen briefjes om af te drukken: markeer de deelnemers van wie je een briefje wilt.</translation>
    </message>
    <message>
        <source>Secret Santa Notices.pdf</source>
        <translation>Lootjesbriefjes.pdf</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Error while attempting to save information to file [</source>
        <translation>Fout bij het opslaan van de gegevens in het bestand [</translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation>Er is niets afgedrukt: %1</translation>
    </message>
    <message>
        <source>Some notices do not fit on one sheet and go on to further sheets for the same person, each folded the same way: %1. Hand each of them all of their sheets.

Print the notices?</source>
        <translation>Sommige berichten passen niet op één blad en gaan verder op meer bladen voor dezelfde persoon, op dezelfde manier gevouwen: %1. Geef ieder van hen al hun bladen.

De berichten afdrukken?</translation>
    </message>
    <message>
        <source>No font on this computer has these characters, so they would print as empty boxes: %1

A font for them can be installed first (for Chinese, Japanese and Korean, for example the package fonts-noto-cjk).

Print the notices anyway?</source>
        <translation>Geen lettertype op deze computer heeft deze tekens, dus ze zouden als lege vakjes worden afgedrukt: %1

Eerst kan er een lettertype voor worden geïnstalleerd (voor Chinees, Japans en Koreaans bijvoorbeeld het pakket fonts-noto-cjk).

De berichten toch afdrukken?</translation>
    </message>
    <message>
        <source>These names are too long to print whole on the outside of a notice: %1.

Print the notices anyway?</source>
        <translation>Deze namen zijn te lang om helemaal op de buitenkant van een bericht te worden afgedrukt: %1.

De berichten toch afdrukken?</translation>
    </message>
    <message>
        <source>The notices could not be printed.</source>
        <translation>De berichten konden niet worden afgedrukt.</translation>
    </message>
</context>
<context>
    <name>ParticipantEditing</name>
    <message>
        <source>The participant list is full: it holds at most %L1 participants, so %2 was not added.</source>
        <translation>De deelnemerslijst is vol: er passen hoogstens %L1 deelnemers in, dus %2 is niet toegevoegd.</translation>
    </message>
    <message>
        <source>Delete Participant </source>
        <translation>Deelnemer verwijderen: </translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt; is already on the list. Add again?</source>
        <translation>%1 &lt;%2&gt; staat al op de lijst. Nogmaals toevoegen?</translation>
    </message>
    <message>
        <source>Add Participant</source>
        <translation>Deelnemer toevoegen</translation>
    </message>
    <message>
        <source>Edit Participant</source>
        <translation>Deelnemer bewerken</translation>
    </message>
    <message>
        <source>Delete Participant</source>
        <translation>Deelnemer verwijderen</translation>
    </message>
    <message>
        <source>Add Again</source>
        <translation>Opnieuw toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ParticipantFields</name>
    <message>
        <source>Participant &amp;Name</source>
        <translation>&amp;Naam deelnemer</translation>
    </message>
    <message>
        <source>&amp;Email Address</source>
        <translation>&amp;E-mailadres</translation>
    </message>
    <message>
        <source>N&amp;otes / Gift Suggestions</source>
        <translation>N&amp;otities / cadeautips</translation>
    </message>
</context>
<context>
    <name>ProgramDelivery</name>
    <message>
        <source>Re-Sending email to %1 ...</source>
        <translation>E-mail wordt opnieuw verstuurd naar %1 ...</translation>
    </message>
    <message>
        <source>Sending email to %1 ...</source>
        <translation>E-mail wordt verstuurd naar %1 ...</translation>
    </message>
    <message>
        <source>No mail program was found: install and set up one that provides &quot;sendmail&quot; (for example msmtp or postfix), or send through your SMTP server under Tools-&gt;Setup.</source>
        <translation>Er is geen e-mailprogramma gevonden: installeer en configureer er een dat &quot;sendmail&quot; biedt (bijvoorbeeld msmtp of postfix), of verstuur via je SMTP-server onder Extra-&gt;Instellingen.</translation>
    </message>
    <message>
        <source>Starting the mail program...</source>
        <translation>E-mailprogramma wordt gestart...</translation>
    </message>
    <message>
        <source>Error while attempting to send messages to the mail program</source>
        <translation>Fout bij het doorgeven van de berichten aan het e-mailprogramma</translation>
    </message>
    <message>
        <source>The mail program delivers the messages in its own time. Messages it cannot deliver are reported to the mail program&apos;s own account on this computer, because no valid sender address is set under Tools-&gt;Setup.</source>
        <translation>Het e-mailprogramma bezorgt de berichten in zijn eigen tempo. Berichten die het niet kan bezorgen, worden gemeld aan het eigen account van het e-mailprogramma op deze computer, omdat er onder Extra-&gt;Instellingen geen geldig afzenderadres is ingesteld.</translation>
    </message>
    <message>
        <source>The mail program delivers the messages in its own time. Messages it cannot deliver are reported to %1.</source>
        <translation>Het e-mailprogramma bezorgt de berichten in zijn eigen tempo. Berichten die het niet kan bezorgen, worden gemeld aan %1.</translation>
    </message>
</context>
<context>
    <name>ReSendCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Select Previous Drawing File from Saved History...</source>
        <translation>Bestand van een eerdere trekking uit de geschiedenis kiezen...</translation>
    </message>
    <message>
        <source>SecretSanta Files (*.krg)</source>
        <translation>Lootjesbestanden (*.krg)</translation>
    </message>
    <message>
        <source>Re-Send Mode: Single click Participant Name to set for Re-Send</source>
        <translation>Opnieuw versturen: klik één keer op de naam van een deelnemer om die te markeren voor opnieuw versturen</translation>
    </message>
    <message>
        <source>Select Previous Drawing Log File from Saved History...</source>
        <translation>Logbestand van een eerdere trekking uit de geschiedenis kiezen...</translation>
    </message>
    <message>
        <source>SecretSanta Log Files (*.htm)</source>
        <translation>Lootjeslogboeken (*.htm)</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 notices of this drawing were sent before the run was cut off.</source>
        <translation>
            <numerusform>%n van de %1 berichten van deze trekking was verstuurd toen het versturen werd onderbroken.</numerusform>
            <numerusform>%n van de %1 berichten van deze trekking waren verstuurd toen het versturen werd onderbroken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n participants without a notice are marked: press Re-Send to send theirs.</source>
        <translation>
            <numerusform>%n deelnemer zonder bericht is gemarkeerd: klik op Opnieuw versturen om diens bericht te versturen.</numerusform>
            <numerusform>De %n deelnemers zonder bericht zijn gemarkeerd: klik op Opnieuw versturen om hun bericht te versturen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 may already have a notice: it was handed to the server (or the mail program), but the run was cut off before the answer came.
Send these notices again? Ask first whether it arrived, or the participant may get two.</source>
        <translation>%1 heeft het bericht misschien al: het is aan de server (of het mailprogramma) overgedragen, maar het versturen werd afgebroken voordat het antwoord kwam.
Deze berichten opnieuw versturen? Vraag eerst of het is aangekomen, anders krijgt de deelnemer er misschien twee.</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Opnieuw versturen</translation>
    </message>
    <message>
        <source>Don&apos;t Send</source>
        <translation>Niet versturen</translation>
    </message>
    <message>
        <source>Re-Send Previous Drawing</source>
        <translation>Eerdere trekking opnieuw versturen</translation>
    </message>
    <message>
        <source>View Previous Drawing&apos;s Information</source>
        <translation>Gegevens van eerdere trekking bekijken</translation>
    </message>
    <message>
        <source>No program on this system could open %1.</source>
        <translation>Geen enkel programma op dit systeem kon %1 openen.</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Exclusion #</source>
        <translation>Uitsluiting nr.</translation>
    </message>
    <message>
        <source>Participant Name</source>
        <translation>Naam deelnemer</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Secret Santa For</source>
        <translation>Heeft lootje van</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
</context>
<context>
    <name>RosterFilterBar</name>
    <message>
        <source>Fi&amp;lter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Filter participants</source>
        <translation>Deelnemers filteren</translation>
    </message>
    <message>
        <source>Name, e-mail address or notes</source>
        <translation>Naam, e-mailadres of notities</translation>
    </message>
    <message>
        <source>Shows only the participants whose name, e-mail address or notes contain this text (%1). Escape clears it.</source>
        <translation>Toont alleen de deelnemers van wie de naam, het e-mailadres of de notities deze tekst bevatten (%1). Esc wist het.</translation>
    </message>
</context>
<context>
    <name>SelectionMarks</name>
    <message>
        <source>Mark</source>
        <translation>Markeren</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Markering opheffen</translation>
    </message>
    <message>
        <source>Clear Selected</source>
        <translation>Markeringen wissen</translation>
    </message>
    <message>
        <source>Clear Exclusions</source>
        <translation>Uitsluitingen wissen</translation>
    </message>
    <message>
        <source>Set Group Exclusion</source>
        <translation>Groepsuitsluiting instellen</translation>
    </message>
    <message>
        <source>Set Individual Exclusion</source>
        <translation>Individuele uitsluiting instellen</translation>
    </message>
</context>
<context>
    <name>SendCommands</name>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Nothing was sent: %1</source>
        <translation>Er is niets verstuurd: %1</translation>
    </message>
</context>
<context>
    <name>SendDialog</name>
    <message>
        <source>&lt;Person&apos;s Name&gt;</source>
        <translation>&lt;Naam van de persoon&gt;</translation>
    </message>
    <message>
        <source>Send Email Notifications to Participants</source>
        <translation>Deelnemers per e-mail op de hoogte brengen</translation>
    </message>
    <message>
        <source>Allows you to send a trial test to a single email address.  For example your own email address.</source>
        <translation>Hiermee stuur je een proef naar één e-mailadres, bijvoorbeeld je eigen adres.</translation>
    </message>
    <message>
        <source>Your Secret Santa Information Enclosed</source>
        <translation>Je lootje zit in deze e-mail</translation>
    </message>
    <message>
        <source>Important Secret Santa Message!!</source>
        <translation>Belangrijk lootjesbericht!!</translation>
    </message>
    <message>
        <source> is named at the end of this email message</source>
        <translation> staat aan het eind van deze e-mail</translation>
    </message>
    <message>
        <source>You are a Secret Santa for</source>
        <translation>Je hebt het lootje getrokken van</translation>
    </message>
    <message>
        <source>The person you have been chosen to be a Secret Santa for</source>
        <translation>De persoon wiens lootje je hebt getrokken</translation>
    </message>
    <message>
        <source>The email message trailer.  This line identifies the person you are a Secret Santa for.   Change this to read something different if you desire.</source>
        <translation>Het slot van de e-mail. Deze regel noemt de persoon wiens lootje de ontvanger heeft getrokken. Je kunt hem naar wens aanpassen.</translation>
    </message>
    <message>
        <source>&amp;Message Text</source>
        <translation>&amp;Berichttekst</translation>
    </message>
    <message>
        <source>TestMode: Send all emails to this email &amp;address</source>
        <translation>Testmodus: &amp;alle e-mails naar dit e-mailadres sturen</translation>
    </message>
    <message>
        <source>Message &amp;Trailer</source>
        <translation>Slo&amp;t van het bericht</translation>
    </message>
    <message>
        <source>Message Trailer, the part Kringlet fills in</source>
        <translation>Slotregel, het deel dat Kringlet invult</translation>
    </message>
    <message>
        <source>Test email address</source>
        <translation>Test-e-mailadres</translation>
    </message>
</context>
<context>
    <name>SendJournal</name>
    <message>
        <source>Sending stopped: the record of sent notices %1 could not be written: %2
No further notice was sent. Make room on the disk, then use Tools-&gt;Re-Send Previous Drawing... to send the rest.</source>
        <translation>Versturen gestopt: het register van verstuurde berichten %1 kon niet worden geschreven: %2
Er is geen bericht meer verstuurd. Maak ruimte vrij op de schijf en kies dan Extra-&gt;Eerdere trekking opnieuw versturen... om de rest te versturen.</translation>
    </message>
</context>
<context>
    <name>SendRun</name>
    <message>
        <source>No Messages selected to send</source>
        <translation>Geen berichten gekozen om te versturen</translation>
    </message>
    <message>
        <source>Stopping after the message under way...</source>
        <translation>Stoppen na het bericht dat nu wordt verstuurd...</translation>
    </message>
    <message>
        <source>Error while attempting to send messages</source>
        <translation>Fout bij het versturen van de berichten</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>User aborted %1: %2</source>
        <translation>Afgebroken door gebruiker %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Server Disconnected, Automatic re-connecting in %n seconds...</source>
        <translation>
            <numerusform>Verbinding met server verbroken, automatisch opnieuw verbinden over %n seconde...</numerusform>
            <numerusform>Verbinding met server verbroken, automatisch opnieuw verbinden over %n seconden...</numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to: %1.</source>
        <translation>Niet verstuurd naar: %1.</translation>
    </message>
    <message>
        <source>Sending stopped: %1</source>
        <translation>Versturen gestopt: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Re-Sent to</source>
        <translation>
            <numerusform>%n e-mailbericht opnieuw verstuurd naar</numerusform>
            <numerusform>%n e-mailberichten opnieuw verstuurd naar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Sent to</source>
        <translation>
            <numerusform>%n e-mailbericht verstuurd naar</numerusform>
            <numerusform>%n e-mailberichten verstuurd naar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not sent, because the e-mail address cannot be used safely: </source>
        <translation>Niet verstuurd, omdat het e-mailadres niet veilig kan worden gebruikt: </translation>
    </message>
    <message>
        <source>Not sent, because the server refused the address: %1</source>
        <translation>Niet verstuurd, omdat de server het adres heeft geweigerd: %1</translation>
    </message>
    <message>
        <source>Sending was stopped before these were sent: %1</source>
        <translation>Het versturen is gestopt voordat deze werden verstuurd: %1</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>niemand</translation>
    </message>
    <message>
        <source>Sent to: %1</source>
        <translation>Verstuurd naar: %1</translation>
    </message>
    <message>
        <source>Addresses that cannot be used safely: %1</source>
        <translation>Adressen die niet veilig kunnen worden gebruikt: %1</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Niet verstuurd: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Re-Sent</source>
        <translation>
            <numerusform>%n e-mailbericht opnieuw verstuurd</numerusform>
            <numerusform>%n e-mailberichten opnieuw verstuurd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Sent</source>
        <translation>
            <numerusform>%n e-mailbericht verstuurd</numerusform>
            <numerusform>%n e-mailberichten verstuurd</numerusform>
        </translation>
    </message>
    <message>
        <source>The drawing is kept in the history: choose it under Tools-&gt;Re-Send Previous Drawing..., where everyone without a notice is marked for you, and send again.</source>
        <translation>De trekking is in de geschiedenis bewaard: kies haar onder Extra-&gt;Eerdere trekking opnieuw versturen..., waar iedereen zonder bericht al is gemarkeerd, en verstuur opnieuw.</translation>
    </message>
    <message>
        <source>Sending stopped: the notice for %1 does not agree with the drawing kept in the history, so it was not sent. %2</source>
        <translation>Versturen gestopt: het bericht voor %1 komt niet overeen met de trekking in de geschiedenis en is daarom niet verstuurd. %2</translation>
    </message>
    <message>
        <source>Sending stopped: a notice did not agree with the history</source>
        <translation>Versturen gestopt: een bericht kwam niet overeen met de geschiedenis</translation>
    </message>
    <message numerus="yes">
        <source>%n more (see the details)</source>
        <comment>the last item of a list of names</comment>
        <translation>
            <numerusform>%n meer (zie de details)</numerusform>
            <numerusform>%n meer (zie de details)</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused by the server:</source>
        <translation>Door de server geweigerd:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Email Type</source>
        <translation>Verzendwijze</translation>
    </message>
    <message>
        <source>SMTP Settings:</source>
        <translation>SMTP-instellingen:</translation>
    </message>
    <message>
        <source>example: </source>
        <translation>voorbeeld: </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>List of SMTP Servers</source>
        <translation>Lijst met SMTP-servers</translation>
    </message>
    <message>
        <source>The server name normally looks like &quot;mail.&quot; or &quot;smtp.&quot; followed by your provider&apos;s domain, for example smtp.example.com.</source>
        <translation>De servernaam is meestal &quot;mail.&quot; of &quot;smtp.&quot; gevolgd door het domein van je provider, bijvoorbeeld smtp.example.com.</translation>
    </message>
    <message>
        <source>reading from the keyring...</source>
        <translation>wordt uit de sleutelbos gelezen...</translation>
    </message>
    <message>
        <source>The stored password could not be read from the system keyring (%1). Type it again to replace it.</source>
        <translation>Het opgeslagen wachtwoord kon niet uit de sleutelbos van het systeem worden gelezen (%1). Typ het opnieuw om het te vervangen.</translation>
    </message>
    <message>
        <source>The password could not be stored in the system keyring: %1</source>
        <translation>Het wachtwoord kon niet in de sleutelbos van het systeem worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Kringlet sends email in one of two ways: it connects to your provider&apos;s SMTP outgoing mail server, or it hands the messages to this system&apos;s mail program (sendmail), such as msmtp, Postfix or Exim, when one is set up.  You can get your SMTP outgoing email server name from your email client setup, or from your ISP&apos;s support information on their website.</source>
        <translation>Kringlet verstuurt e-mail op een van twee manieren: via de SMTP-server voor uitgaande e-mail van je provider, of door de berichten door te geven aan het e-mailprogramma van dit systeem (sendmail), zoals msmtp, Postfix of Exim, als dat is ingesteld. De naam van je SMTP-server voor uitgaande e-mail vind je in de instellingen van je e-mailprogramma of in de hulpinformatie op de website van je provider.</translation>
    </message>
    <message>
        <source>Send &amp;Test Message</source>
        <translation>&amp;Testbericht versturen</translation>
    </message>
    <message>
        <source>your email address</source>
        <translation>je e-mailadres</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Bezig met versturen...</translation>
    </message>
    <message>
        <source>Test message sent</source>
        <translation>Testbericht verstuurd</translation>
    </message>
    <message>
        <source>Test message not sent</source>
        <translation>Testbericht niet verstuurd</translation>
    </message>
    <message>
        <source>Send email using my S&amp;MTP email server</source>
        <translation>E-&amp;mails via mijn SMTP-server versturen</translation>
    </message>
    <message>
        <source>Your Outgoing mail (SMTP) Se&amp;rver:</source>
        <translation>Je se&amp;rver voor uitgaande e-mail (SMTP):</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Je &amp;naam:</translation>
    </message>
    <message>
        <source>Your email &amp;address:</source>
        <translation>Je e-m&amp;ailadres:</translation>
    </message>
    <message>
        <source>&amp;Login name:</source>
        <translation>In&amp;lognaam:</translation>
    </message>
    <message>
        <source>My SMTP Server Requires A&amp;uthentication</source>
        <translation>&amp;Mijn SMTP-server vereist aanmelding</translation>
    </message>
    <message>
        <source>Your email &amp;password:</source>
        <translation>&amp;Je e-mailwachtwoord:</translation>
    </message>
    <message>
        <source>Send email using my ma&amp;il program (sendmail)</source>
        <translation>E-ma&amp;ils via mijn e-mailprogramma (sendmail) versturen</translation>
    </message>
    <message>
        <source>How Kringlet sends email</source>
        <translation>Hoe Kringlet e-mail verstuurt</translation>
    </message>
    <message>
        <source>&amp;Find Settings</source>
        <translation>Instellingen &amp;zoeken</translation>
    </message>
    <message>
        <source>Looking for the settings of %1...</source>
        <translation>Instellingen voor %1 worden gezocht...</translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>&lt; type one in&gt;</source>
        <translation>&lt; zelf invullen&gt;</translation>
    </message>
</context>
<context>
    <name>SettingsFill</name>
    <message>
        <source>Use the server %1 and the login name %2 instead of what you typed?</source>
        <translation>De server %1 en de inlognaam %2 gebruiken in plaats van wat je hebt getypt?</translation>
    </message>
    <message>
        <source>(your email address)</source>
        <translation>(je e-mailadres)</translation>
    </message>
    <message>
        <source>Use the server %1, the login name %2 and signing in with %3 instead of what you typed?</source>
        <translation>De server %1, de inlognaam %2 en aanmelden bij %3 gebruiken in plaats van wat je hebt getypt?</translation>
    </message>
    <message>
        <source>Log in with an app password from your Google account, or choose &quot;Sign in with Google&quot; and enter the client ID of your organisation&apos;s app.</source>
        <translation>Meld je aan met een app-wachtwoord van je Google-account, of kies ‘Aanmelden met Google’ en vul de client-ID van de app van je organisatie in.</translation>
    </message>
</context>
<context>
    <name>SignInBox</name>
    <message>
        <source>Sign in...</source>
        <translation>Aanmelden...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Sign in with Microsoft</source>
        <translation>Aanmelden met Microsoft</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Aanmelden met Google</translation>
    </message>
    <message>
        <source>the client ID of your organisation&apos;s app</source>
        <translation>de client-ID van de app van je organisatie</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Aangemeld als %1</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Niet aangemeld</translation>
    </message>
    <message>
        <source>Cancel Sign-in</source>
        <translation>Aanmelden annuleren</translation>
    </message>
    <message>
        <source>Sign in with %1 in your web browser...</source>
        <translation>Meld je in je webbrowser aan bij %1...</translation>
    </message>
    <message>
        <source>(an account at %1)</source>
        <translation>(een account bij %1)</translation>
    </message>
    <message>
        <source>Client I&amp;D:</source>
        <translation>Client-I&amp;D:</translation>
    </message>
    <message>
        <source>Lo&amp;g in with:</source>
        <translation>Aanmelden &amp;met:</translation>
    </message>
</context>
<context>
    <name>SmtpDelivery</name>
    <message>
        <source>Re-Connecting to SMTP mail server %1...</source>
        <translation>Opnieuw verbinden met SMTP-server %1...</translation>
    </message>
    <message>
        <source>Connecting to SMTP mail server %1...</source>
        <translation>Verbinden met SMTP-server %1...</translation>
    </message>
    <message>
        <source>Re-Sending email %1 of %2 to %3 ...</source>
        <translation>E-mail %1 van %2 wordt opnieuw verstuurd naar %3 ...</translation>
    </message>
    <message>
        <source>Sending email %1 of %2 to %3 ...</source>
        <translation>E-mail %1 van %2 wordt verstuurd naar %3 ...</translation>
    </message>
    <message>
        <source>SMTP Error</source>
        <translation>SMTP-fout</translation>
    </message>
    <message>
        <source>Error Failed to connect to SMTP Server: the server setting &quot;%1&quot; is not a server name with an optional port. Change it under Tools-&gt;Setup.</source>
        <translation>Fout: verbinden met de SMTP-server is mislukt: de serverinstelling &quot;%1&quot; is geen servernaam met een optionele poort. Pas deze aan onder Extra-&gt;Instellingen.</translation>
    </message>
    <message>
        <source>The SMTP password could not be read from the system keyring: %1
Unlock the keyring, or enter the password again under Tools-&gt;Setup.</source>
        <translation>Het SMTP-wachtwoord kon niet uit de sleutelbos van het systeem worden gelezen: %1
Ontgrendel de sleutelbos of voer het wachtwoord opnieuw in onder Extra-&gt;Instellingen.</translation>
    </message>
    <message>
        <source>The SMTP server %1 sent a reply longer than any server may send.</source>
        <translation>De SMTP-server %1 stuurde een antwoord dat langer is dan een server mag sturen.</translation>
    </message>
    <message>
        <source>The SMTP server %1 could not be found. Check the server name under Tools-&gt;Setup and that this computer is connected to the internet.</source>
        <translation>De SMTP-server %1 is niet gevonden. Controleer de servernaam onder Extra-&gt;Instellingen en of deze computer met internet is verbonden.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the connection on port %2. Check the server name and port under Tools-&gt;Setup (587 with STARTTLS, or 465).</source>
        <translation>De SMTP-server %1 heeft de verbinding op poort %2 geweigerd. Controleer de servernaam en poort onder Extra-&gt;Instellingen (587 met STARTTLS, of 465).</translation>
    </message>
    <message>
        <source>The SMTP server %1 closed the connection.</source>
        <translation>De SMTP-server %1 heeft de verbinding gesloten.</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Verbindingsfout: %1</translation>
    </message>
    <message numerus="yes">
        <source>The SMTP server %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>De SMTP-server %1 heeft niet binnen %n seconde geantwoord.</numerusform>
            <numerusform>De SMTP-server %1 heeft niet binnen %n seconden geantwoord.</numerusform>
        </translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the connection: %2</source>
        <translation>De SMTP-server %1 heeft de verbinding geweigerd: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the greeting: %2</source>
        <translation>De SMTP-server %1 heeft de begroeting geweigerd: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 could not start an encrypted connection: %2</source>
        <translation>De SMTP-server %1 kon geen versleutelde verbinding starten: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the sender address %2: %3
The sender must be the address of the account you log in with; check it under Tools-&gt;Setup.</source>
        <translation>De SMTP-server %1 heeft het afzenderadres %2 geweigerd: %3
De afzender moet het adres zijn van het account waarmee je je aanmeldt; controleer dit onder Extra-&gt;Instellingen.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the message for now: %2</source>
        <translation>De SMTP-server %1 heeft het bericht voorlopig geweigerd: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the recipient for now: %2</source>
        <translation>De SMTP-server %1 heeft de ontvanger voorlopig geweigerd: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the login name or password (%2).
Check them under Tools-&gt;Setup. If your account uses two-step sign-in, create an app password at your provider and enter it instead of your usual password.</source>
        <translation>De SMTP-server %1 heeft de gebruikersnaam of het wachtwoord geweigerd (%2).
Controleer ze onder Extra-&gt;Instellingen. Gebruikt je account tweestapsverificatie, maak dan bij je provider een app-wachtwoord aan en voer dat in plaats van je gewone wachtwoord in.</translation>
    </message>
    <message>
        <source>The SMTP server %1 could not log you in for now: %2</source>
        <translation>De SMTP-server %1 kon je voorlopig niet aanmelden: %2</translation>
    </message>
    <message>
        <source>ERROR: SMTP mail server authentication not supported</source>
        <translation>FOUT: aanmelden bij de SMTP-server wordt niet ondersteund</translation>
    </message>
    <message>
        <source>The SMTP server %1 offers no encrypted connection, so Kringlet did not send your password. Use the server&apos;s submission port (587 with STARTTLS, or 465).</source>
        <translation>De SMTP-server %1 biedt geen versleutelde verbinding, daarom heeft Kringlet je wachtwoord niet verstuurd. Gebruik de verzendpoort van de server (587 met STARTTLS, of 465).</translation>
    </message>
    <message>
        <source>The connection to the SMTP server %1 was lost.</source>
        <translation>De verbinding met de SMTP-server %1 is verbroken.</translation>
    </message>
    <message>
        <source>the address&apos;s domain has no valid international form</source>
        <translation>het domein van het adres heeft geen geldige internationale vorm</translation>
    </message>
    <message>
        <source>the server cannot take addresses with letters outside ASCII before the @</source>
        <translation>de server accepteert geen adressen met niet-ASCII-tekens vóór de @</translation>
    </message>
    <message>
        <source>The SMTP server %1 does not offer signing in with %2 (OAUTHBEARER or XOAUTH2). Check the server name, or log in with a password under Tools-&gt;Setup.</source>
        <translation>De SMTP-server %1 biedt geen aanmelding met %2 aan (OAUTHBEARER of XOAUTH2). Controleer de servernaam, of meld je aan met een wachtwoord onder Extra-&gt;Instellingen.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused your sign-in with %2 (%3).
Sign in again under Tools-&gt;Setup; if it still fails, your organisation may have turned off sending through SMTP for your account.</source>
        <translation>De SMTP-server %1 weigerde je aanmelding met %2 (%3).
Meld je opnieuw aan onder Extra-&gt;Instellingen; lukt het dan nog niet, dan heeft je organisatie verzenden via SMTP voor je account misschien uitgeschakeld.</translation>
    </message>
</context>
<context>
    <name>SmtpSettingsCheck</name>
    <message>
        <source>Invalid SMTP Server entry</source>
        <translation>Ongeldige SMTP-server</translation>
    </message>
    <message>
        <source>Invalid SMTP email address entry</source>
        <translation>Ongeldig SMTP-e-mailadres</translation>
    </message>
    <message>
        <source>Invalid SMTP name entry, must be longer than 2 characters</source>
        <translation>Ongeldige SMTP-naam, die moet langer zijn dan 2 tekens</translation>
    </message>
    <message>
        <source>Your name must be at least 4 characters long to send through your SMTP server.</source>
        <translation>Je naam moet minstens 4 tekens lang zijn om via je SMTP-server te versturen.</translation>
    </message>
</context>
<context>
    <name>SmtpTestMessage</name>
    <message>
        <source>Kringlet test message</source>
        <translation>Kringlet-testbericht</translation>
    </message>
    <message>
        <source>This is a test message from Kringlet: your settings for sending e-mail work.</source>
        <translation>Dit is een testbericht van Kringlet: je instellingen voor het versturen van e-mail werken.</translation>
    </message>
    <message>
        <source>The test message was sent to %1. Look for it in your mailbox.</source>
        <translation>Het testbericht is naar %1 verstuurd. Kijk in je postvak.</translation>
    </message>
</context>
<context>
    <name>SpreadsheetReader</name>
    <message>
        <source>The workbook has no sheet.</source>
        <translation>De werkmap heeft geen werkblad.</translation>
    </message>
    <message>
        <source>Only the first %L1 rows were read.</source>
        <translation>Alleen de eerste %L1 rijen zijn gelezen.</translation>
    </message>
    <message>
        <source>The sheet could not be read: %1</source>
        <translation>Het werkblad kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The spreadsheet has no content.</source>
        <translation>Het werkblad heeft geen inhoud.</translation>
    </message>
    <message>
        <source>The zip file could not be opened.</source>
        <translation>Het zipbestand kon niet worden geopend.</translation>
    </message>
    <message>
        <source>The zip file holds no spreadsheet: save the sheet as CSV.</source>
        <translation>Het zipbestand bevat geen werkblad: sla het werkblad op als CSV.</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Already on the participant list</source>
        <translation>Staat al op de deelnemerslijst</translation>
    </message>
    <message>
        <source>Already earlier in the table</source>
        <translation>Staat al eerder in de tabel</translation>
    </message>
    <message>
        <source>The household or group &quot;%1&quot; has %L2 members, more than half of the %L3 participants, so no drawing could keep them from drawing one another. Nothing was added.</source>
        <translation>Het huishouden of de groep &quot;%1&quot; heeft %L2 leden, meer dan de helft van de %L3 deelnemers, dus geen trekking kan voorkomen dat ze elkaar trekken. Er is niets toegevoegd.</translation>
    </message>
    <message>
        <source>Import Participants</source>
        <translation>Deelnemers importeren</translation>
    </message>
    <message>
        <source>The sheet is empty.</source>
        <translation>Het werkblad is leeg.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>None of the cards has an e-mail address.</source>
        <translation>Geen van de kaarten heeft een e-mailadres.</translation>
    </message>
    <message>
        <source>The name is empty</source>
        <translation>De naam is leeg</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>geen e-mailadres</translation>
    </message>
    <message>
        <source>Two e-mail addresses in one cell</source>
        <translation>Twee e-mailadressen in één cel</translation>
    </message>
    <message>
        <source>Name made from the address: please check it</source>
        <translation>Naam gemaakt uit het adres: controleer deze</translation>
    </message>
</context>
<context>
    <name>TextChecks</name>
    <message>
        <source>Invalid User Name Entry:</source>
        <translation>Ongeldige naam:</translation>
    </message>
    <message>
        <source>User Name can not contain any of these characters [</source>
        <translation>De naam mag geen van deze tekens bevatten [</translation>
    </message>
    <message>
        <source>Invalid Email Address Entry</source>
        <translation>Ongeldig e-mailadres</translation>
    </message>
    <message>
        <source>User Name can not contain control characters (such as NUL or tab).</source>
        <translation>De naam mag geen stuurtekens (zoals NUL of tab) bevatten.</translation>
    </message>
    <message>
        <source>An e-mail address can not contain control characters (such as NUL or tab).</source>
        <translation>Een e-mailadres mag geen stuurtekens (zoals NUL of tab) bevatten.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Check For Updated Version of Kringlet
Failed: You do not appear to be connected to the internet
</source>
        <translation>Zoeken naar een nieuwe versie van Kringlet
Mislukt: je lijkt niet met internet verbonden te zijn
</translation>
    </message>
    <message>
        <source>Check For Updated Version of Kringlet
Failed: Unable to verify current version number
Try again later
</source>
        <translation>Zoeken naar een nieuwe versie van Kringlet
Mislukt: het huidige versienummer kon niet worden gecontroleerd
Probeer het later opnieuw
</translation>
    </message>
    <message>
        <source>You have the most recent version of Kringlet
</source>
        <translation>Je hebt de nieuwste versie van Kringlet
</translation>
    </message>
    <message>
        <source>A new version %1 is now available for download.
Click on the link on the about dialog to download
or go to %2
</source>
        <translation>Er is een nieuwe versie %1 beschikbaar om te downloaden.
Klik op de link in het venster Over om te downloaden
of ga naar %2
</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>The file holds no vCard contacts.</source>
        <translation>Het bestand bevat geen vCard-contacten.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>Er is niet genoeg geheugen om het te lezen.</translation>
    </message>
</context>
</TS>
