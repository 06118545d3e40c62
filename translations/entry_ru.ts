<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>EntryField</name>
    <message>
        <source>Map number</source>
        <translation>Номер карты</translation>
    </message>
    <message>
        <source>Map file</source>
        <translation>Файл карты</translation>
    </message>
    <message>
        <source>Map lookup name</source>
        <translation>Служебное имя карты</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранять карту</translation>
    </message>
    <message>
        <source>Bodies off</source>
        <translation>Убирать трупы</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>Номер локации</translation>
    </message>
    <message>
        <source>Area name</source>
        <translation>Название локации</translation>
    </message>
    <message>
        <source>World map X</source>
        <translation>X на глобальной карте</translation>
    </message>
    <message>
        <source>World map Y</source>
        <translation>Y на глобальной карте</translation>
    </message>
    <message>
        <source>Visible at start</source>
        <translation>Видна с начала игры</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Подпись</translation>
    </message>
</context>
</TS>
