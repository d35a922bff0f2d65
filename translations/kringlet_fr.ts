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
            <translation>Copyright © Brindlework. Kringlet est un logiciel libre, sous licence GNU General Public License version 3 ou ultérieure. Il est fourni SANS AUCUNE GARANTIE ; tu peux le redistribuer selon les termes de cette licence (voir Licence).</translation>
        </message>
    </context>
    <context>
        <name>AddressBookDialog</name>
        <message>
            <source>Other Address Book...</source>
            <translation>Autre carnet d'adresses...</translation>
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
            <translation>Ajouter des participants depuis le carnet d'adresses</translation>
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
            <translation>Le carnet d'adresses %1 n'a pas pu être lu : %2</translation>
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
    </context>
    <context>
        <name>AddressBookImport</name>
        <message>
            <source>Choose your address book (a vCard file exported from your mail program or phone)</source>
            <translation>Choisis ton carnet d'adresses (un fichier vCard exporté de ton logiciel de messagerie ou de ton téléphone)</translation>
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
            <translation>Choisir les participants à ajouter depuis le carnet d'adresses</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>Opening the address book...</source>
            <translation>Ouverture du carnet d'adresses...</translation>
        </message>
        <message>
            <source>Error Failed to open the address book, This function may not be available if no address book file can be read, You must add the information by using the manual addition.</source>
            <translation>Erreur : impossible d'ouvrir le carnet d'adresses. Cette fonction peut être indisponible si aucun fichier de carnet d'adresses ne peut être lu. Tu dois alors ajouter les informations par l'ajout manuel.</translation>
        </message>
        <message>
            <source>%1 cannot be added from the address book. %2 Nobody was added.</source>
            <translation>%1 ne peut pas être ajouté depuis le carnet d'adresses. %2 Personne n'a été ajouté.</translation>
        </message>
        <message>
            <source>Add from Address Book</source>
            <translation>Ajouter depuis le carnet d'adresses</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Kringlet organises a Secret Santa drawing and mails each giver whom to give to.</source>
            <translation>Kringlet organise le tirage au sort d'un Père Noël secret et indique par e-mail à chaque donneur à qui offrir.</translation>
        </message>
        <message>
            <source>Speak the language &lt;code&gt; (for example de or fr) instead of the system's.</source>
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
Try "kringlet --help" for the options.
</source>
            <translation>kringlet : %1
Essaie "kringlet --help" pour voir les options.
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
            <translation>Ajouter des participants depuis le carnet d'adresses</translation>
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
            <translation>Depuis le &amp;carnet d'adresses...</translation>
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
            <translation>Arrê&amp;ter l'envoi</translation>
        </message>
        <message>
            <source>&amp;Re-Send Previous Drawing...</source>
            <translation>&amp;Renvoyer un tirage précédent...</translation>
        </message>
        <message>
            <source>View Previous Drawing's &amp;Information</source>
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
            <translation>&amp;Afficher le fichier d'historique HTML</translation>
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
        <name>DrawingFlow</name>
        <message>
            <source>%1 may give to nobody: everyone else is on their exclusion list.</source>
            <translation>%1 ne peut offrir à personne : tous les autres figurent sur sa liste d'exclusions.</translation>
        </message>
        <message>
            <source>Nobody may give to %1: every other participant excludes them.</source>
            <translation>Personne ne peut offrir à %1 : tous les autres participants l'excluent.</translation>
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
            <translation>Calcul interrompu, trop d'exclusions définies</translation>
        </message>
        <message>
            <source>Calculation Aborted: You may have too many Exclusions set.</source>
            <translation>Calcul interrompu : tu as peut-être défini trop d'exclusions.</translation>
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
            <translation>Mode renvoi : clique une fois sur le nom d'un participant pour le marquer pour le renvoi</translation>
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
            <translation>Avec seulement %1 et %2, le seul tirage possible est qu'ils s'offrent l'un à l'autre.</translation>
        </message>
        <message>
            <source>%1 and %2 may give only to each other.</source>
            <translation>%1 et %2 ne peuvent offrir que l'un à l'autre.</translation>
        </message>
        <message>
            <source>Every drawing these exclusions allow has two participants giving to each other.</source>
            <translation>Dans chaque tirage que permettent ces exclusions, deux participants s'offrent l'un à l'autre.</translation>
        </message>
        <message>
            <source>%1 may give only to each other, so no single circle can take in everyone.</source>
            <translation>%1 ne peuvent offrir que l'un à l'autre, donc aucun cercle unique ne peut inclure tout le monde.</translation>
        </message>
        <message>
            <source>%1 may give only to one another, so no single circle can take in everyone.</source>
            <translation>%1 ne peuvent offrir qu'entre eux, donc aucun cercle unique ne peut inclure tout le monde.</translation>
        </message>
        <message>
            <source>Nobody but %1 may give to any of them, so no single circle can take in everyone.</source>
            <translation>Personne d'autre que %1 ne peut offrir à l'un d'eux, donc aucun cercle unique ne peut inclure tout le monde.</translation>
        </message>
        <message>
            <source>No single circle through everyone respects these exclusions.</source>
            <translation>Aucun cercle unique passant par tout le monde ne respecte ces exclusions.</translation>
        </message>
        <message>
            <source>No drawing that follows the chosen options was found within %1 seconds; one may still exist.</source>
            <translation>Aucun tirage respectant les options choisies n'a été trouvé en %1 secondes ; il en existe peut-être un quand même.</translation>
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
            <translation>%1 ne peuvent offrir, à eux tous, qu'à %2 : %3 pour %4, donc quelqu'un resterait sans destinataire.</translation>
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
            <translation>Le tirage trouvé enfreignait l'une des règles lors de la vérification finale ; il n'a donc pas été utilisé.</translation>
        </message>
    </context>
    <context>
        <name>DrawingHistory</name>
        <message>
            <source>the folder could not be created</source>
            <translation>le dossier n'a pas pu être créé</translation>
        </message>
        <message>
            <source>no free file name is left for this minute</source>
            <translation>il ne reste aucun nom de fichier libre pour cette minute</translation>
        </message>
        <message>
            <source>The drawing could not be kept in the history folder %1: %2
