<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>EntryField</name>
    <message>
        <source>Map number</source>
        <translation>Numer mapy</translation>
    </message>
    <message>
        <source>Map file</source>
        <translation>Plik mapy</translation>
    </message>
    <message>
        <source>Map lookup name</source>
        <translation>Nazwa identyfikacyjna mapy</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisywanie mapy</translation>
    </message>
    <message>
        <source>Bodies off</source>
        <translation>Usuwanie zwłok</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>Numer lokacji</translation>
    </message>
    <message>
        <source>Area name</source>
        <translation>Nazwa lokacji</translation>
    </message>
    <message>
        <source>World map X</source>
        <translation>X na mapie świata</translation>
    </message>
    <message>
        <source>World map Y</source>
        <translation>Y na mapie świata</translation>
    </message>
    <message>
        <source>Visible at start</source>
        <translation>Widoczna od początku gry</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
</context>
</TS>
