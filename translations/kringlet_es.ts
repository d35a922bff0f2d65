<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&amp;License</source>
        <translation>&amp;Licencia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <source>Copyright © Brindlework. Kringlet is free software, licensed under the GNU General Public License version 3 or later. It comes with ABSOLUTELY NO WARRANTY; you may redistribute it under the terms of that licence (see License).</source>
        <translation>Copyright © Brindlework. Kringlet es software libre, con licencia GNU General Public License versión 3 o posterior. Se ofrece SIN NINGUNA GARANTÍA; puedes redistribuirlo según los términos de esa licencia (ver Licencia).</translation>
    </message>
</context>
<context>
    <name>AddressBookDialog</name>
    <message>
        <source>Other Address Book...</source>
        <translation>Otra libreta de direcciones...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Add Participants from Address Book</source>
        <translation>Añadir participantes desde la libreta de direcciones</translation>
    </message>
    <message>
        <source>Search names and addresses</source>
        <translation>Buscar nombres y direcciones</translation>
    </message>
    <message>
        <source>vCard Files (*.vcf *.vcard)</source>
        <translation>Archivos vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The address book %1 could not be read: %2</source>
        <translation>No se pudo leer la libreta de direcciones %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts in %1</source>
        <translation>
            <numerusform>%n contacto en %1</numerusform>
            <numerusform>%n contactos en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the address book %1...</source>
        <translation>Leyendo la libreta de direcciones %1...</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message numerus="yes">
        <source>(%n cards without an e-mail address were skipped)</source>
        <translation>
            <numerusform>(se omitió %n tarjeta sin dirección de correo electrónico)</numerusform>
            <numerusform>(se omitieron %n tarjetas sin dirección de correo electrónico)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddressBookImport</name>
    <message>
        <source>Choose your address book (a vCard file exported from your mail program or phone)</source>
        <translation>Elige tu libreta de direcciones (un archivo vCard exportado de tu programa de correo o de tu móvil)</translation>
    </message>
    <message>
        <source>vCard Files (*.vcf *.vcard)</source>
        <translation>Archivos vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Select participants from AddressBook to Add</source>
        <translation>Seleccionar participantes de la libreta de direcciones para añadir</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Opening the address book...</source>
        <translation>Abriendo la libreta de direcciones...</translation>
    </message>
    <message>
        <source>Error Failed to open the address book, This function may not be available if no address book file can be read, You must add the information by using the manual addition.</source>
        <translation>Error: no se pudo abrir la libreta de direcciones. Esta función puede no estar disponible si no se puede leer ningún archivo de libreta de direcciones; tendrás que añadir los datos a mano.</translation>
    </message>
    <message>
        <source>%1 cannot be added from the address book. %2 Nobody was added.</source>
        <translation>%1 no se puede añadir desde la libreta de direcciones. %2 No se añadió a nadie.</translation>
    </message>
    <message>
        <source>Add from Address Book</source>
        <translation>Añadir desde la libreta de direcciones</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>The spreadsheet unpacks to more than %L1 MB.</source>
        <translation>La hoja de cálculo ocupa más de %L1 MB al descomprimirla.</translation>
    </message>
</context>
<context>
    <name>CertificateProblem</name>
    <message>
        <source>The secure connection to the SMTP server %1 could not be trusted: %2</source>
        <translation>No se puede confiar en la conexión segura con el servidor SMTP %1: %2</translation>
    </message>
    <message>
        <source>Check the server name under Tools-&gt;Setup: it must be the name on the server&apos;s certificate.</source>
        <translation>Comprueba el nombre del servidor en Herramientas-&gt;Configuración: debe ser el nombre que figura en el certificado del servidor.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was issued by an authority this computer does not trust. A provider&apos;s server never shows this: check that you are on the network you think you are. If the server is your organisation&apos;s own, ask its administrator to install its certificate authority on this computer.</source>
        <translation>El certificado del servidor lo emitió una autoridad en la que este equipo no confía. El servidor de un proveedor nunca muestra esto: comprueba que estás en la red que crees. Si el servidor es de tu organización, pide a su administrador que instale su autoridad de certificación en este equipo.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not valid now (expired, not yet valid or revoked); tell the server&apos;s administrator.</source>
        <translation>El certificado del servidor no es válido ahora (caducado, aún no válido o revocado); avisa al administrador del servidor.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kringlet organises a Secret Santa drawing and mails each giver whom to give to.</source>
        <translation>Kringlet organiza el sorteo del amigo invisible y envía por correo a cada participante a quién le toca regalar.</translation>
    </message>
    <message>
        <source>Speak the language &lt;code&gt; (for example de or fr) instead of the system&apos;s.</source>
        <translation>Usar el idioma &lt;código&gt; (por ejemplo de o fr) en lugar del idioma del sistema.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>A participant list (.krg) to open.</source>
        <translation>Una lista de participantes (.krg) que abrir.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
    <message>
        <source>kringlet: %1
Try &quot;kringlet --help&quot; for the options.
</source>
        <translation>kringlet: %1
Prueba &quot;kringlet --help&quot; para ver las opciones.
</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Ne&amp;w List</source>
        <translation>&amp;Nueva lista</translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation>&amp;Abrir lista...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Set Group Exclusion</source>
        <translation>Establecer exclusión de grupo</translation>
    </message>
    <message>
        <source>Set Individual Exclusion</source>
        <translation>Establecer exclusión individual</translation>
    </message>
    <message>
        <source>Clear Exclusions</source>
        <translation>Borrar exclusiones</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; View</source>
        <translation>Sortear &amp;&amp; ver</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Configuración...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Check For Updated Version</source>
        <translation>&amp;Buscar una versión nueva</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>A&amp;cerca de...</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nueva lista</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Abrir lista</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Guardar lista</translation>
    </message>
    <message>
        <source>Add participants from address book</source>
        <translation>Añadir participantes desde la libreta de direcciones</translation>
    </message>
    <message>
        <source>Add participants</source>
        <translation>Añadir participantes</translation>
    </message>
    <message>
        <source>Delete participant </source>
        <translation>Eliminar participante </translation>
    </message>
    <message>
        <source>Edit participant </source>
        <translation>Editar participante </translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; Send</source>
        <translation>Sortear &amp;&amp; enviar</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;List...</source>
        <translation>Guardar &amp;lista...</translation>
    </message>
    <message>
        <source>Expor&amp;t List as CSV...</source>
        <translation>E&amp;xportar lista como CSV...</translation>
    </message>
    <message>
        <source>&amp;Add Participants</source>
        <translation>&amp;Añadir participantes</translation>
    </message>
    <message>
        <source>Using Address &amp;Book...</source>
        <translation>Desde la &amp;libreta de direcciones...</translation>
    </message>
    <message>
        <source>Using &amp;Manual Entry...</source>
        <translation>Entrada &amp;manual...</translation>
    </message>
    <message>
        <source>From a &amp;Table or Pasted Text...</source>
        <translation>Desde una &amp;tabla o texto pegado...</translation>
    </message>
    <message>
        <source>&amp;Edit Participant...</source>
        <translation>&amp;Editar participante...</translation>
    </message>
    <message>
        <source>&amp;Delete Participant...</source>
        <translation>E&amp;liminar participante...</translation>
    </message>
    <message>
        <source>Set &amp;Group Exclusion</source>
        <translation>Establecer exclusión de &amp;grupo</translation>
    </message>
    <message>
        <source>Set &amp;Individual Exclusion</source>
        <translation>Establecer exclusión &amp;individual</translation>
    </message>
    <message>
        <source>Clear &amp;Selected</source>
        <translation>Borrar lo &amp;seleccionado</translation>
    </message>
    <message>
        <source>&amp;Clear Exclusions</source>
        <translation>&amp;Borrar exclusiones</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; &amp;View</source>
        <translation>Sortear &amp;&amp; &amp;ver</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; Sen&amp;d ...</source>
        <translation>Sortear &amp;&amp; &amp;enviar ...</translation>
    </message>
    <message>
        <source>Calculate &amp;&amp; &amp;Print Notices...</source>
        <translation>Sortear &amp;&amp; im&amp;primir avisos...</translation>
    </message>
    <message>
        <source>Send Participants an E&amp;mail...</source>
        <translation>Enviar un &amp;mensaje a los participantes...</translation>
    </message>
    <message>
        <source>S&amp;top Sending</source>
        <translation>De&amp;tener el envío</translation>
    </message>
    <message>
        <source>&amp;Re-Send Previous Drawing...</source>
        <translation>&amp;Reenviar un sorteo anterior...</translation>
    </message>
    <message>
        <source>View Previous Drawing&apos;s &amp;Information</source>
        <translation>Ver la &amp;información de un sorteo anterior</translation>
    </message>
    <message>
        <source>&amp;Demos</source>
        <translation>&amp;Demostraciones</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Getting Started (The Basics)</source>
        <translation>&amp;Primeros pasos (lo básico)</translation>
    </message>
    <message>
        <source>&amp;Re-Sending Previous Drawing</source>
        <translation>&amp;Reenviar un sorteo anterior</translation>
    </message>
    <message>
        <source>&amp;Viewing HTML history File</source>
        <translation>&amp;Ver el archivo de historial HTML</translation>
    </message>
    <message>
        <source>&amp;Website...</source>
        <translation>Sitio &amp;web...</translation>
    </message>
    <message>
        <source>WebSite &amp;FAQ...</source>
        <translation>&amp;Preguntas frecuentes del sitio web...</translation>
    </message>
    <message>
        <source>WebSite S&amp;upport...</source>
        <translation>&amp;Soporte del sitio web...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
