<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&amp;License</source>
        <translation>&amp;Licenza</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Informazioni su </translation>
    </message>
    <message>
        <source>Copyright © Brindlework. Kringlet is free software, licensed under the GNU General Public License version 3 or later. It comes with ABSOLUTELY NO WARRANTY; you may redistribute it under the terms of that licence (see License).</source>
        <translation>Copyright © Brindlework. Kringlet è software libero, distribuito con licenza GNU General Public License versione 3 o successiva. È fornito SENZA ALCUNA GARANZIA; puoi ridistribuirlo alle condizioni di tale licenza (vedi Licenza).</translation>
    </message>
</context>
<context>
    <name>AddressBookDialog</name>
    <message>
        <source>Other Address Book...</source>
        <translation>Altra rubrica...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Add Participants from Address Book</source>
        <translation>Aggiungi partecipanti dalla rubrica</translation>
    </message>
    <message>
        <source>Search names and addresses</source>
        <translation>Cerca nomi e indirizzi</translation>
    </message>
    <message>
        <source>vCard Files (*.vcf *.vcard)</source>
        <translation>File vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>The address book %1 could not be read: %2</source>
        <translation>Impossibile leggere la rubrica %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts in %1</source>
        <translation>
            <numerusform>%n contatto in %1</numerusform>
            <numerusform>%n contatti in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the address book %1...</source>
        <translation>Lettura della rubrica %1...</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message numerus="yes">
        <source>(%n cards without an e-mail address were skipped)</source>
        <translation>
            <numerusform>(%n scheda senza indirizzo di posta elettronica è stata saltata)</numerusform>
            <numerusform>(%n schede senza indirizzo di posta elettronica sono state saltate)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddressBookImport</name>
    <message>
        <source>Choose your address book (a vCard file exported from your mail program or phone)</source>
        <translation>Scegli la tua rubrica (un file vCard esportato dal tuo programma di posta o dal telefono)</translation>
    </message>
    <message>
        <source>vCard Files (*.vcf *.vcard)</source>
        <translation>File vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Select participants from AddressBook to Add</source>
        <translation>Seleziona i partecipanti da aggiungere dalla rubrica</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Opening the address book...</source>
        <translation>Apertura della rubrica...</translation>
    </message>
    <message>
        <source>Error Failed to open the address book, This function may not be available if no address book file can be read, You must add the information by using the manual addition.</source>
        <translation>Errore: impossibile aprire la rubrica. Questa funzione potrebbe non essere disponibile se non è possibile leggere alcun file di rubrica: devi aggiungere i dati con l&apos;aggiunta manuale.</translation>
    </message>
    <message>
        <source>%1 cannot be added from the address book. %2 Nobody was added.</source>
        <translation>%1 non può essere aggiunto dalla rubrica. %2 Non è stato aggiunto nessuno.</translation>
    </message>
    <message>
        <source>Add from Address Book</source>
        <translation>Aggiungi dalla rubrica</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>The spreadsheet unpacks to more than %L1 MB.</source>
        <translation>Il foglio di calcolo supera %L1 MB una volta decompresso.</translation>
    </message>
</context>
<context>
    <name>CertificateProblem</name>
    <message>
        <source>The secure connection to the SMTP server %1 could not be trusted: %2</source>
        <translation>La connessione sicura al server SMTP %1 non è affidabile: %2</translation>
    </message>
    <message>
        <source>Check the server name under Tools-&gt;Setup: it must be the name on the server&apos;s certificate.</source>
        <translation>Controlla il nome del server in Strumenti-&gt;Impostazioni: deve essere il nome riportato sul certificato del server.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was issued by an authority this computer does not trust. A provider&apos;s server never shows this: check that you are on the network you think you are. If the server is your organisation&apos;s own, ask its administrator to install its certificate authority on this computer.</source>
        <translation>Il certificato del server è stato emesso da un&apos;autorità di cui questo computer non si fida. Il server di un provider non lo mostra mai: verifica di essere sulla rete che pensi. Se il server è della tua organizzazione, chiedi all&apos;amministratore di installare la sua autorità di certificazione su questo computer.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not valid now (expired, not yet valid or revoked); tell the server&apos;s administrator.</source>
        <translation>Il certificato del server ora non è valido (scaduto, non ancora valido o revocato); avvisa l&apos;amministratore del server.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kringlet organises a Secret Santa drawing and mails each giver whom to give to.</source>
        <translation>Kringlet organizza il sorteggio del Babbo Natale segreto e comunica via e-mail a ogni donatore a chi fare il regalo.</translation>
    </message>
    <message>
        <source>Speak the language &lt;code&gt; (for example de or fr) instead of the system&apos;s.</source>
        <translation>Usa la lingua &lt;code&gt; (per esempio de o fr) invece di quella del sistema.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>A participant list (.krg) to open.</source>
        <translation>Un elenco di partecipanti (.krg) da aprire.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>kringlet: %1
Try &quot;kringlet --help&quot; for the options.
</source>
        <translation>kringlet: %1
Prova &quot;kringlet --help&quot; per vedere le opzioni.
</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Ne&amp;w List</source>
        <translation>&amp;Nuovo elenco</translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation>&amp;Apri elenco...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Set Group Exclusion</source>
        <translation>Imposta esclusione di gruppo</translation>
    </message>
    <message>
        <source>Set Individual Exclusion</source>
        <translation>Imposta esclusione individuale</translation>
    </message>
    <message>
        <source>Clear Exclusions</source>
        <translation>Cancella esclusioni</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; View</source>
        <translation>Sorteggia &amp;&amp; mostra</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Impostazioni...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Check For Updated Version</source>
        <translation>&amp;Cerca una nuova versione</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>I&amp;nformazioni...</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nuovo elenco</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Apri elenco</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Salva elenco</translation>
    </message>
    <message>
        <source>Add participants from address book</source>
        <translation>Aggiungi partecipanti dalla rubrica</translation>
    </message>
    <message>
        <source>Add participants</source>
        <translation>Aggiungi partecipanti</translation>
    </message>
    <message>
        <source>Delete participant </source>
        <translation>Elimina partecipante </translation>
    </message>
    <message>
        <source>Edit participant </source>
        <translation>Modifica partecipante </translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; Send</source>
        <translation>Sorteggia &amp;&amp; invia</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;List...</source>
        <translation>Salva e&amp;lenco...</translation>
    </message>
    <message>
        <source>Expor&amp;t List as CSV...</source>
        <translation>Es&amp;porta elenco come CSV...</translation>
    </message>
    <message>
        <source>&amp;Add Participants</source>
        <translation>&amp;Aggiungi partecipanti</translation>
    </message>
    <message>
        <source>Using Address &amp;Book...</source>
        <translation>Dalla &amp;rubrica...</translation>
    </message>
    <message>
        <source>Using &amp;Manual Entry...</source>
        <translation>Con l&apos;&amp;inserimento manuale...</translation>
    </message>
    <message>
        <source>From a &amp;Table or Pasted Text...</source>
        <translation>Da una &amp;tabella o da testo incollato...</translation>
    </message>
    <message>
        <source>&amp;Edit Participant...</source>
        <translation>&amp;Modifica partecipante...</translation>
    </message>
    <message>
        <source>&amp;Delete Participant...</source>
        <translation>&amp;Elimina partecipante...</translation>
    </message>
    <message>
        <source>Set &amp;Group Exclusion</source>
        <translation>Imposta esclusione di &amp;gruppo</translation>
    </message>
    <message>
        <source>Set &amp;Individual Exclusion</source>
        <translation>Imposta esclusione &amp;individuale</translation>
    </message>
    <message>
        <source>Clear &amp;Selected</source>
        <translation>Cancella &amp;selezionati</translation>
    </message>
    <message>
        <source>&amp;Clear Exclusions</source>
        <translation>&amp;Cancella esclusioni</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; &amp;View</source>
        <translation>Sorteggia &amp;&amp; &amp;mostra</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; Sen&amp;d ...</source>
        <translation>Sorteggia &amp;&amp; invi&amp;a ...</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; &amp;Print Notices...</source>
        <translation>Sorteggia &amp;&amp; &amp;stampa gli avvisi...</translation>
    </message>
    <message>
        <source>Send Participants an E&amp;mail...</source>
        <translation>Invia un&apos;&amp;e-mail ai partecipanti...</translation>
    </message>
    <message>
        <source>S&amp;top Sending</source>
        <translation>&amp;Ferma l&apos;invio</translation>
    </message>
    <message>
        <source>&amp;Re-Send Previous Drawing...</source>
        <translation>&amp;Reinvia un sorteggio precedente...</translation>
    </message>
    <message>
        <source>View Previous Drawing&apos;s &amp;Information</source>
        <translation>Mostra i &amp;dati del sorteggio precedente</translation>
    </message>
    <message>
        <source>&amp;Demos</source>
        <translation>&amp;Dimostrazioni</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Getting Started (The Basics)</source>
        <translation>&amp;Primi passi (le basi)</translation>
    </message>
    <message>
        <source>&amp;Re-Sending Previous Drawing</source>
        <translation>&amp;Reinviare un sorteggio precedente</translation>
    </message>
    <message>
        <source>&amp;Viewing HTML history File</source>
        <translation>&amp;Visualizzare il file HTML dello storico</translation>
    </message>
    <message>
        <source>&amp;Website...</source>
        <translation>Sito &amp;web...</translation>
    </message>
    <message>
        <source>WebSite &amp;FAQ...</source>
        <translation>&amp;FAQ del sito web...</translation>
    </message>
    <message>
        <source>WebSite S&amp;upport...</source>
        <translation>&amp;Supporto sul sito web...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