No notice was sent or printed: make room on the disk or check the folder's permissions, then try again.</source>
            <translation>Le tirage n'a pas pu être conservé dans le dossier d'historique %1 : %2
Aucun avis n'a été envoyé ni imprimé : libère de la place sur le disque ou vérifie les droits du dossier, puis réessaie.</translation>
        </message>
    </context>
    <context>
        <name>DrawingLog</name>
        <message>
            <source>Error while attempting to save information to log file [</source>
            <translation>Erreur lors de l'enregistrement des informations dans le fichier journal [</translation>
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
            <translation>N° d'exclusion</translation>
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
            <translation>Fichier journal de l'historique Kringlet %1</translation>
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
            <source>The drawing's history file %1 could not be read: %2</source>
            <translation>Le fichier d'historique du tirage %1 n'a pas pu être lu : %2</translation>
        </message>
        <message>
            <source>The drawing's history file %1 does not hold a drawing on line %2.</source>
            <translation>Le fichier d'historique du tirage %1 ne contient pas de tirage à la ligne %2.</translation>
        </message>
        <message>
            <source>%1 is not part of the drawing kept in the history.</source>
            <translation>%1 ne fait pas partie du tirage conservé dans l'historique.</translation>
        </message>
        <message>
            <source>The history keeps %1 in the place of %2.</source>
            <translation>L'historique indique %1 à la place de %2.</translation>
        </message>
        <message>
            <source>The notice for %1 would name %2, but the history says %1 gives to %3.</source>
            <translation>L'avis pour %1 nommerait %2, mais selon l'historique %1 offre à %3.</translation>
        </message>
    </context>
    <context>
        <name>EditParticipantDialog</name>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Edit Selected Participant</source>
            <translation>Modifier le participant choisi</translation>
        </message>
    </context>
    <context>
        <name>FieldLimits</name>
        <message>
            <source>The name has %L1 characters; a participant's name may have at most %L2.</source>
            <translation>Le nom compte %L1 caractères ; le nom d'un participant peut en compter au plus %L2.</translation>
        </message>
        <message>
            <source>The email address has %L1 characters; an address may have at most %L2.</source>
            <translation>L'adresse e-mail compte %L1 caractères ; une adresse peut en compter au plus %L2.</translation>
        </message>
        <message>
            <source>The notes have %L1 characters; a participant's notes may have at most %L2.</source>
            <translation>Les notes comptent %L1 caractères ; les notes d'un participant peuvent en compter au plus %L2.</translation>
        </message>
        <message>
            <source>The exclusion list has %L1 characters; it may have at most %L2.</source>
            <translation>La liste d'exclusions compte %L1 caractères ; elle peut en compter au plus %L2.</translation>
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
        <name>GeneralMessageDialog</name>
        <message>
            <source>Message Text to send</source>
            <translation>Texte du message à envoyer</translation>
        </message>
        <message>
            <source>Send an Email Message to Participants</source>
            <translation>Envoyer un e-mail aux participants</translation>
        </message>
        <message>
            <source>NOTE: This email will not include Secret Santa information, it is intended to allow you to send out </source>
            <translation>REMARQUE : cet e-mail ne contient pas les résultats du tirage. Il te permet d'envoyer </translation>
        </message>
        <message>
            <source>informational messages to the participants.  For Example you may want to send out an informational email </source>
            <translation>des messages d'information aux participants, par exemple un e-mail </translation>
        </message>
        <message>
            <source>to participants notifying them of a Secret Santa drawing they will be a part of.</source>
            <translation>qui les prévient qu'ils participeront à un tirage au sort du Père Noël secret.</translation>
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
    </context>
    <context>
        <name>ImportTableDialog</name>
        <message>
            <source>Choose File...</source>
            <translation>Choisir un fichier...</translation>
        </message>
        <message>
            <source>First row names the columns</source>
            <translation>La première ligne contient les noms des colonnes</translation>
        </message>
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
            <translation>Colle ici les noms et les adresses, une personne par ligne, par exemple copiés depuis un tableur</translation>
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
            <source>Separated by</source>
            <translation>Séparé par</translation>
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
            <source>Notes / Gift Suggestions</source>
            <translation>Notes / idées de cadeaux</translation>
        </message>
        <message>
            <source>Household / Group</source>
            <translation>Foyer / groupe</translation>
        </message>
        <message>
            <source>Exclusions (names)</source>
            <translation>Exclusions (noms)</translation>
        </message>
        <message>
            <source>Tables and Text (*.csv *.tsv *.txt)</source>
            <translation>Tableaux et texte (*.csv *.tsv *.txt)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>The file %1 could not be read.</source>
            <translation>Le fichier %1 n'a pas pu être lu.</translation>
        </message>
        <message>
            <source>(none)</source>
            <translation>(aucune)</translation>
        </message>
        <message>
            <source>The participant list can hold at most %1 participants: it has %2, and %3 more cannot be added. Nothing was added.</source>
            <translation>La liste des participants peut contenir au plus %1 participants : elle en contient %2, et %3 de plus ne peuvent pas être ajoutés. Rien n'a été ajouté.</translation>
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
            <translation>Il n'y a pas assez de mémoire pour le lire.</translation>
        </message>
        <message>
            <source>There is not enough memory to read this table.</source>
            <translation>Il n'y a pas assez de mémoire pour lire ce tableau.</translation>
        </message>
    </context>
    <context>
        <name>LicenseDialog</name>
        <message>
            <source> User License</source>
            <translation> – Licence d'utilisation</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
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
            <translation>La liste %1 n'existe plus ; elle a été retirée des listes récentes.</translation>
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
            <translation>Erreur lors de l'enregistrement des informations dans le fichier [</translation>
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
            <translation>Erreur lors de l'enregistrement des informations dans le fichier [</translation>
        </message>
        <message>
            <source>Error while </source>
            <translation>Erreur pendant l'étape : </translation>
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
            <translation>la liste occupe %L1 Mo, plus que les %L2 Mo qu'un fichier de liste peut contenir</translation>
        </message>
        <message>
            <source>There is not enough memory to read the file [%1]. Close other programs and try again.</source>
            <translation>Il n'y a pas assez de mémoire pour lire le fichier [%1]. Fermez d'autres programmes et réessayez.</translation>
        </message>
        <message>
            <source>Add Participants from File</source>
            <translation>Ajouter des participants depuis un fichier</translation>
        </message>
    </context>
    <context>
        <name>LoadOptionsDialog</name>
        <message>
            <source>Clear Current Participants</source>
            <translation>Retirer les participants actuels</translation>
        </message>
        <message>
            <source>Add Participants from file to List</source>
            <translation>Ajouter à la liste les participants du fichier</translation>
        </message>
        <message>
            <source>Include Exclusion information in file</source>
            <translation>Reprendre les exclusions du fichier</translation>
        </message>
        <message>
            <source>Add New Exclusions based on results of previous drawing </source>
            <translation>Ajouter des exclusions d'après les résultats du tirage précédent </translation>
        </message>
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
    </context>
    <context>
        <name>MailDraftDialog</name>
        <message>
            <source>&lt;Person's Name&gt;</source>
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
            <source>Subject Line</source>
            <translation>Objet</translation>
        </message>
        <message>
            <source>The email subject line.  You can change the wording if you desire.</source>
            <translation>L'objet de l'e-mail. Tu peux le modifier si tu le souhaites.</translation>
        </message>
        <message>
            <source>The email message text.  You can add any additional information here that you would like everyone to receive.</source>
            <translation>Le texte de l'e-mail. Tu peux ajouter ici toute information que tu veux transmettre à tous.</translation>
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
            <translation>Le programme de messagerie n'a pas terminé à temps et a été arrêté.</translation>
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
            <translation>Paramètre SMTP non valide, modifie-le dans le menu Outils-&gt;Configuration</translation>
        </message>
    </context>
    <context>
        <name>MailTexts</name>
        <message>
            <source>This message was sent to you using the Kringlet</source>
            <translation>Ce message t'a été envoyé avec Kringlet</translation>
        </message>
        <message>
            <source>Get Your copy at </source>
            <translation>Obtiens ton propre exemplaire sur </translation>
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
            <translation>Clique une fois sur le nom d'un participant pour le choisir pour le renvoi</translation>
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
The participants without a notice are marked and the notices are sent again to them alone. If you choose No, Tools-&gt;Re-Send Previous Drawing... can still finish it later.</source>
            <translation>L'envoi des avis du tirage %1 a été interrompu avant la fin. Le terminer maintenant ?
Les participants sans avis sont marqués et eux seuls reçoivent à nouveau leur avis. Si tu choisis Non, Outils-&gt;Renvoyer un tirage précédent... permet de le terminer plus tard.</translation>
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
        <message>
            <source>%1 could not be found.</source>
            <translation>%1 est introuvable.</translation>
        </message>
        <message>
            <source>No program on this system could open %1.</source>
            <translation>Aucun programme de ce système n'a pu ouvrir %1.</translation>
        </message>
    </context>
    <context>
        <name>ManualAdditionDialog</name>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Manual Addition of Participants</source>
            <translation>Ajout manuel de participants</translation>
        </message>
    </context>
    <context>
        <name>NoticeOutputDialog</name>
        <message>
            <source>Print Notices</source>
            <translation>Imprimer les messages</translation>
        </message>
        <message>
            <source>Each notice is one sheet, folded twice along its printed lines so that only the giver's name shows.</source>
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
            <translation>Les pages n'ont pas pu être commencées.</translation>
        </message>
        <message>
            <source>A new page could not be started.</source>
            <translation>Une nouvelle page n'a pas pu être commencée.</translation>
        </message>
        <message>
            <source>The pages could not be finished.</source>
            <translation>Les pages n'ont pas pu être terminées.</translation>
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
            <translation>1. Pliez vers l'arrière le long de la ligne 1, face imprimée à l'extérieur, pour que cette moitié passe derrière le nom.</translation>
        </message>
        <message>
            <source>2. Fold back along line 2, so that only the name shows: the notice is inside.</source>
            <translation>2. Pliez vers l'arrière le long de la ligne 2, pour que seul le nom reste visible : le message est à l'intérieur.</translation>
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
        <name>PaperNotices</name>
        <message>
            <source>Important Secret Santa Message!!</source>
            <translation>Message important du Père Noël secret !!</translation>
        </message>
        <message>
            <source>You are a Secret Santa for</source>
            <translation>Tu es le Père Noël secret de</translation>
        </message>
        <message>
            <source>There are no notices to print: mark the participants whose notices are wanted.</source>
            <translation>Il n'y a aucun avis à imprimer : marque les participants dont tu veux les avis.</translation>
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
            <translation>Erreur lors de l'enregistrement des informations dans le fichier [</translation>
        </message>
        <message>
            <source>Nothing was printed: %1</source>
            <translation>Rien n'a été imprimé : %1</translation>
        </message>
        <message>
            <source>Some notices do not fit on one sheet and go on to further sheets for the same person, each folded the same way: %1. Hand each of them all of their sheets.

Print the notices?</source>
            <translation>Certains messages ne tiennent pas sur une feuille et continuent sur d'autres feuilles pour la même personne, pliées de la même façon : %1. Remettez à chacune de ces personnes toutes ses feuilles.

Imprimer les messages ?</translation>
        </message>
        <message>
            <source>No font on this computer has these characters, so they would print as empty boxes: %1

A font for them can be installed first (for Chinese, Japanese and Korean, for example the package fonts-noto-cjk).

Print the notices anyway?</source>
            <translation>Aucune police de cet ordinateur ne contient ces caractères ; ils seraient imprimés comme des cases vides : %1

Vous pouvez d'abord installer une police pour eux (pour le chinois, le japonais et le coréen, par exemple le paquet fonts-noto-cjk).

Imprimer quand même les messages ?</translation>
        </message>
        <message>
            <source>These names are too long to print whole on the outside of a notice: %1.

Print the notices anyway?</source>
            <translation>Ces noms sont trop longs pour être imprimés en entier à l'extérieur d'un message : %1.

Imprimer quand même les messages ?</translation>
        </message>
        <message>
            <source>The notices could not be printed.</source>
            <translation>Les messages n'ont pas pu être imprimés.</translation>
        </message>
    </context>
    <context>
        <name>ParticipantEditing</name>
        <message>
            <source>The participant list is full: it holds at most %L1 participants, so %2 was not added.</source>
            <translation>La liste des participants est pleine : elle contient au plus %L1 participants, donc %2 n'a pas été ajouté.</translation>
        </message>
        <message>
            <source>Delete Participant </source>
            <translation>Supprimer le participant </translation>
        </message>
        <message>
            <source>%1 &lt;%2&gt; is already on the list. Add again?</source>
            <translation>%1 &lt;%2&gt; est déjà dans la liste. L'ajouter à nouveau ?</translation>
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
    </context>
    <context>
        <name>ParticipantFields</name>
        <message>
            <source>Participant Name</source>
            <translation>Nom du participant</translation>
        </message>
        <message>
            <source>Email Address</source>
            <translation>Adresse e-mail</translation>
        </message>
        <message>
            <source>Notes / Gift Suggestions</source>
            <translation>Notes / idées de cadeaux</translation>
        </message>
    </context>
    <context>
        <name>ProgramDelivery</name>
        <message>
            <source>Re-Sending email to %1 ...</source>
            <translation>Renvoi de l'e-mail à %1 ...</translation>
        </message>
        <message>
            <source>Sending email to %1 ...</source>
            <translation>Envoi de l'e-mail à %1 ...</translation>
        </message>
        <message>
            <source>No mail program was found: install and set up one that provides "sendmail" (for example msmtp or postfix), or send through your SMTP server under Tools-&gt;Setup.</source>
            <translation>Aucun programme de messagerie n'a été trouvé : installe et configure un programme qui fournit "sendmail" (par exemple msmtp ou postfix), ou envoie par ton serveur SMTP sous Outils-&gt;Configuration.</translation>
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
            <source>The mail program delivers the messages in its own time. Messages it cannot deliver are reported to the mail program's own account on this computer, because no valid sender address is set under Tools-&gt;Setup.</source>
            <translation>Le programme de messagerie distribue les messages à son rythme. Les messages qu'il ne peut pas distribuer sont signalés au compte propre du programme de messagerie sur cet ordinateur, car aucune adresse d'expéditeur valide n'est définie sous Outils-&gt;Configuration.</translation>
        </message>
        <message>
            <source>The mail program delivers the messages in its own time. Messages it cannot deliver are reported to %1.</source>
            <translation>Le programme de messagerie distribue les messages à son rythme. Les messages qu'il ne peut pas distribuer sont signalés à %1.</translation>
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
            <translation>Choisir le fichier d'un tirage précédent dans l'historique...</translation>
        </message>
        <message>
            <source>SecretSanta Files (*.krg)</source>
            <translation>Fichiers Père Noël secret (*.krg)</translation>
        </message>
        <message>
            <source>Re-Send Mode: Single click Participant Name to set for Re-Send</source>
            <translation>Mode renvoi : clique une fois sur le nom d'un participant pour le marquer pour le renvoi</translation>
        </message>
        <message>
            <source>Select Previous Drawing Log File from Saved History...</source>
            <translation>Choisir le journal d'un tirage précédent dans l'historique...</translation>
        </message>
        <message>
            <source>SecretSanta Log Files (*.htm)</source>
            <translation>Journaux Père Noël secret (*.htm)</translation>
        </message>
        <message numerus="yes">
            <source>%n of the %1 notices of this drawing were sent before the run was cut off.</source>
            <translation>
                <numerusform>%n des %1 avis de ce tirage a été envoyé avant l'interruption de l'envoi.</numerusform>
                <numerusform>%n des %1 avis de ce tirage ont été envoyés avant l'interruption de l'envoi.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The %n participants without a notice are marked: press Re-Send to send theirs.</source>
            <translation>
                <numerusform>%n participant sans avis est marqué : clique sur Renvoyer pour lui envoyer le sien.</numerusform>
                <numerusform>Les %n participants sans avis sont marqués : clique sur Renvoyer pour leur envoyer le leur.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 may already have a notice: it was handed to the server (or the mail program), but the run was cut off before the answer came.
Send these notices again? Ask first whether it arrived, or the participant may get two.</source>
            <translation>%1 a peut-être déjà son avis : il a été remis au serveur (ou au programme de messagerie), mais l'envoi a été interrompu avant la réponse.
Envoyer ces avis à nouveau ? Demande d'abord s'il est arrivé, sinon le participant risque d'en recevoir deux.</translation>
        </message>
    </context>
    <context>
        <name>Roster</name>
        <message>
            <source>Exclusion #</source>
            <translation>N° d'exclusion</translation>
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
            <translation>Rien n'a été envoyé : %1</translation>
        </message>
    </context>
    <context>
        <name>SendDialog</name>
        <message>
            <source>&lt;Person's Name&gt;</source>
            <translation>&lt;Nom de la personne&gt;</translation>
        </message>
        <message>
            <source>Send Email Notifications to Participants</source>
            <translation>Prévenir les participants par e-mail</translation>
        </message>
        <message>
            <source>Message Trailer</source>
            <translation>Fin du message</translation>
        </message>
        <message>
            <source>Allows you to send a trial test to a single email address.  For example your own email address.</source>
            <translation>Permet d'envoyer un essai à une seule adresse e-mail, par exemple la tienne.</translation>
        </message>
        <message>
            <source>Your Secret Santa Information Enclosed</source>
            <translation>Ton Père Noël secret : voici pour qui tu es</translation>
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
            <translation>Tu es le Père Noël secret de</translation>
        </message>
        <message>
            <source>Message Text</source>
            <translation>Texte du message</translation>
        </message>
        <message>
            <source>TestMode: Send all emails to this email address</source>
            <translation>Mode test : envoyer tous les e-mails à cette adresse</translation>
        </message>
        <message>
            <source>The person you have been chosen to be a Secret Santa for</source>
            <translation>La personne dont tu as été choisi pour être le Père Noël secret</translation>
        </message>
        <message>
            <source>The email message trailer.  This line identifies the person you are a Secret Santa for.   Change this to read something different if you desire.</source>
            <translation>La fin de l'e-mail. Cette ligne nomme la personne dont le destinataire est le Père Noël secret. Tu peux la reformuler si tu le souhaites.</translation>
        </message>
    </context>
    <context>
        <name>SendJournal</name>
        <message>
            <source>Sending stopped: the record of sent notices %1 could not be written: %2
No further notice was sent. Make room on the disk, then use Tools-&gt;Re-Send Previous Drawing... to send the rest.</source>
            <translation>Envoi arrêté : le registre des avis envoyés %1 n'a pas pu être écrit : %2
Aucun autre avis n'a été envoyé. Libère de la place sur le disque, puis choisis Outils-&gt;Renvoyer un tirage précédent... pour envoyer le reste.</translation>
        </message>
    </context>
    <context>
        <name>SendRun</name>
        <message numerus="yes">
            <source>and %n more (see the details)</source>
            <translation>
                <numerusform>et %n autre (voir les détails)</numerusform>
                <numerusform>et %n autres (voir les détails)</numerusform>
            </translation>
        </message>
        <message>
            <source>No Messages selected to send</source>
            <translation>Aucun message choisi pour l'envoi</translation>
        </message>
        <message>
            <source>Stopping after the message under way...</source>
            <translation>Arrêt après le message en cours...</translation>
        </message>
        <message>
            <source>Error while attempting to send messages</source>
            <translation>Erreur lors de l'envoi des messages</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1 : %2</translation>
        </message>
        <message>
            <source>User aborted %1: %2</source>
            <translation>Interruption par l'utilisateur, %1 : %2</translation>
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
            <translation>Non envoyé, car l'adresse e-mail ne peut pas être utilisée sans risque : </translation>
        </message>
        <message>
            <source>Not sent, because the server refused the address: %1</source>
            <translation>Non envoyé, car le serveur a refusé l'adresse : %1</translation>
        </message>
        <message>
            <source>Sending was stopped before these were sent: %1</source>
            <translation>L'envoi a été arrêté avant que ces messages soient envoyés : %1</translation>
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
            <source>Refused by the server: %1</source>
            <translation>Refusé par le serveur : %1</translation>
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
            <translation>Le tirage est conservé dans l'historique : choisissez-le sous Outils-&gt;Renvoyer un tirage précédent..., où toutes les personnes sans avis sont déjà marquées, puis envoyez à nouveau.</translation>
        </message>
        <message>
            <source>Sending stopped: the notice for %1 does not agree with the drawing kept in the history, so it was not sent. %2</source>
            <translation>Envoi arrêté : l'avis pour %1 ne correspond pas au tirage conservé dans l'historique ; il n'a donc pas été envoyé. %2</translation>
        </message>
        <message>
            <source>Sending stopped: a notice did not agree with the history</source>
            <translation>Envoi arrêté : un avis ne correspondait pas à l'historique</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Email Type</source>
            <translation>Type d'envoi</translation>
        </message>
        <message>
            <source>Send email using my SMTP email server</source>
            <translation>Envoyer les e-mails par mon serveur SMTP</translation>
        </message>
        <message>
            <source>SMTP Settings:</source>
            <translation>Paramètres SMTP :</translation>
        </message>
        <message>
            <source>Your Outgoing mail (SMTP) Server:</source>
            <translation>Ton serveur d'envoi (SMTP) :</translation>
        </message>
        <message>
            <source>example: </source>
            <translation>exemple : </translation>
        </message>
        <message>
            <source>Your name:</source>
            <translation>Ton nom :</translation>
        </message>
        <message>
            <source>Your email address:</source>
            <translation>Ton adresse e-mail :</translation>
        </message>
        <message>
            <source>My SMTP Server Requires Authentication</source>
            <translation>Mon serveur SMTP exige une authentification</translation>
        </message>
        <message>
            <source>Your email password:</source>
            <translation>Ton mot de passe e-mail :</translation>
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
            <source>The server name normally looks like "mail." or "smtp." followed by your provider's domain, for example smtp.example.com.</source>
            <translation>Le nom du serveur ressemble en général à "mail." ou "smtp." suivi du domaine de ton fournisseur, par exemple smtp.example.com.</translation>
        </message>
        <message>
            <source>reading from the keyring...</source>
            <translation>lecture du trousseau...</translation>
        </message>
        <message>
            <source>The stored password could not be read from the system keyring (%1). Type it again to replace it.</source>
            <translation>Le mot de passe enregistré n'a pas pu être lu dans le trousseau du système (%1). Saisis-le à nouveau pour le remplacer.</translation>
        </message>
        <message>
            <source>The password could not be stored in the system keyring: %1</source>
            <translation>Le mot de passe n'a pas pu être enregistré dans le trousseau du système : %1</translation>
        </message>
        <message>
            <source>Send email using my mail program (sendmail)</source>
            <translation>Envoyer les e-mails par mon programme de messagerie (sendmail)</translation>
        </message>
        <message>
            <source>Kringlet sends email in one of two ways: it connects to your provider's SMTP outgoing mail server, or it hands the messages to this system's mail program (sendmail), such as msmtp, Postfix or Exim, when one is set up.  You can get your SMTP outgoing email server name from your email client setup, or from your ISP's support information on their website.</source>
            <translation>Kringlet envoie les e-mails de l'une de deux façons : il se connecte au serveur d'envoi SMTP de ton fournisseur, ou il transmet les messages au programme de messagerie de ce système (sendmail), comme msmtp, Postfix ou Exim, s'il y en a un de configuré. Tu peux trouver le nom de ton serveur d'envoi SMTP dans la configuration de ton client de messagerie ou dans les informations d'assistance de ton FAI sur son site web.</translation>
        </message>
        <message>
            <source>Login name:</source>
            <translation>Identifiant de connexion :</translation>
        </message>
        <message>
            <source>Send &amp;Test Message</source>
            <translation>Envoyer un message de &amp;test</translation>
        </message>
        <message>
            <source>your email address</source>
            <translation>ton adresse e-mail</translation>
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
    </context>
    <context>
        <name>SettingsEditor</name>
        <message>
            <source>&lt; type one in&gt;</source>
            <translation>&lt; saisis-le toi-même&gt;</translation>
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
            <translation>Renvoi de l'e-mail %1 sur %2 à %3 ...</translation>
        </message>
        <message>
            <source>Sending email %1 of %2 to %3 ...</source>
            <translation>Envoi de l'e-mail %1 sur %2 à %3 ...</translation>
        </message>
        <message>
            <source>SMTP Error</source>
            <translation>Erreur SMTP</translation>
        </message>
        <message>
            <source>Error Failed to connect to SMTP Server: the server setting "%1" is not a server name with an optional port. Change it under Tools-&gt;Setup.</source>
            <translation>Erreur : impossible de se connecter au serveur SMTP : le paramètre de serveur "%1" n'est pas un nom de serveur suivi éventuellement d'un port. Modifie-le sous Outils-&gt;Configuration.</translation>
        </message>
        <message>
            <source>The SMTP password could not be read from the system keyring: %1
Unlock the keyring, or enter the password again under Tools-&gt;Setup.</source>
            <translation>Le mot de passe SMTP n'a pas pu être lu dans le trousseau du système : %1
Déverrouille le trousseau ou saisis à nouveau le mot de passe sous Outils-&gt;Configuration.</translation>
        </message>
        <message>
            <source>The secure connection to the SMTP server %1 could not be trusted: %2
Check the server name under Tools-&gt;Setup: it must be the name on the server's certificate.</source>
            <translation>La connexion sécurisée au serveur SMTP %1 n'est pas digne de confiance : %2
Vérifie le nom du serveur sous Outils-&gt;Configuration : il doit correspondre au nom figurant sur le certificat du serveur.</translation>
        </message>
        <message>
            <source>The SMTP server %1 sent a reply longer than any server may send.</source>
            <translation>Le serveur SMTP %1 a envoyé une réponse plus longue que ce qu'un serveur a le droit d'envoyer.</translation>
        </message>
        <message>
            <source>The SMTP server %1 could not be found. Check the server name under Tools-&gt;Setup and that this computer is connected to the internet.</source>
            <translation>Le serveur SMTP %1 est introuvable. Vérifie le nom du serveur sous Outils-&gt;Configuration et que cet ordinateur est connecté à Internet.</translation>
        </message>
        <message>
            <source>The SMTP server %1 refused the connection on port %2. Check the server name and port under Tools-&gt;Setup (587 with STARTTLS, or 465).</source>
            <translation>Le serveur SMTP %1 a refusé la connexion sur le port %2. Vérifie le nom du serveur et le port sous Outils-&gt;Configuration (587 avec STARTTLS, ou 465).</translation>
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
                <numerusform>Le serveur SMTP %1 n'a pas répondu dans un délai de %n seconde.</numerusform>
                <numerusform>Le serveur SMTP %1 n'a pas répondu dans un délai de %n secondes.</numerusform>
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
            <translation>Le serveur SMTP %1 n'a pas pu établir de connexion chiffrée : %2</translation>
        </message>
        <message>
            <source>The SMTP server %1 refused the sender address %2: %3
The sender must be the address of the account you log in with; check it under Tools-&gt;Setup.</source>
            <translation>Le serveur SMTP %1 a refusé l'adresse d'expéditeur %2 : %3
L'expéditeur doit être l'adresse du compte avec lequel tu te connectes ; vérifie-la sous Outils-&gt;Configuration.</translation>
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
            <translation>Le serveur SMTP %1 a refusé l'identifiant ou le mot de passe (%2).
Vérifie-les sous Outils-&gt;Configuration. Si ton compte utilise la validation en deux étapes, crée un mot de passe d'application chez ton fournisseur et saisis-le à la place de ton mot de passe habituel.</translation>
        </message>
        <message>
            <source>The SMTP server %1 could not log you in for now: %2</source>
            <translation>Le serveur SMTP %1 n'a pas pu te connecter pour le moment : %2</translation>
        </message>
        <message>
            <source>ERROR: SMTP mail server authentication not supported</source>
            <translation>ERREUR : authentification du serveur SMTP non prise en charge</translation>
        </message>
        <message>
            <source>The SMTP server %1 offers no encrypted connection, so Kringlet did not send your password. Use the server's submission port (587 with STARTTLS, or 465).</source>
            <translation>Le serveur SMTP %1 ne propose pas de connexion chiffrée, Kringlet n'a donc pas envoyé ton mot de passe. Utilise le port de soumission du serveur (587 avec STARTTLS, ou 465).</translation>
        </message>
        <message>
            <source>The connection to the SMTP server %1 was lost.</source>
            <translation>La connexion au serveur SMTP %1 a été perdue.</translation>
        </message>
        <message>
            <source>the address's domain has no valid international form</source>
            <translation>le domaine de l'adresse n'a pas de forme internationale valide</translation>
        </message>
        <message>
            <source>the server cannot take addresses with letters outside ASCII before the @</source>
            <translation>le serveur n'accepte pas les adresses contenant des lettres hors ASCII avant le @</translation>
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
            <translation>Ton nom doit comporter au moins 4 caractères pour envoyer par ton serveur SMTP.</translation>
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
            <translation>Ceci est un message de test de Kringlet : tes réglages d'envoi d'e-mails fonctionnent.</translation>
        </message>
        <message>
            <source>The test message was sent to %1. Look for it in your mailbox.</source>
            <translation>Le message de test a été envoyé à %1. Regarde dans ta boîte de réception.</translation>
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
            <source>The household or group "%1" has %L2 members, more than half of the %L3 participants, so no drawing could keep them from drawing one another. Nothing was added.</source>
            <translation>Le foyer ou groupe « %1 » compte %L2 membres, plus de la moitié des %L3 participants : aucun tirage ne pourrait les empêcher de se tirer entre eux. Rien n'a été ajouté.</translation>
        </message>
        <message>
            <source>Import Participants</source>
            <translation>Importer des participants</translation>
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
            <translation>Recherche d'une nouvelle version de Kringlet
Échec : tu ne sembles pas être connecté à Internet
</translation>
        </message>
        <message>
            <source>Check For Updated Version of Kringlet
Failed: Unable to verify current version number
Try again later
</source>
            <translation>Recherche d'une nouvelle version de Kringlet
Échec : impossible de vérifier le numéro de la version actuelle
Réessaie plus tard
</translation>
        </message>
        <message>
            <source>You have the most recent version of Kringlet
</source>
            <translation>Tu as la version la plus récente de Kringlet
</translation>
        </message>
        <message>
            <source>A new version %1 is now available for download.
Click on the link on the about dialog to download
or go to %2
</source>
            <translation>Une nouvelle version %1 est disponible au téléchargement.
Clique sur le lien de la fenêtre À propos pour la télécharger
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
            <translation>Il n'y a pas assez de mémoire pour le lire.</translation>
        </message>
    </context>
</TS>