</context>
<context>
    <name>CurrentDrawing</name>
    <message>
        <source>The drawing no longer follows the list and its rules: draw again.</source>
        <translation>El sorteo ya no respeta la lista y sus reglas: vuelve a sortear.</translation>
    </message>
</context>
<context>
    <name>DrawingFlow</name>
    <message>
        <source>%1 may give to nobody: everyone else is on their exclusion list.</source>
        <translation>%1 no puede regalar a nadie: todos los demás están en su lista de exclusiones.</translation>
    </message>
    <message>
        <source>Nobody may give to %1: every other participant excludes them.</source>
        <translation>Nadie puede regalar a %1: todos los demás participantes lo excluyen.</translation>
    </message>
    <message>
        <source>%1 may give to nobody.</source>
        <translation>%1 no puede regalar a nadie.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>Calculating ...</source>
        <translation>Calculando ...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Calculation Aborted, Too many Exclusions set</source>
        <translation>Cálculo cancelado, demasiadas exclusiones</translation>
    </message>
    <message>
        <source>Calculation Aborted: You may have too many Exclusions set.</source>
        <translation>Cálculo cancelado: puede que hayas puesto demasiadas exclusiones.</translation>
    </message>
    <message>
        <source>Calculation Aborted</source>
        <translation>Cálculo cancelado</translation>
    </message>
    <message>
        <source>Updating Secret Santa Info...</source>
        <translation>Actualizando los datos del amigo invisible...</translation>
    </message>
    <message>
        <source>Re-Send Mode: Single click Participant Name to set for Re-Send</source>
        <translation>Modo reenvío: haz clic una vez en el nombre de un participante para marcarlo para el reenvío</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Ready (%1)</source>
        <translation>Listo (%1)</translation>
    </message>
    <message>
        <source>With only %1 and %2, the only drawing has them give to each other.</source>
        <translation>Con solo %1 y %2, el único sorteo posible es que se regalen el uno al otro.</translation>
    </message>
    <message>
        <source>%1 and %2 may give only to each other.</source>
        <translation>%1 y %2 solo pueden regalarse entre sí.</translation>
    </message>
    <message>
        <source>Every drawing these exclusions allow has two participants giving to each other.</source>
        <translation>En todos los sorteos que permiten estas exclusiones hay dos participantes que se regalan entre sí.</translation>
    </message>
    <message>
        <source>%1 may give only to each other, so no single circle can take in everyone.</source>
        <translation>%1 solo pueden regalarse entre sí, así que no hay un solo círculo que incluya a todos.</translation>
    </message>
    <message>
        <source>%1 may give only to one another, so no single circle can take in everyone.</source>
        <translation>%1 solo pueden regalarse unos a otros, así que no hay un solo círculo que incluya a todos.</translation>
    </message>
    <message>
        <source>Nobody but %1 may give to any of them, so no single circle can take in everyone.</source>
        <translation>Nadie salvo %1 puede regalar a ninguno de ellos, así que no hay un solo círculo que incluya a todos.</translation>
    </message>
    <message>
        <source>No single circle through everyone respects these exclusions.</source>
        <translation>Ningún círculo único que pase por todos respeta estas exclusiones.</translation>
    </message>
    <message>
        <source>No drawing that follows the chosen options was found within %1 seconds; one may still exist.</source>
        <translation>No se encontró en %1 segundos ningún sorteo que cumpla las opciones elegidas; puede que aun así exista alguno.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 may between them give only to %2: %3 for %4, so someone would be left without a receiver.</source>
        <translation>%1 solo pueden regalar, entre todos, a %2: %3 para %4, así que alguien se quedaría sin destinatario.</translation>
    </message>
    <message numerus="yes">
        <source>%n givers</source>
        <translation>
            <numerusform>%n persona que regala</numerusform>
            <numerusform>%n personas que regalan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n receivers</source>
        <translation>
            <numerusform>%n que recibe</numerusform>
            <numerusform>%n que reciben</numerusform>
        </translation>
    </message>
    <message>
        <source>The drawing that was found broke one of the rules in its final check, so it was not used.</source>
        <translation>El sorteo encontrado incumplía una de las reglas en la comprobación final, así que no se usó.</translation>
    </message>
    <message>
        <source>This is the drawing of %1 whose notices went out.</source>
        <translation>Este es el sorteo del %1, cuyos avisos ya se entregaron.</translation>
    </message>
</context>
<context>
    <name>DrawingHistory</name>
    <message>
        <source>the folder could not be created</source>
        <translation>no se pudo crear la carpeta</translation>
    </message>
    <message>
        <source>no free file name is left for this minute</source>
        <translation>no queda ningún nombre de archivo libre para este minuto</translation>
    </message>
    <message>
        <source>The drawing could not be kept in the history folder %1: %2
No notice was sent or printed: make room on the disk or check the folder&apos;s permissions, then try again.</source>
        <translation>No se pudo guardar el sorteo en la carpeta del historial %1: %2