</context>
<context>
    <name>CurrentDrawing</name>
    <message>
        <source>The drawing no longer follows the list and its rules: draw again.</source>
        <translation>Il sorteggio non rispetta più l&apos;elenco e le sue regole: sorteggia di nuovo.</translation>
    </message>
</context>
<context>
    <name>DrawingFlow</name>
    <message>
        <source>%1 may give to nobody: everyone else is on their exclusion list.</source>
        <translation>%1 non può fare il regalo a nessuno: tutti gli altri sono nella sua lista di esclusioni.</translation>
    </message>
    <message>
        <source>Nobody may give to %1: every other participant excludes them.</source>
        <translation>Nessuno può fare il regalo a %1: tutti gli altri partecipanti lo escludono.</translation>
    </message>
    <message>
        <source>%1 may give to nobody.</source>
        <translation>%1 non può fare il regalo a nessuno.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcolo in corso...</translation>
    </message>
    <message>
        <source>Calculating ...</source>
        <translation>Calcolo in corso ...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Calculation Aborted, Too many Exclusions set</source>
        <translation>Calcolo interrotto, troppe esclusioni impostate</translation>
    </message>
    <message>
        <source>Calculation Aborted: You may have too many Exclusions set.</source>
        <translation>Calcolo interrotto: forse hai impostato troppe esclusioni.</translation>
    </message>
    <message>
        <source>Calculation Aborted</source>
        <translation>Calcolo interrotto</translation>
    </message>
    <message>
        <source>Updating Secret Santa Info...</source>
        <translation>Aggiornamento dei dati del Babbo Natale segreto...</translation>
    </message>
    <message>
        <source>Re-Send Mode: Single click Participant Name to set for Re-Send</source>
        <translation>Modalità reinvio: fai clic una volta sul nome di un partecipante per segnarlo per il reinvio</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Ready (%1)</source>
        <translation>Pronto (%1)</translation>
    </message>
    <message>
        <source>With only %1 and %2, the only drawing has them give to each other.</source>
        <translation>Con solo %1 e %2, l&apos;unico sorteggio possibile è che si facciano il regalo a vicenda.</translation>
    </message>
    <message>
        <source>%1 and %2 may give only to each other.</source>
        <translation>%1 e %2 possono fare il regalo solo l&apos;uno all&apos;altro.</translation>
    </message>
    <message>
        <source>Every drawing these exclusions allow has two participants giving to each other.</source>
        <translation>In ogni sorteggio consentito da queste esclusioni ci sono due partecipanti che si fanno il regalo a vicenda.</translation>
    </message>
    <message>
        <source>%1 may give only to each other, so no single circle can take in everyone.</source>
        <translation>%1 possono fare il regalo solo l&apos;uno all&apos;altro, quindi nessun cerchio unico può comprendere tutti.</translation>
    </message>
    <message>
        <source>%1 may give only to one another, so no single circle can take in everyone.</source>
        <translation>%1 possono fare il regalo solo tra di loro, quindi nessun cerchio unico può comprendere tutti.</translation>
    </message>
    <message>
        <source>Nobody but %1 may give to any of them, so no single circle can take in everyone.</source>
        <translation>Nessuno al di fuori di %1 può fare il regalo a uno di loro, quindi nessun cerchio unico può comprendere tutti.</translation>
    </message>
    <message>
        <source>No single circle through everyone respects these exclusions.</source>
        <translation>Nessun cerchio unico che comprenda tutti rispetta queste esclusioni.</translation>
    </message>
    <message>
        <source>No drawing that follows the chosen options was found within %1 seconds; one may still exist.</source>
        <translation>Nessun sorteggio conforme alle opzioni scelte è stato trovato entro %1 secondi; potrebbe comunque esisterne uno.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 may between them give only to %2: %3 for %4, so someone would be left without a receiver.</source>
        <translation>%1 possono fare il regalo, tutti insieme, solo a %2: %3 per %4, quindi qualcuno resterebbe senza destinatario.</translation>
    </message>
    <message numerus="yes">
        <source>%n givers</source>
        <translation>
            <numerusform>%n donatore</numerusform>
            <numerusform>%n donatori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n receivers</source>
        <translation>
            <numerusform>%n destinatario</numerusform>
            <numerusform>%n destinatari</numerusform>
        </translation>
    </message>
    <message>
        <source>The drawing that was found broke one of the rules in its final check, so it was not used.</source>
        <translation>Il sorteggio trovato violava una delle regole nel controllo finale, quindi non è stato usato.</translation>
    </message>
    <message>
        <source>This is the drawing of %1 whose notices went out.</source>
        <translation>Questo è il sorteggio del %1, i cui avvisi sono già stati consegnati.</translation>
    </message>
</context>
<context>
    <name>DrawingHistory</name>
    <message>
        <source>the folder could not be created</source>
        <translation>non è stato possibile creare la cartella</translation>
    </message>
    <message>
        <source>no free file name is left for this minute</source>
        <translation>non ci sono più nomi di file liberi per questo minuto</translation>
    </message>
    <message>
        <source>The drawing could not be kept in the history folder %1: %2
No notice was sent or printed: make room on the disk or check the folder&apos;s permissions, then try again.</source>
        <translation>Impossibile conservare il sorteggio nella cartella dello storico %1: %2
Nessun avviso è stato inviato o stampato: libera spazio sul disco o controlla i permessi della cartella, poi riprova.</translation>
    </message>
