<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&amp;License</source>
        <translation>&amp;Licence</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About </source>
        <translation>À propos de </translation>
    </message>
    <message>
        <source>Copyright © Brindlework. Kringlet is free software, licensed under the GNU General Public License version 3 or later. It comes with ABSOLUTELY NO WARRANTY; you may redistribute it under the terms of that licence (see License).</source>
        <translation>Copyright © Brindlework. Kringlet est un logiciel libre, sous licence GNU General Public License version 3 ou ultérieure. Il est fourni SANS AUCUNE GARANTIE ; vous pouvez le redistribuer selon les termes de cette licence (voir Licence).</translation>
    </message>
</context>
<context>
    <name>AddressBookDialog</name>
    <message>
        <source>Other Address Book...</source>
        <translation>Autre carnet d&apos;adresses...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Add Participants from Address Book</source>
        <translation>Ajouter des participants depuis le carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Search names and addresses</source>
        <translation>Rechercher des noms et des adresses</translation>
    </message>
    <message>
        <source>vCard Files (*.vcf *.vcard)</source>
        <translation>Fichiers vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The address book %1 could not be read: %2</source>
        <translation>Le carnet d&apos;adresses %1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts in %1</source>
        <translation>
            <numerusform>%n contact dans %1</numerusform>
            <numerusform>%n contacts dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the address book %1...</source>
        <translation>Lecture du carnet d’adresses %1...</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message numerus="yes">
        <source>(%n cards without an e-mail address were skipped)</source>
        <translation>
            <numerusform>(%n fiche sans adresse électronique a été ignorée)</numerusform>
            <numerusform>(%n fiches sans adresse électronique ont été ignorées)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddressBookImport</name>
    <message>
        <source>Choose your address book (a vCard file exported from your mail program or phone)</source>
        <translation>Choisissez votre carnet d&apos;adresses (un fichier vCard exporté de votre logiciel de messagerie ou de votre téléphone)</translation>
    </message>
    <message>
        <source>vCard Files (*.vcf *.vcard)</source>
        <translation>Fichiers vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Select participants from AddressBook to Add</source>
        <translation>Choisir les participants à ajouter depuis le carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Opening the address book...</source>
        <translation>Ouverture du carnet d&apos;adresses...</translation>
    </message>
    <message>
        <source>Error Failed to open the address book, This function may not be available if no address book file can be read, You must add the information by using the manual addition.</source>
        <translation>Erreur : impossible d&apos;ouvrir le carnet d&apos;adresses. Cette fonction peut être indisponible si aucun fichier de carnet d&apos;adresses ne peut être lu. Vous devez alors ajouter les informations par l&apos;ajout manuel.</translation>
    </message>
    <message>
        <source>%1 cannot be added from the address book. %2 Nobody was added.</source>
        <translation>%1 ne peut pas être ajouté depuis le carnet d&apos;adresses. %2 Personne n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>Add from Address Book</source>
        <translation>Ajouter depuis le carnet d&apos;adresses</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>The spreadsheet unpacks to more than %L1 MB.</source>
        <translation>Le classeur dépasse %L1 Mo une fois décompressé.</translation>
    </message>
</context>
<context>
    <name>CertificateProblem</name>
    <message>
        <source>The secure connection to the SMTP server %1 could not be trusted: %2</source>
        <translation>La connexion sécurisée au serveur SMTP %1 n&apos;est pas digne de confiance : %2</translation>
    </message>
    <message>
        <source>Check the server name under Tools-&gt;Setup: it must be the name on the server&apos;s certificate.</source>
        <translation>Vérifiez le nom du serveur sous Outils-&gt;Configuration : ce doit être le nom figurant sur le certificat du serveur.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was issued by an authority this computer does not trust. A provider&apos;s server never shows this: check that you are on the network you think you are. If the server is your organisation&apos;s own, ask its administrator to install its certificate authority on this computer.</source>
        <translation>Le certificat du serveur a été émis par une autorité à laquelle cet ordinateur ne fait pas confiance. Le serveur d&apos;un fournisseur ne montre jamais cela : vérifiez que vous êtes bien sur le réseau attendu. Si le serveur appartient à votre organisation, demandez à son administrateur d&apos;installer son autorité de certification sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not valid now (expired, not yet valid or revoked); tell the server&apos;s administrator.</source>
        <translation>Le certificat du serveur n&apos;est pas valide actuellement (expiré, pas encore valide ou révoqué) ; préviens l&apos;administrateur du serveur.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kringlet organises a Secret Santa drawing and mails each giver whom to give to.</source>
        <translation>Kringlet organise le tirage au sort d&apos;un Père Noël secret et indique par e-mail à chaque donneur à qui offrir.</translation>
    </message>
    <message>
        <source>Speak the language &lt;code&gt; (for example de or fr) instead of the system&apos;s.</source>
        <translation>Utiliser la langue &lt;code&gt; (par exemple de ou fr) au lieu de celle du système.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>A participant list (.krg) to open.</source>
        <translation>Une liste de participants (.krg) à ouvrir.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>kringlet: %1
Try &quot;kringlet --help&quot; for the options.
</source>
        <translation>kringlet : %1
Essayez &quot;kringlet --help&quot; pour voir les options.
</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Ne&amp;w List</source>
        <translation>&amp;Nouvelle liste</translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation>&amp;Ouvrir une liste...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Set Group Exclusion</source>
        <translation>Définir une exclusion de groupe</translation>
    </message>
    <message>
        <source>Set Individual Exclusion</source>
        <translation>Définir une exclusion individuelle</translation>
    </message>
    <message>
        <source>Clear Exclusions</source>
        <translation>Effacer les exclusions</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; View</source>
        <translation>Tirer au sort &amp;&amp; afficher</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Configuration...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Check For Updated Version</source>
        <translation>&amp;Rechercher une nouvelle version</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Ouvrir une liste</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Enregistrer la liste</translation>
    </message>
    <message>
        <source>Add participants from address book</source>
        <translation>Ajouter des participants depuis le carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Add participants</source>
        <translation>Ajouter des participants</translation>
    </message>
    <message>
        <source>Delete participant </source>
        <translation>Supprimer le participant </translation>
    </message>
    <message>
        <source>Edit participant </source>
        <translation>Modifier le participant </translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; Send</source>
        <translation>Tirer au sort &amp;&amp; envoyer</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir une liste &amp;récente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;List...</source>
        <translation>Enregistrer la &amp;liste...</translation>
    </message>
    <message>
        <source>Expor&amp;t List as CSV...</source>
        <translation>Expor&amp;ter la liste en CSV...</translation>
    </message>
    <message>
        <source>&amp;Add Participants</source>
        <translation>&amp;Ajouter des participants</translation>
    </message>
    <message>
        <source>Using Address &amp;Book...</source>
        <translation>Depuis le &amp;carnet d&apos;adresses...</translation>
    </message>
    <message>
        <source>Using &amp;Manual Entry...</source>
        <translation>Par &amp;saisie manuelle...</translation>
    </message>
    <message>
        <source>From a &amp;Table or Pasted Text...</source>
        <translation>Depuis un &amp;tableau ou un texte collé...</translation>
    </message>
    <message>
        <source>&amp;Edit Participant...</source>
        <translation>&amp;Modifier le participant...</translation>
    </message>
    <message>
        <source>&amp;Delete Participant...</source>
        <translation>&amp;Supprimer le participant...</translation>
    </message>
    <message>
        <source>Set &amp;Group Exclusion</source>
        <translation>Définir une exclusion de &amp;groupe</translation>
    </message>
    <message>
        <source>Set &amp;Individual Exclusion</source>
        <translation>Définir une exclusion &amp;individuelle</translation>
    </message>
    <message>
        <source>Clear &amp;Selected</source>
        <translation>Effacer la sé&amp;lection</translation>
    </message>
    <message>
        <source>&amp;Clear Exclusions</source>
        <translation>&amp;Effacer les exclusions</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; &amp;View</source>
        <translation>Tirer au sort &amp;&amp; &amp;afficher</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; Sen&amp;d ...</source>
        <translation>Tirer au sort &amp;&amp; &amp;envoyer ...</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; &amp;Print Notices...</source>
        <translation>Tirer au sort &amp;&amp; im&amp;primer les avis...</translation>
    </message>
    <message>
        <source>Send Participants an E&amp;mail...</source>
        <translation>Envoyer un e-&amp;mail aux participants...</translation>
    </message>
    <message>
        <source>S&amp;top Sending</source>
        <translation>Arrê&amp;ter l&apos;envoi</translation>
    </message>
    <message>
        <source>&amp;Re-Send Previous Drawing...</source>
        <translation>&amp;Renvoyer un tirage précédent...</translation>
    </message>
    <message>
        <source>View Previous Drawing&apos;s &amp;Information</source>
        <translation>Afficher les &amp;informations du tirage précédent</translation>
    </message>
    <message>
        <source>&amp;Demos</source>
        <translation>&amp;Démonstrations</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Getting Started (The Basics)</source>
        <translation>&amp;Premiers pas (les bases)</translation>
    </message>
    <message>
        <source>&amp;Re-Sending Previous Drawing</source>
        <translation>&amp;Renvoyer un tirage précédent</translation>
    </message>
    <message>
        <source>&amp;Viewing HTML history File</source>
        <translation>&amp;Afficher le fichier d&apos;historique HTML</translation>
    </message>
    <message>
        <source>&amp;Website...</source>
        <translation>&amp;Site web...</translation>
    </message>
    <message>
        <source>WebSite &amp;FAQ...</source>
        <translation>&amp;FAQ du site web...</translation>
    </message>
    <message>
        <source>WebSite S&amp;upport...</source>
        <translation>&amp;Assistance sur le site web...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