No se ha enviado ni impreso ningún aviso: libera espacio en el disco o comprueba los permisos de la carpeta y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>DrawingLog</name>
    <message>
        <source>Error while attempting to save information to log file [</source>
        <translation>Error al intentar guardar los datos en el archivo de registro [</translation>
    </message>
    <message>
        <source>a receiver number does not name a participant</source>
        <translation>un número de destinatario no corresponde a ningún participante</translation>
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
        <translation>N.º de exclusión</translation>
    </message>
    <message>
        <source>Participant Name</source>
        <translation>Nombre del participante</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Secret Santa For</source>
        <translation>Amigo invisible de</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Kringlet History Log File %1</source>
        <translation>Archivo de registro del historial de Kringlet %1</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of this translation</comment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>DrawingRules</name>
    <message>
        <source>Everyone in &amp;One Circle</source>
        <translation>Todos en un s&amp;olo círculo</translation>
    </message>
    <message>
        <source>&amp;No Two Give to Each Other</source>
        <translation>Sin regalos m&amp;utuos</translation>
    </message>
    <message>
        <source>Drawn as one circle</source>
        <translation>Sorteado como un solo círculo</translation>
    </message>
    <message>
        <source>No mutual pairs</source>
        <translation>Sin regalos mutuos</translation>
    </message>
</context>
<context>
    <name>DrawnPairs</name>
    <message>
        <source>The drawing&apos;s history file %1 could not be read: %2</source>
        <translation>No se pudo leer el archivo de historial del sorteo %1: %2</translation>
    </message>
    <message>
        <source>The drawing&apos;s history file %1 does not hold a drawing on line %2.</source>
        <translation>El archivo de historial del sorteo %1 no contiene un sorteo en la línea %2.</translation>
    </message>
    <message>
        <source>%1 is not part of the drawing kept in the history.</source>
        <translation>%1 no forma parte del sorteo guardado en el historial.</translation>
    </message>
    <message>
        <source>The history keeps %1 in the place of %2.</source>
        <translation>El historial tiene a %1 en el lugar de %2.</translation>
    </message>
    <message>
        <source>The notice for %1 would name %2, but the history says %1 gives to %3.</source>
        <translation>El aviso para %1 nombraría a %2, pero según el historial %1 regala a %3.</translation>
    </message>
</context>
<context>
    <name>EditParticipantDialog</name>
    <message>
        <source>Edit Selected Participant</source>
        <translation>Editar el participante seleccionado</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>FieldLimits</name>
    <message>
        <source>The name has %L1 characters; a participant&apos;s name may have at most %L2.</source>
        <translation>El nombre tiene %L1 caracteres; el nombre de un participante puede tener como máximo %L2.</translation>
    </message>
    <message>
        <source>The email address has %L1 characters; an address may have at most %L2.</source>
        <translation>La dirección de correo tiene %L1 caracteres; una dirección puede tener como máximo %L2.</translation>
    </message>
    <message>
        <source>The notes have %L1 characters; a participant&apos;s notes may have at most %L2.</source>
        <translation>Las notas tienen %L1 caracteres; las notas de un participante pueden tener como máximo %L2.</translation>
    </message>
    <message>
        <source>The exclusion list has %L1 characters; it may have at most %L2.</source>
        <translation>La lista de exclusiones tiene %L1 caracteres; puede tener como máximo %L2.</translation>
    </message>
</context>
<context>
    <name>FileBytes</name>
    <message>
        <source>The file has %L1 MB; at most %L2 MB can be read.</source>
        <translation>El archivo tiene %L1 MB; se pueden leer como máximo %L2 MB.</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Drop one file at a time: a participant list to open, or a vCard file or a table whose people are to be added. Nothing was changed.</source>
        <translation>Suelta un solo archivo cada vez: una lista de participantes para abrirla, o un archivo vCard o una tabla cuyas personas quieras añadir. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 cannot be opened here. Drop a participant list (.krg) to open it, or a vCard file (.vcf) or a table (.csv, .tsv, .txt, .ods, .xlsx) to add its people. Nothing was changed.</source>
        <translation>%1 no se puede abrir aquí. Suelta una lista de participantes (.krg) para abrirla, o un archivo vCard (.vcf) o una tabla (.csv, .tsv, .txt, .ods, .xlsx) para añadir sus personas. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 cannot be opened now. Nothing was changed.</source>
        <translation>%1 no se puede abrir ahora. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>No participants can be added while a drawing is loaded for re-sending: %1 was not read.</source>
        <translation>No se pueden añadir participantes mientras hay un sorteo cargado para reenviar: %1 no se ha leído.</translation>
    </message>
</context>
<context>
    <name>FileListDialog</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Kept drawings, newest first:</source>
        <translation>&amp;Sorteos guardados, el más reciente primero:</translation>
    </message>
    <message>
        <source>Kept drawings</source>
        <translation>Sorteos guardados</translation>
    </message>
</context>
<context>
    <name>FoundSettings</name>
    <message>
        <source>No settings were found for %1; ask your provider for its SMTP server and port.</source>
        <translation>No se encontró configuración para %1; pregunta a tu proveedor por su servidor SMTP y su puerto.</translation>
    </message>
    <message>
        <source>Settings for %1 from Kringlet&apos;s list of providers.</source>
        <translation>Configuración para %1 de la lista de proveedores de Kringlet.</translation>
    </message>
    <message>
        <source>Settings from the mail service records (DNS) of %1.</source>
        <translation>Configuración de los registros de servicio de correo (DNS) de %1.</translation>
    </message>
    <message>
        <source>Settings from the configuration %1 publishes for mail programs.</source>
        <translation>Configuración de la que %1 publica para los programas de correo.</translation>
    </message>
    <message>
        <source>The mail of %1 is handled by %2; these are its settings.</source>
        <translation>El correo de %1 lo gestiona %2; esta es su configuración.</translation>
    </message>
</context>
<context>
    <name>GeneralMessageDialog</name>
    <message>
        <source>Send an Email Message to Participants</source>
        <translation>Enviar un correo a los participantes</translation>
    </message>
    <message>
        <source>NOTE: This email will not include Secret Santa information, it is intended to allow you to send out </source>
        <translation>NOTA: este correo no incluye los resultados del sorteo. Sirve para que envíes </translation>
    </message>
    <message>
        <source>informational messages to the participants.  For Example you may want to send out an informational email </source>
        <translation>mensajes informativos a los participantes, por ejemplo un correo </translation>
    </message>
    <message>
        <source>to participants notifying them of a Secret Santa drawing they will be a part of.</source>
        <translation>que les avise de que participarán en un sorteo del amigo invisible.</translation>
    </message>
    <message>
        <source>&amp;Message Text to send</source>
        <translation>Texto del &amp;mensaje que se enviará</translation>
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
        <translation>Todos ya recibieron un aviso del sorteo de esta lista del %1. ¿Volver a sortear y enviar avisos nuevos a todos?</translation>
    </message>
    <message>
        <source>The notices of this list&apos;s drawing of %1 were already printed. Draw again and send new notices to everyone?</source>
        <translation>Los avisos del sorteo de esta lista del %1 ya se imprimieron. ¿Volver a sortear y enviar avisos nuevos a todos?</translation>
    </message>
    <message>
        <source>Draw Again</source>
        <translation>Volver a sortear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>There is no drawing to hand out: draw again.</source>
        <translation>No hay ningún sorteo que entregar: vuelve a sortear.</translation>
    </message>
</context>
<context>
    <name>HistoryListing</name>
    <message>
        <source>(unknown list)</source>
        <translation>(lista desconocida)</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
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
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Participant Name</source>
        <translation>Nombre del participante</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Household / Group</source>
        <translation>Hogar / grupo</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusiones</translation>
    </message>
</context>
<context>
    <name>ImportTableDialog</name>
    <message>
        <source>Add Participants</source>
        <translation>Añadir participantes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Participants from a Table or Pasted Text</source>
        <translation>Añadir participantes desde una tabla o texto pegado</translation>
    </message>
    <message>
        <source>Paste names and addresses here, one person a line, for example copied from a spreadsheet</source>
        <translation>Pega aquí los nombres y direcciones, una persona por línea, por ejemplo copiados de una hoja de cálculo</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>No se pudo leer el archivo %1.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>The participant list can hold at most %1 participants: it has %2, and %3 more cannot be added. Nothing was added.</source>
        <translation>La lista de participantes admite como máximo %1 participantes: tiene %2 y no se pueden añadir %3 más. No se ha añadido nada.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n rows will be added.</source>
        <translation>
            <numerusform>Filas que se añadirán: %1 de %n.</numerusform>
            <numerusform>Filas que se añadirán: %1 de %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the table... %p%</source>
        <translation>Leyendo la tabla... %p%</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>No hay memoria suficiente para leerlo.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this table.</source>
        <translation>No hay memoria suficiente para leer esta tabla.</translation>
    </message>
    <message>
        <source>Choose F&amp;ile...</source>
        <translation>Eleg&amp;ir archivo...</translation>
    </message>
    <message>
        <source>&amp;First row names the columns</source>
        <translation>La primera &amp;fila contiene los nombres de las columnas</translation>
    </message>
    <message>
        <source>Pasted names and addresses</source>
        <translation>Nombres y direcciones pegados</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Se&amp;parated by</source>
        <translation>Se&amp;parado por</translation>
    </message>
    <message>
        <source>Participant &amp;Name</source>
        <translation>&amp;Nombre del participante</translation>
    </message>
    <message>
        <source>&amp;Email Address</source>
        <translation>Corr&amp;eo electrónico</translation>
    </message>
    <message>
        <source>N&amp;otes / Gift Suggestions</source>
        <translation>N&amp;otas / ideas de regalo</translation>
    </message>
    <message>
        <source>&amp;Household / Group</source>
        <translation>&amp;Hogar / grupo</translation>
    </message>
    <message>
        <source>E&amp;xclusions (names)</source>
        <translation>E&amp;xclusiones (nombres)</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>Codifi&amp;cación</translation>
    </message>
    <message>
        <source>Tables, Spreadsheets and Contacts (*.csv *.tsv *.txt *.ods *.xlsx *.vcf *.vcard)</source>
        <translation>Tablas, hojas de cálculo y contactos (*.csv *.tsv *.txt *.ods *.xlsx *.vcf *.vcard)</translation>
    </message>
    <message>
        <source>The file holds no table that can be read.</source>
        <translation>El archivo no contiene ninguna tabla legible.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the rows to be added hold characters that could not be read, shown as �. Another encoding may read them; you can choose it under &quot;Encoding&quot;. Add them anyway?</source>
        <translation>
            <numerusform>%n de las filas que se van a añadir contiene caracteres ilegibles, mostrados como �. Otra codificación podría leerlos; puede elegirla en &quot;Codificación&quot;. ¿Añadirla de todos modos?</numerusform>
            <numerusform>%n de las filas que se van a añadir contienen caracteres ilegibles, mostrados como �. Otra codificación podría leerlos; puede elegirla en &quot;Codificación&quot;. ¿Añadirlas de todos modos?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source> User License</source>
        <translation> – Licencia de uso</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>License text</source>
        <translation>Texto de la licencia</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Adding participants from File...</source>
        <translation>Añadiendo participantes desde el archivo...</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>SecretSanta Files (*.krg)</source>
        <translation>Archivos de amigo invisible (*.krg)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Saving participants to File...</source>
        <translation>Guardando participantes en el archivo...</translation>
    </message>
    <message>
        <source>Save changes to the participant list?</source>
        <translation>¿Guardar los cambios de la lista de participantes?</translation>
    </message>
    <message>
        <source>The list %1 no longer exists; it has been removed from the recent lists.</source>
        <translation>La lista %1 ya no existe; se ha quitado de las listas recientes.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>the name of a list never saved</comment>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>ListExport</name>
    <message>
        <source>Participant Name</source>
        <translation>Nombre del participante</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusiones</translation>
    </message>
    <message>
        <source>Error while attempting to save information to file [</source>
        <translation>Error al intentar guardar los datos en el archivo [</translation>
    </message>
    <message>
        <source>Participants.csv</source>
        <translation>Participantes.csv</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>Error while attempting to save information to file [</source>
        <translation>Error al intentar guardar los datos en el archivo [</translation>
    </message>
    <message>
        <source>Error while </source>
        <translation>Error durante el paso: </translation>
    </message>
    <message>
        <source> from file [</source>
        <translation> del archivo [</translation>
    </message>
    <message>
        <source>] on line number </source>
        <translation>] en la línea </translation>
    </message>
    <message>
        <source>Checking File Version</source>
        <translation>Comprobación de la versión del archivo</translation>
    </message>
    <message>
        <source>Error version of file must be 3.0 or greater</source>
        <translation>Error: la versión del archivo debe ser 3.0 o superior</translation>
    </message>
    <message>
        <source>Loading Participant Information</source>
        <translation>Carga de los datos de los participantes</translation>
    </message>
    <message>
        <source>Loading Exclusion Information</source>
        <translation>Carga de las exclusiones</translation>
    </message>
    <message>
        <source>Error file does not contain Secret Santa history information</source>
        <translation>Error: el archivo no contiene el historial del amigo invisible</translation>
    </message>
    <message>
        <source>a receiver number does not name a participant</source>
        <translation>un número de destinatario no corresponde a ningún participante</translation>
    </message>
    <message>
        <source>the list takes %L1 MB, more than the %L2 MB a list file can hold</source>
        <translation>la lista ocupa %L1 MB, más de los %L2 MB que puede contener un archivo de lista</translation>
    </message>
    <message>
        <source>There is not enough memory to read the file [%1]. Close other programs and try again.</source>
        <translation>No hay memoria suficiente para leer el archivo [%1]. Cierre otros programas e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Add Participants from File</source>
        <translation>Añadir participantes desde un archivo</translation>
    </message>
</context>
<context>
    <name>LoadOptionsDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Load From File Options</source>
        <translation>Opciones de carga del archivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>C&amp;lear Current Participants</source>
        <translation>Quitar &amp;los participantes actuales</translation>
    </message>
    <message>
        <source>&amp;Add Participants from file to List</source>
        <translation>&amp;Añadir a la lista los participantes del archivo</translation>
    </message>
    <message>
        <source>Include &amp;Exclusion information in file</source>
        <translation>Incluir las &amp;exclusiones del archivo</translation>
    </message>
    <message>
        <source>Add &amp;New Exclusions based on results of previous drawing </source>
        <translation>Añadir exclusio&amp;nes según los resultados del sorteo anterior </translation>
    </message>
</context>
<context>
    <name>MailDraftDialog</name>
    <message>
        <source>&lt;Person&apos;s Name&gt;</source>
        <translation>&lt;Nombre de la persona&gt;</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The email subject line.  You can change the wording if you desire.</source>
        <translation>El asunto del correo. Puedes cambiarlo si quieres.</translation>
    </message>
    <message>
        <source>The email message text.  You can add any additional information here that you would like everyone to receive.</source>
        <translation>El texto del correo. Aquí puedes añadir cualquier información que quieras que reciban todos.</translation>
    </message>
    <message>
        <source>Su&amp;bject Line</source>
        <translation>&amp;Asunto</translation>
    </message>
    <message>
        <source>Subject Line, the part Kringlet fills in</source>
        <translation>Línea de asunto, la parte que completa Kringlet</translation>
    </message>
</context>
<context>
    <name>MailProgram</name>
    <message>
        <source>The mail program refused the message (exit code %1). %2</source>
        <translation>El programa de correo rechazó el mensaje (código de salida %1). %2</translation>
    </message>
    <message>
        <source>The mail program did not finish in time and was stopped.</source>
        <translation>El programa de correo no terminó a tiempo y se detuvo.</translation>
    </message>
    <message>
        <source>The mail program could not be started: %1</source>
        <translation>No se pudo iniciar el programa de correo: %1</translation>
    </message>
</context>
<context>
    <name>MailRoutes</name>
    <message>
        <source>No mail program can send the messages, please install one or change setting under the Tools-&gt;Settings menu</source>
        <translation>Ningún programa de correo puede enviar los mensajes; instala uno o cambia la configuración en el menú Herramientas-&gt;Configuración</translation>
    </message>
    <message>
        <source>Invalid SMTP entry, please change setting under the Tools-&gt;Settings menu</source>
        <translation>Dato SMTP no válido, cambia la configuración en el menú Herramientas-&gt;Configuración</translation>
    </message>
</context>
<context>
    <name>MailTexts</name>
    <message>
        <source>This message was sent to you using the Kringlet</source>
        <translation>Este mensaje se te ha enviado con Kringlet</translation>
    </message>
    <message>
        <source>Get Your copy at </source>
        <translation>Consigue tu propia copia en </translation>
    </message>
    <message>
        <source>Notes, Gift Suggestions, or Special Instructions for %1:</source>
        <translation>Notas, ideas de regalo o instrucciones especiales para %1:</translation>
    </message>
</context>
<context>
    <name>MainController</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Exiting...</source>
        <translation>Saliendo...</translation>
    </message>
    <message>
        <source>Re-Send...</source>
        <translation>Reenviar...</translation>
    </message>
    <message>
        <source>Single click Participant Name to select for Re-Send</source>
        <translation>Haz clic una vez en el nombre de un participante para elegirlo para el reenvío</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Cancel &amp;Re-Send</source>
        <translation>Cancelar el &amp;reenvío</translation>
    </message>
    <message>
        <source>&amp;Print Notices...</source>
        <translation>Im&amp;primir avisos...</translation>
    </message>
    <message>
        <source>Names can be selected for exclusions once the list has at least four participants.</source>
        <translation>Podrás seleccionar nombres para las exclusiones cuando la lista tenga al menos cuatro participantes.</translation>
    </message>
    <message>
        <source>Sending the notices of the drawing %1 was cut off before it ended. Finish it now?
The participants without a notice are marked and the notices are sent again to them alone. If you choose Later, Tools-&gt;Re-Send Previous Drawing... can still finish it later.</source>
        <translation>El envío de los avisos del sorteo %1 se interrumpió antes de terminar. ¿Terminarlo ahora?
Se marcan los participantes sin aviso y solo a ellos se les envía de nuevo. Si eliges Más tarde, Herramientas-&gt;Reenviar un sorteo anterior... puede terminarlo más tarde.</translation>
    </message>
    <message>
        <source>Finish Now</source>
        <translation>Terminar ahora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Leave Re-Send</source>
        <translation>Salir del reenvío</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Re-Sen&amp;d to Marked Participants</source>
        <translation>R&amp;eenviar a los participantes marcados</translation>
    </message>
    <message numerus="yes">
        <source>Leave re-send mode? %n participants are marked; their notices will not be sent again, and the marks are lost.</source>
        <translation>
            <numerusform>¿Salir del modo de reenvío? %n participante está marcado; su aviso no se reenviará y la marca se perderá.</numerusform>
            <numerusform>¿Salir del modo de reenvío? %n participantes están marcados; sus avisos no se reenviarán y las marcas se perderán.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be found.</source>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the guide. You can open its file in a web browser yourself:
%1</source>
        <translation>No se pudo abrir ningún navegador web para mostrar la guía. Puedes abrir su archivo tú mismo en un navegador web:
%1</translation>
    </message>
    <message>
        <source>No web browser could be opened. The program&apos;s home page is %1</source>
        <translation>No se pudo abrir ningún navegador web. La página principal del programa es %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%v of %m</source>
        <translation>%v de %m</translation>
    </message>
    <message>
        <source>No Recent Lists</source>
        <translation>No hay listas recientes</translation>
    </message>
</context>
<context>
    <name>ManualAdditionDialog</name>
    <message>
        <source>Manual Addition of Participants</source>
        <translation>Añadir participantes a mano</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>NoticeOutputDialog</name>
    <message>
        <source>Print Notices</source>
        <translation>Imprimir avisos</translation>
    </message>
    <message>
        <source>Each notice is one sheet, folded twice along its printed lines so that only the giver&apos;s name shows.</source>
        <translation>Cada aviso es una hoja, doblada dos veces por sus líneas impresas para que solo se vea el nombre de quien regala.</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
</context>
<context>
    <name>NoticePainter</name>
    <message>
        <source>The pages could not be started.</source>
        <translation>No se pudieron empezar las páginas.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>No se pudo empezar una página nueva.</translation>
    </message>
    <message>
        <source>The pages could not be finished.</source>
        <translation>No se pudieron terminar las páginas.</translation>
    </message>
</context>
<context>
    <name>NoticePdf</name>
    <message>
        <source>Secret Santa Notices</source>
        <translation>Avisos del amigo invisible</translation>
    </message>
</context>
<context>
    <name>NoticeSheets</name>
    <message>
        <source>Continued from the sheet before.</source>
        <translation>Continúa de la hoja anterior.</translation>
    </message>
    <message>
        <source>1. Fold back along line 1, printed side out, so that this half goes behind the name.</source>
        <translation>1. Doble hacia atrás por la línea 1, con la cara impresa hacia fuera, para que esta mitad quede detrás del nombre.</translation>
    </message>
    <message>
        <source>2. Fold back along line 2, so that only the name shows: the notice is inside.</source>
        <translation>2. Doble hacia atrás por la línea 2, para que solo se vea el nombre: el aviso queda dentro.</translation>
    </message>
    <message>
        <source>Notes, Gift Suggestions, or Special Instructions for %1:</source>
        <translation>Notas, ideas de regalo o instrucciones especiales para %1:</translation>
    </message>
    <message>
        <source>Secret Santa</source>
        <translation>Amigo invisible</translation>
    </message>
    <message>
        <source>Secret Santa, sheet %1 of %2</source>
        <translation>Amigo invisible, hoja %1 de %2</translation>
    </message>
</context>
<context>
    <name>OAuthAccess</name>
    <message>
        <source>The sign-in with %1 could not be read from the system keyring: %2
Unlock the keyring, or sign in again under Tools-&gt;Setup.</source>
        <translation>No se pudo leer el inicio de sesión con %1 del llavero del sistema: %2
Desbloquea el llavero o vuelve a iniciar sesión en Herramientas-&gt;Configuración.</translation>
    </message>
    <message>
        <source>Nobody is signed in with %1. Sign in under Tools-&gt;Setup.</source>
        <translation>Nadie ha iniciado sesión con %1. Inicia sesión en Herramientas-&gt;Configuración.</translation>
    </message>
    <message>
        <source>%1 no longer accepts your sign-in (%2). Sign in again under Tools-&gt;Setup.</source>
        <translation>%1 ya no acepta tu inicio de sesión (%2). Vuelve a iniciar sesión en Herramientas-&gt;Configuración.</translation>
    </message>
    <message>
        <source>Kringlet could not renew the sign-in with %1: %2</source>
        <translation>Kringlet no pudo renovar el inicio de sesión con %1: %2</translation>
    </message>
</context>
<context>
    <name>OAuthProfile</name>
    <message>
        <source>No provider to sign in with is chosen.</source>
        <translation>No se ha elegido ningún proveedor para iniciar sesión.</translation>
    </message>
    <message>
        <source>No client ID is set for signing in with %1. Enter the client ID of your organisation&apos;s app under Tools-&gt;Setup (the guide says how to register one).</source>
        <translation>No hay ningún ID de cliente para iniciar sesión con %1. Introduce el ID de cliente de la aplicación de tu organización en Herramientas-&gt;Configuración (la guía explica cómo registrar una).</translation>
    </message>
    <message>
        <source>The sign-in address of %1 is not a secure (https) address.</source>
        <translation>La dirección de inicio de sesión de %1 no es una dirección segura (https).</translation>
    </message>
</context>
<context>
    <name>OAuthSignIn</name>
    <message>
        <source>Kringlet could not wait for the browser&apos;s answer on this computer.</source>
        <translation>Kringlet no pudo esperar la respuesta del navegador en este equipo.</translation>
    </message>
    <message>
        <source>Kringlet is signed in. You can close this page and go back to Kringlet.</source>
        <translation>Kringlet ha iniciado sesión. Puedes cerrar esta página y volver a Kringlet.</translation>
    </message>
    <message>
        <source>The provider signed you in but gave Kringlet no lasting permission to send.</source>
        <translation>El proveedor te ha iniciado sesión, pero no ha dado a Kringlet un permiso duradero para enviar.</translation>
    </message>
    <message>
        <source>The provider did not sign you in: %1</source>
        <translation>El proveedor no te ha iniciado sesión: %1</translation>
    </message>
    <message>
        <source>The sign-in could not be stored in the system keyring: %1</source>
        <translation>No se pudo guardar el inicio de sesión en el llavero del sistema: %1</translation>
    </message>
</context>
<context>
    <name>PaperNotices</name>
    <message>
        <source>Important Secret Santa Message!!</source>
        <translation>¡¡Mensaje importante del amigo invisible!!</translation>
    </message>
    <message>
        <source>You are a Secret Santa for</source>
        <translation>Eres el amigo invisible de</translation>
    </message>
    <message>
        <source>There are no notices to print: mark the participants whose notices are wanted.</source>
        <translation>No hay avisos que imprimir: marca a los participantes cuyos avisos quieras.</translation>
    </message>
    <message>
        <source>Secret Santa Notices.pdf</source>
        <translation>Avisos del amigo invisible.pdf</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Error while attempting to save information to file [</source>
        <translation>Error al intentar guardar los datos en el archivo [</translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation>No se imprimió nada: %1</translation>
    </message>
    <message>
        <source>Some notices do not fit on one sheet and go on to further sheets for the same person, each folded the same way: %1. Hand each of them all of their sheets.

Print the notices?</source>
        <translation>Algunos avisos no caben en una hoja y continúan en más hojas para la misma persona, dobladas de la misma manera: %1. Entregue a cada una todas sus hojas.

¿Imprimir los avisos?</translation>
    </message>
    <message>
        <source>No font on this computer has these characters, so they would print as empty boxes: %1

A font for them can be installed first (for Chinese, Japanese and Korean, for example the package fonts-noto-cjk).

Print the notices anyway?</source>
        <translation>Ninguna fuente de este ordenador tiene estos caracteres, así que se imprimirían como cuadros vacíos: %1

Puede instalar antes una fuente para ellos (para chino, japonés y coreano, por ejemplo el paquete fonts-noto-cjk).

¿Imprimir los avisos de todos modos?</translation>
    </message>
    <message>
        <source>These names are too long to print whole on the outside of a notice: %1.

Print the notices anyway?</source>
        <translation>Estos nombres son demasiado largos para imprimirse enteros en el exterior de un aviso: %1.

¿Imprimir los avisos de todos modos?</translation>
    </message>
    <message>
        <source>The notices could not be printed.</source>
        <translation>No se pudieron imprimir los avisos.</translation>
    </message>
</context>
<context>
    <name>ParticipantEditing</name>
    <message>
        <source>The participant list is full: it holds at most %L1 participants, so %2 was not added.</source>
        <translation>La lista de participantes está llena: admite como máximo %L1 participantes, así que %2 no se ha añadido.</translation>
    </message>
    <message>
        <source>Delete Participant </source>
        <translation>Eliminar participante </translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt; is already on the list. Add again?</source>
        <translation>%1 &lt;%2&gt; ya está en la lista. ¿Añadirlo de nuevo?</translation>
    </message>
    <message>
        <source>Add Participant</source>
        <translation>Añadir participante</translation>
    </message>
    <message>
        <source>Edit Participant</source>
        <translation>Editar participante</translation>
    </message>
    <message>
        <source>Delete Participant</source>
        <translation>Eliminar participante</translation>
    </message>
    <message>
        <source>Add Again</source>
        <translation>Añadir de nuevo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ParticipantFields</name>
    <message>
        <source>Participant &amp;Name</source>
        <translation>&amp;Nombre del participante</translation>
    </message>
    <message>
        <source>&amp;Email Address</source>
        <translation>Corr&amp;eo electrónico</translation>
    </message>
    <message>
        <source>N&amp;otes / Gift Suggestions</source>
        <translation>N&amp;otas / ideas de regalo</translation>
    </message>
</context>
<context>
    <name>ProgramDelivery</name>
    <message>
        <source>Re-Sending email to %1 ...</source>
        <translation>Reenviando el correo a %1 ...</translation>
    </message>
    <message>
        <source>Sending email to %1 ...</source>
        <translation>Enviando el correo a %1 ...</translation>
    </message>
    <message>
        <source>No mail program was found: install and set up one that provides &quot;sendmail&quot; (for example msmtp or postfix), or send through your SMTP server under Tools-&gt;Setup.</source>
        <translation>No se encontró ningún programa de correo: instala y configura uno que ofrezca &quot;sendmail&quot; (por ejemplo msmtp o postfix), o envía a través de tu servidor SMTP en Herramientas-&gt;Configuración.</translation>
    </message>
    <message>
        <source>Starting the mail program...</source>
        <translation>Iniciando el programa de correo...</translation>
    </message>
    <message>
        <source>Error while attempting to send messages to the mail program</source>
        <translation>Error al intentar pasar los mensajes al programa de correo</translation>
    </message>
    <message>
        <source>The mail program delivers the messages in its own time. Messages it cannot deliver are reported to the mail program&apos;s own account on this computer, because no valid sender address is set under Tools-&gt;Setup.</source>
        <translation>El programa de correo entrega los mensajes a su ritmo. Los mensajes que no pueda entregar se notifican a la cuenta propia del programa de correo en este equipo, porque no hay una dirección de remitente válida en Herramientas-&gt;Configuración.</translation>
    </message>
    <message>
        <source>The mail program delivers the messages in its own time. Messages it cannot deliver are reported to %1.</source>
        <translation>El programa de correo entrega los mensajes a su ritmo. Los mensajes que no pueda entregar se notifican a %1.</translation>
    </message>
</context>
<context>
    <name>ReSendCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Select Previous Drawing File from Saved History...</source>
        <translation>Elegir el archivo de un sorteo anterior del historial...</translation>
    </message>
    <message>
        <source>SecretSanta Files (*.krg)</source>
        <translation>Archivos de amigo invisible (*.krg)</translation>
    </message>
    <message>
        <source>Re-Send Mode: Single click Participant Name to set for Re-Send</source>
        <translation>Modo reenvío: haz clic una vez en el nombre de un participante para marcarlo para el reenvío</translation>
    </message>
    <message>
        <source>Select Previous Drawing Log File from Saved History...</source>
        <translation>Elegir el registro de un sorteo anterior del historial...</translation>
    </message>
    <message>
        <source>SecretSanta Log Files (*.htm)</source>
        <translation>Registros de amigo invisible (*.htm)</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 notices of this drawing were sent before the run was cut off.</source>
        <translation>
            <numerusform>Se envió %n de los %1 avisos de este sorteo antes de que se interrumpiera el envío.</numerusform>
            <numerusform>Se enviaron %n de los %1 avisos de este sorteo antes de que se interrumpiera el envío.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n participants without a notice are marked: press Re-Send to send theirs.</source>
        <translation>
            <numerusform>%n participante sin aviso está marcado: pulsa Reenviar para enviarle el suyo.</numerusform>
            <numerusform>Los %n participantes sin aviso están marcados: pulsa Reenviar para enviar los suyos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 may already have a notice: it was handed to the server (or the mail program), but the run was cut off before the answer came.
Send these notices again? Ask first whether it arrived, or the participant may get two.</source>
        <translation>Puede que %1 ya tenga su aviso: se entregó al servidor (o al programa de correo), pero el envío se interrumpió antes de la respuesta.
¿Enviar estos avisos de nuevo? Pregunta primero si llegó, o el participante puede recibir dos.</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Enviar de nuevo</translation>
    </message>
    <message>
        <source>Don&apos;t Send</source>
        <translation>No enviar</translation>
    </message>
    <message>
        <source>Re-Send Previous Drawing</source>
        <translation>Reenviar un sorteo anterior</translation>
    </message>
    <message>
        <source>View Previous Drawing&apos;s Information</source>
        <translation>Ver la información de un sorteo anterior</translation>
    </message>
    <message>
        <source>No program on this system could open %1.</source>
        <translation>Ningún programa de este sistema pudo abrir %1.</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Exclusion #</source>
        <translation>N.º de exclusión</translation>
    </message>
    <message>
        <source>Participant Name</source>
        <translation>Nombre del participante</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Secret Santa For</source>
        <translation>Amigo invisible de</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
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
        <translation>Filtrar participantes</translation>
    </message>
    <message>
        <source>Name, e-mail address or notes</source>
        <translation>Nombre, correo electrónico o notas</translation>
    </message>
    <message>
        <source>Shows only the participants whose name, e-mail address or notes contain this text (%1). Escape clears it.</source>
        <translation>Muestra solo los participantes cuyo nombre, correo electrónico o notas contienen este texto (%1). Esc lo borra.</translation>
    </message>
</context>
<context>
    <name>SelectionMarks</name>
    <message>
        <source>Mark</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Clear Selected</source>
        <translation>Quitar las marcas</translation>
    </message>
    <message>
        <source>Clear Exclusions</source>
        <translation>Borrar exclusiones</translation>
    </message>
    <message>
        <source>Set Group Exclusion</source>
        <translation>Establecer exclusión de grupo</translation>
    </message>
    <message>
        <source>Set Individual Exclusion</source>
        <translation>Establecer exclusión individual</translation>
    </message>
</context>
<context>
    <name>SendCommands</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Nothing was sent: %1</source>
        <translation>No se envió nada: %1</translation>
    </message>
</context>
<context>
    <name>SendDialog</name>
    <message>
        <source>&lt;Person&apos;s Name&gt;</source>
        <translation>&lt;Nombre de la persona&gt;</translation>
    </message>
    <message>
        <source>Send Email Notifications to Participants</source>
        <translation>Avisar a los participantes por correo</translation>
    </message>
    <message>
        <source>Allows you to send a trial test to a single email address.  For example your own email address.</source>
        <translation>Te permite enviar una prueba a una sola dirección de correo, por ejemplo la tuya.</translation>
    </message>
    <message>
        <source>Your Secret Santa Information Enclosed</source>
        <translation>Aquí tienes a tu amigo invisible</translation>
    </message>
    <message>
        <source>Important Secret Santa Message!!</source>
        <translation>¡¡Mensaje importante del amigo invisible!!</translation>
    </message>
    <message>
        <source> is named at the end of this email message</source>
        <translation> aparece al final de este correo</translation>
    </message>
    <message>
        <source>You are a Secret Santa for</source>
        <translation>Eres el amigo invisible de</translation>
    </message>
    <message>
        <source>The person you have been chosen to be a Secret Santa for</source>
        <translation>La persona de la que te ha tocado ser amigo invisible</translation>
    </message>
    <message>
        <source>The email message trailer.  This line identifies the person you are a Secret Santa for.   Change this to read something different if you desire.</source>
        <translation>El final del correo. Esta línea nombra a la persona de la que el destinatario es amigo invisible. Puedes cambiar la redacción si quieres.</translation>
    </message>
    <message>
        <source>&amp;Message Text</source>
        <translation>Texto del &amp;mensaje</translation>
    </message>
    <message>
        <source>TestMode: Send all emails to this email &amp;address</source>
        <translation>Modo de prueb&amp;a: enviar todos los correos a esta dirección</translation>
    </message>
    <message>
        <source>Message &amp;Trailer</source>
        <translation>&amp;Final del mensaje</translation>
    </message>
    <message>
        <source>Message Trailer, the part Kringlet fills in</source>
        <translation>Final del mensaje, la parte que completa Kringlet</translation>
    </message>
    <message>
        <source>Test email address</source>
        <translation>Dirección de correo de prueba</translation>
    </message>
</context>
<context>
    <name>SendJournal</name>
    <message>
        <source>Sending stopped: the record of sent notices %1 could not be written: %2
No further notice was sent. Make room on the disk, then use Tools-&gt;Re-Send Previous Drawing... to send the rest.</source>
        <translation>Envío detenido: no se pudo escribir el registro de avisos enviados %1: %2
No se envió ningún aviso más. Libera espacio en el disco y luego usa Herramientas-&gt;Reenviar un sorteo anterior... para enviar el resto.</translation>
    </message>
</context>
<context>
    <name>SendRun</name>
    <message>
        <source>No Messages selected to send</source>
        <translation>No hay mensajes seleccionados para enviar</translation>
    </message>
    <message>
        <source>Stopping after the message under way...</source>
        <translation>Deteniendo el envío tras el mensaje en curso...</translation>
    </message>
    <message>
        <source>Error while attempting to send messages</source>
        <translation>Error al intentar enviar los mensajes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>User aborted %1: %2</source>
        <translation>Cancelado por el usuario %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Server Disconnected, Automatic re-connecting in %n seconds...</source>
        <translation>
            <numerusform>Servidor desconectado, reconexión automática en %n segundo...</numerusform>
            <numerusform>Servidor desconectado, reconexión automática en %n segundos...</numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to: %1.</source>
        <translation>No enviado a: %1.</translation>
    </message>
    <message>
        <source>Sending stopped: %1</source>
        <translation>Envío detenido: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Re-Sent to</source>
        <translation>
            <numerusform>%n mensaje reenviado a</numerusform>
            <numerusform>%n mensajes reenviados a</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Sent to</source>
        <translation>
            <numerusform>%n mensaje enviado a</numerusform>
            <numerusform>%n mensajes enviados a</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not sent, because the e-mail address cannot be used safely: </source>
        <translation>No enviado, porque la dirección de correo no se puede usar de forma segura: </translation>
    </message>
    <message>
        <source>Not sent, because the server refused the address: %1</source>
        <translation>No enviado, porque el servidor rechazó la dirección: %1</translation>
    </message>
    <message>
        <source>Sending was stopped before these were sent: %1</source>
        <translation>El envío se detuvo antes de que se enviaran estos: %1</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>nadie</translation>
    </message>
    <message>
        <source>Sent to: %1</source>
        <translation>Enviado a: %1</translation>
    </message>
    <message>
        <source>Addresses that cannot be used safely: %1</source>
        <translation>Direcciones que no se pueden usar de forma segura: %1</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>No enviado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Re-Sent</source>
        <translation>
            <numerusform>%n mensaje reenviado</numerusform>
            <numerusform>%n mensajes reenviados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Sent</source>
        <translation>
            <numerusform>%n mensaje enviado</numerusform>
            <numerusform>%n mensajes enviados</numerusform>
        </translation>
    </message>
    <message>
        <source>The drawing is kept in the history: choose it under Tools-&gt;Re-Send Previous Drawing..., where everyone without a notice is marked for you, and send again.</source>
        <translation>El sorteo está guardado en el historial: elígelo en Herramientas-&gt;Reenviar un sorteo anterior..., donde todos los que no tienen aviso ya están marcados, y vuelve a enviar.</translation>
    </message>
    <message>
        <source>Sending stopped: the notice for %1 does not agree with the drawing kept in the history, so it was not sent. %2</source>
        <translation>Envío detenido: el aviso para %1 no coincide con el sorteo guardado en el historial, así que no se envió. %2</translation>
    </message>
    <message>
        <source>Sending stopped: a notice did not agree with the history</source>
        <translation>Envío detenido: un aviso no coincidía con el historial</translation>
    </message>
    <message numerus="yes">
        <source>%n more (see the details)</source>
        <comment>the last item of a list of names</comment>
        <translation>
            <numerusform>%n más (ver los detalles)</numerusform>
            <numerusform>%n más (ver los detalles)</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused by the server:</source>
        <translation>Rechazados por el servidor:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Email Type</source>
        <translation>Tipo de envío</translation>
    </message>
    <message>
        <source>SMTP Settings:</source>
        <translation>Configuración SMTP:</translation>
    </message>
    <message>
        <source>example: </source>
        <translation>ejemplo: </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>List of SMTP Servers</source>
        <translation>Lista de servidores SMTP</translation>
    </message>
    <message>
        <source>The server name normally looks like &quot;mail.&quot; or &quot;smtp.&quot; followed by your provider&apos;s domain, for example smtp.example.com.</source>
        <translation>El nombre del servidor suele ser &quot;mail.&quot; o &quot;smtp.&quot; seguido del dominio de tu proveedor, por ejemplo smtp.example.com.</translation>
    </message>
    <message>
        <source>reading from the keyring...</source>
        <translation>leyendo del llavero...</translation>
    </message>
    <message>
        <source>The stored password could not be read from the system keyring (%1). Type it again to replace it.</source>
        <translation>No se pudo leer la contraseña guardada del llavero del sistema (%1). Escríbela de nuevo para sustituirla.</translation>
    </message>
    <message>
        <source>The password could not be stored in the system keyring: %1</source>
        <translation>No se pudo guardar la contraseña en el llavero del sistema: %1</translation>
    </message>
    <message>
        <source>Kringlet sends email in one of two ways: it connects to your provider&apos;s SMTP outgoing mail server, or it hands the messages to this system&apos;s mail program (sendmail), such as msmtp, Postfix or Exim, when one is set up.  You can get your SMTP outgoing email server name from your email client setup, or from your ISP&apos;s support information on their website.</source>
        <translation>Kringlet envía los correos de una de dos maneras: se conecta al servidor de correo saliente SMTP de tu proveedor, o entrega los mensajes al programa de correo de este sistema (sendmail), como msmtp, Postfix o Exim, si hay uno configurado.  Puedes obtener el nombre de tu servidor de correo saliente SMTP en la configuración de tu cliente de correo, o en la información de soporte del sitio web de tu proveedor de internet.</translation>
    </message>
    <message>
        <source>Send &amp;Test Message</source>
        <translation>Enviar mensaje de &amp;prueba</translation>
    </message>
    <message>
        <source>your email address</source>
        <translation>tu dirección de correo</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Test message sent</source>
        <translation>Mensaje de prueba enviado</translation>
    </message>
    <message>
        <source>Test message not sent</source>
        <translation>Mensaje de prueba no enviado</translation>
    </message>
    <message>
        <source>Send email using my S&amp;MTP email server</source>
        <translation>Enviar los correos con &amp;mi servidor SMTP</translation>
    </message>
    <message>
        <source>Your Outgoing mail (SMTP) Se&amp;rver:</source>
        <translation>Tu se&amp;rvidor de correo saliente (SMTP):</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Tu &amp;nombre:</translation>
    </message>
    <message>
        <source>Your email &amp;address:</source>
        <translation>&amp;Tu dirección de correo:</translation>
    </message>
    <message>
        <source>&amp;Login name:</source>
        <translation>&amp;Nombre de inicio de sesión:</translation>
    </message>
    <message>
        <source>My SMTP Server Requires A&amp;uthentication</source>
        <translation>Mi servidor SMTP req&amp;uiere autenticación</translation>
    </message>
    <message>
        <source>Your email &amp;password:</source>
        <translation>&amp;Tu contraseña de correo:</translation>
    </message>
    <message>
        <source>Send email using my ma&amp;il program (sendmail)</source>
        <translation>Env&amp;iar los correos con mi programa de correo (sendmail)</translation>
    </message>
    <message>
        <source>How Kringlet sends email</source>
        <translation>Cómo envía Kringlet los correos</translation>
    </message>
    <message>
        <source>&amp;Find Settings</source>
        <translation>&amp;Buscar configuración</translation>
    </message>
    <message>
        <source>Looking for the settings of %1...</source>
        <translation>Buscando la configuración de %1...</translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>&lt; type one in&gt;</source>
        <translation>&lt; escríbelo tú&gt;</translation>
    </message>
</context>
<context>
    <name>SettingsFill</name>
    <message>
        <source>Use the server %1 and the login name %2 instead of what you typed?</source>
        <translation>¿Usar el servidor %1 y el nombre de usuario %2 en lugar de lo que escribiste?</translation>
    </message>
    <message>
        <source>(your email address)</source>
        <translation>(tu dirección de correo)</translation>
    </message>
    <message>
        <source>Use the server %1, the login name %2 and signing in with %3 instead of what you typed?</source>
        <translation>¿Usar el servidor %1, el nombre de usuario %2 y el inicio de sesión con %3 en lugar de lo que escribiste?</translation>
    </message>
    <message>
        <source>Log in with an app password from your Google account, or choose &quot;Sign in with Google&quot; and enter the client ID of your organisation&apos;s app.</source>
        <translation>Inicia sesión con una contraseña de aplicación de tu cuenta de Google, o elige «Iniciar sesión con Google» e introduce el ID de cliente de la aplicación de tu organización.</translation>
    </message>
</context>
<context>
    <name>SignInBox</name>
    <message>
        <source>Sign in...</source>
        <translation>Iniciar sesión...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Sign in with Microsoft</source>
        <translation>Iniciar sesión con Microsoft</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Iniciar sesión con Google</translation>
    </message>
    <message>
        <source>the client ID of your organisation&apos;s app</source>
        <translation>el ID de cliente de la aplicación de tu organización</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Sesión iniciada como %1</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Sin sesión iniciada</translation>
    </message>
    <message>
        <source>Cancel Sign-in</source>
        <translation>Cancelar inicio de sesión</translation>
    </message>
    <message>
        <source>Sign in with %1 in your web browser...</source>
        <translation>Inicia sesión con %1 en tu navegador...</translation>
    </message>
    <message>
        <source>(an account at %1)</source>
        <translation>(una cuenta de %1)</translation>
    </message>
    <message>
        <source>Client I&amp;D:</source>
        <translation>I&amp;D de cliente:</translation>
    </message>
    <message>
        <source>Lo&amp;g in with:</source>
        <translation>Acceder c&amp;on:</translation>
    </message>
</context>
<context>
    <name>SmtpDelivery</name>
    <message>
        <source>Re-Connecting to SMTP mail server %1...</source>
        <translation>Reconectando con el servidor de correo SMTP %1...</translation>
    </message>
    <message>
        <source>Connecting to SMTP mail server %1...</source>
        <translation>Conectando con el servidor de correo SMTP %1...</translation>
    </message>
    <message>
        <source>Re-Sending email %1 of %2 to %3 ...</source>
        <translation>Reenviando el correo %1 de %2 a %3 ...</translation>
    </message>
    <message>
        <source>Sending email %1 of %2 to %3 ...</source>
        <translation>Enviando el correo %1 de %2 a %3 ...</translation>
    </message>
    <message>
        <source>SMTP Error</source>
        <translation>Error SMTP</translation>
    </message>
    <message>
        <source>Error Failed to connect to SMTP Server: the server setting &quot;%1&quot; is not a server name with an optional port. Change it under Tools-&gt;Setup.</source>
        <translation>Error: no se pudo conectar con el servidor SMTP: el valor &quot;%1&quot; no es un nombre de servidor con un puerto opcional. Cámbialo en Herramientas-&gt;Configuración.</translation>
    </message>
    <message>
        <source>The SMTP password could not be read from the system keyring: %1
Unlock the keyring, or enter the password again under Tools-&gt;Setup.</source>
        <translation>No se pudo leer la contraseña SMTP del llavero del sistema: %1
Desbloquea el llavero o vuelve a escribir la contraseña en Herramientas-&gt;Configuración.</translation>
    </message>
    <message>
        <source>The SMTP server %1 sent a reply longer than any server may send.</source>
        <translation>El servidor SMTP %1 envió una respuesta más larga de lo que ningún servidor puede enviar.</translation>
    </message>
    <message>
        <source>The SMTP server %1 could not be found. Check the server name under Tools-&gt;Setup and that this computer is connected to the internet.</source>
        <translation>No se encontró el servidor SMTP %1. Comprueba el nombre del servidor en Herramientas-&gt;Configuración y que este ordenador esté conectado a internet.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the connection on port %2. Check the server name and port under Tools-&gt;Setup (587 with STARTTLS, or 465).</source>
        <translation>El servidor SMTP %1 rechazó la conexión en el puerto %2. Comprueba el nombre del servidor y el puerto en Herramientas-&gt;Configuración (587 con STARTTLS, o 465).</translation>
    </message>
    <message>
        <source>The SMTP server %1 closed the connection.</source>
        <translation>El servidor SMTP %1 cerró la conexión.</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Error de conexión: %1</translation>
    </message>
    <message numerus="yes">
        <source>The SMTP server %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>El servidor SMTP %1 no respondió en %n segundo.</numerusform>
            <numerusform>El servidor SMTP %1 no respondió en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the connection: %2</source>
        <translation>El servidor SMTP %1 rechazó la conexión: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the greeting: %2</source>
        <translation>El servidor SMTP %1 rechazó el saludo: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 could not start an encrypted connection: %2</source>
        <translation>El servidor SMTP %1 no pudo iniciar una conexión cifrada: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the sender address %2: %3
The sender must be the address of the account you log in with; check it under Tools-&gt;Setup.</source>
        <translation>El servidor SMTP %1 rechazó la dirección del remitente %2: %3
El remitente debe ser la dirección de la cuenta con la que inicias sesión; compruébala en Herramientas-&gt;Configuración.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the message for now: %2</source>
        <translation>El servidor SMTP %1 ha rechazado el mensaje por ahora: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the recipient for now: %2</source>
        <translation>El servidor SMTP %1 ha rechazado el destinatario por ahora: %2</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the login name or password (%2).
Check them under Tools-&gt;Setup. If your account uses two-step sign-in, create an app password at your provider and enter it instead of your usual password.</source>
        <translation>El servidor SMTP %1 rechazó el nombre de usuario o la contraseña (%2).
Compruébalos en Herramientas-&gt;Configuración. Si tu cuenta usa la verificación en dos pasos, crea una contraseña de aplicación en tu proveedor y escríbela en lugar de tu contraseña habitual.</translation>
    </message>
    <message>
        <source>The SMTP server %1 could not log you in for now: %2</source>
        <translation>El servidor SMTP %1 no ha podido iniciar tu sesión por ahora: %2</translation>
    </message>
    <message>
        <source>ERROR: SMTP mail server authentication not supported</source>
        <translation>ERROR: autenticación del servidor de correo SMTP no admitida</translation>
    </message>
    <message>
        <source>The SMTP server %1 offers no encrypted connection, so Kringlet did not send your password. Use the server&apos;s submission port (587 with STARTTLS, or 465).</source>
        <translation>El servidor SMTP %1 no ofrece una conexión cifrada, así que Kringlet no ha enviado tu contraseña. Usa el puerto de envío del servidor (587 con STARTTLS, o 465).</translation>
    </message>
    <message>
        <source>The connection to the SMTP server %1 was lost.</source>
        <translation>Se perdió la conexión con el servidor SMTP %1.</translation>
    </message>
    <message>
        <source>the address&apos;s domain has no valid international form</source>
        <translation>el dominio de la dirección no tiene una forma internacional válida</translation>
    </message>
    <message>
        <source>the server cannot take addresses with letters outside ASCII before the @</source>
        <translation>el servidor no acepta direcciones con letras fuera de ASCII antes de la @</translation>
    </message>
    <message>
        <source>The SMTP server %1 does not offer signing in with %2 (OAUTHBEARER or XOAUTH2). Check the server name, or log in with a password under Tools-&gt;Setup.</source>
        <translation>El servidor SMTP %1 no ofrece iniciar sesión con %2 (OAUTHBEARER o XOAUTH2). Comprueba el nombre del servidor o inicia sesión con una contraseña en Herramientas-&gt;Configuración.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused your sign-in with %2 (%3).
Sign in again under Tools-&gt;Setup; if it still fails, your organisation may have turned off sending through SMTP for your account.</source>
        <translation>El servidor SMTP %1 rechazó tu inicio de sesión con %2 (%3).
Vuelve a iniciar sesión en Herramientas-&gt;Configuración; si sigue fallando, puede que tu organización haya desactivado el envío por SMTP para tu cuenta.</translation>
    </message>
</context>
<context>
    <name>SmtpSettingsCheck</name>
    <message>
        <source>Invalid SMTP Server entry</source>
        <translation>Servidor SMTP no válido</translation>
    </message>
    <message>
        <source>Invalid SMTP email address entry</source>
        <translation>Dirección de correo SMTP no válida</translation>
    </message>
    <message>
        <source>Invalid SMTP name entry, must be longer than 2 characters</source>
        <translation>Nombre SMTP no válido, debe tener más de 2 caracteres</translation>
    </message>
    <message>
        <source>Your name must be at least 4 characters long to send through your SMTP server.</source>
        <translation>Tu nombre debe tener al menos 4 caracteres para enviar a través de tu servidor SMTP.</translation>
    </message>
</context>
<context>
    <name>SmtpTestMessage</name>
    <message>
        <source>Kringlet test message</source>
        <translation>Mensaje de prueba de Kringlet</translation>
    </message>
    <message>
        <source>This is a test message from Kringlet: your settings for sending e-mail work.</source>
        <translation>Este es un mensaje de prueba de Kringlet: tu configuración para enviar correo funciona.</translation>
    </message>
    <message>
        <source>The test message was sent to %1. Look for it in your mailbox.</source>
        <translation>El mensaje de prueba se envió a %1. Búscalo en tu buzón.</translation>
    </message>
</context>
<context>
    <name>SpreadsheetReader</name>
    <message>
        <source>The workbook has no sheet.</source>
        <translation>El libro no tiene ninguna hoja.</translation>
    </message>
    <message>
        <source>Only the first %L1 rows were read.</source>
        <translation>Solo se leyeron las primeras %L1 filas.</translation>
    </message>
    <message>
        <source>The sheet could not be read: %1</source>
        <translation>No se pudo leer la hoja: %1</translation>
    </message>
    <message>
        <source>The spreadsheet has no content.</source>
        <translation>La hoja de cálculo no tiene contenido.</translation>
    </message>
    <message>
        <source>The zip file could not be opened.</source>
        <translation>No se pudo abrir el archivo zip.</translation>
    </message>
    <message>
        <source>The zip file holds no spreadsheet: save the sheet as CSV.</source>
        <translation>El archivo zip no contiene ninguna hoja de cálculo: guarde la hoja como CSV.</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Already on the participant list</source>
        <translation>Ya está en la lista de participantes</translation>
    </message>
    <message>
        <source>Already earlier in the table</source>
        <translation>Ya aparece antes en la tabla</translation>
    </message>
    <message>
        <source>The household or group &quot;%1&quot; has %L2 members, more than half of the %L3 participants, so no drawing could keep them from drawing one another. Nothing was added.</source>
        <translation>El hogar o grupo &quot;%1&quot; tiene %L2 miembros, más de la mitad de los %L3 participantes, así que ningún sorteo podría evitar que se saquen entre sí. No se añadió nada.</translation>
    </message>
    <message>
        <source>Import Participants</source>
        <translation>Importar participantes</translation>
    </message>
    <message>
        <source>The sheet is empty.</source>
        <translation>La hoja está vacía.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>None of the cards has an e-mail address.</source>
        <translation>Ninguna de las tarjetas tiene dirección de correo electrónico.</translation>
    </message>
    <message>
        <source>The name is empty</source>
        <translation>El nombre está vacío</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>sin dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Two e-mail addresses in one cell</source>
        <translation>Dos direcciones de correo electrónico en una celda</translation>
    </message>
    <message>
        <source>Name made from the address: please check it</source>
        <translation>Nombre tomado de la dirección: compruébelo</translation>
    </message>
</context>
<context>
    <name>TextChecks</name>
    <message>
        <source>Invalid User Name Entry:</source>
        <translation>Nombre no válido:</translation>
    </message>
    <message>
        <source>User Name can not contain any of these characters [</source>
        <translation>El nombre no puede contener ninguno de estos caracteres [</translation>
    </message>
    <message>
        <source>Invalid Email Address Entry</source>
        <translation>Dirección de correo no válida</translation>
    </message>
    <message>
        <source>User Name can not contain control characters (such as NUL or tab).</source>
        <translation>El nombre no puede contener caracteres de control (como NUL o tabulador).</translation>
    </message>
    <message>
        <source>An e-mail address can not contain control characters (such as NUL or tab).</source>
        <translation>Una dirección de correo electrónico no puede contener caracteres de control (como NUL o tabulador).</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Check For Updated Version of Kringlet
Failed: You do not appear to be connected to the internet
</source>
        <translation>Buscar una versión nueva de Kringlet
Error: parece que no estás conectado a internet
</translation>
    </message>
    <message>
        <source>Check For Updated Version of Kringlet
Failed: Unable to verify current version number
Try again later
</source>
        <translation>Buscar una versión nueva de Kringlet
Error: no se pudo comprobar el número de la versión actual
Vuelve a intentarlo más tarde
</translation>
    </message>
    <message>
        <source>You have the most recent version of Kringlet
</source>
        <translation>Tienes la versión más reciente de Kringlet
</translation>
    </message>
    <message>
        <source>A new version %1 is now available for download.
Click on the link on the about dialog to download
or go to %2
</source>
        <translation>Ya puedes descargar la nueva versión %1.
Haz clic en el enlace del cuadro Acerca de para descargarla
o ve a %2
</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>The file holds no vCard contacts.</source>
        <translation>El archivo no contiene ningún contacto vCard.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>No hay memoria suficiente para leerlo.</translation>
    </message>
</context>
</TS>
