<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AddressBookDialog</name>
    <message numerus="yes">
        <source>%n contacts in %1</source>
        <translation>
            <numerusform>%n contact in %1</numerusform>
            <numerusform>%n contacts in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n cards without an e-mail address were skipped)</source>
        <translation>
            <numerusform>(%n card without an e-mail address was skipped)</numerusform>
            <numerusform>(%n cards without an e-mail address were skipped)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DrawingFlow</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n givers</source>
        <translation>
            <numerusform>%n giver</numerusform>
            <numerusform>%n givers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n receivers</source>
        <translation>
            <numerusform>%n receiver</numerusform>
            <numerusform>%n receivers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportTableDialog</name>
    <message numerus="yes">
        <source>%1 of %n rows will be added.</source>
        <translation>
            <numerusform>%1 of %n row will be added.</numerusform>
            <numerusform>%1 of %n rows will be added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the rows to be added hold characters that could not be read, shown as �. Another encoding may read them; you can choose it under &quot;Encoding&quot;. Add them anyway?</source>
        <translation>
            <numerusform>%n of the rows to be added holds characters that could not be read, shown as �. Another encoding may read them; you can choose it under &quot;Encoding&quot;. Add it anyway?</numerusform>
            <numerusform>%n of the rows to be added hold characters that could not be read, shown as �. Another encoding may read them; you can choose it under &quot;Encoding&quot;. Add them anyway?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainController</name>
    <message numerus="yes">
        <source>Leave re-send mode? %n participants are marked; their notices will not be sent again, and the marks are lost.</source>
        <translation>
            <numerusform>Leave re-send mode? %n participant is marked; their notice will not be sent again, and the mark is lost.</numerusform>
            <numerusform>Leave re-send mode? %n participants are marked; their notices will not be sent again, and the marks are lost.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReSendCommands</name>
    <message numerus="yes">
        <source>%n of the %1 notices of this drawing were sent before the run was cut off.</source>
        <translation>
            <numerusform>%n of the %1 notices of this drawing was sent before the run was cut off.</numerusform>
            <numerusform>%n of the %1 notices of this drawing were sent before the run was cut off.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n participants without a notice are marked: press Re-Send to send theirs.</source>
        <translation>
            <numerusform>The %n participant without a notice is marked: press Re-Send to send theirs.</numerusform>
            <numerusform>The %n participants without a notice are marked: press Re-Send to send theirs.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendRun</name>
    <message numerus="yes">
        <source>Server Disconnected, Automatic re-connecting in %n seconds...</source>
        <translation>
            <numerusform>Server Disconnected, Automatic re-connecting in %n second...</numerusform>
            <numerusform>Server Disconnected, Automatic re-connecting in %n seconds...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Re-Sent to</source>
        <translation>
            <numerusform>%n Mail Message Re-Sent to</numerusform>
            <numerusform>%n Mail Messages Re-Sent to</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Sent to</source>
        <translation>
            <numerusform>%n Mail Message Sent to</numerusform>
            <numerusform>%n Mail Messages Sent to</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Re-Sent</source>
        <translation>
            <numerusform>%n Mail Message Re-Sent</numerusform>
            <numerusform>%n Mail Messages Re-Sent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mail Messages Sent</source>
        <translation>
            <numerusform>%n Mail Message Sent</numerusform>
            <numerusform>%n Mail Messages Sent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more (see the details)</source>
        <comment>the last item of a list of names</comment>
        <translation>
            <numerusform>%n more (see the details)</numerusform>
            <numerusform>%n more (see the details)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SmtpDelivery</name>
    <message numerus="yes">
        <source>The SMTP server %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>The SMTP server %1 did not answer within %n second.</numerusform>
            <numerusform>The SMTP server %1 did not answer within %n seconds.</numerusform>
        </translation>
    </message>
</context>
</TS>