<context>
    <name>CurrentDrawing</name>
    <message>
        <source>The drawing no longer follows the list and its rules: draw again.</source>
        <translation>Le tirage ne respecte plus la liste et ses règles : refaites le tirage.</translation>
    </message>
</context>
<context>
    <name>DrawingFlow</name>
    <message>
        <source>%1 may give to nobody: everyone else is on their exclusion list.</source>
        <translation>%1 ne peut offrir à personne : tous les autres figurent sur sa liste d&apos;exclusions.</translation>
    </message>
    <message>
        <source>Nobody may give to %1: every other participant excludes them.</source>
        <translation>Personne ne peut offrir à %1 : tous les autres participants l&apos;excluent.</translation>
    </message>
    <message>
        <source>%1 may give to nobody.</source>
        <translation>%1 ne peut offrir à personne.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcul en cours...</translation>
    </message>
    <message>
        <source>Calculating ...</source>
        <translation>Calcul en cours ...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Calculation Aborted, Too many Exclusions set</source>
        <translation>Calcul interrompu, trop d&apos;exclusions définies</translation>
    </message>
    <message>
        <source>Calculation Aborted: You may have too many Exclusions set.</source>
        <translation>Calcul interrompu : vous avez peut-être défini trop d&apos;exclusions.</translation>
    </message>
    <message>
        <source>Calculation Aborted</source>
        <translation>Calcul interrompu</translation>
    </message>
    <message>
        <source>Updating Secret Santa Info...</source>
        <translation>Mise à jour des informations du Père Noël secret...</translation>
    </message>
    <message>
        <source>Re-Send Mode: Single click Participant Name to set for Re-Send</source>
        <translation>Mode renvoi : cliquez une fois sur le nom d&apos;un participant pour le marquer pour le renvoi</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Ready (%1)</source>
        <translation>Prêt (%1)</translation>
    </message>
    <message>
        <source>With only %1 and %2, the only drawing has them give to each other.</source>
        <translation>Avec seulement %1 et %2, le seul tirage possible est qu&apos;ils s&apos;offrent l&apos;un à l&apos;autre.</translation>
    </message>
    <message>
        <source>%1 and %2 may give only to each other.</source>
        <translation>%1 et %2 ne peuvent offrir que l&apos;un à l&apos;autre.</translation>
    </message>
    <message>
        <source>Every drawing these exclusions allow has two participants giving to each other.</source>
        <translation>Dans chaque tirage que permettent ces exclusions, deux participants s&apos;offrent l&apos;un à l&apos;autre.</translation>
    </message>
    <message>
        <source>%1 may give only to each other, so no single circle can take in everyone.</source>
        <translation>%1 ne peuvent offrir que l&apos;un à l&apos;autre, donc aucun cercle unique ne peut inclure tout le monde.</translation>
    </message>
    <message>
        <source>%1 may give only to one another, so no single circle can take in everyone.</source>
        <translation>%1 ne peuvent offrir qu&apos;entre eux, donc aucun cercle unique ne peut inclure tout le monde.</translation>
    </message>
    <message>
        <source>Nobody but %1 may give to any of them, so no single circle can take in everyone.</source>
        <translation>Personne d&apos;autre que %1 ne peut offrir à l&apos;un d&apos;eux, donc aucun cercle unique ne peut inclure tout le monde.</translation>
    </message>
    <message>
        <source>No single circle through everyone respects these exclusions.</source>
        <translation>Aucun cercle unique passant par tout le monde ne respecte ces exclusions.</translation>
    </message>
    <message>
        <source>No drawing that follows the chosen options was found within %1 seconds; one may still exist.</source>
        <translation>Aucun tirage respectant les options choisies n&apos;a été trouvé en %1 secondes ; il en existe peut-être un quand même.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 may between them give only to %2: %3 for %4, so someone would be left without a receiver.</source>
        <translation>%1 ne peuvent offrir, à eux tous, qu&apos;à %2 : %3 pour %4, donc quelqu&apos;un resterait sans destinataire.</translation>
    </message>
    <message numerus="yes">
        <source>%n givers</source>
        <translation>
            <numerusform>%n donneur</numerusform>
            <numerusform>%n donneurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n receivers</source>
        <translation>
            <numerusform>%n destinataire</numerusform>
            <numerusform>%n destinataires</numerusform>
        </translation>
    </message>
    <message>
        <source>The drawing that was found broke one of the rules in its final check, so it was not used.</source>
        <translation>Le tirage trouvé enfreignait l&apos;une des règles lors de la vérification finale ; il n&apos;a donc pas été utilisé.</translation>
    </message>
    <message>
        <source>This is the drawing of %1 whose notices went out.</source>
        <translation>Voici le tirage du %1, dont les avis ont été remis.</translation>
    </message>
</context>
<context>
    <name>DrawingHistory</name>
    <message>
        <source>the folder could not be created</source>
        <translation>le dossier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>no free file name is left for this minute</source>
        <translation>il ne reste aucun nom de fichier libre pour cette minute</translation>
    </message>
    <message>
        <source>The drawing could not be kept in the history folder %1: %2
No notice was sent or printed: make room on the disk or check the folder&apos;s permissions, then try again.</source>
        <translation>Le tirage n&apos;a pas pu être conservé dans le dossier d&apos;historique %1 : %2
