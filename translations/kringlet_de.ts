<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&amp;License</source>
        <translation>&amp;Lizenz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>Copyright © Brindlework. Kringlet is free software, licensed under the GNU General Public License version 3 or later. It comes with ABSOLUTELY NO WARRANTY; you may redistribute it under the terms of that licence (see License).</source>
        <translation>Copyright © Brindlework. Kringlet ist freie Software unter der GNU General Public License, Version 3 oder später. Es gibt ABSOLUT KEINE GARANTIE; du darfst das Programm unter den Bedingungen dieser Lizenz weitergeben (siehe Lizenz).</translation>
    </message>
</context>
<context>
    <name>AddressBookDialog</name>
    <message>
        <source>Other Address Book...</source>
        <translation>Anderes Adressbuch...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Add Participants from Address Book</source>
        <translation>Teilnehmer aus dem Adressbuch hinzufügen</translation>
    </message>
    <message>
        <source>Search names and addresses</source>
        <translation>Namen und Adressen durchsuchen</translation>
    </message>
    <message>
        <source>vCard Files (*.vcf *.vcard)</source>
        <translation>vCard-Dateien (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The address book %1 could not be read: %2</source>
        <translation>Das Adressbuch %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts in %1</source>
        <translation>
            <numerusform>%n Kontakt in %1</numerusform>
            <numerusform>%n Kontakte in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the address book %1...</source>
        <translation>Das Adressbuch %1 wird gelesen...</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message numerus="yes">
        <source>(%n cards without an e-mail address were skipped)</source>
        <translation>
            <numerusform>(%n Karte ohne E-Mail-Adresse wurde übersprungen)</numerusform>
            <numerusform>(%n Karten ohne E-Mail-Adresse wurden übersprungen)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddressBookImport</name>
    <message>
        <source>Choose your address book (a vCard file exported from your mail program or phone)</source>
        <translation>Wähle dein Adressbuch (eine vCard-Datei, exportiert aus deinem E-Mail-Programm oder Handy)</translation>
    </message>
    <message>
        <source>vCard Files (*.vcf *.vcard)</source>
        <translation>vCard-Dateien (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select participants from AddressBook to Add</source>
        <translation>Teilnehmer aus dem Adressbuch zum Hinzufügen auswählen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Opening the address book...</source>
        <translation>Adressbuch wird geöffnet...</translation>
    </message>
    <message>
        <source>Error Failed to open the address book, This function may not be available if no address book file can be read, You must add the information by using the manual addition.</source>
        <translation>Fehler: Das Adressbuch konnte nicht geöffnet werden. Diese Funktion ist nicht verfügbar, wenn keine Adressbuchdatei gelesen werden kann. Füge die Angaben dann von Hand hinzu.</translation>
    </message>
    <message>
        <source>%1 cannot be added from the address book. %2 Nobody was added.</source>
        <translation>%1 kann nicht aus dem Adressbuch hinzugefügt werden. %2 Niemand wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Add from Address Book</source>
        <translation>Aus dem Adressbuch hinzufügen</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>The spreadsheet unpacks to more than %L1 MB.</source>
        <translation>Die Tabelle wird entpackt größer als %L1 MB.</translation>
    </message>
</context>
<context>
    <name>CertificateProblem</name>
    <message>
        <source>The secure connection to the SMTP server %1 could not be trusted: %2</source>
        <translation>Der sicheren Verbindung zum SMTP-Server %1 kann nicht vertraut werden: %2</translation>
    </message>
    <message>
        <source>Check the server name under Tools-&gt;Setup: it must be the name on the server&apos;s certificate.</source>
        <translation>Prüfe den Servernamen unter Extras-&gt;Einstellungen: Er muss der Name im Zertifikat des Servers sein.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was issued by an authority this computer does not trust. A provider&apos;s server never shows this: check that you are on the network you think you are. If the server is your organisation&apos;s own, ask its administrator to install its certificate authority on this computer.</source>
        <translation>Das Zertifikat des Servers wurde von einer Stelle ausgestellt, der dieser Computer nicht vertraut. Der Server eines Anbieters zeigt das nie: Prüfe, ob du im erwarteten Netzwerk bist. Gehört der Server deiner Organisation, bitte deren Administrator, ihre Zertifizierungsstelle auf diesem Computer einzurichten.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not valid now (expired, not yet valid or revoked); tell the server&apos;s administrator.</source>
        <translation>Das Zertifikat des Servers ist derzeit nicht gültig (abgelaufen, noch nicht gültig oder widerrufen); verständige den Administrator des Servers.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kringlet organises a Secret Santa drawing and mails each giver whom to give to.</source>
        <translation>Kringlet organisiert eine Wichtel-Auslosung und schreibt jedem Wichtel per E-Mail, wen er beschenkt.</translation>
    </message>
    <message>
        <source>Speak the language &lt;code&gt; (for example de or fr) instead of the system&apos;s.</source>
        <translation>Die Sprache &lt;Code&gt; (zum Beispiel de oder fr) statt der des Systems verwenden.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>A participant list (.krg) to open.</source>
        <translation>Eine zu öffnende Teilnehmerliste (.krg).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>kringlet: %1
Try &quot;kringlet --help&quot; for the options.
</source>
        <translation>kringlet: %1
Mit &quot;kringlet --help&quot; siehst du die Optionen.
</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Ne&amp;w List</source>
        <translation>&amp;Neue Liste</translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation>Liste &amp;öffnen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Set Group Exclusion</source>
        <translation>Gruppenausschluss setzen</translation>
    </message>
    <message>
        <source>Set Individual Exclusion</source>
        <translation>Einzelausschluss setzen</translation>
    </message>
    <message>
        <source>Clear Exclusions</source>
        <translation>Ausschlüsse löschen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; View</source>
        <translation>Auslosen &amp;&amp; anzeigen</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Check For Updated Version</source>
        <translation>Nach neuer &amp;Version suchen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Liste öffnen</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <source>Add participants from address book</source>
        <translation>Teilnehmer aus dem Adressbuch hinzufügen</translation>
    </message>
    <message>
        <source>Add participants</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>Delete participant </source>
        <translation>Teilnehmer löschen </translation>
    </message>
    <message>
        <source>Edit participant </source>
        <translation>Teilnehmer bearbeiten </translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; Send</source>
        <translation>Auslosen &amp;&amp; senden</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;List...</source>
        <translation>&amp;Liste speichern...</translation>
    </message>
    <message>
        <source>Expor&amp;t List as CSV...</source>
        <translation>Liste als CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Add Participants</source>
        <translation>Teilnehmer &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Using Address &amp;Book...</source>
        <translation>Aus dem &amp;Adressbuch...</translation>
    </message>
    <message>
        <source>Using &amp;Manual Entry...</source>
        <translation>&amp;Von Hand eingeben...</translation>
    </message>
    <message>
        <source>From a &amp;Table or Pasted Text...</source>
        <translation>Aus einer &amp;Tabelle oder eingefügtem Text...</translation>
    </message>
    <message>
        <source>&amp;Edit Participant...</source>
        <translation>Teilnehmer &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete Participant...</source>
        <translation>Teilnehmer &amp;löschen...</translation>
    </message>
    <message>
        <source>Set &amp;Group Exclusion</source>
        <translation>&amp;Gruppenausschluss setzen</translation>
    </message>
    <message>
        <source>Set &amp;Individual Exclusion</source>
        <translation>&amp;Einzelausschluss setzen</translation>
    </message>
    <message>
        <source>Clear &amp;Selected</source>
        <translation>Au&amp;swahl aufheben</translation>
    </message>
    <message>
        <source>&amp;Clear Exclusions</source>
        <translation>Ausschlüsse lös&amp;chen</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; &amp;View</source>
        <translation>Auslosen &amp;&amp; &amp;anzeigen</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; Sen&amp;d ...</source>
        <translation>Auslosen &amp;&amp; &amp;senden ...</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; &amp;Print Notices...</source>
        <translation>Auslosen &amp;&amp; Benachrichtigungen &amp;drucken...</translation>
    </message>
    <message>
        <source>Send Participants an E&amp;mail...</source>
        <translation>Den Teilnehmern eine E-&amp;Mail senden...</translation>
    </message>
    <message>
        <source>S&amp;top Sending</source>
        <translation>Senden s&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Re-Send Previous Drawing...</source>
        <translation>Frühere Auslosung e&amp;rneut senden...</translation>
    </message>
    <message>
        <source>View Previous Drawing&apos;s &amp;Information</source>
        <translation>&amp;Informationen zur früheren Auslosung anzeigen</translation>
    </message>
    <message>
        <source>&amp;Demos</source>
        <translation>&amp;Demos</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichtung</translation>
    </message>
    <message>
        <source>&amp;Getting Started (The Basics)</source>
        <translation>Erste &amp;Schritte (Grundlagen)</translation>
    </message>
    <message>
        <source>&amp;Re-Sending Previous Drawing</source>
        <translation>Frühere Auslosung e&amp;rneut senden</translation>
    </message>
    <message>
        <source>&amp;Viewing HTML history File</source>
        <translation>&amp;HTML-Verlaufsdatei ansehen</translation>
    </message>
    <message>
        <source>&amp;Website...</source>
        <translation>&amp;Website...</translation>
    </message>
    <message>
        <source>WebSite &amp;FAQ...</source>
        <translation>&amp;FAQ auf der Website...</translation>
    </message>
    <message>
        <source>WebSite S&amp;upport...</source>
        <translation>S&amp;upport auf der Website...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>CurrentDrawing</name>
    <message>
        <source>The drawing no longer follows the list and its rules: draw again.</source>
        <translation>Die Auslosung passt nicht mehr zur Liste und ihren Regeln: neu auslosen.</translation>
    </message>
</context>
<context>
    <name>DrawingFlow</name>
    <message>
        <source>%1 may give to nobody: everyone else is on their exclusion list.</source>
        <translation>%1 darf niemanden beschenken: alle anderen stehen auf der eigenen Ausschlussliste.</translation>
    </message>
    <message>
        <source>Nobody may give to %1: every other participant excludes them.</source>
        <translation>Niemand darf %1 beschenken: alle anderen Teilnehmer schließen diese Person aus.</translation>
    </message>
    <message>
        <source>%1 may give to nobody.</source>
        <translation>%1 darf niemanden beschenken.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Berechnung läuft...</translation>
    </message>
    <message>
        <source>Calculating ...</source>
        <translation>Berechnung läuft ...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Calculation Aborted, Too many Exclusions set</source>
        <translation>Berechnung abgebrochen, zu viele Ausschlüsse gesetzt</translation>
    </message>
    <message>
        <source>Calculation Aborted: You may have too many Exclusions set.</source>
        <translation>Berechnung abgebrochen: Vielleicht hast du zu viele Ausschlüsse gesetzt.</translation>
    </message>
    <message>
        <source>Calculation Aborted</source>
        <translation>Berechnung abgebrochen</translation>
    </message>
    <message>
        <source>Updating Secret Santa Info...</source>
        <translation>Wichtel-Angaben werden aktualisiert...</translation>
    </message>
    <message>
        <source>Re-Send Mode: Single click Participant Name to set for Re-Send</source>
        <translation>Erneut senden: Klicke einmal auf den Namen eines Teilnehmers, um ihn zum erneuten Senden vorzumerken</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Ready (%1)</source>
        <translation>Bereit (%1)</translation>
    </message>
    <message>
        <source>With only %1 and %2, the only drawing has them give to each other.</source>
        <translation>Mit nur %1 und %2 ist die einzig mögliche Auslosung, dass sie sich gegenseitig beschenken.</translation>
    </message>
    <message>
        <source>%1 and %2 may give only to each other.</source>
        <translation>%1 und %2 dürfen sich nur gegenseitig beschenken.</translation>
    </message>
    <message>
        <source>Every drawing these exclusions allow has two participants giving to each other.</source>
        <translation>Bei jeder Auslosung, die diese Ausschlüsse zulassen, beschenken sich zwei Teilnehmer gegenseitig.</translation>
    </message>
    <message>
        <source>%1 may give only to each other, so no single circle can take in everyone.</source>
        <translation>%1 dürfen sich nur gegenseitig beschenken, daher kann kein einzelner Kreis alle einschließen.</translation>
    </message>
    <message>
        <source>%1 may give only to one another, so no single circle can take in everyone.</source>
        <translation>%1 dürfen nur untereinander schenken, daher kann kein einzelner Kreis alle einschließen.</translation>
    </message>
    <message>
        <source>Nobody but %1 may give to any of them, so no single circle can take in everyone.</source>
        <translation>Niemand außer %1 darf einen von ihnen beschenken, daher kann kein einzelner Kreis alle einschließen.</translation>
    </message>
    <message>
        <source>No single circle through everyone respects these exclusions.</source>
        <translation>Kein einzelner Kreis durch alle Teilnehmer hält diese Ausschlüsse ein.</translation>
    </message>
    <message>
        <source>No drawing that follows the chosen options was found within %1 seconds; one may still exist.</source>
        <translation>Innerhalb von %1 Sekunden wurde keine Auslosung gefunden, die den gewählten Optionen folgt; es könnte trotzdem eine geben.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere Person</numerusform>
            <numerusform>%1 und %n weitere Personen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 may between them give only to %2: %3 for %4, so someone would be left without a receiver.</source>
        <translation>%1 dürfen zusammen nur %2 beschenken: %3 für %4, also bliebe jemand ohne Wichtelpartner.</translation>
    </message>
    <message numerus="yes">
        <source>%n givers</source>
        <translation>
            <numerusform>%n Schenkender</numerusform>
            <numerusform>%n Schenkende</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n receivers</source>
        <translation>
            <numerusform>%n Beschenkten</numerusform>
            <numerusform>%n Beschenkte</numerusform>
        </translation>
    </message>
    <message>
        <source>The drawing that was found broke one of the rules in its final check, so it was not used.</source>
        <translation>Die gefundene Auslosung hat bei der abschließenden Prüfung gegen eine der Regeln verstoßen und wurde deshalb nicht verwendet.</translation>
    </message>
    <message>
        <source>This is the drawing of %1 whose notices went out.</source>
        <translation>Dies ist die Auslosung vom %1, deren Benachrichtigungen schon verschickt wurden.</translation>
    </message>
</context>
<context>
    <name>DrawingHistory</name>
    <message>
        <source>the folder could not be created</source>
        <translation>der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>no free file name is left for this minute</source>
        <translation>für diese Minute ist kein freier Dateiname mehr übrig</translation>
    </message>
    <message>
        <source>The drawing could not be kept in the history folder %1: %2
No notice was sent or printed: make room on the disk or check the folder&apos;s permissions, then try again.</source>
        <translation>Die Auslosung konnte nicht im Verlaufsordner %1 gespeichert werden: %2
Es wurde keine Benachrichtigung gesendet oder gedruckt: Schaffe Platz auf dem Datenträger oder prüfe die Zugriffsrechte des Ordners und versuche es dann erneut.</translation>
    </message>
</context>
<context>
    <name>DrawingLog</name>
    <message>
        <source>Error while attempting to save information to log file [</source>
        <translation>Fehler beim Speichern der Angaben in der Protokolldatei [</translation>
    </message>
    <message>
        <source>a receiver number does not name a participant</source>
        <translation>eine Empfängernummer verweist auf keinen Teilnehmer</translation>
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
        <translation>Ausschluss-Nr.</translation>
    </message>
    <message>
        <source>Participant Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Secret Santa For</source>
        <translation>Wichtel für</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Kringlet History Log File %1</source>
        <translation>Kringlet-Verlaufsprotokoll %1</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of this translation</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>DrawingRules</name>
    <message>
        <source>Everyone in &amp;One Circle</source>
        <translation>Alle in einem &amp;Kreis</translation>
    </message>
    <message>
        <source>&amp;No Two Give to Each Other</source>
        <translation>&amp;Niemand beschenkt sich gegenseitig</translation>
    </message>
    <message>
        <source>Drawn as one circle</source>
        <translation>Als ein Kreis ausgelost</translation>
    </message>
    <message>
        <source>No mutual pairs</source>
        <translation>Keine gegenseitigen Paare</translation>
    </message>
</context>
<context>
    <name>DrawnPairs</name>
    <message>
        <source>The drawing&apos;s history file %1 could not be read: %2</source>
        <translation>Die Verlaufsdatei der Auslosung %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The drawing&apos;s history file %1 does not hold a drawing on line %2.</source>
        <translation>Die Verlaufsdatei der Auslosung %1 enthält in Zeile %2 keine Auslosung.</translation>
    </message>
    <message>
        <source>%1 is not part of the drawing kept in the history.</source>
        <translation>%1 gehört nicht zu der im Verlauf gespeicherten Auslosung.</translation>
    </message>
    <message>
        <source>The history keeps %1 in the place of %2.</source>
        <translation>Der Verlauf führt %1 an der Stelle von %2.</translation>
    </message>
    <message>
        <source>The notice for %1 would name %2, but the history says %1 gives to %3.</source>
        <translation>Die Benachrichtigung für %1 würde %2 nennen, laut Verlauf beschenkt %1 aber %3.</translation>
    </message>
</context>
<context>
    <name>EditParticipantDialog</name>
    <message>
        <source>Edit Selected Participant</source>
        <translation>Ausgewählten Teilnehmer bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>FieldLimits</name>
    <message>
        <source>The name has %L1 characters; a participant&apos;s name may have at most %L2.</source>
        <translation>Der Name hat %L1 Zeichen; der Name eines Teilnehmers darf höchstens %L2 haben.</translation>
    </message>
    <message>
        <source>The email address has %L1 characters; an address may have at most %L2.</source>
        <translation>Die E-Mail-Adresse hat %L1 Zeichen; eine Adresse darf höchstens %L2 haben.</translation>
    </message>
    <message>
        <source>The notes have %L1 characters; a participant&apos;s notes may have at most %L2.</source>
        <translation>Die Notizen haben %L1 Zeichen; die Notizen eines Teilnehmers dürfen höchstens %L2 haben.</translation>
    </message>
    <message>
        <source>The exclusion list has %L1 characters; it may have at most %L2.</source>
        <translation>Die Ausschlussliste hat %L1 Zeichen; sie darf höchstens %L2 haben.</translation>
    </message>
</context>
<context>
    <name>FileBytes</name>
    <message>
        <source>The file has %L1 MB; at most %L2 MB can be read.</source>
        <translation>Die Datei hat %L1 MB; höchstens %L2 MB können gelesen werden.</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Drop one file at a time: a participant list to open, or a vCard file or a table whose people are to be added. Nothing was changed.</source>
        <translation>Zieh bitte nur eine Datei auf einmal hierher: eine Teilnehmerliste zum Öffnen oder eine vCard-Datei oder Tabelle, deren Personen hinzugefügt werden sollen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 cannot be opened here. Drop a participant list (.krg) to open it, or a vCard file (.vcf) or a table (.csv, .tsv, .txt, .ods, .xlsx) to add its people. Nothing was changed.</source>
        <translation>%1 kann hier nicht geöffnet werden. Zieh eine Teilnehmerliste (.krg) hierher, um sie zu öffnen, oder eine vCard-Datei (.vcf) oder Tabelle (.csv, .tsv, .txt, .ods, .xlsx), um ihre Personen hinzuzufügen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 cannot be opened now. Nothing was changed.</source>
        <translation>%1 kann jetzt nicht geöffnet werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>No participants can be added while a drawing is loaded for re-sending: %1 was not read.</source>
        <translation>Solange eine Auslosung zum erneuten Senden geladen ist, können keine Teilnehmer hinzugefügt werden: %1 wurde nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>FileListDialog</name>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Kept drawings, newest first:</source>
        <translation>&amp;Aufbewahrte Auslosungen, neueste zuerst:</translation>
    </message>
    <message>
        <source>Kept drawings</source>
        <translation>Aufbewahrte Auslosungen</translation>
    </message>
</context>
<context>
    <name>FoundSettings</name>
    <message>
        <source>No settings were found for %1; ask your provider for its SMTP server and port.</source>
        <translation>Für %1 wurden keine Einstellungen gefunden; frag deinen Anbieter nach seinem SMTP-Server und Port.</translation>
    </message>
    <message>
        <source>Settings for %1 from Kringlet&apos;s list of providers.</source>
        <translation>Einstellungen für %1 aus Kringlets Liste der Anbieter.</translation>
    </message>
    <message>
        <source>Settings from the mail service records (DNS) of %1.</source>
        <translation>Einstellungen aus den Mail-Diensteinträgen (DNS) von %1.</translation>
    </message>
    <message>
        <source>Settings from the configuration %1 publishes for mail programs.</source>
        <translation>Einstellungen aus der Konfiguration, die %1 für Mailprogramme veröffentlicht.</translation>
    </message>
    <message>
        <source>The mail of %1 is handled by %2; these are its settings.</source>
        <translation>Die Mail von %1 wird von %2 abgewickelt; dies sind dessen Einstellungen.</translation>
    </message>
</context>
<context>
    <name>GeneralMessageDialog</name>
    <message>
        <source>Send an Email Message to Participants</source>
        <translation>Den Teilnehmern eine E-Mail senden</translation>
    </message>
    <message>
        <source>NOTE: This email will not include Secret Santa information, it is intended to allow you to send out </source>
        <translation>HINWEIS: Diese E-Mail verrät nicht, wer wen beschenkt. Mit ihr kannst du </translation>
    </message>
    <message>
        <source>informational messages to the participants.  For Example you may want to send out an informational email </source>
        <translation>den Teilnehmern Mitteilungen schicken, zum Beispiel eine E-Mail, </translation>
    </message>
    <message>
        <source>to participants notifying them of a Secret Santa drawing they will be a part of.</source>
        <translation>die ihnen ankündigt, dass sie bei einer Wichtel-Auslosung mitmachen.</translation>
    </message>
    <message>
        <source>&amp;Message Text to send</source>
        <translation>&amp;Zu sendender Nachrichtentext</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Everyone was already sent a notice for this list&apos;s drawing of %1. Draw again and send new notices to everyone?</source>
        <translation>Alle haben schon eine Benachrichtigung zur Auslosung dieser Liste vom %1 erhalten. Neu auslosen und allen neue Benachrichtigungen senden?</translation>
    </message>
    <message>
        <source>The notices of this list&apos;s drawing of %1 were already printed. Draw again and send new notices to everyone?</source>
        <translation>Die Benachrichtigungen zur Auslosung dieser Liste vom %1 wurden schon gedruckt. Neu auslosen und allen neue Benachrichtigungen senden?</translation>
    </message>
    <message>
        <source>Draw Again</source>
        <translation>Neu auslosen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>There is no drawing to hand out: draw again.</source>
        <translation>Es gibt keine Auslosung zum Verteilen: neu auslosen.</translation>
    </message>
</context>
<context>
    <name>HistoryListing</name>
    <message>
        <source>(unknown list)</source>
        <translation>(unbekannte Liste)</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Teilnehmer</translation>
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
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Participant Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Household / Group</source>
        <translation>Haushalt / Gruppe</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Ausschlüsse</translation>
    </message>
</context>
<context>
    <name>ImportTableDialog</name>
    <message>
        <source>Add Participants</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add Participants from a Table or Pasted Text</source>
        <translation>Teilnehmer aus einer Tabelle oder eingefügtem Text hinzufügen</translation>
    </message>
    <message>
        <source>Paste names and addresses here, one person a line, for example copied from a spreadsheet</source>
        <translation>Füge hier Namen und Adressen ein, eine Person pro Zeile, zum Beispiel aus einer Tabellenkalkulation kopiert</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>The participant list can hold at most %1 participants: it has %2, and %3 more cannot be added. Nothing was added.</source>
        <translation>Die Teilnehmerliste fasst höchstens %1 Teilnehmer: Sie hat %2, und %3 weitere können nicht hinzugefügt werden. Es wurde nichts hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n rows will be added.</source>
        <translation>
            <numerusform>%1 von %n Zeile wird hinzugefügt.</numerusform>
            <numerusform>%1 von %n Zeilen werden hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the table... %p%</source>
        <translation>Tabelle wird gelesen... %p%</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>Es ist nicht genug Speicher frei, um sie zu lesen.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this table.</source>
        <translation>Es ist nicht genug Speicher frei, um diese Tabelle zu lesen.</translation>
    </message>
    <message>
        <source>Choose F&amp;ile...</source>
        <translation>Date&amp;i auswählen...</translation>
    </message>
    <message>
        <source>&amp;First row names the columns</source>
        <translation>&amp;Erste Zeile enthält die Spaltennamen</translation>
    </message>
    <message>
        <source>Pasted names and addresses</source>
        <translation>Eingefügte Namen und Adressen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Se&amp;parated by</source>
        <translation>&amp;Getrennt durch</translation>
    </message>
    <message>
        <source>Participant &amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Email Address</source>
        <translation>&amp;E-Mail-Adresse</translation>
    </message>
    <message>
        <source>N&amp;otes / Gift Suggestions</source>
        <translation>N&amp;otizen / Geschenkideen</translation>
    </message>
    <message>
        <source>&amp;Household / Group</source>
        <translation>&amp;Haushalt / Gruppe</translation>
    </message>
    <message>
        <source>E&amp;xclusions (names)</source>
        <translation>&amp;Ausschlüsse (Namen)</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>&amp;Zeichenkodierung</translation>
    </message>
    <message>
        <source>Tables, Spreadsheets and Contacts (*.csv *.tsv *.txt *.ods *.xlsx *.vcf *.vcard)</source>
        <translation>Tabellen und Kontakte (*.csv *.tsv *.txt *.ods *.xlsx *.vcf *.vcard)</translation>
    </message>
    <message>
        <source>The file holds no table that can be read.</source>
        <translation>Die Datei enthält keine lesbare Tabelle.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the rows to be added hold characters that could not be read, shown as �. Another encoding may read them; you can choose it under &quot;Encoding&quot;. Add them anyway?</source>
        <translation>
            <numerusform>%n der hinzuzufügenden Zeilen enthält Zeichen, die nicht gelesen werden konnten (als � gezeigt). Eine andere Zeichenkodierung kann sie vielleicht lesen; du kannst sie unter &quot;Zeichenkodierung&quot; wählen. Trotzdem hinzufügen?</numerusform>
            <numerusform>%n der hinzuzufügenden Zeilen enthalten Zeichen, die nicht gelesen werden konnten (als � gezeigt). Eine andere Zeichenkodierung kann sie vielleicht lesen; du kannst sie unter &quot;Zeichenkodierung&quot; wählen. Trotzdem hinzufügen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source> User License</source>
        <translation> – Lizenz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>License text</source>
        <translation>Lizenztext</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Adding participants from File...</source>
        <translation>Teilnehmer werden aus der Datei hinzugefügt...</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>SecretSanta Files (*.krg)</source>
        <translation>Wichtel-Dateien (*.krg)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Saving participants to File...</source>
        <translation>Teilnehmer werden in der Datei gespeichert...</translation>
    </message>
    <message>
        <source>Save changes to the participant list?</source>
        <translation>Änderungen an der Teilnehmerliste speichern?</translation>
    </message>
    <message>
        <source>The list %1 no longer exists; it has been removed from the recent lists.</source>
        <translation>Die Liste %1 existiert nicht mehr; sie wurde aus den zuletzt geöffneten Listen entfernt.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>the name of a list never saved</comment>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>ListExport</name>
    <message>
        <source>Participant Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Ausschlüsse</translation>
    </message>
    <message>
        <source>Error while attempting to save information to file [</source>
        <translation>Fehler beim Speichern der Angaben in der Datei [</translation>
    </message>
    <message>
        <source>Participants.csv</source>
        <translation>Teilnehmer.csv</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>Error while attempting to save information to file [</source>
        <translation>Fehler beim Speichern der Angaben in der Datei [</translation>
    </message>
    <message>
        <source>Error while </source>
        <translation>Fehler beim Schritt: </translation>
    </message>
    <message>
        <source> from file [</source>
        <translation> aus der Datei [</translation>
    </message>
    <message>
        <source>] on line number </source>
        <translation>] in Zeile </translation>
    </message>
    <message>
        <source>Checking File Version</source>
        <translation>Dateiversion prüfen</translation>
    </message>
    <message>
        <source>Error version of file must be 3.0 or greater</source>
        <translation>Fehler: Die Dateiversion muss 3.0 oder höher sein</translation>
    </message>
    <message>
        <source>Loading Participant Information</source>
        <translation>Teilnehmerangaben laden</translation>
    </message>
    <message>
        <source>Loading Exclusion Information</source>
        <translation>Ausschlüsse laden</translation>
    </message>
    <message>
        <source>Error file does not contain Secret Santa history information</source>
        <translation>Fehler: Die Datei enthält keine Wichtel-Ergebnisse</translation>
    </message>
    <message>
        <source>a receiver number does not name a participant</source>
        <translation>eine Empfängernummer verweist auf keinen Teilnehmer</translation>
    </message>
    <message>
        <source>the list takes %L1 MB, more than the %L2 MB a list file can hold</source>
        <translation>die Liste braucht %L1 MB, mehr als die %L2 MB, die eine Listendatei fassen kann</translation>
    </message>
    <message>
        <source>There is not enough memory to read the file [%1]. Close other programs and try again.</source>
        <translation>Es ist nicht genug Speicher frei, um die Datei [%1] zu lesen. Schließe andere Programme und versuche es erneut.</translation>
    </message>
    <message>
        <source>Add Participants from File</source>
        <translation>Teilnehmer aus Datei hinzufügen</translation>
    </message>
</context>
<context>
    <name>LoadOptionsDialog</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Load From File Options</source>
        <translation>Optionen zum Laden aus der Datei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>C&amp;lear Current Participants</source>
        <translation>Aktue&amp;lle Teilnehmer entfernen</translation>
    </message>
    <message>
        <source>&amp;Add Participants from file to List</source>
        <translation>Teilnehmer &amp;aus der Datei zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Include &amp;Exclusion information in file</source>
        <translation>Ausschlüss&amp;e aus der Datei übernehmen</translation>
    </message>
    <message>
        <source>Add &amp;New Exclusions based on results of previous drawing </source>
        <translation>&amp;Neue Ausschlüsse nach den Ergebnissen der früheren Auslosung setzen </translation>
    </message>
</context>
<context>
    <name>MailDraftDialog</name>
    <message>
        <source>&lt;Person&apos;s Name&gt;</source>
        <translation>&lt;Name der Person&gt;</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The email subject line.  You can change the wording if you desire.</source>
        <translation>Der Betreff der E-Mail. Du kannst ihn nach Belieben ändern.</translation>
    </message>
    <message>
        <source>The email message text.  You can add any additional information here that you would like everyone to receive.</source>
        <translation>Der Text der E-Mail. Hier kannst du alles ergänzen, was alle erfahren sollen.</translation>
    </message>
    <message>
        <source>Su&amp;bject Line</source>
        <translation>&amp;Betreff</translation>
    </message>
    <message>
        <source>Subject Line, the part Kringlet fills in</source>
        <translation>Betreffzeile, der Teil, den Kringlet einsetzt</translation>
    </message>
</context>
<context>
    <name>MailProgram</name>
    <message>
        <source>The mail program refused the message (exit code %1). %2</source>
        <translation>Das E-Mail-Programm hat die Nachricht abgelehnt (Rückgabewert %1). %2</translation>
    </message>
    <message>
        <source>The mail program did not finish in time and was stopped.</source>
        <translation>Das E-Mail-Programm wurde nicht rechtzeitig fertig und wurde beendet.</translation>
    </message>
    <message>
        <source>The mail program could not be started: %1</source>
        <translation>Das E-Mail-Programm konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>MailRoutes</name>
    <message>
        <source>No mail program can send the messages, please install one or change setting under the Tools-&gt;Settings menu</source>
        <translation>Kein Mailprogramm kann die Nachrichten senden. Bitte installiere eines oder ändere die Einstellung im Menü Extras-&gt;Einstellungen</translation>
    </message>
    <message>
        <source>Invalid SMTP entry, please change setting under the Tools-&gt;Settings menu</source>
        <translation>Ungültige SMTP-Angabe, bitte ändere die Einstellung im Menü Extras-&gt;Einstellungen</translation>
    </message>
</context>
<context>
    <name>MailTexts</name>
    <message>
        <source>This message was sent to you using the Kringlet</source>
        <translation>Diese Nachricht wurde dir mit Kringlet geschickt</translation>
    </message>
    <message>
        <source>Get Your copy at </source>
        <translation>Hol dir dein eigenes Exemplar unter </translation>
    </message>
    <message>
        <source>Notes, Gift Suggestions, or Special Instructions for %1:</source>
        <translation>Notizen, Geschenkideen oder besondere Hinweise für %1:</translation>
    </message>
</context>
<context>
    <name>MainController</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Exiting...</source>
        <translation>Wird beendet...</translation>
    </message>
    <message>
        <source>Re-Send...</source>
        <translation>Erneut senden...</translation>
    </message>
    <message>
        <source>Single click Participant Name to select for Re-Send</source>
        <translation>Klicke einmal auf den Namen eines Teilnehmers, um ihn zum erneuten Senden auszuwählen</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Cancel &amp;Re-Send</source>
        <translation>E&amp;rneutes Senden abbrechen</translation>
    </message>
    <message>
        <source>&amp;Print Notices...</source>
        <translation>Benachrichtigungen &amp;drucken...</translation>
    </message>
    <message>
        <source>Names can be selected for exclusions once the list has at least four participants.</source>
        <translation>Namen können für Ausschlüsse ausgewählt werden, sobald die Liste mindestens vier Teilnehmer hat.</translation>
    </message>
    <message>
        <source>Sending the notices of the drawing %1 was cut off before it ended. Finish it now?
The participants without a notice are marked and the notices are sent again to them alone. If you choose Later, Tools-&gt;Re-Send Previous Drawing... can still finish it later.</source>
        <translation>Das Senden der Benachrichtigungen der Auslosung %1 brach ab, bevor es fertig war. Jetzt abschließen?
Die Teilnehmer ohne Benachrichtigung werden markiert, und nur sie bekommen ihre Benachrichtigung noch einmal. Wenn du Später wählst, kannst du es später mit Extras-&gt;Frühere Auslosung erneut senden... abschließen.</translation>
    </message>
    <message>
        <source>Finish Now</source>
        <translation>Jetzt abschließen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Leave Re-Send</source>
        <translation>Erneutes Senden verlassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Re-Sen&amp;d to Marked Participants</source>
        <translation>An markierte Teilnehmer erneut &amp;senden</translation>
    </message>
    <message numerus="yes">
        <source>Leave re-send mode? %n participants are marked; their notices will not be sent again, and the marks are lost.</source>
        <translation>
            <numerusform>Erneutes Senden verlassen? %n Teilnehmer ist markiert; seine Benachrichtigung wird nicht erneut gesendet, und die Markierung geht verloren.</numerusform>
            <numerusform>Erneutes Senden verlassen? %n Teilnehmer sind markiert; ihre Benachrichtigungen werden nicht erneut gesendet, und die Markierungen gehen verloren.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the guide. You can open its file in a web browser yourself:
%1</source>
        <translation>Es konnte kein Webbrowser geöffnet werden, um die Anleitung zu zeigen. Du kannst ihre Datei selbst in einem Webbrowser öffnen:
%1</translation>
    </message>
    <message>
        <source>No web browser could be opened. The program&apos;s home page is %1</source>
        <translation>Es konnte kein Webbrowser geöffnet werden. Die Homepage des Programms ist %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%v of %m</source>
        <translation>%v von %m</translation>
    </message>
    <message>
        <source>No Recent Lists</source>
        <translation>Keine zuletzt geöffneten Listen</translation>
    </message>
</context>
<context>
    <name>ManualAdditionDialog</name>
    <message>
        <source>Manual Addition of Participants</source>
        <translation>Teilnehmer von Hand hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>NoticeOutputDialog</name>
    <message>
        <source>Print Notices</source>
        <translation>Nachrichten drucken</translation>
    </message>
    <message>
        <source>Each notice is one sheet, folded twice along its printed lines so that only the giver&apos;s name shows.</source>
        <translation>Jede Nachricht ist ein Blatt, zweimal entlang der gedruckten Linien gefaltet, sodass nur der Name des Schenkenden zu sehen ist.</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als P&amp;DF speichern...</translation>
    </message>
</context>
<context>
    <name>NoticePainter</name>
    <message>
        <source>The pages could not be started.</source>
        <translation>Die Seiten konnten nicht begonnen werden.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Eine neue Seite konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The pages could not be finished.</source>
        <translation>Die Seiten konnten nicht abgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>NoticePdf</name>
    <message>
        <source>Secret Santa Notices</source>
        <translation>Wichtel-Benachrichtigungen</translation>
    </message>
</context>
<context>
    <name>NoticeSheets</name>
    <message>
        <source>Continued from the sheet before.</source>
        <translation>Fortsetzung vom vorigen Blatt.</translation>
    </message>
    <message>
        <source>1. Fold back along line 1, printed side out, so that this half goes behind the name.</source>
        <translation>1. Entlang Linie 1 nach hinten falten, bedruckte Seite außen, sodass diese Hälfte hinter den Namen kommt.</translation>
    </message>
    <message>
        <source>2. Fold back along line 2, so that only the name shows: the notice is inside.</source>
        <translation>2. Entlang Linie 2 nach hinten falten, sodass nur der Name zu sehen ist: die Nachricht liegt innen.</translation>
    </message>
    <message>
        <source>Notes, Gift Suggestions, or Special Instructions for %1:</source>
        <translation>Notizen, Geschenkideen oder besondere Hinweise für %1:</translation>
    </message>
    <message>
        <source>Secret Santa</source>
        <translation>Wichteln</translation>
    </message>
    <message>
        <source>Secret Santa, sheet %1 of %2</source>
        <translation>Wichteln, Blatt %1 von %2</translation>
    </message>
</context>
<context>
    <name>OAuthAccess</name>
    <message>
        <source>The sign-in with %1 could not be read from the system keyring: %2
Unlock the keyring, or sign in again under Tools-&gt;Setup.</source>
        <translation>Die Anmeldung bei %1 konnte nicht aus dem Schlüsselbund des Systems gelesen werden: %2
Entsperre den Schlüsselbund oder melde dich unter Extras-&gt;Einstellungen erneut an.</translation>
    </message>
    <message>
        <source>Nobody is signed in with %1. Sign in under Tools-&gt;Setup.</source>
        <translation>Niemand ist bei %1 angemeldet. Melde dich unter Extras-&gt;Einstellungen an.</translation>
    </message>
    <message>
        <source>%1 no longer accepts your sign-in (%2). Sign in again under Tools-&gt;Setup.</source>
        <translation>%1 nimmt deine Anmeldung nicht mehr an (%2). Melde dich unter Extras-&gt;Einstellungen erneut an.</translation>
    </message>
    <message>
        <source>Kringlet could not renew the sign-in with %1: %2</source>
        <translation>Kringlet konnte die Anmeldung bei %1 nicht erneuern: %2</translation>
    </message>
</context>
<context>
    <name>OAuthProfile</name>
    <message>
        <source>No provider to sign in with is chosen.</source>
        <translation>Es ist kein Anbieter zum Anmelden gewählt.</translation>
    </message>
    <message>
        <source>No client ID is set for signing in with %1. Enter the client ID of your organisation&apos;s app under Tools-&gt;Setup (the guide says how to register one).</source>
        <translation>Für die Anmeldung bei %1 ist keine Client-ID eingetragen. Gib die Client-ID der App deiner Organisation unter Extras-&gt;Einstellungen ein (die Anleitung erklärt, wie man eine registriert).</translation>
    </message>
    <message>
        <source>The sign-in address of %1 is not a secure (https) address.</source>
        <translation>Die Anmeldeadresse von %1 ist keine sichere (https-)Adresse.</translation>
    </message>
</context>
<context>
    <name>OAuthSignIn</name>
    <message>
        <source>Kringlet could not wait for the browser&apos;s answer on this computer.</source>
        <translation>Kringlet konnte auf diesem Computer nicht auf die Antwort des Browsers warten.</translation>
    </message>
    <message>
        <source>Kringlet is signed in. You can close this page and go back to Kringlet.</source>
        <translation>Kringlet ist angemeldet. Du kannst diese Seite schließen und zu Kringlet zurückkehren.</translation>
    </message>
    <message>
        <source>The provider signed you in but gave Kringlet no lasting permission to send.</source>
        <translation>Der Anbieter hat dich angemeldet, Kringlet aber keine dauerhafte Erlaubnis zum Senden gegeben.</translation>
    </message>
    <message>
        <source>The provider did not sign you in: %1</source>
        <translation>Der Anbieter hat dich nicht angemeldet: %1</translation>
    </message>
    <message>
        <source>The sign-in could not be stored in the system keyring: %1</source>
        <translation>Die Anmeldung konnte nicht im Schlüsselbund des Systems gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>PaperNotices</name>
    <message>
        <source>Important Secret Santa Message!!</source>
        <translation>Wichtige Wichtel-Nachricht!!</translation>
    </message>
    <message>
        <source>You are a Secret Santa for</source>
        <translation>Du bist Wichtel für</translation>
    </message>
    <message>
        <source>There are no notices to print: mark the participants whose notices are wanted.</source>
        <translation>Es gibt keine Benachrichtigungen zum Drucken: Markiere die Teilnehmer, deren Benachrichtigungen du brauchst.</translation>
    </message>
    <message>
        <source>Secret Santa Notices.pdf</source>
        <translation>Wichtel-Benachrichtigungen.pdf</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Error while attempting to save information to file [</source>
        <translation>Fehler beim Speichern der Angaben in der Datei [</translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation>Es wurde nichts gedruckt: %1</translation>
    </message>
    <message>
        <source>Some notices do not fit on one sheet and go on to further sheets for the same person, each folded the same way: %1. Hand each of them all of their sheets.

Print the notices?</source>
        <translation>Einige Nachrichten passen nicht auf ein Blatt und werden auf weiteren Blättern für dieselbe Person fortgesetzt, die genauso gefaltet werden: %1. Geben Sie jeder dieser Personen alle ihre Blätter.

Nachrichten drucken?</translation>
    </message>
    <message>
        <source>No font on this computer has these characters, so they would print as empty boxes: %1

A font for them can be installed first (for Chinese, Japanese and Korean, for example the package fonts-noto-cjk).

Print the notices anyway?</source>
        <translation>Keine Schrift auf diesem Computer enthält diese Zeichen, sie würden als leere Kästchen gedruckt: %1

Zuerst kann eine Schrift dafür installiert werden (für Chinesisch, Japanisch und Koreanisch zum Beispiel das Paket fonts-noto-cjk).

Nachrichten trotzdem drucken?</translation>
    </message>
    <message>
        <source>These names are too long to print whole on the outside of a notice: %1.

Print the notices anyway?</source>
        <translation>Diese Namen sind zu lang, um ganz auf die Außenseite einer Nachricht gedruckt zu werden: %1.

Nachrichten trotzdem drucken?</translation>
    </message>
    <message>
        <source>The notices could not be printed.</source>
        <translation>Die Nachrichten konnten nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>ParticipantEditing</name>
    <message>
        <source>The participant list is full: it holds at most %L1 participants, so %2 was not added.</source>
        <translation>Die Teilnehmerliste ist voll: Sie fasst höchstens %L1 Teilnehmer, daher wurde %2 nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Delete Participant </source>
        <translation>Teilnehmer löschen: </translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt; is already on the list. Add again?</source>
        <translation>%1 &lt;%2&gt; steht bereits auf der Liste. Trotzdem noch einmal hinzufügen?</translation>
    </message>
    <message>
        <source>Add Participant</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>Edit Participant</source>
        <translation>Teilnehmer bearbeiten</translation>
    </message>
    <message>
        <source>Delete Participant</source>
        <translation>Teilnehmer löschen</translation>
    </message>
    <message>
        <source>Add Again</source>
        <translation>Erneut hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ParticipantFields</name>
    <message>
        <source>Participant &amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Email Address</source>
        <translation>&amp;E-Mail-Adresse</translation>
    </message>
    <message>
        <source>N&amp;otes / Gift Suggestions</source>
        <translation>N&amp;otizen / Geschenkideen</translation>
    </message>
</context>
<context>
    <name>ProgramDelivery</name>
    <message>
        <source>Re-Sending email to %1 ...</source>
        <translation>E-Mail an %1 wird erneut gesendet ...</translation>
    </message>
    <message>
        <source>Sending email to %1 ...</source>
        <translation>E-Mail an %1 wird gesendet ...</translation>
    </message>
    <message>
        <source>No mail program was found: install and set up one that provides &quot;sendmail&quot; (for example msmtp or postfix), or send through your SMTP server under Tools-&gt;Setup.</source>
        <translation>Es wurde kein E-Mail-Programm gefunden: Installiere und richte eines ein, das &quot;sendmail&quot; bereitstellt (zum Beispiel msmtp oder postfix), oder sende über deinen SMTP-Server unter Extras-&gt;Einstellungen.</translation>
    </message>
    <message>
        <source>Starting the mail program...</source>
        <translation>E-Mail-Programm wird gestartet...</translation>
    </message>
    <message>
        <source>Error while attempting to send messages to the mail program</source>
        <translation>Fehler beim Übergeben der Nachrichten an das E-Mail-Programm</translation>
    </message>
    <message>
        <source>The mail program delivers the messages in its own time. Messages it cannot deliver are reported to the mail program&apos;s own account on this computer, because no valid sender address is set under Tools-&gt;Setup.</source>
        <translation>Das Mailprogramm stellt die Nachrichten selbstständig zu. Nachrichten, die es nicht zustellen kann, werden dem eigenen Konto des Mailprogramms auf diesem Computer gemeldet, weil unter Extras-&gt;Einstellungen keine gültige Absenderadresse eingetragen ist.</translation>
    </message>
    <message>
        <source>The mail program delivers the messages in its own time. Messages it cannot deliver are reported to %1.</source>
        <translation>Das Mailprogramm stellt die Nachrichten selbstständig zu. Nachrichten, die es nicht zustellen kann, werden an %1 gemeldet.</translation>
    </message>
</context>
<context>
    <name>ReSendCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select Previous Drawing File from Saved History...</source>
        <translation>Datei einer früheren Auslosung aus dem Verlauf auswählen...</translation>
    </message>
    <message>
        <source>SecretSanta Files (*.krg)</source>
        <translation>Wichtel-Dateien (*.krg)</translation>
    </message>
    <message>
        <source>Re-Send Mode: Single click Participant Name to set for Re-Send</source>
        <translation>Erneut senden: Klicke einmal auf den Namen eines Teilnehmers, um ihn zum erneuten Senden vorzumerken</translation>
    </message>
    <message>
        <source>Select Previous Drawing Log File from Saved History...</source>
        <translation>Protokoll einer früheren Auslosung aus dem Verlauf auswählen...</translation>
    </message>
    <message>
        <source>SecretSanta Log Files (*.htm)</source>
        <translation>Wichtel-Protokolle (*.htm)</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 notices of this drawing were sent before the run was cut off.</source>
        <translation>
            <numerusform>%n der %1 Benachrichtigungen dieser Auslosung wurde gesendet, bevor der Vorgang abbrach.</numerusform>
            <numerusform>%n der %1 Benachrichtigungen dieser Auslosung wurden gesendet, bevor der Vorgang abbrach.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n participants without a notice are marked: press Re-Send to send theirs.</source>
        <translation>
            <numerusform>%n Teilnehmer ohne Benachrichtigung ist markiert: Klicke auf &quot;Erneut senden&quot;, um ihm seine zu senden.</numerusform>
            <numerusform>Die %n Teilnehmer ohne Benachrichtigung sind markiert: Klicke auf &quot;Erneut senden&quot;, um ihnen ihre zu senden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 may already have a notice: it was handed to the server (or the mail program), but the run was cut off before the answer came.
Send these notices again? Ask first whether it arrived, or the participant may get two.</source>
        <translation>%1 hat die Benachrichtigung vielleicht schon: Sie wurde dem Server (oder dem Mailprogramm) übergeben, aber das Senden brach ab, bevor die Antwort kam.
Diese Benachrichtigungen noch einmal senden? Frag zuerst nach, ob sie angekommen ist, sonst bekommt der Teilnehmer sie vielleicht zweimal.</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>Don&apos;t Send</source>
        <translation>Nicht senden</translation>
    </message>
    <message>
        <source>Re-Send Previous Drawing</source>
        <translation>Frühere Auslosung erneut senden</translation>
    </message>
    <message>
        <source>View Previous Drawing&apos;s Information</source>
        <translation>Informationen zur früheren Auslosung anzeigen</translation>
    </message>
    <message>
        <source>No program on this system could open %1.</source>
        <translation>Kein Programm auf diesem System konnte %1 öffnen.</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Exclusion #</source>
        <translation>Ausschluss-Nr.</translation>
    </message>
    <message>
        <source>Participant Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Secret Santa For</source>
        <translation>Wichtel für</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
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
        <translation>Teilnehmer filtern</translation>
    </message>
    <message>
        <source>Name, e-mail address or notes</source>
        <translation>Name, E-Mail-Adresse oder Notizen</translation>
    </message>
    <message>
        <source>Shows only the participants whose name, e-mail address or notes contain this text (%1). Escape clears it.</source>
        <translation>Zeigt nur die Teilnehmer, deren Name, E-Mail-Adresse oder Notizen diesen Text enthalten (%1). Esc leert das Feld.</translation>
    </message>
</context>
<context>
    <name>SelectionMarks</name>
    <message>
        <source>Mark</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Markierung aufheben</translation>
    </message>
    <message>
        <source>Clear Selected</source>
        <translation>Markierungen aufheben</translation>
    </message>
    <message>
        <source>Clear Exclusions</source>
        <translation>Ausschlüsse löschen</translation>
    </message>
    <message>
        <source>Set Group Exclusion</source>
        <translation>Gruppenausschluss setzen</translation>
    </message>
    <message>
        <source>Set Individual Exclusion</source>
        <translation>Einzelausschluss setzen</translation>
    </message>
</context>
<context>
    <name>SendCommands</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Nothing was sent: %1</source>
        <translation>Es wurde nichts gesendet: %1</translation>
    </message>
</context>
<context>
    <name>SendDialog</name>
    <message>
        <source>&lt;Person&apos;s Name&gt;</source>
        <translation>&lt;Name der Person&gt;</translation>
    </message>
    <message>
        <source>Send Email Notifications to Participants</source>
        <translation>Die Teilnehmer per E-Mail benachrichtigen</translation>
    </message>
    <message>
        <source>Allows you to send a trial test to a single email address.  For example your own email address.</source>
        <translation>Damit sendest du einen Probelauf an eine einzige E-Mail-Adresse, zum Beispiel an deine eigene.</translation>
    </message>
    <message>
        <source>Your Secret Santa Information Enclosed</source>
        <translation>Dein Wichtelpartner steht in dieser E-Mail</translation>
    </message>
    <message>
        <source>Important Secret Santa Message!!</source>
        <translation>Wichtige Wichtel-Nachricht!!</translation>
    </message>
    <message>
        <source> is named at the end of this email message</source>
        <translation> steht am Ende dieser E-Mail</translation>
    </message>
    <message>
        <source>You are a Secret Santa for</source>
        <translation>Du bist Wichtel für</translation>
    </message>
    <message>
        <source>The person you have been chosen to be a Secret Santa for</source>
        <translation>Die Person, für die du als Wichtel ausgelost wurdest</translation>
    </message>
    <message>
        <source>The email message trailer.  This line identifies the person you are a Secret Santa for.   Change this to read something different if you desire.</source>
        <translation>Der Schluss der E-Mail. Diese Zeile nennt die Person, die der Empfänger beschenkt. Du kannst sie nach Belieben umformulieren.</translation>
    </message>
    <message>
        <source>&amp;Message Text</source>
        <translation>&amp;Nachrichtentext</translation>
    </message>
    <message>
        <source>TestMode: Send all emails to this email &amp;address</source>
        <translation>Testmodus: &amp;Alle E-Mails an diese E-Mail-Adresse senden</translation>
    </message>
    <message>
        <source>Message &amp;Trailer</source>
        <translation>Nachrich&amp;tenschluss</translation>
    </message>
    <message>
        <source>Message Trailer, the part Kringlet fills in</source>
        <translation>Nachrichtenschluss, der Teil, den Kringlet einsetzt</translation>
    </message>
    <message>
        <source>Test email address</source>
        <translation>Test-E-Mail-Adresse</translation>
    </message>
</context>
<context>
    <name>SendJournal</name>
    <message>
        <source>Sending stopped: the record of sent notices %1 could not be written: %2
No further notice was sent. Make room on the disk, then use Tools-&gt;Re-Send Previous Drawing... to send the rest.</source>
        <translation>Senden angehalten: Das Protokoll der gesendeten Benachrichtigungen %1 konnte nicht geschrieben werden: %2
Es wurde keine weitere Benachrichtigung gesendet. Schaffe Platz auf dem Datenträger und wähle dann Extras-&gt;Frühere Auslosung erneut senden..., um den Rest zu senden.</translation>
    </message>
</context>
<context>
    <name>SendRun</name>
    <message>
        <source>No Messages selected to send</source>
        <translation>Keine Nachrichten zum Senden ausgewählt</translation>
    </message>
    <message>
        <source>Stopping after the message under way...</source>
        <translation>Wird nach der gerade laufenden Nachricht gestoppt...</translation>
    </message>
    <message>
        <source>Error while attempting to send messages</source>
        <translation>Fehler beim Senden der Nachrichten</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>User aborted %1: %2</source>
        <translation>%1 vom Benutzer abgebrochen: %2</translation>
    </message>
    <message numerus="yes">
        <source>Server Disconnected, Automatic re-connecting in %n seconds...</source>
        <translation>
            <numerusform>Verbindung zum Server getrennt, automatische Neuverbindung in %n Sekunde...</numerusform>
            <numerusform>Verbindung zum Server getrennt, automatische Neuverbindung in %n Sekunden...</numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to: %1.</source>
        <translation>Nicht gesendet an: %1.</translation>
    </message>
    <message>
        <source>Sending stopped: %1</source>
        <translation>Senden gestoppt: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Re-Sent to</source>
        <translation>
            <numerusform>%n E-Mail erneut gesendet an</numerusform>
            <numerusform>%n E-Mails erneut gesendet an</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Sent to</source>
        <translation>
            <numerusform>%n E-Mail gesendet an</numerusform>
            <numerusform>%n E-Mails gesendet an</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not sent, because the e-mail address cannot be used safely: </source>
        <translation>Nicht gesendet, weil die E-Mail-Adresse nicht sicher verwendet werden kann: </translation>
    </message>
    <message>
        <source>Not sent, because the server refused the address: %1</source>
        <translation>Nicht gesendet, weil der Server die Adresse abgelehnt hat: %1</translation>
    </message>
    <message>
        <source>Sending was stopped before these were sent: %1</source>
        <translation>Das Senden wurde gestoppt, bevor diese gesendet wurden: %1</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>niemand</translation>
    </message>
    <message>
        <source>Sent to: %1</source>
        <translation>Gesendet an: %1</translation>
    </message>
    <message>
        <source>Addresses that cannot be used safely: %1</source>
        <translation>Adressen, die nicht sicher verwendet werden können: %1</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Nicht gesendet: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Re-Sent</source>
        <translation>
            <numerusform>%n E-Mail erneut gesendet</numerusform>
            <numerusform>%n E-Mails erneut gesendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Sent</source>
        <translation>
            <numerusform>%n E-Mail gesendet</numerusform>
            <numerusform>%n E-Mails gesendet</numerusform>
        </translation>
    </message>
    <message>
        <source>The drawing is kept in the history: choose it under Tools-&gt;Re-Send Previous Drawing..., where everyone without a notice is marked for you, and send again.</source>
        <translation>Die Auslosung ist im Verlauf gespeichert: Wähle sie unter Extras-&gt;Frühere Auslosung erneut senden... aus; dort ist jeder ohne Benachrichtigung bereits markiert. Sende dann erneut.</translation>
    </message>
    <message>
        <source>Sending stopped: the notice for %1 does not agree with the drawing kept in the history, so it was not sent. %2</source>
        <translation>Senden angehalten: Die Benachrichtigung für %1 stimmt nicht mit der im Verlauf gespeicherten Auslosung überein und wurde daher nicht gesendet. %2</translation>
    </message>
    <message>
        <source>Sending stopped: a notice did not agree with the history</source>
        <translation>Senden angehalten: Eine Benachrichtigung stimmte nicht mit dem Verlauf überein</translation>
    </message>
    <message numerus="yes">
        <source>%n more (see the details)</source>
        <comment>the last item of a list of names</comment>
        <translation>
            <numerusform>%n weiterer (siehe Details)</numerusform>
            <numerusform>%n weitere (siehe Details)</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused by the server:</source>
        <translation>Vom Server abgelehnt:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Email Type</source>
        <translation>Versandart</translation>
    </message>
    <message>
        <source>SMTP Settings:</source>
        <translation>SMTP-Einstellungen:</translation>
    </message>
    <message>
        <source>example: </source>
        <translation>Beispiel: </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>List of SMTP Servers</source>
        <translation>Liste von SMTP-Servern</translation>
    </message>
    <message>
        <source>The server name normally looks like &quot;mail.&quot; or &quot;smtp.&quot; followed by your provider&apos;s domain, for example smtp.example.com.</source>
        <translation>Der Servername lautet meist &quot;mail.&quot; oder &quot;smtp.&quot;, gefolgt von der Domain deines Anbieters, zum Beispiel smtp.example.com.</translation>
    </message>
    <message>
        <source>reading from the keyring...</source>
        <translation>wird aus dem Schlüsselbund gelesen...</translation>
    </message>
    <message>
        <source>The stored password could not be read from the system keyring (%1). Type it again to replace it.</source>
        <translation>Das gespeicherte Passwort konnte nicht aus dem Schlüsselbund des Systems gelesen werden (%1). Gib es erneut ein, um es zu ersetzen.</translation>
    </message>
    <message>
        <source>The password could not be stored in the system keyring: %1</source>
        <translation>Das Passwort konnte nicht im Schlüsselbund des Systems gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Kringlet sends email in one of two ways: it connects to your provider&apos;s SMTP outgoing mail server, or it hands the messages to this system&apos;s mail program (sendmail), such as msmtp, Postfix or Exim, when one is set up.  You can get your SMTP outgoing email server name from your email client setup, or from your ISP&apos;s support information on their website.</source>
        <translation>Kringlet versendet E-Mails auf eine von zwei Arten: Es verbindet sich mit dem SMTP-Postausgangsserver deines Anbieters, oder es übergibt die Nachrichten an das E-Mail-Programm dieses Systems (sendmail), etwa msmtp, Postfix oder Exim, falls eines eingerichtet ist. Den Namen deines SMTP-Postausgangsservers findest du in den Einstellungen deines E-Mail-Programms oder in den Hilfeseiten deines Anbieters auf dessen Website.</translation>
    </message>
    <message>
        <source>Send &amp;Test Message</source>
        <translation>&amp;Testnachricht senden</translation>
    </message>
    <message>
        <source>your email address</source>
        <translation>deine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Test message sent</source>
        <translation>Testnachricht gesendet</translation>
    </message>
    <message>
        <source>Test message not sent</source>
        <translation>Testnachricht nicht gesendet</translation>
    </message>
    <message>
        <source>Send email using my S&amp;MTP email server</source>
        <translation>E-&amp;Mails über meinen SMTP-Server senden</translation>
    </message>
    <message>
        <source>Your Outgoing mail (SMTP) Se&amp;rver:</source>
        <translation>Dein Postausgangsse&amp;rver (SMTP):</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Dei&amp;n Name:</translation>
    </message>
    <message>
        <source>Your email &amp;address:</source>
        <translation>Deine E-M&amp;ail-Adresse:</translation>
    </message>
    <message>
        <source>&amp;Login name:</source>
        <translation>Anme&amp;ldename:</translation>
    </message>
    <message>
        <source>My SMTP Server Requires A&amp;uthentication</source>
        <translation>Mein SMTP-Server verlangt eine Anmeld&amp;ung</translation>
    </message>
    <message>
        <source>Your email &amp;password:</source>
        <translation>Dein E-Mail-&amp;Passwort:</translation>
    </message>
    <message>
        <source>Send email using my ma&amp;il program (sendmail)</source>
        <translation>E-Ma&amp;ils über mein E-Mail-Programm senden (sendmail)</translation>
    </message>
    <message>
        <source>How Kringlet sends email</source>
        <translation>Wie Kringlet E-Mails sendet</translation>
    </message>
    <message>
        <source>&amp;Find Settings</source>
        <translation>Einstellungen &amp;finden</translation>
    </message>
    <message>
        <source>Looking for the settings of %1...</source>
        <translation>Suche die Einstellungen für %1...</translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>&lt; type one in&gt;</source>
        <translation>&lt; selbst eingeben&gt;</translation>
    </message>
</context>
<context>
    <name>SettingsFill</name>
    <message>
        <source>Use the server %1 and the login name %2 instead of what you typed?</source>
        <translation>Den Server %1 und den Anmeldenamen %2 statt deiner Eingabe verwenden?</translation>
    </message>
    <message>
        <source>(your email address)</source>
        <translation>(deine E-Mail-Adresse)</translation>
    </message>
    <message>
        <source>Use the server %1, the login name %2 and signing in with %3 instead of what you typed?</source>
        <translation>Den Server %1, den Anmeldenamen %2 und die Anmeldung bei %3 statt deiner Eingabe verwenden?</translation>
    </message>
    <message>
        <source>Log in with an app password from your Google account, or choose &quot;Sign in with Google&quot; and enter the client ID of your organisation&apos;s app.</source>
        <translation>Melde dich mit einem App-Passwort deines Google-Kontos an, oder wähle „Mit Google anmelden“ und gib die Client-ID der App deiner Organisation ein.</translation>
    </message>
</context>
<context>
    <name>SignInBox</name>
    <message>
        <source>Sign in...</source>
        <translation>Anmelden...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Sign in with Microsoft</source>
        <translation>Mit Microsoft anmelden</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Mit Google anmelden</translation>
    </message>
    <message>
        <source>the client ID of your organisation&apos;s app</source>
        <translation>die Client-ID der App deiner Organisation</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Angemeldet als %1</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Cancel Sign-in</source>
        <translation>Anmeldung abbrechen</translation>
    </message>
    <message>
        <source>Sign in with %1 in your web browser...</source>
        <translation>Melde dich in deinem Webbrowser bei %1 an...</translation>
    </message>
    <message>
        <source>(an account at %1)</source>
        <translation>(ein Konto bei %1)</translation>
    </message>
    <message>
        <source>Client I&amp;D:</source>
        <translation>Client-I&amp;D:</translation>
    </message>
    <message>
        <source>Lo&amp;g in with:</source>
        <translation>Anmelden &amp;mit:</translation>
    </message>
</context>
<context>
    <name>SmtpDelivery</name>
    <message>
        <source>Re-Connecting to SMTP mail server %1...</source>
        <translation>Verbindung zum SMTP-Server %1 wird erneut aufgebaut...</translation>
    </message>
    <message>
        <source>Connecting to SMTP mail server %1...</source>
        <translation>Verbindung zum SMTP-Server %1 wird aufgebaut...</translation>
    </message>
    <message>
        <source>Re-Sending email %1 of %2 to %3 ...</source>
        <translation>E-Mail %1 von %2 wird erneut an %3 gesendet ...</translation>
    </message>
    <message>
        <source>Sending email %1 of %2 to %3 ...</source>
        <translation>E-Mail %1 von %2 wird an %3 gesendet ...</translation>
    </message>
    <message>
        <source>SMTP Error</source>
        <translation>SMTP-Fehler</translation>
    </message>
    <message>
        <source>Error Failed to connect to SMTP Server: the server setting &quot;%1&quot; is not a server name with an optional port. Change it under Tools-&gt;Setup.</source>
        <translation>Fehler: Verbindung zum SMTP-Server fehlgeschlagen: Die Servereinstellung &quot;%1&quot; ist kein Servername mit optionalem Port. Ändere sie unter Extras-&gt;Einstellungen.</translation>
    </message>
    <message>
        <source>The SMTP password could not be read from the system keyring: %1
Unlock the keyring, or enter the password again under Tools-&gt;Setup.</source>
        <translation>Das SMTP-Passwort konnte nicht aus dem Schlüsselbund des Systems gelesen werden: %1
Entsperre den Schlüsselbund oder gib das Passwort unter Extras-&gt;Einstellungen erneut ein.</translation>
    </message>
    <message>
        <source>The SMTP server %1 sent a reply longer than any server may send.</source>
        <translation>Der SMTP-Server %1 hat eine Antwort gesendet, die länger ist, als ein Server senden darf.</translation>
    </message>
    <message>
        <source>The SMTP server %1 could not be found. Check the server name under Tools-&gt;Setup and that this computer is connected to the internet.</source>
        <translation>Der SMTP-Server %1 wurde nicht gefunden. Prüfe den Servernamen unter Extras-&gt;Einstellungen und ob dieser Computer mit dem Internet verbunden ist.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the connection on port %2. Check the server name and port under Tools-&gt;Setup (587 with STARTTLS, or 465).</source>
        <translation>Der SMTP-Server %1 hat die Verbindung auf Port %2 abgelehnt. Prüfe Servername und Port unter Extras-&gt;Einstellungen (587 mit STARTTLS oder 465).</translation>
    </message>
    <message>
        <source>The SMTP server %1 closed the connection.</source>
        <translation>Der SMTP-Server %1 hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Verbindungsfehler: %1</translation>
    </message>
    <message numerus="yes">
        <source>The SMTP server %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>Der SMTP-Server %1 hat nicht innerhalb von %n Sekunde geantwortet.</numerusform>
            <numerusform>Der SMTP-Server %1 hat nicht innerhalb von %n Sekunden geantwortet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the connection: %2</source>
        <translation>Der SMTP-Server %1 hat die Verbindung abgelehnt: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the greeting: %2</source>
        <translation>Der SMTP-Server %1 hat die Begrüßung abgelehnt: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 could not start an encrypted connection: %2</source>
        <translation>Der SMTP-Server %1 konnte keine verschlüsselte Verbindung aufbauen: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the sender address %2: %3
The sender must be the address of the account you log in with; check it under Tools-&gt;Setup.</source>
        <translation>Der SMTP-Server %1 hat die Absenderadresse %2 abgelehnt: %3
Der Absender muss die Adresse des Kontos sein, mit dem du dich anmeldest; prüfe sie unter Extras-&gt;Einstellungen.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the message for now: %2</source>
        <translation>Der SMTP-Server %1 hat die Nachricht vorerst abgelehnt: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the recipient for now: %2</source>
        <translation>Der SMTP-Server %1 hat den Empfänger vorerst abgelehnt: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the login name or password (%2).
Check them under Tools-&gt;Setup. If your account uses two-step sign-in, create an app password at your provider and enter it instead of your usual password.</source>
        <translation>Der SMTP-Server %1 hat den Anmeldenamen oder das Passwort abgelehnt (%2).
Prüfe beides unter Extras-&gt;Einstellungen. Wenn dein Konto die Zwei-Schritt-Anmeldung verwendet, erstelle bei deinem Anbieter ein App-Passwort und gib es statt deines üblichen Passworts ein.</translation>
    </message>
    <message>
        <source>The SMTP server %1 could not log you in for now: %2</source>
        <translation>Der SMTP-Server %1 konnte dich vorerst nicht anmelden: %2</translation>
    </message>
    <message>
        <source>ERROR: SMTP mail server authentication not supported</source>
        <translation>FEHLER: Die Anmeldeart des SMTP-Servers wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The SMTP server %1 offers no encrypted connection, so Kringlet did not send your password. Use the server&apos;s submission port (587 with STARTTLS, or 465).</source>
        <translation>Der SMTP-Server %1 bietet keine verschlüsselte Verbindung, daher hat Kringlet dein Passwort nicht gesendet. Verwende den Einlieferungs-Port des Servers (587 mit STARTTLS oder 465).</translation>
    </message>
    <message>
        <source>The connection to the SMTP server %1 was lost.</source>
        <translation>Die Verbindung zum SMTP-Server %1 ist abgebrochen.</translation>
    </message>
    <message>
        <source>the address&apos;s domain has no valid international form</source>
        <translation>die Domain der Adresse hat keine gültige internationale Form</translation>
    </message>
    <message>
        <source>the server cannot take addresses with letters outside ASCII before the @</source>
        <translation>der Server kann keine Adressen mit Nicht-ASCII-Zeichen vor dem @ annehmen</translation>
    </message>
    <message>
        <source>The SMTP server %1 does not offer signing in with %2 (OAUTHBEARER or XOAUTH2). Check the server name, or log in with a password under Tools-&gt;Setup.</source>
        <translation>Der SMTP-Server %1 bietet keine Anmeldung mit %2 an (OAUTHBEARER oder XOAUTH2). Prüfe den Servernamen oder melde dich unter Extras-&gt;Einstellungen mit einem Passwort an.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused your sign-in with %2 (%3).
Sign in again under Tools-&gt;Setup; if it still fails, your organisation may have turned off sending through SMTP for your account.</source>
        <translation>Der SMTP-Server %1 hat deine Anmeldung mit %2 abgelehnt (%3).
Melde dich unter Extras-&gt;Einstellungen erneut an; schlägt es weiter fehl, hat deine Organisation das Senden über SMTP für dein Konto vielleicht abgeschaltet.</translation>
    </message>
</context>
<context>
    <name>SmtpSettingsCheck</name>
    <message>
        <source>Invalid SMTP Server entry</source>
        <translation>Ungültige Angabe für den SMTP-Server</translation>
    </message>
    <message>
        <source>Invalid SMTP email address entry</source>
        <translation>Ungültige E-Mail-Adresse für SMTP</translation>
    </message>
    <message>
        <source>Invalid SMTP name entry, must be longer than 2 characters</source>
        <translation>Ungültiger Name für SMTP, er muss länger als 2 Zeichen sein</translation>
    </message>
    <message>
        <source>Your name must be at least 4 characters long to send through your SMTP server.</source>
        <translation>Dein Name muss mindestens 4 Zeichen lang sein, damit du über deinen SMTP-Server senden kannst.</translation>
    </message>
</context>
<context>
    <name>SmtpTestMessage</name>
    <message>
        <source>Kringlet test message</source>
        <translation>Kringlet-Testnachricht</translation>
    </message>
    <message>
        <source>This is a test message from Kringlet: your settings for sending e-mail work.</source>
        <translation>Dies ist eine Testnachricht von Kringlet: Deine Einstellungen für den E-Mail-Versand funktionieren.</translation>
    </message>
    <message>
        <source>The test message was sent to %1. Look for it in your mailbox.</source>
        <translation>Die Testnachricht wurde an %1 gesendet. Schau in deinem Postfach nach.</translation>
    </message>
</context>
<context>
    <name>SpreadsheetReader</name>
    <message>
        <source>The workbook has no sheet.</source>
        <translation>Die Arbeitsmappe hat kein Tabellenblatt.</translation>
    </message>
    <message>
        <source>Only the first %L1 rows were read.</source>
        <translation>Nur die ersten %L1 Zeilen wurden gelesen.</translation>
    </message>
    <message>
        <source>The sheet could not be read: %1</source>
        <translation>Das Tabellenblatt konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The spreadsheet has no content.</source>
        <translation>Die Tabelle hat keinen Inhalt.</translation>
    </message>
    <message>
        <source>The zip file could not be opened.</source>
        <translation>Die ZIP-Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The zip file holds no spreadsheet: save the sheet as CSV.</source>
        <translation>Die ZIP-Datei enthält keine Tabelle: Speichere das Tabellenblatt als CSV.</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Already on the participant list</source>
        <translation>Bereits auf der Teilnehmerliste</translation>
    </message>
    <message>
        <source>Already earlier in the table</source>
        <translation>Bereits weiter oben in der Tabelle</translation>
    </message>
    <message>
        <source>The household or group &quot;%1&quot; has %L2 members, more than half of the %L3 participants, so no drawing could keep them from drawing one another. Nothing was added.</source>
        <translation>Der Haushalt oder die Gruppe „%1“ hat %L2 Mitglieder, mehr als die Hälfte der %L3 Teilnehmer, daher könnte keine Auslosung verhindern, dass sie einander ziehen. Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Import Participants</source>
        <translation>Teilnehmer importieren</translation>
    </message>
    <message>
        <source>The sheet is empty.</source>
        <translation>Das Tabellenblatt ist leer.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>None of the cards has an e-mail address.</source>
        <translation>Keine der Karten hat eine E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>The name is empty</source>
        <translation>Der Name ist leer</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Two e-mail addresses in one cell</source>
        <translation>Zwei E-Mail-Adressen in einer Zelle</translation>
    </message>
    <message>
        <source>Name made from the address: please check it</source>
        <translation>Name aus der Adresse gebildet: bitte prüfen</translation>
    </message>
</context>
<context>
    <name>TextChecks</name>
    <message>
        <source>Invalid User Name Entry:</source>
        <translation>Ungültiger Name:</translation>
    </message>
    <message>
        <source>User Name can not contain any of these characters [</source>
        <translation>Der Name darf keines dieser Zeichen enthalten [</translation>
    </message>
    <message>
        <source>Invalid Email Address Entry</source>
        <translation>Ungültige E-Mail-Adresse</translation>
    </message>
    <message>
        <source>User Name can not contain control characters (such as NUL or tab).</source>
        <translation>Der Name darf keine Steuerzeichen (wie NUL oder Tabulator) enthalten.</translation>
    </message>
    <message>
        <source>An e-mail address can not contain control characters (such as NUL or tab).</source>
        <translation>Eine E-Mail-Adresse darf keine Steuerzeichen (wie NUL oder Tabulator) enthalten.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Check For Updated Version of Kringlet
Failed: You do not appear to be connected to the internet
</source>
        <translation>Suche nach neuer Version von Kringlet
Fehlgeschlagen: Du scheinst nicht mit dem Internet verbunden zu sein
</translation>
    </message>
    <message>
        <source>Check For Updated Version of Kringlet
Failed: Unable to verify current version number
Try again later
</source>
        <translation>Suche nach neuer Version von Kringlet
Fehlgeschlagen: Die aktuelle Versionsnummer konnte nicht geprüft werden
Versuche es später noch einmal
</translation>
    </message>
    <message>
        <source>You have the most recent version of Kringlet
</source>
        <translation>Du hast die neueste Version von Kringlet
</translation>
    </message>
    <message>
        <source>A new version %1 is now available for download.
Click on the link on the about dialog to download
or go to %2
</source>
        <translation>Eine neue Version %1 steht zum Herunterladen bereit.
Klicke zum Herunterladen auf den Link im Über-Dialog
oder gehe zu %2
</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>The file holds no vCard contacts.</source>
        <translation>Die Datei enthält keine vCard-Kontakte.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>Es ist nicht genug Speicher frei, um sie zu lesen.</translation>
    </message>
</context>
</TS>
