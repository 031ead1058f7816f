<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>EarlierEntries</name>
    <message numerus="yes">
        <source>%n file(s) arrived in the Entries folder as plain text, written where the diary had no password yet: %1. They are sealed under the diary&apos;s password now.</source>
        <translation>
            <numerusform>%n file(s) arrived in the Entries folder as plain text, written where the diary had no password yet: %1. They are sealed under the diary&apos;s password now.</numerusform>
            <numerusform>%n file(s) arrived in the Entries folder as plain text, written where the diary had no password yet: %1. They are sealed under the diary&apos;s password now.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the Entries folder were written under an earlier password of the diary, on a machine that was away while it changed: %1. Please enter that earlier password and press OK to bring them in under the present one; Close %2</source>
        <extracomment>%2 tells what the Close button then does (&quot;leaves them as they are; ...&quot;)</extracomment>
        <translation>
            <numerusform>%n file(s) in the Entries folder were written under an earlier password of the diary, on a machine that was away while it changed: %1. Please enter that earlier password and press OK to bring them in under the present one; Close %2</numerusform>
            <numerusform>%n file(s) in the Entries folder were written under an earlier password of the diary, on a machine that was away while it changed: %1. Please enter that earlier password and press OK to bring them in under the present one; Close %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message numerus="yes">
        <source>%n file(s) were left aside as they are, under the earlier password they were written with: %1. Each start names them again.</source>
        <translation>
            <numerusform>%n file(s) were left aside as they are, under the earlier password they were written with: %1. Each start names them again.</numerusform>
            <numerusform>%n file(s) were left aside as they are, under the earlier password they were written with: %1. Each start names them again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) arrived from another machine during the password change. Nothing of them is lost: they are kept as other versions of their days, offered beside the entries: %1</source>
        <translation>
            <numerusform>%n file(s) arrived from another machine during the password change. Nothing of them is lost: they are kept as other versions of their days, offered beside the entries: %1</numerusform>
            <numerusform>%n file(s) arrived from another machine during the password change. Nothing of them is lost: they are kept as other versions of their days, offered beside the entries: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