Aucun avis n&apos;a été envoyé ni imprimé : libérez de la place sur le disque ou vérifiez les droits du dossier, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>DrawingLog</name>
    <message>
        <source>Error while attempting to save information to log file [</source>
        <translation>Erreur lors de l&apos;enregistrement des informations dans le fichier journal [</translation>
    </message>
    <message>
        <source>a receiver number does not name a participant</source>
        <translation>un numéro de destinataire ne correspond à aucun participant</translation>
    </message>
    <message>
        <source>%1: </source>
        <comment>a label in front of a value</comment>
        <translation>%1 : </translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Exclusion #</source>
        <translation>N° d&apos;exclusion</translation>
    </message>
    <message>
        <source>Participant Name</source>
        <translation>Nom du participant</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Secret Santa For</source>
        <translation>Père Noël secret de</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Kringlet History Log File %1</source>
        <translation>Fichier journal de l&apos;historique Kringlet %1</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of this translation</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>DrawingRules</name>
    <message>
        <source>Everyone in &amp;One Circle</source>
        <translation>T&amp;ous en un seul cercle</translation>
    </message>
    <message>
        <source>&amp;No Two Give to Each Other</source>
        <translation>Aucu&amp;n échange mutuel</translation>
    </message>
    <message>
        <source>Drawn as one circle</source>
        <translation>Tiré en un seul cercle</translation>
    </message>
    <message>
        <source>No mutual pairs</source>
        <translation>Aucun échange mutuel</translation>
    </message>
</context>
<context>
    <name>DrawnPairs</name>
    <message>
        <source>The drawing&apos;s history file %1 could not be read: %2</source>
        <translation>Le fichier d&apos;historique du tirage %1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>The drawing&apos;s history file %1 does not hold a drawing on line %2.</source>
        <translation>Le fichier d&apos;historique du tirage %1 ne contient pas de tirage à la ligne %2.</translation>
    </message>
    <message>
        <source>%1 is not part of the drawing kept in the history.</source>
        <translation>%1 ne fait pas partie du tirage conservé dans l&apos;historique.</translation>
    </message>
    <message>
        <source>The history keeps %1 in the place of %2.</source>
        <translation>L&apos;historique indique %1 à la place de %2.</translation>
    </message>
    <message>
        <source>The notice for %1 would name %2, but the history says %1 gives to %3.</source>
        <translation>L&apos;avis pour %1 nommerait %2, mais selon l&apos;historique %1 offre à %3.</translation>
    </message>
</context>
<context>
    <name>EditParticipantDialog</name>
    <message>
        <source>Edit Selected Participant</source>
        <translation>Modifier le participant choisi</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Enregi&amp;strer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>FieldLimits</name>
    <message>
        <source>The name has %L1 characters; a participant&apos;s name may have at most %L2.</source>
        <translation>Le nom compte %L1 caractères ; le nom d&apos;un participant peut en compter au plus %L2.</translation>
    </message>
    <message>
        <source>The email address has %L1 characters; an address may have at most %L2.</source>
        <translation>L&apos;adresse e-mail compte %L1 caractères ; une adresse peut en compter au plus %L2.</translation>
    </message>
    <message>
        <source>The notes have %L1 characters; a participant&apos;s notes may have at most %L2.</source>
        <translation>Les notes comptent %L1 caractères ; les notes d&apos;un participant peuvent en compter au plus %L2.</translation>
    </message>
    <message>
        <source>The exclusion list has %L1 characters; it may have at most %L2.</source>
        <translation>La liste d&apos;exclusions compte %L1 caractères ; elle peut en compter au plus %L2.</translation>
    </message>
</context>
<context>
    <name>FileBytes</name>
    <message>
        <source>The file has %L1 MB; at most %L2 MB can be read.</source>
        <translation>Le fichier fait %L1 Mo ; au plus %L2 Mo peuvent être lus.</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Drop one file at a time: a participant list to open, or a vCard file or a table whose people are to be added. Nothing was changed.</source>
        <translation>Déposez un seul fichier à la fois : une liste de participants à ouvrir, ou un fichier vCard ou un tableau dont les personnes sont à ajouter. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 cannot be opened here. Drop a participant list (.krg) to open it, or a vCard file (.vcf) or a table (.csv, .tsv, .txt, .ods, .xlsx) to add its people. Nothing was changed.</source>
        <translation>%1 ne peut pas être ouvert ici. Déposez une liste de participants (.krg) pour l&apos;ouvrir, ou un fichier vCard (.vcf) ou un tableau (.csv, .tsv, .txt, .ods, .xlsx) pour en ajouter les personnes. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 cannot be opened now. Nothing was changed.</source>
        <translation>%1 ne peut pas être ouvert maintenant. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>No participants can be added while a drawing is loaded for re-sending: %1 was not read.</source>
        <translation>Aucun participant ne peut être ajouté tant qu&apos;un tirage est chargé pour un nouvel envoi : %1 n&apos;a pas été lu.</translation>
    </message>
</context>
<context>
    <name>FileListDialog</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Kept drawings, newest first:</source>
        <translation>&amp;Tirages conservés, du plus récent au plus ancien :</translation>
    </message>
    <message>
        <source>Kept drawings</source>
        <translation>Tirages conservés</translation>
    </message>
</context>
<context>
    <name>FoundSettings</name>
    <message>
        <source>No settings were found for %1; ask your provider for its SMTP server and port.</source>
        <translation>Aucun réglage trouvé pour %1 ; demandez à votre fournisseur son serveur SMTP et son port.</translation>
    </message>
    <message>
        <source>Settings for %1 from Kringlet&apos;s list of providers.</source>
        <translation>Réglages pour %1 tirés de la liste des fournisseurs de Kringlet.</translation>
    </message>
    <message>
        <source>Settings from the mail service records (DNS) of %1.</source>
        <translation>Réglages tirés des enregistrements de service mail (DNS) de %1.</translation>
    </message>
    <message>
        <source>Settings from the configuration %1 publishes for mail programs.</source>
        <translation>Réglages tirés de la configuration que %1 publie pour les logiciels de messagerie.</translation>
    </message>
    <message>
        <source>The mail of %1 is handled by %2; these are its settings.</source>
        <translation>Le courrier de %1 est géré par %2 ; voici ses réglages.</translation>
    </message>
</context>
<context>
    <name>GeneralMessageDialog</name>
    <message>
        <source>Send an Email Message to Participants</source>
        <translation>Envoyer un e-mail aux participants</translation>
    </message>
    <message>
        <source>NOTE: This email will not include Secret Santa information, it is intended to allow you to send out </source>
        <translation>REMARQUE : cet e-mail ne contient pas les résultats du tirage. Il vous permet d&apos;envoyer </translation>
    </message>
    <message>
        <source>informational messages to the participants.  For Example you may want to send out an informational email </source>
        <translation>des messages d&apos;information aux participants, par exemple un e-mail </translation>
    </message>
    <message>
        <source>to participants notifying them of a Secret Santa drawing they will be a part of.</source>
        <translation>qui les prévient qu&apos;ils participeront à un tirage au sort du Père Noël secret.</translation>
    </message>
    <message>
        <source>&amp;Message Text to send</source>
        <translation>Texte du &amp;message à envoyer</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Everyone was already sent a notice for this list&apos;s drawing of %1. Draw again and send new notices to everyone?</source>
        <translation>Tout le monde a déjà reçu un avis pour le tirage de cette liste du %1. Refaire le tirage et envoyer de nouveaux avis à tous ?</translation>
    </message>
    <message>
        <source>The notices of this list&apos;s drawing of %1 were already printed. Draw again and send new notices to everyone?</source>
        <translation>Les avis du tirage de cette liste du %1 ont déjà été imprimés. Refaire le tirage et envoyer de nouveaux avis à tous ?</translation>
    </message>
    <message>
        <source>Draw Again</source>
        <translation>Refaire le tirage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>There is no drawing to hand out: draw again.</source>
        <translation>Il n&apos;y a aucun tirage à remettre : refaites le tirage.</translation>
    </message>
</context>
<context>
    <name>HistoryListing</name>
    <message>
        <source>(unknown list)</source>
        <translation>(liste inconnue)</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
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
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Participant Name</source>
        <translation>Nom du participant</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Household / Group</source>
        <translation>Foyer / groupe</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusions</translation>
    </message>
</context>
<context>
    <name>ImportTableDialog</name>
    <message>
        <source>Add Participants</source>
        <translation>Ajouter des participants</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add Participants from a Table or Pasted Text</source>
        <translation>Ajouter des participants depuis un tableau ou un texte collé</translation>
    </message>
    <message>
        <source>Paste names and addresses here, one person a line, for example copied from a spreadsheet</source>
        <translation>Collez ici les noms et les adresses, une personne par ligne, par exemple copiés depuis un tableur</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>The participant list can hold at most %1 participants: it has %2, and %3 more cannot be added. Nothing was added.</source>
        <translation>La liste des participants peut contenir au plus %1 participants : elle en contient %2, et %3 de plus ne peuvent pas être ajoutés. Rien n&apos;a été ajouté.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n rows will be added.</source>
        <translation>
            <numerusform>Lignes à ajouter : %1 sur %n.</numerusform>
            <numerusform>Lignes à ajouter : %1 sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the table... %p%</source>
        <translation>Lecture du tableau... %p%</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour le lire.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this table.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour lire ce tableau.</translation>
    </message>
    <message>
        <source>Choose F&amp;ile...</source>
        <translation>Cho&amp;isir un fichier...</translation>
    </message>
    <message>
        <source>&amp;First row names the columns</source>
        <translation>&amp;La première ligne contient les noms des colonnes</translation>
    </message>
    <message>
        <source>Pasted names and addresses</source>
        <translation>Noms et adresses collés</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Se&amp;parated by</source>
        <translation>Sé&amp;paré par</translation>
    </message>
    <message>
        <source>Participant &amp;Name</source>
        <translation>&amp;Nom du participant</translation>
    </message>
    <message>
        <source>&amp;Email Address</source>
        <translation>Adr&amp;esse e-mail</translation>
    </message>
    <message>
        <source>N&amp;otes / Gift Suggestions</source>
        <translation>N&amp;otes / idées de cadeaux</translation>
    </message>
    <message>
        <source>&amp;Household / Group</source>
        <translation>&amp;Foyer / groupe</translation>
    </message>
    <message>
        <source>E&amp;xclusions (names)</source>
        <translation>E&amp;xclusions (noms)</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>E&amp;ncodage</translation>
    </message>
    <message>
        <source>Tables, Spreadsheets and Contacts (*.csv *.tsv *.txt *.ods *.xlsx *.vcf *.vcard)</source>
        <translation>Tableaux, classeurs et contacts (*.csv *.tsv *.txt *.ods *.xlsx *.vcf *.vcard)</translation>
    </message>
    <message>
        <source>The file holds no table that can be read.</source>
        <translation>Le fichier ne contient aucun tableau lisible.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the rows to be added hold characters that could not be read, shown as �. Another encoding may read them; you can choose it under &quot;Encoding&quot;. Add them anyway?</source>
        <translation>
            <numerusform>%n des lignes à ajouter contient des caractères illisibles, affichés comme �. Un autre encodage pourrait les lire ; vous pouvez le choisir sous « Encodage ». L&apos;ajouter quand même ?</numerusform>
            <numerusform>%n des lignes à ajouter contiennent des caractères illisibles, affichés comme �. Un autre encodage pourrait les lire ; vous pouvez le choisir sous « Encodage ». Les ajouter quand même ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source> User License</source>
        <translation> – Licence d&apos;utilisation</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>License text</source>
        <translation>Texte de la licence</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Adding participants from File...</source>
        <translation>Ajout des participants depuis le fichier...</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>SecretSanta Files (*.krg)</source>
        <translation>Fichiers Père Noël secret (*.krg)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Saving participants to File...</source>
        <translation>Enregistrement des participants dans le fichier...</translation>
    </message>
    <message>
        <source>Save changes to the participant list?</source>
        <translation>Enregistrer les modifications de la liste des participants ?</translation>
    </message>
    <message>
        <source>The list %1 no longer exists; it has been removed from the recent lists.</source>
        <translation>La liste %1 n&apos;existe plus ; elle a été retirée des listes récentes.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>the name of a list never saved</comment>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>ListExport</name>
    <message>
        <source>Participant Name</source>
        <translation>Nom du participant</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusions</translation>
    </message>
    <message>
        <source>Error while attempting to save information to file [</source>
        <translation>Erreur lors de l&apos;enregistrement des informations dans le fichier [</translation>
    </message>
    <message>
        <source>Participants.csv</source>
        <translation>Participants.csv</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>Error while attempting to save information to file [</source>
        <translation>Erreur lors de l&apos;enregistrement des informations dans le fichier [</translation>
    </message>
    <message>
        <source>Error while </source>
        <translation>Erreur pendant l&apos;étape : </translation>
    </message>
    <message>
        <source> from file [</source>
        <translation> du fichier [</translation>
    </message>
    <message>
        <source>] on line number </source>
        <translation>] à la ligne </translation>
    </message>
    <message>
        <source>Checking File Version</source>
        <translation>Vérification de la version du fichier</translation>
    </message>
    <message>
        <source>Error version of file must be 3.0 or greater</source>
        <translation>Erreur : la version du fichier doit être 3.0 ou plus</translation>
    </message>
    <message>
        <source>Loading Participant Information</source>
        <translation>Chargement des informations des participants</translation>
    </message>
    <message>
        <source>Loading Exclusion Information</source>
        <translation>Chargement des exclusions</translation>
    </message>
    <message>
        <source>Error file does not contain Secret Santa history information</source>
        <translation>Erreur : le fichier ne contient aucun historique de Père Noël secret</translation>
    </message>
    <message>
        <source>a receiver number does not name a participant</source>
        <translation>un numéro de destinataire ne correspond à aucun participant</translation>
    </message>
    <message>
        <source>the list takes %L1 MB, more than the %L2 MB a list file can hold</source>
        <translation>la liste occupe %L1 Mo, plus que les %L2 Mo qu&apos;un fichier de liste peut contenir</translation>
    </message>
    <message>
        <source>There is not enough memory to read the file [%1]. Close other programs and try again.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour lire le fichier [%1]. Fermez d&apos;autres programmes et réessayez.</translation>
    </message>
    <message>
        <source>Add Participants from File</source>
        <translation>Ajouter des participants depuis un fichier</translation>
    </message>
</context>
<context>
    <name>LoadOptionsDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Load From File Options</source>
        <translation>Options de chargement du fichier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>C&amp;lear Current Participants</source>
        <translation>Retirer &amp;les participants actuels</translation>
    </message>
    <message>
        <source>&amp;Add Participants from file to List</source>
        <translation>&amp;Ajouter à la liste les participants du fichier</translation>
    </message>
    <message>
        <source>Include &amp;Exclusion information in file</source>
        <translation>R&amp;eprendre les exclusions du fichier</translation>
    </message>
    <message>
        <source>Add &amp;New Exclusions based on results of previous drawing </source>
        <translation>Ajouter des exclusio&amp;ns d&apos;après les résultats du tirage précédent </translation>
    </message>
</context>
<context>
    <name>MailDraftDialog</name>
    <message>
        <source>&lt;Person&apos;s Name&gt;</source>
        <translation>&lt;Nom de la personne&gt;</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The email subject line.  You can change the wording if you desire.</source>
        <translation>L&apos;objet de l&apos;e-mail. Vous pouvez le modifier si vous le souhaitez.</translation>
    </message>
    <message>
        <source>The email message text.  You can add any additional information here that you would like everyone to receive.</source>
        <translation>Le texte de l&apos;e-mail. Vous pouvez ajouter ici toute information que vous voulez transmettre à tous.</translation>
    </message>
    <message>
        <source>Su&amp;bject Line</source>
        <translation>O&amp;bjet</translation>
    </message>
    <message>
        <source>Subject Line, the part Kringlet fills in</source>
        <translation>Ligne d&apos;objet, la partie que Kringlet remplit</translation>
    </message>
</context>
<context>
    <name>MailProgram</name>
    <message>
        <source>The mail program refused the message (exit code %1). %2</source>
        <translation>Le programme de messagerie a refusé le message (code de sortie %1). %2</translation>
    </message>
    <message>
        <source>The mail program did not finish in time and was stopped.</source>
        <translation>Le programme de messagerie n&apos;a pas terminé à temps et a été arrêté.</translation>
    </message>
    <message>
        <source>The mail program could not be started: %1</source>
        <translation>Impossible de démarrer le programme de messagerie : %1</translation>
    </message>
</context>
<context>
    <name>MailRoutes</name>
    <message>
        <source>No mail program can send the messages, please install one or change setting under the Tools-&gt;Settings menu</source>
        <translation>Aucun programme de messagerie ne peut envoyer les messages ; installez-en un ou modifiez le réglage dans le menu Outils-&gt;Configuration</translation>
    </message>
    <message>
        <source>Invalid SMTP entry, please change setting under the Tools-&gt;Settings menu</source>
        <translation>Paramètre SMTP non valide, modifiez-le dans le menu Outils-&gt;Configuration</translation>
    </message>
</context>
<context>
    <name>MailTexts</name>
    <message>
        <source>This message was sent to you using the Kringlet</source>
        <translation>Ce message vous a été envoyé avec Kringlet</translation>
    </message>
    <message>
        <source>Get Your copy at </source>
        <translation>Obtenez votre propre exemplaire sur </translation>
    </message>
    <message>
        <source>Notes, Gift Suggestions, or Special Instructions for %1:</source>
        <translation>Notes, idées de cadeaux ou instructions particulières pour %1 :</translation>
    </message>
</context>
<context>
    <name>MainController</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Exiting...</source>
        <translation>Fermeture...</translation>
    </message>
    <message>
        <source>Re-Send...</source>
        <translation>Renvoyer...</translation>
    </message>
    <message>
        <source>Single click Participant Name to select for Re-Send</source>
        <translation>Cliquez une fois sur le nom d&apos;un participant pour le choisir pour le renvoi</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Cancel &amp;Re-Send</source>
        <translation>Annuler le &amp;renvoi</translation>
    </message>
    <message>
        <source>&amp;Print Notices...</source>
        <translation>&amp;Imprimer les avis...</translation>
    </message>
    <message>
        <source>Names can be selected for exclusions once the list has at least four participants.</source>
        <translation>Les noms peuvent être choisis pour les exclusions dès que la liste compte au moins quatre participants.</translation>
    </message>
    <message>
        <source>Sending the notices of the drawing %1 was cut off before it ended. Finish it now?
The participants without a notice are marked and the notices are sent again to them alone. If you choose Later, Tools-&gt;Re-Send Previous Drawing... can still finish it later.</source>
        <translation>L&apos;envoi des avis du tirage %1 a été interrompu avant la fin. Le terminer maintenant ?
Les participants sans avis sont marqués et eux seuls reçoivent à nouveau leur avis. Si vous choisissez Plus tard, Outils-&gt;Renvoyer un tirage précédent... permet de le terminer plus tard.</translation>
    </message>
    <message>
        <source>Finish Now</source>
        <translation>Terminer maintenant</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Leave Re-Send</source>
        <translation>Quitter le renvoi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Re-Sen&amp;d to Marked Participants</source>
        <translation>R&amp;envoyer aux participants marqués</translation>
    </message>
    <message numerus="yes">
        <source>Leave re-send mode? %n participants are marked; their notices will not be sent again, and the marks are lost.</source>
        <translation>
            <numerusform>Quitter le mode de renvoi ? %n participant est marqué ; son avis ne sera pas renvoyé, et la marque sera perdue.</numerusform>
            <numerusform>Quitter le mode de renvoi ? %n participants sont marqués ; leurs avis ne seront pas renvoyés, et les marques seront perdues.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the guide. You can open its file in a web browser yourself:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu être ouvert pour afficher le guide. Vous pouvez ouvrir son fichier vous-même dans un navigateur web :
%1</translation>
    </message>
    <message>
        <source>No web browser could be opened. The program&apos;s home page is %1</source>
        <translation>Aucun navigateur web n&apos;a pu être ouvert. La page d&apos;accueil du programme est %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%v of %m</source>
        <translation>%v sur %m</translation>
    </message>
    <message>
        <source>No Recent Lists</source>
        <translation>Aucune liste récente</translation>
    </message>
</context>
<context>
    <name>ManualAdditionDialog</name>
    <message>
        <source>Manual Addition of Participants</source>
        <translation>Ajout manuel de participants</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>NoticeOutputDialog</name>
    <message>
        <source>Print Notices</source>
        <translation>Imprimer les messages</translation>
    </message>
    <message>
        <source>Each notice is one sheet, folded twice along its printed lines so that only the giver&apos;s name shows.</source>
        <translation>Chaque message tient sur une feuille, pliée deux fois le long des lignes imprimées pour que seul le nom de celui qui offre reste visible.</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier :</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
</context>
<context>
    <name>NoticePainter</name>
    <message>
        <source>The pages could not be started.</source>
        <translation>Les pages n&apos;ont pas pu être commencées.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Une nouvelle page n&apos;a pas pu être commencée.</translation>
    </message>
    <message>
        <source>The pages could not be finished.</source>
        <translation>Les pages n&apos;ont pas pu être terminées.</translation>
    </message>
</context>
<context>
    <name>NoticePdf</name>
    <message>
        <source>Secret Santa Notices</source>
        <translation>Avis du Père Noël secret</translation>
    </message>
</context>
<context>
    <name>NoticeSheets</name>
    <message>
        <source>Continued from the sheet before.</source>
        <translation>Suite de la feuille précédente.</translation>
    </message>
    <message>
        <source>1. Fold back along line 1, printed side out, so that this half goes behind the name.</source>
        <translation>1. Pliez vers l&apos;arrière le long de la ligne 1, face imprimée à l&apos;extérieur, pour que cette moitié passe derrière le nom.</translation>
    </message>
    <message>
        <source>2. Fold back along line 2, so that only the name shows: the notice is inside.</source>
        <translation>2. Pliez vers l&apos;arrière le long de la ligne 2, pour que seul le nom reste visible : le message est à l&apos;intérieur.</translation>
    </message>
    <message>
        <source>Notes, Gift Suggestions, or Special Instructions for %1:</source>
        <translation>Notes, idées de cadeaux ou instructions particulières pour %1 :</translation>
    </message>
    <message>
        <source>Secret Santa</source>
        <translation>Père Noël secret</translation>
    </message>
    <message>
        <source>Secret Santa, sheet %1 of %2</source>
        <translation>Père Noël secret, feuille %1 sur %2</translation>
    </message>
</context>
<context>
    <name>OAuthAccess</name>
    <message>
        <source>The sign-in with %1 could not be read from the system keyring: %2
Unlock the keyring, or sign in again under Tools-&gt;Setup.</source>
        <translation>La connexion avec %1 n&apos;a pas pu être lue dans le trousseau du système : %2
Déverrouillez le trousseau, ou reconnectez-vous dans Outils-&gt;Configuration.</translation>
    </message>
    <message>
        <source>Nobody is signed in with %1. Sign in under Tools-&gt;Setup.</source>
        <translation>Personne n&apos;est connecté avec %1. Connectez-vous dans Outils-&gt;Configuration.</translation>
    </message>
    <message>
        <source>%1 no longer accepts your sign-in (%2). Sign in again under Tools-&gt;Setup.</source>
        <translation>%1 n&apos;accepte plus votre connexion (%2). Reconnectez-vous dans Outils-&gt;Configuration.</translation>
    </message>
    <message>
        <source>Kringlet could not renew the sign-in with %1: %2</source>
        <translation>Kringlet n&apos;a pas pu renouveler la connexion avec %1 : %2</translation>
    </message>
</context>
<context>
    <name>OAuthProfile</name>
    <message>
        <source>No provider to sign in with is chosen.</source>
        <translation>Aucun fournisseur de connexion n&apos;est choisi.</translation>
    </message>
    <message>
        <source>No client ID is set for signing in with %1. Enter the client ID of your organisation&apos;s app under Tools-&gt;Setup (the guide says how to register one).</source>
        <translation>Aucun identifiant client n&apos;est défini pour la connexion avec %1. Saisissez l&apos;identifiant client de l&apos;application de votre organisation dans Outils-&gt;Configuration (le guide explique comment en enregistrer une).</translation>
    </message>
    <message>
        <source>The sign-in address of %1 is not a secure (https) address.</source>
        <translation>L&apos;adresse de connexion de %1 n&apos;est pas une adresse sécurisée (https).</translation>
    </message>
</context>
<context>
    <name>OAuthSignIn</name>
    <message>
        <source>Kringlet could not wait for the browser&apos;s answer on this computer.</source>
        <translation>Kringlet n&apos;a pas pu attendre la réponse du navigateur sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Kringlet is signed in. You can close this page and go back to Kringlet.</source>
        <translation>Kringlet est connecté. Vous pouvez fermer cette page et revenir à Kringlet.</translation>
    </message>
    <message>
        <source>The provider signed you in but gave Kringlet no lasting permission to send.</source>
        <translation>Le fournisseur vous a connecté mais n&apos;a donné à Kringlet aucune autorisation durable d&apos;envoyer.</translation>
    </message>
    <message>
        <source>The provider did not sign you in: %1</source>
        <translation>Le fournisseur ne vous a pas connecté : %1</translation>
    </message>
    <message>
        <source>The sign-in could not be stored in the system keyring: %1</source>
        <translation>La connexion n&apos;a pas pu être enregistrée dans le trousseau du système : %1</translation>
    </message>
</context>
<context>
    <name>PaperNotices</name>
    <message>
        <source>Important Secret Santa Message!!</source>
        <translation>Message important du Père Noël secret !!</translation>
    </message>
    <message>
        <source>You are a Secret Santa for</source>
        <translation>Vous êtes le Père Noël secret de</translation>
    </message>
    <message>
        <source>There are no notices to print: mark the participants whose notices are wanted.</source>
        <translation>Il n&apos;y a aucun avis à imprimer : marquez les participants dont vous voulez les avis.</translation>
    </message>
    <message>
        <source>Secret Santa Notices.pdf</source>
        <translation>Avis du Père Noël secret.pdf</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Error while attempting to save information to file [</source>
        <translation>Erreur lors de l&apos;enregistrement des informations dans le fichier [</translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation>Rien n&apos;a été imprimé : %1</translation>
    </message>
    <message>
        <source>Some notices do not fit on one sheet and go on to further sheets for the same person, each folded the same way: %1. Hand each of them all of their sheets.

Print the notices?</source>
        <translation>Certains messages ne tiennent pas sur une feuille et continuent sur d&apos;autres feuilles pour la même personne, pliées de la même façon : %1. Remettez à chacune de ces personnes toutes ses feuilles.

Imprimer les messages ?</translation>
    </message>
    <message>
        <source>No font on this computer has these characters, so they would print as empty boxes: %1

A font for them can be installed first (for Chinese, Japanese and Korean, for example the package fonts-noto-cjk).

Print the notices anyway?</source>
        <translation>Aucune police de cet ordinateur ne contient ces caractères ; ils seraient imprimés comme des cases vides : %1

Vous pouvez d&apos;abord installer une police pour eux (pour le chinois, le japonais et le coréen, par exemple le paquet fonts-noto-cjk).

Imprimer quand même les messages ?</translation>
    </message>
    <message>
        <source>These names are too long to print whole on the outside of a notice: %1.

Print the notices anyway?</source>
        <translation>Ces noms sont trop longs pour être imprimés en entier à l&apos;extérieur d&apos;un message : %1.

Imprimer quand même les messages ?</translation>
    </message>
    <message>
        <source>The notices could not be printed.</source>
        <translation>Les messages n&apos;ont pas pu être imprimés.</translation>
    </message>
</context>
<context>
    <name>ParticipantEditing</name>
    <message>
        <source>The participant list is full: it holds at most %L1 participants, so %2 was not added.</source>
        <translation>La liste des participants est pleine : elle contient au plus %L1 participants, donc %2 n&apos;a pas été ajouté.</translation>
    </message>
    <message>
        <source>Delete Participant </source>
        <translation>Supprimer le participant </translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt; is already on the list. Add again?</source>
        <translation>%1 &lt;%2&gt; est déjà dans la liste. L&apos;ajouter à nouveau ?</translation>
    </message>
    <message>
        <source>Add Participant</source>
        <translation>Ajouter un participant</translation>
    </message>
    <message>
        <source>Edit Participant</source>
        <translation>Modifier le participant</translation>
    </message>
    <message>
        <source>Delete Participant</source>
        <translation>Supprimer le participant</translation>
    </message>
    <message>
        <source>Add Again</source>
        <translation>Ajouter à nouveau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ParticipantFields</name>
    <message>
        <source>Participant &amp;Name</source>
        <translation>&amp;Nom du participant</translation>
    </message>
    <message>
        <source>&amp;Email Address</source>
        <translation>Adr&amp;esse e-mail</translation>
    </message>
    <message>
        <source>N&amp;otes / Gift Suggestions</source>
        <translation>N&amp;otes / idées de cadeaux</translation>
    </message>
</context>
<context>
    <name>ProgramDelivery</name>
    <message>
        <source>Re-Sending email to %1 ...</source>
        <translation>Renvoi de l&apos;e-mail à %1 ...</translation>
    </message>
    <message>
        <source>Sending email to %1 ...</source>
        <translation>Envoi de l&apos;e-mail à %1 ...</translation>
    </message>
    <message>
        <source>No mail program was found: install and set up one that provides &quot;sendmail&quot; (for example msmtp or postfix), or send through your SMTP server under Tools-&gt;Setup.</source>
        <translation>Aucun programme de messagerie n&apos;a été trouvé : installez et configurez un programme qui fournit &quot;sendmail&quot; (par exemple msmtp ou postfix), ou envoyez par votre serveur SMTP sous Outils-&gt;Configuration.</translation>
    </message>
    <message>
        <source>Starting the mail program...</source>
        <translation>Démarrage du programme de messagerie...</translation>
    </message>
    <message>
        <source>Error while attempting to send messages to the mail program</source>
        <translation>Erreur lors de la transmission des messages au programme de messagerie</translation>
    </message>
    <message>
        <source>The mail program delivers the messages in its own time. Messages it cannot deliver are reported to the mail program&apos;s own account on this computer, because no valid sender address is set under Tools-&gt;Setup.</source>
        <translation>Le programme de messagerie distribue les messages à son rythme. Les messages qu&apos;il ne peut pas distribuer sont signalés au compte propre du programme de messagerie sur cet ordinateur, car aucune adresse d&apos;expéditeur valide n&apos;est définie sous Outils-&gt;Configuration.</translation>
    </message>
    <message>
        <source>The mail program delivers the messages in its own time. Messages it cannot deliver are reported to %1.</source>
        <translation>Le programme de messagerie distribue les messages à son rythme. Les messages qu&apos;il ne peut pas distribuer sont signalés à %1.</translation>
    </message>
</context>
<context>
    <name>ReSendCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Select Previous Drawing File from Saved History...</source>
        <translation>Choisir le fichier d&apos;un tirage précédent dans l&apos;historique...</translation>
    </message>
    <message>
        <source>SecretSanta Files (*.krg)</source>
        <translation>Fichiers Père Noël secret (*.krg)</translation>
    </message>
    <message>
        <source>Re-Send Mode: Single click Participant Name to set for Re-Send</source>
        <translation>Mode renvoi : cliquez une fois sur le nom d&apos;un participant pour le marquer pour le renvoi</translation>
    </message>
    <message>
        <source>Select Previous Drawing Log File from Saved History...</source>
        <translation>Choisir le journal d&apos;un tirage précédent dans l&apos;historique...</translation>
    </message>
    <message>
        <source>SecretSanta Log Files (*.htm)</source>
        <translation>Journaux Père Noël secret (*.htm)</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 notices of this drawing were sent before the run was cut off.</source>
        <translation>
            <numerusform>%n des %1 avis de ce tirage a été envoyé avant l&apos;interruption de l&apos;envoi.</numerusform>
            <numerusform>%n des %1 avis de ce tirage ont été envoyés avant l&apos;interruption de l&apos;envoi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n participants without a notice are marked: press Re-Send to send theirs.</source>
        <translation>
            <numerusform>%n participant sans avis est marqué : cliquez sur Renvoyer pour lui envoyer le sien.</numerusform>
            <numerusform>Les %n participants sans avis sont marqués : cliquez sur Renvoyer pour leur envoyer le leur.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 may already have a notice: it was handed to the server (or the mail program), but the run was cut off before the answer came.
Send these notices again? Ask first whether it arrived, or the participant may get two.</source>
        <translation>%1 a peut-être déjà son avis : il a été remis au serveur (ou au programme de messagerie), mais l&apos;envoi a été interrompu avant la réponse.
Envoyer ces avis à nouveau ? Demandez d&apos;abord s&apos;il est arrivé, sinon le participant risque d&apos;en recevoir deux.</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>Don&apos;t Send</source>
        <translation>Ne pas envoyer</translation>
    </message>
    <message>
        <source>Re-Send Previous Drawing</source>
        <translation>Renvoyer un tirage précédent</translation>
    </message>
    <message>
        <source>View Previous Drawing&apos;s Information</source>
        <translation>Afficher les informations du tirage précédent</translation>
    </message>
    <message>
        <source>No program on this system could open %1.</source>
        <translation>Aucun programme de ce système n&apos;a pu ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Exclusion #</source>
        <translation>N° d&apos;exclusion</translation>
    </message>
    <message>
        <source>Participant Name</source>
        <translation>Nom du participant</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Secret Santa For</source>
        <translation>Père Noël secret de</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>RosterFilterBar</name>
    <message>
        <source>Fi&amp;lter:</source>
        <translation>Fi&amp;ltre :</translation>
    </message>
    <message>
        <source>Filter participants</source>
        <translation>Filtrer les participants</translation>
    </message>
    <message>
        <source>Name, e-mail address or notes</source>
        <translation>Nom, adresse e-mail ou notes</translation>
    </message>
    <message>
        <source>Shows only the participants whose name, e-mail address or notes contain this text (%1). Escape clears it.</source>
        <translation>N&apos;affiche que les participants dont le nom, l&apos;adresse e-mail ou les notes contiennent ce texte (%1). Échap l&apos;efface.</translation>
    </message>
</context>
<context>
    <name>SelectionMarks</name>
    <message>
        <source>Mark</source>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Démarquer</translation>
    </message>
    <message>
        <source>Clear Selected</source>
        <translation>Effacer les marques</translation>
    </message>
    <message>
        <source>Clear Exclusions</source>
        <translation>Effacer les exclusions</translation>
    </message>
    <message>
        <source>Set Group Exclusion</source>
        <translation>Définir une exclusion de groupe</translation>
    </message>
    <message>
        <source>Set Individual Exclusion</source>
        <translation>Définir une exclusion individuelle</translation>
    </message>
</context>
<context>
    <name>SendCommands</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Nothing was sent: %1</source>
        <translation>Rien n&apos;a été envoyé : %1</translation>
    </message>
</context>
<context>
    <name>SendDialog</name>
    <message>
        <source>&lt;Person&apos;s Name&gt;</source>
        <translation>&lt;Nom de la personne&gt;</translation>
    </message>
    <message>
        <source>Send Email Notifications to Participants</source>
        <translation>Prévenir les participants par e-mail</translation>
    </message>
    <message>
        <source>Allows you to send a trial test to a single email address.  For example your own email address.</source>
        <translation>Permet d&apos;envoyer un essai à une seule adresse e-mail, par exemple la vôtre.</translation>
    </message>
    <message>
        <source>Your Secret Santa Information Enclosed</source>
        <translation>Votre Père Noël secret : voici pour qui vous l&apos;êtes</translation>
    </message>
    <message>
        <source>Important Secret Santa Message!!</source>
        <translation>Message important du Père Noël secret !!</translation>
    </message>
    <message>
        <source> is named at the end of this email message</source>
        <translation> est nommée à la fin de cet e-mail</translation>
    </message>
    <message>
        <source>You are a Secret Santa for</source>
        <translation>Vous êtes le Père Noël secret de</translation>
    </message>
    <message>
        <source>The person you have been chosen to be a Secret Santa for</source>
        <translation>La personne dont vous avez été choisi pour être le Père Noël secret</translation>
    </message>
    <message>
        <source>The email message trailer.  This line identifies the person you are a Secret Santa for.   Change this to read something different if you desire.</source>
        <translation>La fin de l&apos;e-mail. Cette ligne nomme la personne dont le destinataire est le Père Noël secret. Vous pouvez la reformuler si vous le souhaitez.</translation>
    </message>
    <message>
        <source>&amp;Message Text</source>
        <translation>Texte du &amp;message</translation>
    </message>
    <message>
        <source>TestMode: Send all emails to this email &amp;address</source>
        <translation>Mode test : envoyer tous les e-m&amp;ails à cette adresse</translation>
    </message>
    <message>
        <source>Message &amp;Trailer</source>
        <translation>&amp;Fin du message</translation>
    </message>
    <message>
        <source>Message Trailer, the part Kringlet fills in</source>
        <translation>Fin du message, la partie que Kringlet remplit</translation>
    </message>
    <message>
        <source>Test email address</source>
        <translation>Adresse e-mail de test</translation>
    </message>
</context>
<context>
    <name>SendJournal</name>
    <message>
        <source>Sending stopped: the record of sent notices %1 could not be written: %2
No further notice was sent. Make room on the disk, then use Tools-&gt;Re-Send Previous Drawing... to send the rest.</source>
        <translation>Envoi arrêté : le registre des avis envoyés %1 n&apos;a pas pu être écrit : %2
Aucun autre avis n&apos;a été envoyé. Libérez de la place sur le disque, puis choisissez Outils-&gt;Renvoyer un tirage précédent... pour envoyer le reste.</translation>
    </message>
</context>
<context>
    <name>SendRun</name>
    <message>
        <source>No Messages selected to send</source>
        <translation>Aucun message choisi pour l&apos;envoi</translation>
    </message>
    <message>
        <source>Stopping after the message under way...</source>
        <translation>Arrêt après le message en cours...</translation>
    </message>
    <message>
        <source>Error while attempting to send messages</source>
        <translation>Erreur lors de l&apos;envoi des messages</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>User aborted %1: %2</source>
        <translation>Interruption par l&apos;utilisateur, %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>Server Disconnected, Automatic re-connecting in %n seconds...</source>
        <translation>
            <numerusform>Serveur déconnecté, reconnexion automatique dans %n seconde...</numerusform>
            <numerusform>Serveur déconnecté, reconnexion automatique dans %n secondes...</numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to: %1.</source>
        <translation>Non envoyé à : %1.</translation>
    </message>
    <message>
        <source>Sending stopped: %1</source>
        <translation>Envoi arrêté : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Re-Sent to</source>
        <translation>
            <numerusform>%n e-mail renvoyé à</numerusform>
            <numerusform>%n e-mails renvoyés à</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Sent to</source>
        <translation>
            <numerusform>%n e-mail envoyé à</numerusform>
            <numerusform>%n e-mails envoyés à</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not sent, because the e-mail address cannot be used safely: </source>
        <translation>Non envoyé, car l&apos;adresse e-mail ne peut pas être utilisée sans risque : </translation>
    </message>
    <message>
        <source>Not sent, because the server refused the address: %1</source>
        <translation>Non envoyé, car le serveur a refusé l&apos;adresse : %1</translation>
    </message>
    <message>
        <source>Sending was stopped before these were sent: %1</source>
        <translation>L&apos;envoi a été arrêté avant que ces messages soient envoyés : %1</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>personne</translation>
    </message>
    <message>
        <source>Sent to: %1</source>
        <translation>Envoyé à : %1</translation>
    </message>
    <message>
        <source>Addresses that cannot be used safely: %1</source>
        <translation>Adresses qui ne peuvent pas être utilisées sans risque : %1</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Non envoyé : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Re-Sent</source>
        <translation>
            <numerusform>%n e-mail renvoyé</numerusform>
            <numerusform>%n e-mails renvoyés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Sent</source>
        <translation>
            <numerusform>%n e-mail envoyé</numerusform>
            <numerusform>%n e-mails envoyés</numerusform>
        </translation>
    </message>
    <message>
        <source>The drawing is kept in the history: choose it under Tools-&gt;Re-Send Previous Drawing..., where everyone without a notice is marked for you, and send again.</source>
        <translation>Le tirage est conservé dans l&apos;historique : choisissez-le sous Outils-&gt;Renvoyer un tirage précédent..., où toutes les personnes sans avis sont déjà marquées, puis envoyez à nouveau.</translation>
    </message>
    <message>
        <source>Sending stopped: the notice for %1 does not agree with the drawing kept in the history, so it was not sent. %2</source>
        <translation>Envoi arrêté : l&apos;avis pour %1 ne correspond pas au tirage conservé dans l&apos;historique ; il n&apos;a donc pas été envoyé. %2</translation>
    </message>
    <message>
        <source>Sending stopped: a notice did not agree with the history</source>
        <translation>Envoi arrêté : un avis ne correspondait pas à l&apos;historique</translation>
    </message>
    <message numerus="yes">
        <source>%n more (see the details)</source>
        <comment>the last item of a list of names</comment>
        <translation>
            <numerusform>%n autre (voir les détails)</numerusform>
            <numerusform>%n autres (voir les détails)</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused by the server:</source>
        <translation>Refusés par le serveur :</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Email Type</source>
        <translation>Type d&apos;envoi</translation>
    </message>
    <message>
        <source>SMTP Settings:</source>
        <translation>Paramètres SMTP :</translation>
    </message>
    <message>
        <source>example: </source>
        <translation>exemple : </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>List of SMTP Servers</source>
        <translation>Liste de serveurs SMTP</translation>
    </message>
    <message>
        <source>The server name normally looks like &quot;mail.&quot; or &quot;smtp.&quot; followed by your provider&apos;s domain, for example smtp.example.com.</source>
        <translation>Le nom du serveur ressemble en général à &quot;mail.&quot; ou &quot;smtp.&quot; suivi du domaine de votre fournisseur, par exemple smtp.example.com.</translation>
    </message>
    <message>
        <source>reading from the keyring...</source>
        <translation>lecture du trousseau...</translation>
    </message>
    <message>
        <source>The stored password could not be read from the system keyring (%1). Type it again to replace it.</source>
        <translation>Le mot de passe enregistré n&apos;a pas pu être lu dans le trousseau du système (%1). Saisissez-le à nouveau pour le remplacer.</translation>
    </message>
    <message>
        <source>The password could not be stored in the system keyring: %1</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré dans le trousseau du système : %1</translation>
    </message>
    <message>
        <source>Kringlet sends email in one of two ways: it connects to your provider&apos;s SMTP outgoing mail server, or it hands the messages to this system&apos;s mail program (sendmail), such as msmtp, Postfix or Exim, when one is set up.  You can get your SMTP outgoing email server name from your email client setup, or from your ISP&apos;s support information on their website.</source>
        <translation>Kringlet envoie les e-mails de l&apos;une de deux façons : il se connecte au serveur d&apos;envoi SMTP de votre fournisseur, ou il transmet les messages au programme de messagerie de ce système (sendmail), comme msmtp, Postfix ou Exim, s&apos;il y en a un de configuré. Vous pouvez trouver le nom de votre serveur d&apos;envoi SMTP dans la configuration de votre client de messagerie ou dans les informations d&apos;assistance de votre FAI sur son site web.</translation>
    </message>
    <message>
        <source>Send &amp;Test Message</source>
        <translation>Envoyer un message de &amp;test</translation>
    </message>
    <message>
        <source>your email address</source>
        <translation>votre adresse e-mail</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Envoi en cours...</translation>
    </message>
    <message>
        <source>Test message sent</source>
        <translation>Message de test envoyé</translation>
    </message>
    <message>
        <source>Test message not sent</source>
        <translation>Message de test non envoyé</translation>
    </message>
    <message>
        <source>Send email using my S&amp;MTP email server</source>
        <translation>Envoyer les e-&amp;mails par mon serveur SMTP</translation>
    </message>
    <message>
        <source>Your Outgoing mail (SMTP) Se&amp;rver:</source>
        <translation>Vot&amp;re serveur d&apos;envoi (SMTP) :</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Votre &amp;nom :</translation>
    </message>
    <message>
        <source>Your email &amp;address:</source>
        <translation>Votre &amp;adresse e-mail :</translation>
    </message>
    <message>
        <source>&amp;Login name:</source>
        <translation>&amp;Identifiant de connexion :</translation>
    </message>
    <message>
        <source>My SMTP Server Requires A&amp;uthentication</source>
        <translation>Mon serve&amp;ur SMTP exige une authentification</translation>
    </message>
    <message>
        <source>Your email &amp;password:</source>
        <translation>Votre mot de &amp;passe e-mail :</translation>
    </message>
    <message>
        <source>Send email using my ma&amp;il program (sendmail)</source>
        <translation>Envoyer les e-ma&amp;ils par mon programme de messagerie (sendmail)</translation>
    </message>
    <message>
        <source>How Kringlet sends email</source>
        <translation>Comment Kringlet envoie les e-mails</translation>
    </message>
    <message>
        <source>&amp;Find Settings</source>
        <translation>&amp;Trouver les réglages</translation>
    </message>
    <message>
        <source>Looking for the settings of %1...</source>
        <translation>Recherche des réglages de %1...</translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>&lt; type one in&gt;</source>
        <translation>&lt; saisissez-le vous-même&gt;</translation>
    </message>
</context>
<context>
    <name>SettingsFill</name>
    <message>
        <source>Use the server %1 and the login name %2 instead of what you typed?</source>
        <translation>Utiliser le serveur %1 et l&apos;identifiant %2 au lieu de ce que vous avez saisi ?</translation>
    </message>
    <message>
        <source>(your email address)</source>
        <translation>(votre adresse e-mail)</translation>
    </message>
    <message>
        <source>Use the server %1, the login name %2 and signing in with %3 instead of what you typed?</source>
        <translation>Utiliser le serveur %1, l&apos;identifiant %2 et la connexion avec %3 au lieu de ce que vous avez saisi ?</translation>
    </message>
    <message>
        <source>Log in with an app password from your Google account, or choose &quot;Sign in with Google&quot; and enter the client ID of your organisation&apos;s app.</source>
        <translation>Connectez-vous avec un mot de passe d&apos;application de votre compte Google, ou choisissez « Se connecter avec Google » et saisissez l&apos;identifiant client de l&apos;application de votre organisation.</translation>
    </message>
</context>
<context>
    <name>SignInBox</name>
    <message>
        <source>Sign in...</source>
        <translation>Se connecter...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Sign in with Microsoft</source>
        <translation>Se connecter avec Microsoft</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Se connecter avec Google</translation>
    </message>
    <message>
        <source>the client ID of your organisation&apos;s app</source>
        <translation>l&apos;identifiant client de l&apos;application de votre organisation</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Connecté en tant que %1</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Cancel Sign-in</source>
        <translation>Annuler la connexion</translation>
    </message>
    <message>
        <source>Sign in with %1 in your web browser...</source>
        <translation>Connectez-vous à %1 dans votre navigateur...</translation>
    </message>
    <message>
        <source>(an account at %1)</source>
        <translation>(un compte chez %1)</translation>
    </message>
    <message>
        <source>Client I&amp;D:</source>
        <translation>Identifiant c&amp;lient :</translation>
    </message>
    <message>
        <source>Lo&amp;g in with:</source>
        <translation>Conne&amp;xion par :</translation>
    </message>
</context>
<context>
    <name>SmtpDelivery</name>
    <message>
        <source>Re-Connecting to SMTP mail server %1...</source>
        <translation>Reconnexion au serveur SMTP %1...</translation>
    </message>
    <message>
        <source>Connecting to SMTP mail server %1...</source>
        <translation>Connexion au serveur SMTP %1...</translation>
    </message>
    <message>
        <source>Re-Sending email %1 of %2 to %3 ...</source>
        <translation>Renvoi de l&apos;e-mail %1 sur %2 à %3 ...</translation>
    </message>
    <message>
        <source>Sending email %1 of %2 to %3 ...</source>
        <translation>Envoi de l&apos;e-mail %1 sur %2 à %3 ...</translation>
    </message>
    <message>
        <source>SMTP Error</source>
        <translation>Erreur SMTP</translation>
    </message>
    <message>
        <source>Error Failed to connect to SMTP Server: the server setting &quot;%1&quot; is not a server name with an optional port. Change it under Tools-&gt;Setup.</source>
        <translation>Erreur : impossible de se connecter au serveur SMTP : le paramètre de serveur &quot;%1&quot; n&apos;est pas un nom de serveur suivi éventuellement d&apos;un port. Modifiez-le sous Outils-&gt;Configuration.</translation>
    </message>
    <message>
        <source>The SMTP password could not be read from the system keyring: %1
Unlock the keyring, or enter the password again under Tools-&gt;Setup.</source>
        <translation>Le mot de passe SMTP n&apos;a pas pu être lu dans le trousseau du système : %1
Déverrouillez le trousseau ou saisissez à nouveau le mot de passe sous Outils-&gt;Configuration.</translation>
    </message>
    <message>
        <source>The SMTP server %1 sent a reply longer than any server may send.</source>
        <translation>Le serveur SMTP %1 a envoyé une réponse plus longue que ce qu&apos;un serveur a le droit d&apos;envoyer.</translation>
    </message>
    <message>
        <source>The SMTP server %1 could not be found. Check the server name under Tools-&gt;Setup and that this computer is connected to the internet.</source>
        <translation>Le serveur SMTP %1 est introuvable. Vérifiez le nom du serveur sous Outils-&gt;Configuration et que cet ordinateur est connecté à Internet.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the connection on port %2. Check the server name and port under Tools-&gt;Setup (587 with STARTTLS, or 465).</source>
        <translation>Le serveur SMTP %1 a refusé la connexion sur le port %2. Vérifiez le nom du serveur et le port sous Outils-&gt;Configuration (587 avec STARTTLS, ou 465).</translation>
    </message>
    <message>
        <source>The SMTP server %1 closed the connection.</source>
        <translation>Le serveur SMTP %1 a fermé la connexion.</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Erreur de connexion : %1</translation>
    </message>
    <message numerus="yes">
        <source>The SMTP server %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>Le serveur SMTP %1 n&apos;a pas répondu dans un délai de %n seconde.</numerusform>
            <numerusform>Le serveur SMTP %1 n&apos;a pas répondu dans un délai de %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the connection: %2</source>
        <translation>Le serveur SMTP %1 a refusé la connexion : %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the greeting: %2</source>
        <translation>Le serveur SMTP %1 a refusé la salutation : %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 could not start an encrypted connection: %2</source>
        <translation>Le serveur SMTP %1 n&apos;a pas pu établir de connexion chiffrée : %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the sender address %2: %3
The sender must be the address of the account you log in with; check it under Tools-&gt;Setup.</source>
        <translation>Le serveur SMTP %1 a refusé l&apos;adresse d&apos;expéditeur %2 : %3
L&apos;expéditeur doit être l&apos;adresse du compte avec lequel vous vous connectez ; vérifiez-la sous Outils-&gt;Configuration.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the message for now: %2</source>
        <translation>Le serveur SMTP %1 a refusé le message pour le moment : %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the recipient for now: %2</source>
        <translation>Le serveur SMTP %1 a refusé le destinataire pour le moment : %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the login name or password (%2).
Check them under Tools-&gt;Setup. If your account uses two-step sign-in, create an app password at your provider and enter it instead of your usual password.</source>
        <translation>Le serveur SMTP %1 a refusé l&apos;identifiant ou le mot de passe (%2).
Vérifiez-les sous Outils-&gt;Configuration. Si votre compte utilise la validation en deux étapes, créez un mot de passe d&apos;application chez votre fournisseur et saisissez-le à la place de votre mot de passe habituel.</translation>
    </message>
    <message>
        <source>The SMTP server %1 could not log you in for now: %2</source>
        <translation>Le serveur SMTP %1 n&apos;a pas pu vous connecter pour le moment : %2</translation>
    </message>
    <message>
        <source>ERROR: SMTP mail server authentication not supported</source>
        <translation>ERREUR : authentification du serveur SMTP non prise en charge</translation>
    </message>
    <message>
        <source>The SMTP server %1 offers no encrypted connection, so Kringlet did not send your password. Use the server&apos;s submission port (587 with STARTTLS, or 465).</source>
        <translation>Le serveur SMTP %1 ne propose pas de connexion chiffrée, Kringlet n&apos;a donc pas envoyé votre mot de passe. Utilisez le port de soumission du serveur (587 avec STARTTLS, ou 465).</translation>
    </message>
    <message>
        <source>The connection to the SMTP server %1 was lost.</source>
        <translation>La connexion au serveur SMTP %1 a été perdue.</translation>
    </message>
    <message>
        <source>the address&apos;s domain has no valid international form</source>
        <translation>le domaine de l&apos;adresse n&apos;a pas de forme internationale valide</translation>
    </message>
    <message>
        <source>the server cannot take addresses with letters outside ASCII before the @</source>
        <translation>le serveur n&apos;accepte pas les adresses contenant des lettres hors ASCII avant le @</translation>
    </message>
    <message>
        <source>The SMTP server %1 does not offer signing in with %2 (OAUTHBEARER or XOAUTH2). Check the server name, or log in with a password under Tools-&gt;Setup.</source>
        <translation>Le serveur SMTP %1 ne propose pas la connexion avec %2 (OAUTHBEARER ou XOAUTH2). Vérifiez le nom du serveur, ou connectez-vous avec un mot de passe dans Outils-&gt;Configuration.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused your sign-in with %2 (%3).
Sign in again under Tools-&gt;Setup; if it still fails, your organisation may have turned off sending through SMTP for your account.</source>
        <translation>Le serveur SMTP %1 a refusé votre connexion avec %2 (%3).
Reconnectez-vous dans Outils-&gt;Configuration ; si cela échoue encore, votre organisation a peut-être désactivé l&apos;envoi par SMTP pour votre compte.</translation>
    </message>
</context>
<context>
    <name>SmtpSettingsCheck</name>
    <message>
        <source>Invalid SMTP Server entry</source>
        <translation>Serveur SMTP non valide</translation>
    </message>
    <message>
        <source>Invalid SMTP email address entry</source>
        <translation>Adresse e-mail SMTP non valide</translation>
    </message>
    <message>
        <source>Invalid SMTP name entry, must be longer than 2 characters</source>
        <translation>Nom SMTP non valide, il doit comporter plus de 2 caractères</translation>
    </message>
    <message>
        <source>Your name must be at least 4 characters long to send through your SMTP server.</source>
        <translation>Votre nom doit comporter au moins 4 caractères pour envoyer par votre serveur SMTP.</translation>
    </message>
</context>
<context>
    <name>SmtpTestMessage</name>
    <message>
        <source>Kringlet test message</source>
        <translation>Message de test Kringlet</translation>
    </message>
    <message>
        <source>This is a test message from Kringlet: your settings for sending e-mail work.</source>
        <translation>Ceci est un message de test de Kringlet : vos réglages d&apos;envoi d&apos;e-mails fonctionnent.</translation>
    </message>
    <message>
        <source>The test message was sent to %1. Look for it in your mailbox.</source>
        <translation>Le message de test a été envoyé à %1. Regardez dans votre boîte de réception.</translation>
    </message>
</context>
<context>
    <name>SpreadsheetReader</name>
    <message>
        <source>The workbook has no sheet.</source>
        <translation>Le classeur n&apos;a aucune feuille.</translation>
    </message>
    <message>
        <source>Only the first %L1 rows were read.</source>
        <translation>Seules les %L1 premières lignes ont été lues.</translation>
    </message>
    <message>
        <source>The sheet could not be read: %1</source>
        <translation>La feuille n&apos;a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>The spreadsheet has no content.</source>
        <translation>Le classeur n&apos;a aucun contenu.</translation>
    </message>
    <message>
        <source>The zip file could not be opened.</source>
        <translation>Le fichier zip n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The zip file holds no spreadsheet: save the sheet as CSV.</source>
        <translation>Le fichier zip ne contient aucun classeur : enregistrez la feuille au format CSV.</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Already on the participant list</source>
        <translation>Déjà dans la liste des participants</translation>
    </message>
    <message>
        <source>Already earlier in the table</source>
        <translation>Déjà présent plus haut dans le tableau</translation>
    </message>
    <message>
        <source>The household or group &quot;%1&quot; has %L2 members, more than half of the %L3 participants, so no drawing could keep them from drawing one another. Nothing was added.</source>
        <translation>Le foyer ou groupe « %1 » compte %L2 membres, plus de la moitié des %L3 participants : aucun tirage ne pourrait les empêcher de se tirer entre eux. Rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>Import Participants</source>
        <translation>Importer des participants</translation>
    </message>
    <message>
        <source>The sheet is empty.</source>
        <translation>La feuille est vide.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>None of the cards has an e-mail address.</source>
        <translation>Aucune des fiches n&apos;a d&apos;adresse électronique.</translation>
    </message>
    <message>
        <source>The name is empty</source>
        <translation>Le nom est vide</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>aucune adresse électronique</translation>
    </message>
    <message>
        <source>Two e-mail addresses in one cell</source>
        <translation>Deux adresses électroniques dans une cellule</translation>
    </message>
    <message>
        <source>Name made from the address: please check it</source>
        <translation>Nom tiré de l&apos;adresse : veuillez le vérifier</translation>
    </message>
</context>
<context>
    <name>TextChecks</name>
    <message>
        <source>Invalid User Name Entry:</source>
        <translation>Nom non valide :</translation>
    </message>
    <message>
        <source>User Name can not contain any of these characters [</source>
        <translation>Le nom ne peut contenir aucun de ces caractères [</translation>
    </message>
    <message>
        <source>Invalid Email Address Entry</source>
        <translation>Adresse e-mail non valide</translation>
    </message>
    <message>
        <source>User Name can not contain control characters (such as NUL or tab).</source>
        <translation>Le nom ne peut pas contenir de caractères de contrôle (comme NUL ou tabulation).</translation>
    </message>
    <message>
        <source>An e-mail address can not contain control characters (such as NUL or tab).</source>
        <translation>Une adresse e-mail ne peut pas contenir de caractères de contrôle (comme NUL ou tabulation).</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Check For Updated Version of Kringlet
Failed: You do not appear to be connected to the internet
</source>
        <translation>Recherche d&apos;une nouvelle version de Kringlet
Échec : vous ne semblez pas être connecté à Internet
</translation>
    </message>
    <message>
        <source>Check For Updated Version of Kringlet
Failed: Unable to verify current version number
Try again later
</source>
        <translation>Recherche d&apos;une nouvelle version de Kringlet
Échec : impossible de vérifier le numéro de la version actuelle
Réessayez plus tard
</translation>
    </message>
    <message>
        <source>You have the most recent version of Kringlet
</source>
        <translation>Vous avez la version la plus récente de Kringlet
</translation>
    </message>
    <message>
        <source>A new version %1 is now available for download.
Click on the link on the about dialog to download
or go to %2
</source>
        <translation>Une nouvelle version %1 est disponible au téléchargement.
Cliquez sur le lien de la fenêtre À propos pour la télécharger
ou va sur %2
</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>The file holds no vCard contacts.</source>
        <translation>Le fichier ne contient aucun contact vCard.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour le lire.</translation>
    </message>
</context>
</TS>