</context>
<context>
    <name>DrawingLog</name>
    <message>
        <source>Error while attempting to save information to log file [</source>
        <translation>Errore durante il salvataggio dei dati nel file di registro [</translation>
    </message>
    <message>
        <source>a receiver number does not name a participant</source>
        <translation>un numero di destinatario non corrisponde a nessun partecipante</translation>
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
        <translation>N. esclusione</translation>
    </message>
    <message>
        <source>Participant Name</source>
        <translation>Nome del partecipante</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Secret Santa For</source>
        <translation>Babbo Natale segreto di</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Kringlet History Log File %1</source>
        <translation>File di registro dello storico di Kringlet %1</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of this translation</comment>
        <translation>it</translation>
    </message>
</context>
<context>
    <name>DrawingRules</name>
    <message>
        <source>Everyone in &amp;One Circle</source>
        <translation>Tutti in un &amp;unico cerchio</translation>
    </message>
    <message>
        <source>&amp;No Two Give to Each Other</source>
        <translation>&amp;Nessuno scambio reciproco</translation>
    </message>
    <message>
        <source>Drawn as one circle</source>
        <translation>Sorteggiato come un unico cerchio</translation>
    </message>
    <message>
        <source>No mutual pairs</source>
        <translation>Nessuno scambio reciproco</translation>
    </message>
</context>
<context>
    <name>DrawnPairs</name>
    <message>
        <source>The drawing&apos;s history file %1 could not be read: %2</source>
        <translation>Impossibile leggere il file di storico del sorteggio %1: %2</translation>
    </message>
    <message>
        <source>The drawing&apos;s history file %1 does not hold a drawing on line %2.</source>
        <translation>Il file di storico del sorteggio %1 non contiene un sorteggio alla riga %2.</translation>
    </message>
    <message>
        <source>%1 is not part of the drawing kept in the history.</source>
        <translation>%1 non fa parte del sorteggio conservato nello storico.</translation>
    </message>
    <message>
        <source>The history keeps %1 in the place of %2.</source>
        <translation>Lo storico riporta %1 al posto di %2.</translation>
    </message>
    <message>
        <source>The notice for %1 would name %2, but the history says %1 gives to %3.</source>
        <translation>L&apos;avviso per %1 indicherebbe %2, ma secondo lo storico %1 fa il regalo a %3.</translation>
    </message>
</context>
<context>
    <name>EditParticipantDialog</name>
    <message>
        <source>Edit Selected Participant</source>
        <translation>Modifica il partecipante selezionato</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>FieldLimits</name>
    <message>
        <source>The name has %L1 characters; a participant&apos;s name may have at most %L2.</source>
        <translation>Il nome ha %L1 caratteri; il nome di un partecipante può averne al massimo %L2.</translation>
    </message>
    <message>
        <source>The email address has %L1 characters; an address may have at most %L2.</source>
        <translation>L&apos;indirizzo e-mail ha %L1 caratteri; un indirizzo può averne al massimo %L2.</translation>
    </message>
    <message>
        <source>The notes have %L1 characters; a participant&apos;s notes may have at most %L2.</source>
        <translation>Le note hanno %L1 caratteri; le note di un partecipante possono averne al massimo %L2.</translation>
    </message>
    <message>
        <source>The exclusion list has %L1 characters; it may have at most %L2.</source>
        <translation>L&apos;elenco delle esclusioni ha %L1 caratteri; può averne al massimo %L2.</translation>
    </message>
</context>
<context>
    <name>FileBytes</name>
    <message>
        <source>The file has %L1 MB; at most %L2 MB can be read.</source>
        <translation>Il file ha %L1 MB; si possono leggere al massimo %L2 MB.</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Drop one file at a time: a participant list to open, or a vCard file or a table whose people are to be added. Nothing was changed.</source>
        <translation>Trascina un solo file alla volta: una lista di partecipanti da aprire, oppure un file vCard o una tabella di cui aggiungere le persone. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>%1 cannot be opened here. Drop a participant list (.krg) to open it, or a vCard file (.vcf) or a table (.csv, .tsv, .txt, .ods, .xlsx) to add its people. Nothing was changed.</source>
        <translation>%1 non può essere aperto qui. Trascina una lista di partecipanti (.krg) per aprirla, oppure un file vCard (.vcf) o una tabella (.csv, .tsv, .txt, .ods, .xlsx) per aggiungerne le persone. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>%1 cannot be opened now. Nothing was changed.</source>
        <translation>%1 non può essere aperto ora. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>No participants can be added while a drawing is loaded for re-sending: %1 was not read.</source>
        <translation>Non si possono aggiungere partecipanti mentre è caricata un&apos;estrazione da reinviare: %1 non è stato letto.</translation>
    </message>
</context>
<context>
    <name>FileListDialog</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Kept drawings, newest first:</source>
        <translation>Sorteggi &amp;conservati, dal più recente:</translation>
    </message>
    <message>
        <source>Kept drawings</source>
        <translation>Sorteggi conservati</translation>
    </message>
</context>
<context>
    <name>FoundSettings</name>
    <message>
        <source>No settings were found for %1; ask your provider for its SMTP server and port.</source>
        <translation>Nessuna impostazione trovata per %1; chiedi al tuo provider il server SMTP e la porta.</translation>
    </message>
    <message>
        <source>Settings for %1 from Kringlet&apos;s list of providers.</source>
        <translation>Impostazioni per %1 dall&apos;elenco dei provider di Kringlet.</translation>
    </message>
    <message>
        <source>Settings from the mail service records (DNS) of %1.</source>
        <translation>Impostazioni dai record del servizio di posta (DNS) di %1.</translation>
    </message>
    <message>
        <source>Settings from the configuration %1 publishes for mail programs.</source>
        <translation>Impostazioni dalla configurazione che %1 pubblica per i programmi di posta.</translation>
    </message>
    <message>
        <source>The mail of %1 is handled by %2; these are its settings.</source>
        <translation>La posta di %1 è gestita da %2; queste sono le sue impostazioni.</translation>
    </message>
</context>
<context>
    <name>GeneralMessageDialog</name>
    <message>
        <source>Send an Email Message to Participants</source>
        <translation>Invia un&apos;e-mail ai partecipanti</translation>
    </message>
    <message>
        <source>NOTE: This email will not include Secret Santa information, it is intended to allow you to send out </source>
        <translation>NOTA: questa e-mail non contiene i risultati del sorteggio. Serve per inviare </translation>
    </message>
    <message>
        <source>informational messages to the participants.  For Example you may want to send out an informational email </source>
        <translation>messaggi informativi ai partecipanti, per esempio un&apos;e-mail </translation>
    </message>
    <message>
        <source>to participants notifying them of a Secret Santa drawing they will be a part of.</source>
        <translation>che li avvisa che parteciperanno a un sorteggio del Babbo Natale segreto.</translation>
    </message>
    <message>
        <source>&amp;Message Text to send</source>
        <translation>Testo del &amp;messaggio da inviare</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Everyone was already sent a notice for this list&apos;s drawing of %1. Draw again and send new notices to everyone?</source>
        <translation>Tutti hanno già ricevuto un avviso per il sorteggio di questo elenco del %1. Sorteggiare di nuovo e inviare nuovi avvisi a tutti?</translation>
    </message>
    <message>
        <source>The notices of this list&apos;s drawing of %1 were already printed. Draw again and send new notices to everyone?</source>
        <translation>Gli avvisi del sorteggio di questo elenco del %1 sono già stati stampati. Sorteggiare di nuovo e inviare nuovi avvisi a tutti?</translation>
    </message>
    <message>
        <source>Draw Again</source>
        <translation>Sorteggia di nuovo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>There is no drawing to hand out: draw again.</source>
        <translation>Non c&apos;è nessun sorteggio da consegnare: sorteggia di nuovo.</translation>
    </message>
</context>
<context>
    <name>HistoryListing</name>
    <message>
        <source>(unknown list)</source>
        <translation>(elenco sconosciuto)</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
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
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Participant Name</source>
        <translation>Nome del partecipante</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Household / Group</source>
        <translation>Famiglia / gruppo</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Esclusioni</translation>
    </message>
</context>
<context>
    <name>ImportTableDialog</name>
    <message>
        <source>Add Participants</source>
        <translation>Aggiungi partecipanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add Participants from a Table or Pasted Text</source>
        <translation>Aggiungi partecipanti da una tabella o da testo incollato</translation>
    </message>
    <message>
        <source>Paste names and addresses here, one person a line, for example copied from a spreadsheet</source>
        <translation>Incolla qui nomi e indirizzi, una persona per riga, per esempio copiati da un foglio di calcolo</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgola</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto e virgola</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>The participant list can hold at most %1 participants: it has %2, and %3 more cannot be added. Nothing was added.</source>
        <translation>L&apos;elenco dei partecipanti può contenere al massimo %1 partecipanti: ne contiene %2 e non è possibile aggiungerne altri %3. Non è stato aggiunto nulla.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n rows will be added.</source>
        <translation>
            <numerusform>Righe da aggiungere: %1 su %n.</numerusform>
            <numerusform>Righe da aggiungere: %1 su %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the table... %p%</source>
        <translation>Lettura della tabella... %p%</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>Memoria insufficiente per leggerlo.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this table.</source>
        <translation>Memoria insufficiente per leggere questa tabella.</translation>
    </message>
    <message>
        <source>Choose F&amp;ile...</source>
        <translation>Scegl&amp;i file...</translation>
    </message>
    <message>
        <source>&amp;First row names the columns</source>
        <translation>&amp;La prima riga contiene i nomi delle colonne</translation>
    </message>
    <message>
        <source>Pasted names and addresses</source>
        <translation>Nomi e indirizzi incollati</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Se&amp;parated by</source>
        <translation>Se&amp;parati da</translation>
    </message>
    <message>
        <source>Participant &amp;Name</source>
        <translation>&amp;Nome del partecipante</translation>
    </message>
    <message>
        <source>&amp;Email Address</source>
        <translation>Indirizzo &amp;e-mail</translation>
    </message>
    <message>
        <source>N&amp;otes / Gift Suggestions</source>
        <translation>N&amp;ote / idee regalo</translation>
    </message>
    <message>
        <source>&amp;Household / Group</source>
        <translation>&amp;Famiglia / gruppo</translation>
    </message>
    <message>
        <source>E&amp;xclusions (names)</source>
        <translation>&amp;Esclusioni (nomi)</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>Codi&amp;fica</translation>
    </message>
    <message>
        <source>Tables, Spreadsheets and Contacts (*.csv *.tsv *.txt *.ods *.xlsx *.vcf *.vcard)</source>
        <translation>Tabelle, fogli di calcolo e contatti (*.csv *.tsv *.txt *.ods *.xlsx *.vcf *.vcard)</translation>
    </message>
    <message>
        <source>The file holds no table that can be read.</source>
        <translation>Il file non contiene una tabella leggibile.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the rows to be added hold characters that could not be read, shown as �. Another encoding may read them; you can choose it under &quot;Encoding&quot;. Add them anyway?</source>
        <translation>
            <numerusform>%n delle righe da aggiungere contiene caratteri illeggibili, mostrati come �. Un&apos;altra codifica potrebbe leggerli; potete sceglierla in &quot;Codifica&quot;. Aggiungerla comunque?</numerusform>
            <numerusform>%n delle righe da aggiungere contengono caratteri illeggibili, mostrati come �. Un&apos;altra codifica potrebbe leggerli; potete sceglierla in &quot;Codifica&quot;. Aggiungerle comunque?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source> User License</source>
        <translation> – Licenza d&apos;uso</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>License text</source>
        <translation>Testo della licenza</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Adding participants from File...</source>
        <translation>Aggiunta dei partecipanti dal file...</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>SecretSanta Files (*.krg)</source>
        <translation>File Babbo Natale segreto (*.krg)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Saving participants to File...</source>
        <translation>Salvataggio dei partecipanti nel file...</translation>
    </message>
    <message>
        <source>Save changes to the participant list?</source>
        <translation>Salvare le modifiche all&apos;elenco dei partecipanti?</translation>
    </message>
    <message>
        <source>The list %1 no longer exists; it has been removed from the recent lists.</source>
        <translation>L&apos;elenco %1 non esiste più ed è stato rimosso dagli elenchi recenti.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>the name of a list never saved</comment>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>ListExport</name>
    <message>
        <source>Participant Name</source>
        <translation>Nome del partecipante</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Esclusioni</translation>
    </message>
    <message>
        <source>Error while attempting to save information to file [</source>
        <translation>Errore durante il salvataggio dei dati nel file [</translation>
    </message>
    <message>
        <source>Participants.csv</source>
        <translation>Partecipanti.csv</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>Error while attempting to save information to file [</source>
        <translation>Errore durante il salvataggio dei dati nel file [</translation>
    </message>
    <message>
        <source>Error while </source>
        <translation>Errore durante la fase: </translation>
    </message>
    <message>
        <source> from file [</source>
        <translation> dal file [</translation>
    </message>
    <message>
        <source>] on line number </source>
        <translation>] alla riga </translation>
    </message>
    <message>
        <source>Checking File Version</source>
        <translation>Controllo della versione del file</translation>
    </message>
    <message>
        <source>Error version of file must be 3.0 or greater</source>
        <translation>Errore: la versione del file deve essere 3.0 o superiore</translation>
    </message>
    <message>
        <source>Loading Participant Information</source>
        <translation>Caricamento dei dati dei partecipanti</translation>
    </message>
    <message>
        <source>Loading Exclusion Information</source>
        <translation>Caricamento delle esclusioni</translation>
    </message>
    <message>
        <source>Error file does not contain Secret Santa history information</source>
        <translation>Errore: il file non contiene lo storico del Babbo Natale segreto</translation>
    </message>
    <message>
        <source>a receiver number does not name a participant</source>
        <translation>un numero di destinatario non corrisponde a nessun partecipante</translation>
    </message>
    <message>
        <source>the list takes %L1 MB, more than the %L2 MB a list file can hold</source>
        <translation>l&apos;elenco occupa %L1 MB, più dei %L2 MB che un file di elenco può contenere</translation>
    </message>
    <message>
        <source>There is not enough memory to read the file [%1]. Close other programs and try again.</source>
        <translation>Memoria insufficiente per leggere il file [%1]. Chiudere altri programmi e riprovare.</translation>
    </message>
    <message>
        <source>Add Participants from File</source>
        <translation>Aggiungi partecipanti da file</translation>
    </message>
</context>
<context>
    <name>LoadOptionsDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Load From File Options</source>
        <translation>Opzioni di caricamento dal file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>C&amp;lear Current Participants</source>
        <translation>Rimuovi i partecipanti attua&amp;li</translation>
    </message>
    <message>
        <source>&amp;Add Participants from file to List</source>
        <translation>&amp;Aggiungi all&apos;elenco i partecipanti del file</translation>
    </message>
    <message>
        <source>Include &amp;Exclusion information in file</source>
        <translation>Includi l&amp;e esclusioni del file</translation>
    </message>
    <message>
        <source>Add &amp;New Exclusions based on results of previous drawing </source>
        <translation>Aggiu&amp;ngi esclusioni in base ai risultati del sorteggio precedente </translation>
    </message>
</context>
<context>
    <name>MailDraftDialog</name>
    <message>
        <source>&lt;Person&apos;s Name&gt;</source>
        <translation>&lt;Nome della persona&gt;</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Invia</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>The email subject line.  You can change the wording if you desire.</source>
        <translation>L&apos;oggetto dell&apos;e-mail. Puoi cambiarlo se vuoi.</translation>
    </message>
    <message>
        <source>The email message text.  You can add any additional information here that you would like everyone to receive.</source>
        <translation>Il testo dell&apos;e-mail. Qui puoi aggiungere tutte le informazioni che vuoi far avere a tutti.</translation>
    </message>
    <message>
        <source>Su&amp;bject Line</source>
        <translation>&amp;Oggetto</translation>
    </message>
    <message>
        <source>Subject Line, the part Kringlet fills in</source>
        <translation>Oggetto, la parte che Kringlet compila</translation>
    </message>
</context>
<context>
    <name>MailProgram</name>
    <message>
        <source>The mail program refused the message (exit code %1). %2</source>
        <translation>Il programma di posta ha rifiutato il messaggio (codice di uscita %1). %2</translation>
    </message>
    <message>
        <source>The mail program did not finish in time and was stopped.</source>
        <translation>Il programma di posta non ha terminato in tempo ed è stato fermato.</translation>
    </message>
    <message>
        <source>The mail program could not be started: %1</source>
        <translation>Impossibile avviare il programma di posta: %1</translation>
    </message>
</context>
<context>
    <name>MailRoutes</name>
    <message>
        <source>No mail program can send the messages, please install one or change setting under the Tools-&gt;Settings menu</source>
        <translation>Nessun programma di posta può inviare i messaggi; installane uno o cambia l&apos;impostazione nel menu Strumenti-&gt;Impostazioni</translation>
    </message>
    <message>
        <source>Invalid SMTP entry, please change setting under the Tools-&gt;Settings menu</source>
        <translation>Dato SMTP non valido, modifica l&apos;impostazione nel menu Strumenti-&gt;Impostazioni</translation>
    </message>
</context>
<context>
    <name>MailTexts</name>
    <message>
        <source>This message was sent to you using the Kringlet</source>
        <translation>Questo messaggio ti è stato inviato con Kringlet</translation>
    </message>
    <message>
        <source>Get Your copy at </source>
        <translation>Scarica la tua copia da </translation>
    </message>
    <message>
        <source>Notes, Gift Suggestions, or Special Instructions for %1:</source>
        <translation>Note, idee regalo o istruzioni particolari per %1:</translation>
    </message>
</context>
<context>
    <name>MainController</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Exiting...</source>
        <translation>Uscita in corso...</translation>
    </message>
    <message>
        <source>Re-Send...</source>
        <translation>Reinvia...</translation>
    </message>
    <message>
        <source>Single click Participant Name to select for Re-Send</source>
        <translation>Fai clic una volta sul nome di un partecipante per sceglierlo per il reinvio</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Cancel &amp;Re-Send</source>
        <translation>Annulla il &amp;reinvio</translation>
    </message>
    <message>
        <source>&amp;Print Notices...</source>
        <translation>&amp;Stampa gli avvisi...</translation>
    </message>
    <message>
        <source>Names can be selected for exclusions once the list has at least four participants.</source>
        <translation>Potrai selezionare i nomi per le esclusioni quando l&apos;elenco avrà almeno quattro partecipanti.</translation>
    </message>
    <message>
        <source>Sending the notices of the drawing %1 was cut off before it ended. Finish it now?
The participants without a notice are marked and the notices are sent again to them alone. If you choose Later, Tools-&gt;Re-Send Previous Drawing... can still finish it later.</source>
        <translation>L&apos;invio degli avvisi del sorteggio %1 si è interrotto prima della fine. Completarlo ora?
I partecipanti senza avviso vengono segnati e solo a loro viene inviato di nuovo. Se scegli Più tardi, Strumenti-&gt;Reinvia un sorteggio precedente... può completarlo più tardi.</translation>
    </message>
    <message>
        <source>Finish Now</source>
        <translation>Termina ora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Leave Re-Send</source>
        <translation>Esci dal reinvio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Re-Sen&amp;d to Marked Participants</source>
        <translation>Reinvi&amp;a ai partecipanti segnati</translation>
    </message>
    <message numerus="yes">
        <source>Leave re-send mode? %n participants are marked; their notices will not be sent again, and the marks are lost.</source>
        <translation>
            <numerusform>Uscire dal reinvio? %n partecipante è segnato; il suo avviso non verrà reinviato e il segno andrà perso.</numerusform>
            <numerusform>Uscire dal reinvio? %n partecipanti sono segnati; i loro avvisi non verranno reinviati e i segni andranno persi.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be found.</source>
        <translation>Impossibile trovare %1.</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the guide. You can open its file in a web browser yourself:
%1</source>
        <translation>Non è stato possibile aprire un browser web per mostrare la guida. Puoi aprire il suo file da solo in un browser web:
%1</translation>
    </message>
    <message>
        <source>No web browser could be opened. The program&apos;s home page is %1</source>
        <translation>Non è stato possibile aprire un browser web. La home page del programma è %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%v of %m</source>
        <translation>%v di %m</translation>
    </message>
    <message>
        <source>No Recent Lists</source>
        <translation>Nessun elenco recente</translation>
    </message>
</context>
<context>
    <name>ManualAdditionDialog</name>
    <message>
        <source>Manual Addition of Participants</source>
        <translation>Aggiunta manuale di partecipanti</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>NoticeOutputDialog</name>
    <message>
        <source>Print Notices</source>
        <translation>Stampa avvisi</translation>
    </message>
    <message>
        <source>Each notice is one sheet, folded twice along its printed lines so that only the giver&apos;s name shows.</source>
        <translation>Ogni avviso è un foglio, piegato due volte lungo le linee stampate così che si veda solo il nome di chi regala.</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Carta:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Stampa...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Salva come P&amp;DF...</translation>
    </message>
</context>
<context>
    <name>NoticePainter</name>
    <message>
        <source>The pages could not be started.</source>
        <translation>Non è stato possibile iniziare le pagine.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Non è stato possibile iniziare una nuova pagina.</translation>
    </message>
    <message>
        <source>The pages could not be finished.</source>
        <translation>Non è stato possibile completare le pagine.</translation>
    </message>
</context>
<context>
    <name>NoticePdf</name>
    <message>
        <source>Secret Santa Notices</source>
        <translation>Avvisi del Babbo Natale segreto</translation>
    </message>
</context>
<context>
    <name>NoticeSheets</name>
    <message>
        <source>Continued from the sheet before.</source>
        <translation>Continua dal foglio precedente.</translation>
    </message>
    <message>
        <source>1. Fold back along line 1, printed side out, so that this half goes behind the name.</source>
        <translation>1. Piegare all&apos;indietro lungo la linea 1, lato stampato all&apos;esterno, così che questa metà vada dietro al nome.</translation>
    </message>
    <message>
        <source>2. Fold back along line 2, so that only the name shows: the notice is inside.</source>
        <translation>2. Piegare all&apos;indietro lungo la linea 2, così che si veda solo il nome: l&apos;avviso è all&apos;interno.</translation>
    </message>
    <message>
        <source>Notes, Gift Suggestions, or Special Instructions for %1:</source>
        <translation>Note, idee regalo o istruzioni particolari per %1:</translation>
    </message>
    <message>
        <source>Secret Santa</source>
        <translation>Babbo Natale segreto</translation>
    </message>
    <message>
        <source>Secret Santa, sheet %1 of %2</source>
        <translation>Babbo Natale segreto, foglio %1 di %2</translation>
    </message>
</context>
<context>
    <name>OAuthAccess</name>
    <message>
        <source>The sign-in with %1 could not be read from the system keyring: %2
Unlock the keyring, or sign in again under Tools-&gt;Setup.</source>
        <translation>L&apos;accesso con %1 non è stato letto dal portachiavi del sistema: %2
Sblocca il portachiavi o accedi di nuovo in Strumenti-&gt;Impostazioni.</translation>
    </message>
    <message>
        <source>Nobody is signed in with %1. Sign in under Tools-&gt;Setup.</source>
        <translation>Nessuno ha effettuato l&apos;accesso con %1. Accedi in Strumenti-&gt;Impostazioni.</translation>
    </message>
    <message>
        <source>%1 no longer accepts your sign-in (%2). Sign in again under Tools-&gt;Setup.</source>
        <translation>%1 non accetta più il tuo accesso (%2). Accedi di nuovo in Strumenti-&gt;Impostazioni.</translation>
    </message>
    <message>
        <source>Kringlet could not renew the sign-in with %1: %2</source>
        <translation>Kringlet non ha potuto rinnovare l&apos;accesso con %1: %2</translation>
    </message>
</context>
<context>
    <name>OAuthProfile</name>
    <message>
        <source>No provider to sign in with is chosen.</source>
        <translation>Non è stato scelto alcun fornitore con cui accedere.</translation>
    </message>
    <message>
        <source>No client ID is set for signing in with %1. Enter the client ID of your organisation&apos;s app under Tools-&gt;Setup (the guide says how to register one).</source>
        <translation>Non è impostato alcun ID client per accedere con %1. Inserisci l&apos;ID client dell&apos;app della tua organizzazione in Strumenti-&gt;Impostazioni (la guida spiega come registrarne una).</translation>
    </message>
    <message>
        <source>The sign-in address of %1 is not a secure (https) address.</source>
        <translation>L&apos;indirizzo di accesso di %1 non è un indirizzo sicuro (https).</translation>
    </message>
</context>
<context>
    <name>OAuthSignIn</name>
    <message>
        <source>Kringlet could not wait for the browser&apos;s answer on this computer.</source>
        <translation>Kringlet non ha potuto attendere la risposta del browser su questo computer.</translation>
    </message>
    <message>
        <source>Kringlet is signed in. You can close this page and go back to Kringlet.</source>
        <translation>Kringlet ha effettuato l&apos;accesso. Puoi chiudere questa pagina e tornare a Kringlet.</translation>
    </message>
    <message>
        <source>The provider signed you in but gave Kringlet no lasting permission to send.</source>
        <translation>Il fornitore ti ha fatto accedere ma non ha dato a Kringlet un permesso duraturo di inviare.</translation>
    </message>
    <message>
        <source>The provider did not sign you in: %1</source>
        <translation>Il fornitore non ti ha fatto accedere: %1</translation>
    </message>
    <message>
        <source>The sign-in could not be stored in the system keyring: %1</source>
        <translation>L&apos;accesso non è stato salvato nel portachiavi del sistema: %1</translation>
    </message>
</context>
<context>
    <name>PaperNotices</name>
    <message>
        <source>Important Secret Santa Message!!</source>
        <translation>Messaggio importante del Babbo Natale segreto!!</translation>
    </message>
    <message>
        <source>You are a Secret Santa for</source>
        <translation>Sei il Babbo Natale segreto di</translation>
    </message>
    <message>
        <source>There are no notices to print: mark the participants whose notices are wanted.</source>
        <translation>Non ci sono avvisi da stampare: segna i partecipanti di cui vuoi gli avvisi.</translation>
    </message>
    <message>
        <source>Secret Santa Notices.pdf</source>
        <translation>Avvisi Babbo Natale segreto.pdf</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Error while attempting to save information to file [</source>
        <translation>Errore durante il salvataggio dei dati nel file [</translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation>Non è stato stampato nulla: %1</translation>
    </message>
    <message>
        <source>Some notices do not fit on one sheet and go on to further sheets for the same person, each folded the same way: %1. Hand each of them all of their sheets.

Print the notices?</source>
        <translation>Alcuni avvisi non stanno in un foglio e continuano su altri fogli per la stessa persona, piegati allo stesso modo: %1. Consegnare a ciascuno tutti i suoi fogli.

Stampare gli avvisi?</translation>
    </message>
    <message>
        <source>No font on this computer has these characters, so they would print as empty boxes: %1

A font for them can be installed first (for Chinese, Japanese and Korean, for example the package fonts-noto-cjk).

Print the notices anyway?</source>
        <translation>Nessun carattere tipografico di questo computer contiene questi caratteri, che verrebbero stampati come riquadri vuoti: %1

Si può prima installare un carattere per essi (per cinese, giapponese e coreano, ad esempio il pacchetto fonts-noto-cjk).

Stampare comunque gli avvisi?</translation>
    </message>
    <message>
        <source>These names are too long to print whole on the outside of a notice: %1.

Print the notices anyway?</source>
        <translation>Questi nomi sono troppo lunghi per essere stampati interi all&apos;esterno di un avviso: %1.

Stampare comunque gli avvisi?</translation>
    </message>
    <message>
        <source>The notices could not be printed.</source>
        <translation>Non è stato possibile stampare gli avvisi.</translation>
    </message>
</context>
<context>
    <name>ParticipantEditing</name>
    <message>
        <source>The participant list is full: it holds at most %L1 participants, so %2 was not added.</source>
        <translation>L&apos;elenco dei partecipanti è pieno: contiene al massimo %L1 partecipanti, quindi %2 non è stato aggiunto.</translation>
    </message>
    <message>
        <source>Delete Participant </source>
        <translation>Eliminare il partecipante </translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt; is already on the list. Add again?</source>
        <translation>%1 &lt;%2&gt; è già nell&apos;elenco. Aggiungerlo di nuovo?</translation>
    </message>
    <message>
        <source>Add Participant</source>
        <translation>Aggiungi partecipante</translation>
    </message>
    <message>
        <source>Edit Participant</source>
        <translation>Modifica partecipante</translation>
    </message>
    <message>
        <source>Delete Participant</source>
        <translation>Elimina partecipante</translation>
    </message>
    <message>
        <source>Add Again</source>
        <translation>Aggiungi di nuovo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ParticipantFields</name>
    <message>
        <source>Participant &amp;Name</source>
        <translation>&amp;Nome del partecipante</translation>
    </message>
    <message>
        <source>&amp;Email Address</source>
        <translation>Indirizzo &amp;e-mail</translation>
    </message>
    <message>
        <source>N&amp;otes / Gift Suggestions</source>
        <translation>N&amp;ote / idee regalo</translation>
    </message>
</context>
<context>
    <name>ProgramDelivery</name>
    <message>
        <source>Re-Sending email to %1 ...</source>
        <translation>Reinvio dell&apos;e-mail a %1 ...</translation>
    </message>
    <message>
        <source>Sending email to %1 ...</source>
        <translation>Invio dell&apos;e-mail a %1 ...</translation>
    </message>
    <message>
        <source>No mail program was found: install and set up one that provides &quot;sendmail&quot; (for example msmtp or postfix), or send through your SMTP server under Tools-&gt;Setup.</source>
        <translation>Nessun programma di posta trovato: installa e configura un programma che fornisca &quot;sendmail&quot; (per esempio msmtp o postfix), oppure invia tramite il tuo server SMTP in Strumenti-&gt;Impostazioni.</translation>
    </message>
    <message>
        <source>Starting the mail program...</source>
        <translation>Avvio del programma di posta...</translation>
    </message>
    <message>
        <source>Error while attempting to send messages to the mail program</source>
        <translation>Errore durante il passaggio dei messaggi al programma di posta</translation>
    </message>
    <message>
        <source>The mail program delivers the messages in its own time. Messages it cannot deliver are reported to the mail program&apos;s own account on this computer, because no valid sender address is set under Tools-&gt;Setup.</source>
        <translation>Il programma di posta consegna i messaggi con i suoi tempi. I messaggi che non riesce a consegnare vengono segnalati all&apos;account del programma di posta su questo computer, perché in Strumenti-&gt;Impostazioni non è indicato un indirizzo mittente valido.</translation>
    </message>
    <message>
        <source>The mail program delivers the messages in its own time. Messages it cannot deliver are reported to %1.</source>
        <translation>Il programma di posta consegna i messaggi con i suoi tempi. I messaggi che non riesce a consegnare vengono segnalati a %1.</translation>
    </message>
</context>
<context>
    <name>ReSendCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Select Previous Drawing File from Saved History...</source>
        <translation>Scegli il file di un sorteggio precedente dallo storico...</translation>
    </message>
    <message>
        <source>SecretSanta Files (*.krg)</source>
        <translation>File Babbo Natale segreto (*.krg)</translation>
    </message>
    <message>
        <source>Re-Send Mode: Single click Participant Name to set for Re-Send</source>
        <translation>Modalità reinvio: fai clic una volta sul nome di un partecipante per segnarlo per il reinvio</translation>
    </message>
    <message>
        <source>Select Previous Drawing Log File from Saved History...</source>
        <translation>Scegli il registro di un sorteggio precedente dallo storico...</translation>
    </message>
    <message>
        <source>SecretSanta Log Files (*.htm)</source>
        <translation>Registri Babbo Natale segreto (*.htm)</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 notices of this drawing were sent before the run was cut off.</source>
        <translation>
            <numerusform>%n dei %1 avvisi di questo sorteggio è stato inviato prima che l&apos;invio si interrompesse.</numerusform>
            <numerusform>%n dei %1 avvisi di questo sorteggio sono stati inviati prima che l&apos;invio si interrompesse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n participants without a notice are marked: press Re-Send to send theirs.</source>
        <translation>
            <numerusform>%n partecipante senza avviso è segnato: premi Reinvia per inviare il suo.</numerusform>
            <numerusform>I %n partecipanti senza avviso sono segnati: premi Reinvia per inviare i loro.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 may already have a notice: it was handed to the server (or the mail program), but the run was cut off before the answer came.
Send these notices again? Ask first whether it arrived, or the participant may get two.</source>
        <translation>%1 potrebbe avere già il suo avviso: è stato consegnato al server (o al programma di posta), ma l&apos;invio si è interrotto prima della risposta.
Inviare di nuovo questi avvisi? Chiedi prima se è arrivato, altrimenti il partecipante potrebbe riceverne due.</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Invia di nuovo</translation>
    </message>
    <message>
        <source>Don&apos;t Send</source>
        <translation>Non inviare</translation>
    </message>
    <message>
        <source>Re-Send Previous Drawing</source>
        <translation>Reinvia un sorteggio precedente</translation>
    </message>
    <message>
        <source>View Previous Drawing&apos;s Information</source>
        <translation>Mostra i dati del sorteggio precedente</translation>
    </message>
    <message>
        <source>No program on this system could open %1.</source>
        <translation>Nessun programma su questo sistema è riuscito ad aprire %1.</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Exclusion #</source>
        <translation>N. esclusione</translation>
    </message>
    <message>
        <source>Participant Name</source>
        <translation>Nome del partecipante</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Secret Santa For</source>
        <translation>Babbo Natale segreto di</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>RosterFilterBar</name>
    <message>
        <source>Fi&amp;lter:</source>
        <translation>Fi&amp;ltro:</translation>
    </message>
    <message>
        <source>Filter participants</source>
        <translation>Filtra i partecipanti</translation>
    </message>
    <message>
        <source>Name, e-mail address or notes</source>
        <translation>Nome, indirizzo e-mail o note</translation>
    </message>
    <message>
        <source>Shows only the participants whose name, e-mail address or notes contain this text (%1). Escape clears it.</source>
        <translation>Mostra solo i partecipanti il cui nome, indirizzo e-mail o note contengono questo testo (%1). Esc lo cancella.</translation>
    </message>
</context>
<context>
    <name>SelectionMarks</name>
    <message>
        <source>Mark</source>
        <translation>Segna</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Togli segno</translation>
    </message>
    <message>
        <source>Clear Selected</source>
        <translation>Togli i segni</translation>
    </message>
    <message>
        <source>Clear Exclusions</source>
        <translation>Cancella esclusioni</translation>
    </message>
    <message>
        <source>Set Group Exclusion</source>
        <translation>Imposta esclusione di gruppo</translation>
    </message>
    <message>
        <source>Set Individual Exclusion</source>
        <translation>Imposta esclusione individuale</translation>
    </message>
</context>
<context>
    <name>SendCommands</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Nothing was sent: %1</source>
        <translation>Non è stato inviato nulla: %1</translation>
    </message>
</context>
<context>
    <name>SendDialog</name>
    <message>
        <source>&lt;Person&apos;s Name&gt;</source>
        <translation>&lt;Nome della persona&gt;</translation>
    </message>
    <message>
        <source>Send Email Notifications to Participants</source>
        <translation>Avvisa i partecipanti via e-mail</translation>
    </message>
    <message>
        <source>Allows you to send a trial test to a single email address.  For example your own email address.</source>
        <translation>Ti permette di inviare una prova a un solo indirizzo e-mail, per esempio il tuo.</translation>
    </message>
    <message>
        <source>Your Secret Santa Information Enclosed</source>
        <translation>Ecco per chi sei il Babbo Natale segreto</translation>
    </message>
    <message>
        <source>Important Secret Santa Message!!</source>
        <translation>Messaggio importante del Babbo Natale segreto!!</translation>
    </message>
    <message>
        <source> is named at the end of this email message</source>
        <translation> è indicata alla fine di questa e-mail</translation>
    </message>
    <message>
        <source>You are a Secret Santa for</source>
        <translation>Sei il Babbo Natale segreto di</translation>
    </message>
    <message>
        <source>The person you have been chosen to be a Secret Santa for</source>
        <translation>La persona di cui sei stato scelto come Babbo Natale segreto</translation>
    </message>
    <message>
        <source>The email message trailer.  This line identifies the person you are a Secret Santa for.   Change this to read something different if you desire.</source>
        <translation>La chiusura dell&apos;e-mail. Questa riga indica la persona di cui il destinatario è il Babbo Natale segreto. Puoi riformularla se vuoi.</translation>
    </message>
    <message>
        <source>&amp;Message Text</source>
        <translation>Testo del &amp;messaggio</translation>
    </message>
    <message>
        <source>TestMode: Send all emails to this email &amp;address</source>
        <translation>Mod&amp;alità di prova: invia tutte le e-mail a questo indirizzo</translation>
    </message>
    <message>
        <source>Message &amp;Trailer</source>
        <translation>&amp;Chiusura del messaggio</translation>
    </message>
    <message>
        <source>Message Trailer, the part Kringlet fills in</source>
        <translation>Chiusura del messaggio, la parte che Kringlet compila</translation>
    </message>
    <message>
        <source>Test email address</source>
        <translation>Indirizzo e-mail di prova</translation>
    </message>
</context>
<context>
    <name>SendJournal</name>
    <message>
        <source>Sending stopped: the record of sent notices %1 could not be written: %2
No further notice was sent. Make room on the disk, then use Tools-&gt;Re-Send Previous Drawing... to send the rest.</source>
        <translation>Invio interrotto: non è stato possibile scrivere il registro degli avvisi inviati %1: %2
Non è stato inviato nessun altro avviso. Libera spazio sul disco, poi usa Strumenti-&gt;Reinvia un sorteggio precedente... per inviare il resto.</translation>
    </message>
</context>
<context>
    <name>SendRun</name>
    <message>
        <source>No Messages selected to send</source>
        <translation>Nessun messaggio selezionato da inviare</translation>
    </message>
    <message>
        <source>Stopping after the message under way...</source>
        <translation>Arresto dopo il messaggio in corso...</translation>
    </message>
    <message>
        <source>Error while attempting to send messages</source>
        <translation>Errore durante l&apos;invio dei messaggi</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>User aborted %1: %2</source>
        <translation>Interrotto dall&apos;utente %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Server Disconnected, Automatic re-connecting in %n seconds...</source>
        <translation>
            <numerusform>Server disconnesso, riconnessione automatica tra %n secondo...</numerusform>
            <numerusform>Server disconnesso, riconnessione automatica tra %n secondi...</numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to: %1.</source>
        <translation>Non inviato a: %1.</translation>
    </message>
    <message>
        <source>Sending stopped: %1</source>
        <translation>Invio interrotto: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Re-Sent to</source>
        <translation>
            <numerusform>%n messaggio reinviato a</numerusform>
            <numerusform>%n messaggi reinviati a</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Sent to</source>
        <translation>
            <numerusform>%n messaggio inviato a</numerusform>
            <numerusform>%n messaggi inviati a</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not sent, because the e-mail address cannot be used safely: </source>
        <translation>Non inviato, perché l&apos;indirizzo e-mail non può essere usato in modo sicuro: </translation>
    </message>
    <message>
        <source>Not sent, because the server refused the address: %1</source>
        <translation>Non inviato, perché il server ha rifiutato l&apos;indirizzo: %1</translation>
    </message>
    <message>
        <source>Sending was stopped before these were sent: %1</source>
        <translation>L&apos;invio è stato interrotto prima che questi venissero inviati: %1</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Sent to: %1</source>
        <translation>Inviato a: %1</translation>
    </message>
    <message>
        <source>Addresses that cannot be used safely: %1</source>
        <translation>Indirizzi che non possono essere usati in modo sicuro: %1</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Non inviati: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Re-Sent</source>
        <translation>
            <numerusform>%n messaggio reinviato</numerusform>
            <numerusform>%n messaggi reinviati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Sent</source>
        <translation>
            <numerusform>%n messaggio inviato</numerusform>
            <numerusform>%n messaggi inviati</numerusform>
        </translation>
    </message>
    <message>
        <source>The drawing is kept in the history: choose it under Tools-&gt;Re-Send Previous Drawing..., where everyone without a notice is marked for you, and send again.</source>
        <translation>Il sorteggio è conservato nello storico: sceglilo in Strumenti-&gt;Reinvia un sorteggio precedente..., dove chi non ha ricevuto l&apos;avviso è già selezionato, e invia di nuovo.</translation>
    </message>
    <message>
        <source>Sending stopped: the notice for %1 does not agree with the drawing kept in the history, so it was not sent. %2</source>
        <translation>Invio interrotto: l&apos;avviso per %1 non corrisponde al sorteggio conservato nello storico, quindi non è stato inviato. %2</translation>
    </message>
    <message>
        <source>Sending stopped: a notice did not agree with the history</source>
        <translation>Invio interrotto: un avviso non corrispondeva allo storico</translation>
    </message>
    <message numerus="yes">
        <source>%n more (see the details)</source>
        <comment>the last item of a list of names</comment>
        <translation>
            <numerusform>%n altro (vedi i dettagli)</numerusform>
            <numerusform>altri %n (vedi i dettagli)</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused by the server:</source>
        <translation>Rifiutati dal server:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Email Type</source>
        <translation>Tipo di invio</translation>
    </message>
    <message>
        <source>SMTP Settings:</source>
        <translation>Impostazioni SMTP:</translation>
    </message>
    <message>
        <source>example: </source>
        <translation>esempio: </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>List of SMTP Servers</source>
        <translation>Elenco di server SMTP</translation>
    </message>
    <message>
        <source>The server name normally looks like &quot;mail.&quot; or &quot;smtp.&quot; followed by your provider&apos;s domain, for example smtp.example.com.</source>
        <translation>Il nome del server di solito è &quot;mail.&quot; o &quot;smtp.&quot; seguito dal dominio del tuo provider, per esempio smtp.example.com.</translation>
    </message>
    <message>
        <source>reading from the keyring...</source>
        <translation>lettura dal portachiavi...</translation>
    </message>
    <message>
        <source>The stored password could not be read from the system keyring (%1). Type it again to replace it.</source>
        <translation>Impossibile leggere la password salvata dal portachiavi di sistema (%1). Scrivila di nuovo per sostituirla.</translation>
    </message>
    <message>
        <source>The password could not be stored in the system keyring: %1</source>
        <translation>Impossibile salvare la password nel portachiavi di sistema: %1</translation>
    </message>
    <message>
        <source>Kringlet sends email in one of two ways: it connects to your provider&apos;s SMTP outgoing mail server, or it hands the messages to this system&apos;s mail program (sendmail), such as msmtp, Postfix or Exim, when one is set up.  You can get your SMTP outgoing email server name from your email client setup, or from your ISP&apos;s support information on their website.</source>
        <translation>Kringlet invia le e-mail in uno di due modi: si connette al server di posta in uscita SMTP del tuo provider, oppure passa i messaggi al programma di posta di questo sistema (sendmail), come msmtp, Postfix o Exim, se ce n&apos;è uno configurato. Puoi trovare il nome del tuo server di posta in uscita SMTP nelle impostazioni del tuo client di posta o nelle informazioni di assistenza sul sito web del tuo provider.</translation>
    </message>
    <message>
        <source>Send &amp;Test Message</source>
        <translation>Invia messaggio di &amp;prova</translation>
    </message>
    <message>
        <source>your email address</source>
        <translation>il tuo indirizzo email</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Invio in corso...</translation>
    </message>
    <message>
        <source>Test message sent</source>
        <translation>Messaggio di prova inviato</translation>
    </message>
    <message>
        <source>Test message not sent</source>
        <translation>Messaggio di prova non inviato</translation>
    </message>
    <message>
        <source>Send email using my S&amp;MTP email server</source>
        <translation>Invia le e-&amp;mail con il mio server SMTP</translation>
    </message>
    <message>
        <source>Your Outgoing mail (SMTP) Se&amp;rver:</source>
        <translation>Il tuo se&amp;rver di posta in uscita (SMTP):</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Il tuo &amp;nome:</translation>
    </message>
    <message>
        <source>Your email &amp;address:</source>
        <translation>Il tuo indirizzo e-m&amp;ail:</translation>
    </message>
    <message>
        <source>&amp;Login name:</source>
        <translation>&amp;Nome di accesso:</translation>
    </message>
    <message>
        <source>My SMTP Server Requires A&amp;uthentication</source>
        <translation>Il mio server SMTP richiede l&apos;a&amp;utenticazione</translation>
    </message>
    <message>
        <source>Your email &amp;password:</source>
        <translation>La tua &amp;password e-mail:</translation>
    </message>
    <message>
        <source>Send email using my ma&amp;il program (sendmail)</source>
        <translation>&amp;Invia le e-mail con il mio programma di posta (sendmail)</translation>
    </message>
    <message>
        <source>How Kringlet sends email</source>
        <translation>Come Kringlet invia le e-mail</translation>
    </message>
    <message>
        <source>&amp;Find Settings</source>
        <translation>&amp;Trova impostazioni</translation>
    </message>
    <message>
        <source>Looking for the settings of %1...</source>
        <translation>Ricerca delle impostazioni di %1...</translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>&lt; type one in&gt;</source>
        <translation>&lt; scrivilo tu&gt;</translation>
    </message>
</context>
<context>
    <name>SettingsFill</name>
    <message>
        <source>Use the server %1 and the login name %2 instead of what you typed?</source>
        <translation>Usare il server %1 e il nome di accesso %2 invece di quanto hai digitato?</translation>
    </message>
    <message>
        <source>(your email address)</source>
        <translation>(il tuo indirizzo email)</translation>
    </message>
    <message>
        <source>Use the server %1, the login name %2 and signing in with %3 instead of what you typed?</source>
        <translation>Usare il server %1, il nome di accesso %2 e l&apos;accesso con %3 invece di quanto hai digitato?</translation>
    </message>
    <message>
        <source>Log in with an app password from your Google account, or choose &quot;Sign in with Google&quot; and enter the client ID of your organisation&apos;s app.</source>
        <translation>Accedi con una password per le app del tuo account Google, oppure scegli «Accedi con Google» e inserisci l&apos;ID client dell&apos;app della tua organizzazione.</translation>
    </message>
</context>
<context>
    <name>SignInBox</name>
    <message>
        <source>Sign in...</source>
        <translation>Accedi...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Sign in with Microsoft</source>
        <translation>Accedi con Microsoft</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Accedi con Google</translation>
    </message>
    <message>
        <source>the client ID of your organisation&apos;s app</source>
        <translation>l&apos;ID client dell&apos;app della tua organizzazione</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Accesso effettuato come %1</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Accesso non effettuato</translation>
    </message>
    <message>
        <source>Cancel Sign-in</source>
        <translation>Annulla accesso</translation>
    </message>
    <message>
        <source>Sign in with %1 in your web browser...</source>
        <translation>Accedi con %1 nel tuo browser...</translation>
    </message>
    <message>
        <source>(an account at %1)</source>
        <translation>(un account di %1)</translation>
    </message>
    <message>
        <source>Client I&amp;D:</source>
        <translation>I&amp;D client:</translation>
    </message>
    <message>
        <source>Lo&amp;g in with:</source>
        <translation>Accesso c&amp;on:</translation>
    </message>
</context>
<context>
    <name>SmtpDelivery</name>
    <message>
        <source>Re-Connecting to SMTP mail server %1...</source>
        <translation>Riconnessione al server di posta SMTP %1...</translation>
    </message>
    <message>
        <source>Connecting to SMTP mail server %1...</source>
        <translation>Connessione al server di posta SMTP %1...</translation>
    </message>
    <message>
        <source>Re-Sending email %1 of %2 to %3 ...</source>
        <translation>Reinvio dell&apos;e-mail %1 di %2 a %3 ...</translation>
    </message>
    <message>
        <source>Sending email %1 of %2 to %3 ...</source>
        <translation>Invio dell&apos;e-mail %1 di %2 a %3 ...</translation>
    </message>
    <message>
        <source>SMTP Error</source>
        <translation>Errore SMTP</translation>
    </message>
    <message>
        <source>Error Failed to connect to SMTP Server: the server setting &quot;%1&quot; is not a server name with an optional port. Change it under Tools-&gt;Setup.</source>
        <translation>Errore: impossibile connettersi al server SMTP: l&apos;impostazione del server &quot;%1&quot; non è un nome di server con una porta facoltativa. Modificala in Strumenti-&gt;Impostazioni.</translation>
    </message>
    <message>
        <source>The SMTP password could not be read from the system keyring: %1
Unlock the keyring, or enter the password again under Tools-&gt;Setup.</source>
        <translation>Impossibile leggere la password SMTP dal portachiavi di sistema: %1
Sblocca il portachiavi o inserisci di nuovo la password in Strumenti-&gt;Impostazioni.</translation>
    </message>
    <message>
        <source>The SMTP server %1 sent a reply longer than any server may send.</source>
        <translation>Il server SMTP %1 ha inviato una risposta più lunga di quanto qualsiasi server possa inviare.</translation>
    </message>
    <message>
        <source>The SMTP server %1 could not be found. Check the server name under Tools-&gt;Setup and that this computer is connected to the internet.</source>
        <translation>Impossibile trovare il server SMTP %1. Controlla il nome del server in Strumenti-&gt;Impostazioni e che questo computer sia connesso a Internet.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the connection on port %2. Check the server name and port under Tools-&gt;Setup (587 with STARTTLS, or 465).</source>
        <translation>Il server SMTP %1 ha rifiutato la connessione sulla porta %2. Controlla il nome del server e la porta in Strumenti-&gt;Impostazioni (587 con STARTTLS, oppure 465).</translation>
    </message>
    <message>
        <source>The SMTP server %1 closed the connection.</source>
        <translation>Il server SMTP %1 ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Errore di connessione: %1</translation>
    </message>
    <message numerus="yes">
        <source>The SMTP server %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>Il server SMTP %1 non ha risposto entro %n secondo.</numerusform>
            <numerusform>Il server SMTP %1 non ha risposto entro %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the connection: %2</source>
        <translation>Il server SMTP %1 ha rifiutato la connessione: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the greeting: %2</source>
        <translation>Il server SMTP %1 ha rifiutato il saluto: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 could not start an encrypted connection: %2</source>
        <translation>Il server SMTP %1 non è riuscito ad avviare una connessione cifrata: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the sender address %2: %3
The sender must be the address of the account you log in with; check it under Tools-&gt;Setup.</source>
        <translation>Il server SMTP %1 ha rifiutato l&apos;indirizzo del mittente %2: %3
Il mittente deve essere l&apos;indirizzo dell&apos;account con cui accedi; controllalo in Strumenti-&gt;Impostazioni.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the message for now: %2</source>
        <translation>Il server SMTP %1 ha rifiutato il messaggio per il momento: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the recipient for now: %2</source>
        <translation>Il server SMTP %1 ha rifiutato il destinatario per il momento: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the login name or password (%2).
Check them under Tools-&gt;Setup. If your account uses two-step sign-in, create an app password at your provider and enter it instead of your usual password.</source>
        <translation>Il server SMTP %1 ha rifiutato il nome utente o la password (%2).
Controllali in Strumenti-&gt;Impostazioni. Se il tuo account usa la verifica in due passaggi, crea una password per le app presso il tuo provider e inseriscila al posto della tua password abituale.</translation>
    </message>
    <message>
        <source>The SMTP server %1 could not log you in for now: %2</source>
        <translation>Il server SMTP %1 non è riuscito a farti accedere per il momento: %2</translation>
    </message>
    <message>
        <source>ERROR: SMTP mail server authentication not supported</source>
        <translation>ERRORE: autenticazione del server di posta SMTP non supportata</translation>
    </message>
    <message>
        <source>The SMTP server %1 offers no encrypted connection, so Kringlet did not send your password. Use the server&apos;s submission port (587 with STARTTLS, or 465).</source>
        <translation>Il server SMTP %1 non offre una connessione cifrata, quindi Kringlet non ha inviato la tua password. Usa la porta di invio del server (587 con STARTTLS, oppure 465).</translation>
    </message>
    <message>
        <source>The connection to the SMTP server %1 was lost.</source>
        <translation>La connessione al server SMTP %1 si è interrotta.</translation>
    </message>
    <message>
        <source>the address&apos;s domain has no valid international form</source>
        <translation>il dominio dell&apos;indirizzo non ha una forma internazionale valida</translation>
    </message>
    <message>
        <source>the server cannot take addresses with letters outside ASCII before the @</source>
        <translation>il server non accetta indirizzi con lettere non ASCII prima della @</translation>
    </message>
    <message>
        <source>The SMTP server %1 does not offer signing in with %2 (OAUTHBEARER or XOAUTH2). Check the server name, or log in with a password under Tools-&gt;Setup.</source>
        <translation>Il server SMTP %1 non offre l&apos;accesso con %2 (OAUTHBEARER o XOAUTH2). Controlla il nome del server o accedi con una password in Strumenti-&gt;Impostazioni.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused your sign-in with %2 (%3).
Sign in again under Tools-&gt;Setup; if it still fails, your organisation may have turned off sending through SMTP for your account.</source>
        <translation>Il server SMTP %1 ha rifiutato il tuo accesso con %2 (%3).
Accedi di nuovo in Strumenti-&gt;Impostazioni; se non riesce ancora, la tua organizzazione potrebbe aver disattivato l&apos;invio tramite SMTP per il tuo account.</translation>
    </message>
</context>
<context>
    <name>SmtpSettingsCheck</name>
    <message>
        <source>Invalid SMTP Server entry</source>
        <translation>Server SMTP non valido</translation>
    </message>
    <message>
        <source>Invalid SMTP email address entry</source>
        <translation>Indirizzo e-mail SMTP non valido</translation>
    </message>
    <message>
        <source>Invalid SMTP name entry, must be longer than 2 characters</source>
        <translation>Nome SMTP non valido, deve essere più lungo di 2 caratteri</translation>
    </message>
    <message>
        <source>Your name must be at least 4 characters long to send through your SMTP server.</source>
        <translation>Il tuo nome deve avere almeno 4 caratteri per inviare tramite il tuo server SMTP.</translation>
    </message>
</context>
<context>
    <name>SmtpTestMessage</name>
    <message>
        <source>Kringlet test message</source>
        <translation>Messaggio di prova di Kringlet</translation>
    </message>
    <message>
        <source>This is a test message from Kringlet: your settings for sending e-mail work.</source>
        <translation>Questo è un messaggio di prova di Kringlet: le tue impostazioni per l&apos;invio della posta funzionano.</translation>
    </message>
    <message>
        <source>The test message was sent to %1. Look for it in your mailbox.</source>
        <translation>Il messaggio di prova è stato inviato a %1. Controlla la tua casella di posta.</translation>
    </message>
</context>
<context>
    <name>SpreadsheetReader</name>
    <message>
        <source>The workbook has no sheet.</source>
        <translation>La cartella di lavoro non ha fogli.</translation>
    </message>
    <message>
        <source>Only the first %L1 rows were read.</source>
        <translation>Sono state lette solo le prime %L1 righe.</translation>
    </message>
    <message>
        <source>The sheet could not be read: %1</source>
        <translation>Impossibile leggere il foglio: %1</translation>
    </message>
    <message>
        <source>The spreadsheet has no content.</source>
        <translation>Il foglio di calcolo non ha contenuto.</translation>
    </message>
    <message>
        <source>The zip file could not be opened.</source>
        <translation>Impossibile aprire il file zip.</translation>
    </message>
    <message>
        <source>The zip file holds no spreadsheet: save the sheet as CSV.</source>
        <translation>Il file zip non contiene un foglio di calcolo: salvate il foglio come CSV.</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Already on the participant list</source>
        <translation>Già nell&apos;elenco dei partecipanti</translation>
    </message>
    <message>
        <source>Already earlier in the table</source>
        <translation>Già presente più sopra nella tabella</translation>
    </message>
    <message>
        <source>The household or group &quot;%1&quot; has %L2 members, more than half of the %L3 participants, so no drawing could keep them from drawing one another. Nothing was added.</source>
        <translation>Il nucleo o gruppo &quot;%1&quot; ha %L2 membri, più della metà dei %L3 partecipanti, quindi nessuna estrazione potrebbe impedire che si estraggano a vicenda. Non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>Import Participants</source>
        <translation>Importa partecipanti</translation>
    </message>
    <message>
        <source>The sheet is empty.</source>
        <translation>Il foglio è vuoto.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Posta elettronica</translation>
    </message>
    <message>
        <source>None of the cards has an e-mail address.</source>
        <translation>Nessuna delle schede ha un indirizzo di posta elettronica.</translation>
    </message>
    <message>
        <source>The name is empty</source>
        <translation>Il nome è vuoto</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>nessun indirizzo di posta elettronica</translation>
    </message>
    <message>
        <source>Two e-mail addresses in one cell</source>
        <translation>Due indirizzi di posta elettronica in una cella</translation>
    </message>
    <message>
        <source>Name made from the address: please check it</source>
        <translation>Nome ricavato dall&apos;indirizzo: controllatelo</translation>
    </message>
</context>
<context>
    <name>TextChecks</name>
    <message>
        <source>Invalid User Name Entry:</source>
        <translation>Nome non valido:</translation>
    </message>
    <message>
        <source>User Name can not contain any of these characters [</source>
        <translation>Il nome non può contenere nessuno di questi caratteri [</translation>
    </message>
    <message>
        <source>Invalid Email Address Entry</source>
        <translation>Indirizzo e-mail non valido</translation>
    </message>
    <message>
        <source>User Name can not contain control characters (such as NUL or tab).</source>
        <translation>Il nome non può contenere caratteri di controllo (come NUL o tabulazione).</translation>
    </message>
    <message>
        <source>An e-mail address can not contain control characters (such as NUL or tab).</source>
        <translation>Un indirizzo e-mail non può contenere caratteri di controllo (come NUL o tabulazione).</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Check For Updated Version of Kringlet
Failed: You do not appear to be connected to the internet
</source>
        <translation>Ricerca di una nuova versione di Kringlet
Non riuscita: sembra che tu non sia connesso a Internet
</translation>
    </message>
    <message>
        <source>Check For Updated Version of Kringlet
Failed: Unable to verify current version number
Try again later
</source>
        <translation>Ricerca di una nuova versione di Kringlet
Non riuscita: impossibile verificare il numero della versione attuale
Riprova più tardi
</translation>
    </message>
    <message>
        <source>You have the most recent version of Kringlet
</source>
        <translation>Hai la versione più recente di Kringlet
</translation>
    </message>
    <message>
        <source>A new version %1 is now available for download.
Click on the link on the about dialog to download
or go to %2
</source>
        <translation>È disponibile per il download la nuova versione %1.
Fai clic sul link nella finestra Informazioni per scaricarla
oppure vai su %2
</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>The file holds no vCard contacts.</source>
        <translation>Il file non contiene contatti vCard.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>Memoria insufficiente per leggerlo.</translation>
    </message>
</context>
</TS>
