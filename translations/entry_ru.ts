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
    <message>
        <source>Level names</source>
        <translation>Названия уровней</translation>
    </message>
    <message>
        <source>Entrance</source>
        <translation>Вход</translation>
    </message>
</context>
<context>
    <name>Finding</name>
    <message>
        <source>Map %1</source>
        <translation>карта %1</translation>
    </message>
    <message>
        <source>Map %1 (&quot;%2&quot;)</source>
        <translation>карта %1 «%2»</translation>
    </message>
    <message>
        <source>Area %1</source>
        <translation>локация %1</translation>
    </message>
    <message>
        <source>Area %1 (&quot;%2&quot;)</source>
        <translation>локация %1 «%2»</translation>
    </message>
    <message>
        <source>entrance_%1 of %2</source>
        <translation>entrance_%1 (%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of entrances</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of a list of entrances</comment>
        <translation>%1 и %2</translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, which sets a key.</source>
        <translation>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая задаёт ключ.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байта, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая задаёт ключ.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая задаёт ключ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header on the stock engine, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая на движке stock становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байта, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая на движке stock становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая на движке stock становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header on the sfall engine, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая на движке sfall становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байта, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая на движке sfall становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая на движке sfall становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header on the CE engine, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая на движке CE становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байта, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая на движке CE становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая на движке CE становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header on the stock and sfall engines, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая на движках stock и sfall становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байта, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая на движках stock и sfall становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая на движках stock и sfall становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header on the stock and CE engines, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая на движках stock и CE становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байта, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая на движках stock и CE становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая на движках stock и CE становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байта, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %2 байт: «%1» она читает как отдельную строку, которая становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, which sets a key.</source>
        <translation>
            <numerusform>Строка %1 занимает %n байт, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая задаёт ключ.</numerusform>
            <numerusform>Строка %1 занимает %n байта, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая задаёт ключ.</numerusform>
            <numerusform>Строка %1 занимает %n байт, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая задаёт ключ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header on the stock engine, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Строка %1 занимает %n байт, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая на движке stock становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка %1 занимает %n байта, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая на движке stock становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка %1 занимает %n байт, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая на движке stock становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header on the sfall engine, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Строка %1 занимает %n байт, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая на движке sfall становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка %1 занимает %n байта, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая на движке sfall становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка %1 занимает %n байт, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая на движке sfall становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header on the CE engine, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Строка %1 занимает %n байт, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая на движке CE становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка %1 занимает %n байта, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая на движке CE становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка %1 занимает %n байт, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая на движке CE становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header on the stock and sfall engines, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Строка %1 занимает %n байт, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая на движках stock и sfall становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка %1 занимает %n байта, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая на движках stock и sfall становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка %1 занимает %n байт, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая на движках stock и sfall становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header on the stock and CE engines, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Строка %1 занимает %n байт, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая на движках stock и CE становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка %1 занимает %n байта, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая на движках stock и CE становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка %1 занимает %n байт, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая на движках stock и CE становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Строка %1 занимает %n байт, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка %1 занимает %n байта, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
            <numerusform>Строка %1 занимает %n байт, а игра читает строки кусками по %3 байт: «%2» она читает как отдельную строку, которая становится заголовком секции, и запись теряет все ключи после неё.</numerusform>
        </translation>
    </message>
    <message>
        <source>On the stock engine a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation>На движке stock строка, в которой есть «[», а за ним «]», считается заголовком секции, поэтому строку %1 игра принимает за заголовок: запись теряет этот ключ и все ключи после него.</translation>
    </message>
    <message>
        <source>On the sfall engine a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation>На движке sfall строка, в которой есть «[», а за ним «]», считается заголовком секции, поэтому строку %1 игра принимает за заголовок: запись теряет этот ключ и все ключи после него.</translation>
    </message>
    <message>
        <source>On the CE engine a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation>На движке CE строка, в которой есть «[», а за ним «]», считается заголовком секции, поэтому строку %1 игра принимает за заголовок: запись теряет этот ключ и все ключи после него.</translation>
    </message>
    <message>
        <source>On the stock and sfall engines a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation>На движках stock и sfall строка, в которой есть «[», а за ним «]», считается заголовком секции, поэтому строку %1 игра принимает за заголовок: запись теряет этот ключ и все ключи после него.</translation>
    </message>
    <message>
        <source>On the stock and CE engines a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation>На движках stock и CE строка, в которой есть «[», а за ним «]», считается заголовком секции, поэтому строку %1 игра принимает за заголовок: запись теряет этот ключ и все ключи после него.</translation>
    </message>
    <message>
        <source>On every engine a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation>На любом движке строка, в которой есть «[», а за ним «]», считается заголовком секции, поэтому строку %1 игра принимает за заголовок: запись теряет этот ключ и все ключи после него.</translation>
    </message>
    <message>
        <source>The game trims the space at the start of %1.</source>
        <translation>Игра отбрасывает пробел в начале поля «%1».</translation>
    </message>
    <message>
        <source>The game trims the space at the end of %1.</source>
        <translation>Игра отбрасывает пробел в конце поля «%1».</translation>
    </message>
    <message>
        <source>The game trims the tab at the start of %1.</source>
        <translation>Игра отбрасывает символ табуляции в начале поля «%1».</translation>
    </message>
    <message>
        <source>The game trims the tab at the end of %1.</source>
        <translation>Игра отбрасывает символ табуляции в конце поля «%1».</translation>
    </message>
    <message>
        <source>The game trims the white space at the start of %1.</source>
        <translation>Игра отбрасывает пробельные символы в начале поля «%1».</translation>
    </message>
    <message>
        <source>The game trims the white space at the end of %1.</source>
        <translation>Игра отбрасывает пробельные символы в конце поля «%1».</translation>
    </message>
    <message>
        <source>The game trims the space at the start of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation>Игра отбрасывает пробел в начале поля «%1» в Maps.txt, но не во входе, поэтому вход не находит карту и игра не запускается.</translation>
    </message>
    <message>
        <source>The game trims the space at the end of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation>Игра отбрасывает пробел в конце поля «%1» в Maps.txt, но не во входе, поэтому вход не находит карту и игра не запускается.</translation>
    </message>
    <message>
        <source>The game trims the tab at the start of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation>Игра отбрасывает символ табуляции в начале поля «%1» в Maps.txt, но не во входе, поэтому вход не находит карту и игра не запускается.</translation>
    </message>
    <message>
        <source>The game trims the tab at the end of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation>Игра отбрасывает символ табуляции в конце поля «%1» в Maps.txt, но не во входе, поэтому вход не находит карту и игра не запускается.</translation>
    </message>
    <message>
        <source>The game trims the white space at the start of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation>Игра отбрасывает пробельные символы в начале поля «%1» в Maps.txt, но не во входе, поэтому вход не находит карту и игра не запускается.</translation>
    </message>
    <message>
        <source>The game trims the white space at the end of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation>Игра отбрасывает пробельные символы в конце поля «%1» в Maps.txt, но не во входе, поэтому вход не находит карту и игра не запускается.</translation>
    </message>
    <message>
        <source>Leave the space out.</source>
        <translation>Уберите пробел.</translation>
    </message>
    <message>
        <source>Leave the tab out.</source>
        <translation>Уберите символ табуляции.</translation>
    </message>
    <message>
        <source>Leave the white space out.</source>
        <translation>Уберите пробельные символы.</translation>
    </message>
    <message>
        <source>The game accepts only on or off in %1, in any letter case, and with %1 empty the world map does not load: the game does not start.</source>
        <translation>В поле «%1» игра принимает только on или off в любом регистре, а при пустом поле «%1» глобальная карта не загружается: игра не запускается.</translation>
    </message>
    <message>
        <source>The game accepts only on or off in %1, in any letter case, and with &quot;%2&quot; the world map does not load: the game does not start.</source>
        <translation>В поле «%1» игра принимает только on или off в любом регистре, а со значением «%2» глобальная карта не загружается: игра не запускается.</translation>
    </message>
    <message>
        <source>The game accepts only small, medium or large in %1, in any letter case, and with %1 empty the world map does not load: the game does not start.</source>
        <translation>В поле «%1» игра принимает только small, medium или large в любом регистре, а при пустом поле «%1» глобальная карта не загружается: игра не запускается.</translation>
    </message>
    <message>
        <source>The game accepts only small, medium or large in %1, in any letter case, and with &quot;%2&quot; the world map does not load: the game does not start.</source>
        <translation>В поле «%1» игра принимает только small, medium или large в любом регистре, а со значением «%2» глобальная карта не загружается: игра не запускается.</translation>
    </message>
    <message>
        <source>The game accepts only yes or no in %1, in any letter case, and with %1 empty the map does not load: the game does not start.</source>
        <translation>В поле «%1» игра принимает только yes или no в любом регистре, а при пустом поле «%1» карта не загружается: игра не запускается.</translation>
    </message>
    <message>
        <source>The game accepts only yes or no in %1, in any letter case, and with &quot;%2&quot; the map does not load: the game does not start.</source>
        <translation>В поле «%1» игра принимает только yes или no в любом регистре, а со значением «%2» карта не загружается: игра не запускается.</translation>
    </message>
    <message>
        <source>Pick on or off from the list.</source>
        <translation>Выберите on или off из списка.</translation>
    </message>
    <message>
        <source>Pick small, medium or large from the list.</source>
        <translation>Выберите small, medium или large из списка.</translation>
    </message>
    <message>
        <source>Pick yes or no from the list.</source>
        <translation>Выберите yes или no из списка.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its left edge: an unmodded game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Значение %2 в поле «%1» лежит за левым краем карты: в игре без модов глобальная карта размером %3 x %4 пикселей, а игра, которая никогда не проверяет world_pos, ставит город туда, куда игрок не может ни прокрутить карту, ни дойти, так что до города не добраться%5.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its left edge: this game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Значение %2 в поле «%1» лежит за левым краем карты: в этой игре глобальная карта размером %3 x %4 пикселей, а игра, которая никогда не проверяет world_pos, ставит город туда, куда игрок не может ни прокрутить карту, ни дойти, так что до города не добраться%5.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its right edge: an unmodded game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Значение %2 в поле «%1» лежит за правым краем карты: в игре без модов глобальная карта размером %3 x %4 пикселей, а игра, которая никогда не проверяет world_pos, ставит город туда, куда игрок не может ни прокрутить карту, ни дойти, так что до города не добраться%5.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its right edge: this game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Значение %2 в поле «%1» лежит за правым краем карты: в этой игре глобальная карта размером %3 x %4 пикселей, а игра, которая никогда не проверяет world_pos, ставит город туда, куда игрок не может ни прокрутить карту, ни дойти, так что до города не добраться%5.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its top edge: an unmodded game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Значение %2 в поле «%1» лежит за верхним краем карты: в игре без модов глобальная карта размером %3 x %4 пикселей, а игра, которая никогда не проверяет world_pos, ставит город туда, куда игрок не может ни прокрутить карту, ни дойти, так что до города не добраться%5.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its top edge: this game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Значение %2 в поле «%1» лежит за верхним краем карты: в этой игре глобальная карта размером %3 x %4 пикселей, а игра, которая никогда не проверяет world_pos, ставит город туда, куда игрок не может ни прокрутить карту, ни дойти, так что до города не добраться%5.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its bottom edge: an unmodded game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Значение %2 в поле «%1» лежит за нижним краем карты: в игре без модов глобальная карта размером %3 x %4 пикселей, а игра, которая никогда не проверяет world_pos, ставит город туда, куда игрок не может ни прокрутить карту, ни дойти, так что до города не добраться%5.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its bottom edge: this game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Значение %2 в поле «%1» лежит за нижним краем карты: в этой игре глобальная карта размером %3 x %4 пикселей, а игра, которая никогда не проверяет world_pos, ставит город туда, куда игрок не может ни прокрутить карту, ни дойти, так что до города не добраться%5.</translation>
    </message>
    <message>
        <source>, and it takes the town&apos;s map tile to be X / %3 % %1 + Y / %4 × %1 = %2, before the first tile, so it reads memory that holds no map tile</source>
        <comment>the end of the sentence about a town off the map</comment>
        <translation>, а тайл города игра вычисляет как X / %3 % %1 + Y / %4 × %1 = %2, то есть тайл перед первым, и читает память, в которой нет тайлов карты</translation>
    </message>
    <message>
        <source>, and it takes the town&apos;s map tile to be X / %4 % %1 + Y / %5 × %1 = %2, past the %3 tiles of the map, so it reads memory that holds no map tile</source>
        <comment>the end of the sentence about a town off the map</comment>
        <translation>, а тайл города игра вычисляет как X / %4 % %1 + Y / %5 × %1 = %2, то есть тайл за последним тайлом карты (всего тайлов: %3), и читает память, в которой нет тайлов карты</translation>
    </message>
    <message>
        <source>, and it takes the town&apos;s map tile to be X / %3 % %1 + Y / %4 × %1 = %2, a tile elsewhere on the map</source>
        <comment>the end of the sentence about a town off the map</comment>
        <translation>, а тайл города игра вычисляет как X / %3 % %1 + Y / %4 × %1 = %2, то есть совсем другой тайл карты</translation>
    </message>
    <message>
        <source>Some characters of %1 are not in code page %2, the one the files are written in, so they are written as &quot;?&quot;.</source>
        <translation>Некоторых символов из поля «%1» нет в кодовой странице %2, в которой записываются файлы, поэтому они записываются как «?».</translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %2 bytes, and the game reads only its first %4 and drops the rest, which is neither a key nor a section: it cuts %3 to %n bytes.</source>
        <translation>
            <numerusform>Длина строки %1 в байтах — %2, а игра читает только первые %4 и отбрасывает остальное, которое не становится ни ключом, ни секцией: значение поля «%3» она обрезает до %n байт.</numerusform>
            <numerusform>Длина строки %1 в байтах — %2, а игра читает только первые %4 и отбрасывает остальное, которое не становится ни ключом, ни секцией: значение поля «%3» она обрезает до %n байта.</numerusform>
            <numerusform>Длина строки %1 в байтах — %2, а игра читает только первые %4 и отбрасывает остальное, которое не становится ни ключом, ни секцией: значение поля «%3» она обрезает до %n байт.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game reads %1 only up to the &quot;;&quot; and drops the rest: it reads &quot;%2&quot;.</source>
        <translation>Поле «%1» игра читает только до «;» и отбрасывает остальное: она читает «%2».</translation>
    </message>
    <message>
        <source>The game trims the white space at both ends of %1.</source>
        <translation>Игра отбрасывает пробельные символы в начале и в конце поля «%1».</translation>
    </message>
    <message>
        <source>The game reads no map from the section &quot;[Map ]&quot; that an empty %1 makes, so the entry&apos;s entrance finds no map and the game does not start.</source>
        <translation>Из секции «[Map ]», которая получается при пустом поле «%1», игра не читает никакой карты, поэтому вход записи не находит карту и игра не запускается.</translation>
    </message>
    <message>
        <source>The game reads &quot;[Map %1]&quot; only up to the &quot;;&quot;, which leaves no section header: this map&apos;s keys fall into the map before it and replace its keys, and the entrances that name that map find none, so the game does not start.</source>
        <translation>Строку «[Map %1]» игра читает только до «;», и заголовка секции не остаётся: ключи этой карты попадают в предыдущую карту и заменяют её ключи, а входы, которые ссылаются на ту карту, её не находят, поэтому игра не запускается.</translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %1 bytes: the first piece holds no &quot;]&quot;, which leaves no section header, so this map&apos;s keys fall into the map before it and replace its keys, and the entrances that name that map find none: the game does not start.</source>
        <translation>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %1 байт: в первом куске нет «]», и заголовка секции не остаётся, поэтому ключи этой карты попадают в предыдущую карту и заменяют её ключи, а входы, которые ссылаются на ту карту, её не находят: игра не запускается.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байта, а игра читает строки кусками по %1 байт: в первом куске нет «]», и заголовка секции не остаётся, поэтому ключи этой карты попадают в предыдущую карту и заменяют её ключи, а входы, которые ссылаются на ту карту, её не находят: игра не запускается.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %1 байт: в первом куске нет «]», и заголовка секции не остаётся, поэтому ключи этой карты попадают в предыдущую карту и заменяют её ключи, а входы, которые ссылаются на ту карту, её не находят: игра не запускается.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game looks maps up by sections &quot;[Map 000]&quot;, &quot;[Map 001]&quot; and so on, with at least three digits and no extra leading zero, so it never reads &quot;[Map %1]&quot; and the entry&apos;s entrance finds no map: the game does not start.</source>
        <translation>Игра ищет карты по секциям «[Map 000]», «[Map 001]» и так далее — не меньше трёх цифр и без лишних ведущих нулей, поэтому секцию «[Map %1]» она не читает никогда, и вход записи не находит карту: игра не запускается.</translation>
    </message>
    <message>
        <source>The game reads a section&apos;s name only up to the first &quot;]&quot;: it reads &quot;[Map %1]&quot; as %2 and drops the rest.</source>
        <translation>Имя секции игра читает только до первой «]»: «[Map %1]» для неё — это %2, а остальное отбрасывается.</translation>
    </message>
    <message>
        <source>In an unmodded game the next map number is %1, and the game stops reading maps at the first number it misses: it never reads %2, so the entry&apos;s entrance finds no map and the game does not start.</source>
        <translation>В игре без модов следующий номер карты — %1, а игра перестаёт читать карты на первом пропущенном номере: %2 так и остаётся непрочитанной, поэтому вход записи не находит карту и игра не запускается.</translation>
    </message>
    <message>
        <source>In this game the next map number is %1, and the game stops reading maps at the first number it misses: it never reads %2, so the entry&apos;s entrance finds no map and the game does not start.</source>
        <translation>В этой игре следующий номер карты — %1, а игра перестаёт читать карты на первом пропущенном номере: %2 так и остаётся непрочитанной, поэтому вход записи не находит карту и игра не запускается.</translation>
    </message>
    <message>
        <source>The automap on the stock engine keeps tables of %2 maps and indexes them unchecked: %1 makes the game read and write outside them.</source>
        <translation>Автокарта на движке stock хранит таблицы на %2 карт и обращается к ним без проверки номера: %1 в них не помещается, и игра читает и пишет память за их пределами.</translation>
    </message>
    <message>
        <source>The automap on the CE engine keeps tables of %2 maps and indexes them unchecked: %1 makes the game read and write outside them.</source>
        <translation>Автокарта на движке CE хранит таблицы на %2 карт и обращается к ним без проверки номера: %1 в них не помещается, и игра читает и пишет память за их пределами.</translation>
    </message>
    <message>
        <source>The automap on the stock and CE engines keeps tables of %2 maps and indexes them unchecked: %1 makes the game read and write outside them.</source>
        <translation>Автокарта на движках stock и CE хранит таблицы на %2 карт и обращается к ним без проверки номера: %1 в них не помещается, и игра читает и пишет память за их пределами.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 exists already: this entry&apos;s lines merge into its section and replace its keys.</source>
        <translation>В игре без модов %1 уже есть: строки этой записи сливаются с её секцией и заменяют её ключи.</translation>
    </message>
    <message>
        <source>In this game %1 exists already: this entry&apos;s lines merge into its section and replace its keys.</source>
        <translation>В этой игре %1 уже есть: строки этой записи сливаются с её секцией и заменяют её ключи.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 is the map that %2 leads to, by its lookup name: this entry&apos;s lines replace that name, so that entrance finds no map and the game does not start.</source>
        <translation>В игре без модов %1 — это карта, на которую по её служебному имени ведёт %2: строки этой записи заменяют это имя, поэтому этот вход не находит карту и игра не запускается.</translation>
    </message>
    <message>
        <source>In this game %1 is the map that %2 leads to, by its lookup name: this entry&apos;s lines replace that name, so that entrance finds no map and the game does not start.</source>
        <translation>В этой игре %1 — это карта, на которую по её служебному имени ведёт %2: строки этой записи заменяют это имя, поэтому этот вход не находит карту и игра не запускается.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 is the map that %2 lead to, by its lookup name: this entry&apos;s lines replace that name, so those entrances find no map and the game does not start.</source>
        <translation>В игре без модов %1 — это карта, на которую по её служебному имени ведут %2: строки этой записи заменяют это имя, поэтому эти входы не находят карту и игра не запускается.</translation>
    </message>
    <message>
        <source>In this game %1 is the map that %2 lead to, by its lookup name: this entry&apos;s lines replace that name, so those entrances find no map and the game does not start.</source>
        <translation>В этой игре %1 — это карта, на которую по её служебному имени ведут %2: строки этой записи заменяют это имя, поэтому эти входы не находят карту и игра не запускается.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 is a map that entrances or worldmap.txt name by its lookup name: this entry&apos;s lines replace that name, so what names it finds no map and the game does not start.</source>
        <translation>В игре без модов %1 — это карта, на которую по её служебному имени ссылаются входы или worldmap.txt: строки этой записи заменяют это имя, поэтому то, что ссылалось на неё, не находит карту и игра не запускается.</translation>
    </message>
    <message>
        <source>In this game %1 is a map that entrances or worldmap.txt name by its lookup name: this entry&apos;s lines replace that name, so what names it finds no map and the game does not start.</source>
        <translation>В этой игре %1 — это карта, на которую по её служебному имени ссылаются входы или worldmap.txt: строки этой записи заменяют это имя, поэтому то, что ссылалось на неё, не находит карту и игра не запускается.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 exists already: this entry&apos;s lines merge into its section and replace its keys, its lookup name too.</source>
        <translation>В игре без модов %1 уже есть: строки этой записи сливаются с её секцией и заменяют её ключи, в том числе служебное имя.</translation>
    </message>
    <message>
        <source>In this game %1 exists already: this entry&apos;s lines merge into its section and replace its keys, its lookup name too.</source>
        <translation>В этой игре %1 уже есть: строки этой записи сливаются с её секцией и заменяют её ключи, в том числе служебное имя.</translation>
    </message>
    <message>
        <source>The one entrance that led to it, %1, is the one this entry&apos;s entrance_0 replaces, so the game starts, with this map in its place.</source>
        <translation>Единственный вход, который вёл на неё, — %1, и именно его заменяет entrance_0 этой записи, поэтому игра запускается, а вместо той карты теперь эта.</translation>
    </message>
    <message>
        <source>worldmap.txt&apos;s encounter tables name it by its old name; their reader stops a table&apos;s maps= list at the first name it cannot match and goes on, and does not check an encounter&apos;s map:, so the game starts, but those encounters no longer lead to this map, nor, in a maps= list, to the maps after it.</source>
        <translation>Таблицы встреч в worldmap.txt называют её по старому имени; при их чтении список maps= таблицы обрывается на первом имени, которое не удаётся сопоставить, и чтение идёт дальше, а map: у встречи не проверяется, поэтому игра запускается, но эти встречи больше не ведут ни на эту карту, ни — в списке maps= — на карты после неё.</translation>
    </message>
    <message numerus="yes">
        <source>The game opens the map file through a name of at most 11 bytes, so it cuts %1, %n bytes, and does not find the map: the map never loads.</source>
        <translation>
            <numerusform>Игра открывает файл карты по имени не длиннее 11 байт, поэтому обрезает значение поля «%1» длиной %n байт и не находит карту: карта так и не загружается.</numerusform>
            <numerusform>Игра открывает файл карты по имени не длиннее 11 байт, поэтому обрезает значение поля «%1» длиной %n байта и не находит карту: карта так и не загружается.</numerusform>
            <numerusform>Игра открывает файл карты по имени не длиннее 11 байт, поэтому обрезает значение поля «%1» длиной %n байт и не находит карту: карта так и не загружается.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of this game&apos;s folders and archives holds maps\%1.map, the file %2 names, so the map never loads.</source>
        <translation>Ни в одной папке и ни в одном архиве этой игры нет файла maps\%1.map, указанного в поле «%2», поэтому карта так и не загружается.</translation>
    </message>
    <message>
        <source>None of this game&apos;s folders and archives holds maps\%1.map, the file %2 names (the game adds &quot;.map&quot; to it itself), so the map never loads.</source>
        <translation>Ни в одной папке и ни в одном архиве этой игры нет файла maps\%1.map, указанного в поле «%2» (игра сама добавляет к имени «.map»), поэтому карта так и не загружается.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 uses the map file %2.map already, and the game takes a loaded map for the first map with that %3: this map loads as %4, with that map&apos;s keys.</source>
        <translation>В игре без модов файл карты %2.map уже использует %1, а загруженную карту игра принимает за первую карту с таким значением поля «%3»: эта карта загружается как %4, с ключами той карты.</translation>
    </message>
    <message>
        <source>In this game %1 uses the map file %2.map already, and the game takes a loaded map for the first map with that %3: this map loads as %4, with that map&apos;s keys.</source>
        <translation>В этой игре файл карты %2.map уже использует %1, а загруженную карту игра принимает за первую карту с таким значением поля «%3»: эта карта загружается как %4, с ключами той карты.</translation>
    </message>
    <message>
        <source>With %1 empty the entrance reads &quot;On,130,410,,-1,-1,0&quot;, which names no map, so the game does not start.</source>
        <translation>При пустом поле «%1» вход выглядит как «On,130,410,,-1,-1,0» и не называет никакой карты, поэтому игра не запускается.</translation>
    </message>
    <message>
        <source>The game reads %1 only up to the &quot;;&quot;, in Maps.txt and in the entrance alike, so both read it as empty: the empty names match and the game starts, but the entrance&apos;s level, tile and rotation become 0.</source>
        <translation>Поле «%1» игра читает только до «;» — и в Maps.txt, и во входе, поэтому в обоих местах имя оказывается пустым: пустые имена совпадают и игра запускается, но уровень, тайл и направление входа становятся равны 0.</translation>
    </message>
    <message>
        <source>The game trims %1, only white space, to nothing in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation>В поле «%1» одни пробельные символы: в Maps.txt игра обрезает их до пустой строки, а во входе — нет, поэтому вход не находит карту и игра не запускается.</translation>
    </message>
    <message>
        <source>The entrance splits %1 at the comma and reads &quot;%2&quot;, the name of %3, so it leads to that map, not to this one.</source>
        <translation>Вход разбивает значение поля «%1» по запятой и читает «%2» — это имя, которое носит %3, поэтому вход ведёт на ту карту, а не на эту.</translation>
    </message>
    <message>
        <source>The entrance splits %1 at the comma and looks for a map named &quot;%2&quot;, which it does not find, so the game does not start.</source>
        <translation>Вход разбивает значение поля «%1» по запятой и ищет карту с именем «%2», но не находит её, поэтому игра не запускается.</translation>
    </message>
    <message>
        <source>The game trims the space at the start of %1, in Maps.txt and in the entrance alike, so the map&apos;s name starts without it.</source>
        <translation>Игра отбрасывает пробел в начале поля «%1» — и в Maps.txt, и во входе, поэтому имя карты начинается без него.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n bytes, but the game keeps it in 40 bytes that must also hold its end, so no entrance finds the map and the game does not start.</source>
        <translation>
            <numerusform>Значение поля «%1» занимает %n байт, а игра хранит его в 40 байтах вместе с признаком конца строки, поэтому ни один вход не находит карту и игра не запускается.</numerusform>
            <numerusform>Значение поля «%1» занимает %n байта, а игра хранит его в 40 байтах вместе с признаком конца строки, поэтому ни один вход не находит карту и игра не запускается.</numerusform>
            <numerusform>Значение поля «%1» занимает %n байт, а игра хранит его в 40 байтах вместе с признаком конца строки, поэтому ни один вход не находит карту и игра не запускается.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game reads %1 only up to the &quot;;&quot;, in Maps.txt and in the entrance alike, and the entrance&apos;s level, tile and rotation become 0.</source>
        <translation>Поле «%1» игра читает только до «;» — и в Maps.txt, и во входе, а уровень, тайл и направление входа становятся равны 0.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 has this name already, ignoring letter case, and the entrance leads to the first map of that name, not to this one.</source>
        <translation>В игре без модов такое имя (без учёта регистра) уже носит %1, и вход ведёт на первую карту с этим именем, а не на эту.</translation>
    </message>
    <message>
        <source>In this game %1 has this name already, ignoring letter case, and the entrance leads to the first map of that name, not to this one.</source>
        <translation>В этой игре такое имя (без учёта регистра) уже носит %1, и вход ведёт на первую карту с этим именем, а не на эту.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so does %3, which led to %1 before.</source>
        <translation>В игре без модов такое имя (без учёта регистра) уже носит %1, а входы ведут на первую по номеру карту с этим именем — теперь это %2, то есть эта: сюда ведёт вход этой записи, а также %3, который до этого вёл на прежнюю карту (%1).</translation>
    </message>
    <message>
        <source>In this game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so does %3, which led to %1 before.</source>
        <translation>В этой игре такое имя (без учёта регистра) уже носит %1, а входы ведут на первую по номеру карту с этим именем — теперь это %2, то есть эта: сюда ведёт вход этой записи, а также %3, который до этого вёл на прежнюю карту (%1).</translation>
    </message>
    <message>
        <source>In an unmodded game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so do %3, which led to %1 before.</source>
        <translation>В игре без модов такое имя (без учёта регистра) уже носит %1, а входы ведут на первую по номеру карту с этим именем — теперь это %2, то есть эта: сюда ведёт вход этой записи, а также %3, которые до этого вели на прежнюю карту (%1).</translation>
    </message>
    <message>
        <source>In this game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so do %3, which led to %1 before.</source>
        <translation>В этой игре такое имя (без учёта регистра) уже носит %1, а входы ведут на первую по номеру карту с этим именем — теперь это %2, то есть эта: сюда ведёт вход этой записи, а также %3, которые до этого вели на прежнюю карту (%1).</translation>
    </message>
    <message>
        <source>In an unmodded game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so does whatever named %3 before.</source>
        <translation>В игре без модов такое имя (без учёта регистра) уже носит %1, а входы ведут на первую по номеру карту с этим именем — теперь это %2, то есть эта: сюда ведёт вход этой записи, а также всё, что до этого ссылалось на прежнюю карту (%3).</translation>
    </message>
    <message>
        <source>In this game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so does whatever named %3 before.</source>
        <translation>В этой игре такое имя (без учёта регистра) уже носит %1, а входы ведут на первую по номеру карту с этим именем — теперь это %2, то есть эта: сюда ведёт вход этой записи, а также всё, что до этого ссылалось на прежнюю карту (%3).</translation>
    </message>
    <message>
        <source>In an unmodded game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and no entrance can reach %3 any more.</source>
        <translation>В игре без модов такое имя (без учёта регистра) уже носит %1, а входы ведут на первую по номеру карту с этим именем — теперь это %2, то есть эта: сюда ведёт вход этой записи, а прежняя карта, %3, больше недоступна ни из одного входа.</translation>
    </message>
    <message>
        <source>In this game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and no entrance can reach %3 any more.</source>
        <translation>В этой игре такое имя (без учёта регистра) уже носит %1, а входы ведут на первую по номеру карту с этим именем — теперь это %2, то есть эта: сюда ведёт вход этой записи, а прежняя карта, %3, больше недоступна ни из одного входа.</translation>
    </message>
    <message>
        <source>The encounter tables that name %1 reach this map instead.</source>
        <translation>Таблицы встреч, в которых указана %1, теперь ведут на эту карту.</translation>
    </message>
    <message>
        <source>The game reads a line in pieces of %4 bytes and drops the rest, so it reads %1 as &quot;%2&quot; in Maps.txt and as &quot;%3&quot; in the entrance: the entrance finds no map and the game does not start.</source>
        <translation>Игра читает строки кусками по %4 байт и отбрасывает остальное, поэтому значение поля «%1» она читает как «%2» в Maps.txt и как «%3» во входе: вход не находит карту и игра не запускается.</translation>
    </message>
    <message>
        <source>The game reads a line in pieces of %3 bytes and drops the rest, so it reads %1 as &quot;%2&quot;.</source>
        <translation>Игра читает строки кусками по %3 байт и отбрасывает остальное, поэтому значение поля «%1» она читает как «%2».</translation>
    </message>
    <message numerus="yes">
        <source>The entrance_0= line is %n bytes, and the game reads a line in pieces of %5 bytes and drops the rest: the first piece ends in %1, so the entrance still finds the map, but the game reads its level, tile and rotation as %2, %3 and %4, not -1, -1 and 0.</source>
        <translation>
            <numerusform>Строка entrance_0= занимает %n байт, а игра читает строки кусками по %5 байт и отбрасывает остальное: первый кусок заканчивается внутри поля «%1», поэтому вход всё ещё находит карту, но уровень, тайл и направление входа игра читает как %2, %3 и %4, а не как -1, -1 и 0.</numerusform>
            <numerusform>Строка entrance_0= занимает %n байта, а игра читает строки кусками по %5 байт и отбрасывает остальное: первый кусок заканчивается внутри поля «%1», поэтому вход всё ещё находит карту, но уровень, тайл и направление входа игра читает как %2, %3 и %4, а не как -1, -1 и 0.</numerusform>
            <numerusform>Строка entrance_0= занимает %n байт, а игра читает строки кусками по %5 байт и отбрасывает остальное: первый кусок заканчивается внутри поля «%1», поэтому вход всё ещё находит карту, но уровень, тайл и направление входа игра читает как %2, %3 и %4, а не как -1, -1 и 0.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The entrance_0= line is %n bytes, and the game reads a line in pieces of %6 bytes and drops the rest: the first piece ends in the &quot;%1&quot; after %2, so the entrance still finds the map, but the game reads its level, tile and rotation as %3, %4 and %5, not -1, -1 and 0.</source>
        <translation>
            <numerusform>Строка entrance_0= занимает %n байт, а игра читает строки кусками по %6 байт и отбрасывает остальное: первый кусок заканчивается на «%1» после поля «%2», поэтому вход всё ещё находит карту, но уровень, тайл и направление входа игра читает как %3, %4 и %5, а не как -1, -1 и 0.</numerusform>
            <numerusform>Строка entrance_0= занимает %n байта, а игра читает строки кусками по %6 байт и отбрасывает остальное: первый кусок заканчивается на «%1» после поля «%2», поэтому вход всё ещё находит карту, но уровень, тайл и направление входа игра читает как %3, %4 и %5, а не как -1, -1 и 0.</numerusform>
            <numerusform>Строка entrance_0= занимает %n байт, а игра читает строки кусками по %6 байт и отбрасывает остальное: первый кусок заканчивается на «%1» после поля «%2», поэтому вход всё ещё находит карту, но уровень, тайл и направление входа игра читает как %3, %4 и %5, а не как -1, -1 и 0.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game reads %1 as empty, so the map plays no music.</source>
        <translation>Поле «%1» игра читает как пустое, поэтому на карте не будет музыки.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n bytes, but the game keeps it in 40 bytes that must also hold its end, so it finds no track and the map plays no music.</source>
        <translation>
            <numerusform>Значение поля «%1» занимает %n байт, а игра хранит его в 40 байтах вместе с признаком конца строки, поэтому не находит трек, и на карте не будет музыки.</numerusform>
            <numerusform>Значение поля «%1» занимает %n байта, а игра хранит его в 40 байтах вместе с признаком конца строки, поэтому не находит трек, и на карте не будет музыки.</numerusform>
            <numerusform>Значение поля «%1» занимает %n байт, а игра хранит его в 40 байтах вместе с признаком конца строки, поэтому не находит трек, и на карте не будет музыки.</numerusform>
        </translation>
    </message>
    <message>
        <source>An unmodded game has no music track &quot;%1&quot; (%2%1.acm), so the map plays no music.</source>
        <translation>В игре без модов нет музыкального трека «%1» (%2%1.acm), поэтому на карте не будет музыки.</translation>
    </message>
    <message>
        <source>This game has no music track &quot;%1&quot; (%2%1.acm), so the map plays no music.</source>
        <translation>В этой игре нет музыкального трека «%1» (%2%1.acm), поэтому на карте не будет музыки.</translation>
    </message>
    <message>
        <source>The game looks only at the text before the comma in %1 and reads &quot;%2&quot;.</source>
        <translation>В поле «%1» игра смотрит только на текст до запятой и читает «%2».</translation>
    </message>
    <message>
        <source>The game reads no area from the section &quot;[Area ]&quot; that an empty %1 makes, so the town never appears.</source>
        <translation>Из секции «[Area ]», которая получается при пустом поле «%1», игра не читает никакой локации, поэтому город так и не появляется.</translation>
    </message>
    <message>
        <source>The game reads &quot;[Area %1]&quot; only up to the &quot;;&quot;, which leaves no section header: this area&apos;s keys fall into the area before it and replace its keys, and the town never appears.</source>
        <translation>Строку «[Area %1]» игра читает только до «;», и заголовка секции не остаётся: ключи этой локации попадают в предыдущую локацию и заменяют её ключи, а город так и не появляется.</translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %1 bytes: the first piece holds no &quot;]&quot;, which leaves no section header, so this area&apos;s keys fall into the area before it and replace its keys, and the town never appears.</source>
        <translation>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %1 байт: в первом куске нет «]», и заголовка секции не остаётся, поэтому ключи этой локации попадают в предыдущую локацию и заменяют её ключи, а город так и не появляется.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байта, а игра читает строки кусками по %1 байт: в первом куске нет «]», и заголовка секции не остаётся, поэтому ключи этой локации попадают в предыдущую локацию и заменяют её ключи, а город так и не появляется.</numerusform>
            <numerusform>Строка заголовка секции занимает %n байт, а игра читает строки кусками по %1 байт: в первом куске нет «]», и заголовка секции не остаётся, поэтому ключи этой локации попадают в предыдущую локацию и заменяют её ключи, а город так и не появляется.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game looks areas up by sections &quot;[Area 00]&quot;, &quot;[Area 01]&quot; and so on, with at least two digits and no extra leading zero, so it never reads &quot;[Area %1]&quot;: the town never appears.</source>
        <translation>Игра ищет локации по секциям «[Area 00]», «[Area 01]» и так далее — не меньше двух цифр и без лишних ведущих нулей, поэтому секцию «[Area %1]» она не читает никогда: город так и не появляется.</translation>
    </message>
    <message>
        <source>In an unmodded game the next area number is %1, and the game stops reading areas at the first number it misses: it never reads %2, so the town never appears.</source>
        <translation>В игре без модов следующий номер локации — %1, а игра перестаёт читать локации на первом пропущенном номере: %2 так и остаётся непрочитанной, поэтому город так и не появляется.</translation>
    </message>
    <message>
        <source>In this game the next area number is %1, and the game stops reading areas at the first number it misses: it never reads %2, so the town never appears.</source>
        <translation>В этой игре следующий номер локации — %1, а игра перестаёт читать локации на первом пропущенном номере: %2 так и остаётся непрочитанной, поэтому город так и не появляется.</translation>
    </message>
    <message numerus="yes">
        <source>The CE engine reads exactly %n areas, Area 00 to %1, and exits with &quot;Error loading Cities!&quot; when City.txt has another: the game does not start.</source>
        <translation>
            <numerusform>Движок CE читает ровно %n локацию (первая — Area 00, последняя — %1) и завершает работу с сообщением «Error loading Cities!», если в City.txt есть ещё одна: игра не запускается.</numerusform>
            <numerusform>Движок CE читает ровно %n локации (первая — Area 00, последняя — %1) и завершает работу с сообщением «Error loading Cities!», если в City.txt есть ещё одна: игра не запускается.</numerusform>
            <numerusform>Движок CE читает ровно %n локаций (первая — Area 00, последняя — %1) и завершает работу с сообщением «Error loading Cities!», если в City.txt есть ещё одна: игра не запускается.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The stock engine reads exactly %n areas, Area 00 to %1, and exits with &quot;Error loading Cities!&quot; when City.txt has another: the game does not start.</source>
        <translation>
            <numerusform>Движок stock читает ровно %n локацию (первая — Area 00, последняя — %1) и завершает работу с сообщением «Error loading Cities!», если в City.txt есть ещё одна: игра не запускается.</numerusform>
            <numerusform>Движок stock читает ровно %n локации (первая — Area 00, последняя — %1) и завершает работу с сообщением «Error loading Cities!», если в City.txt есть ещё одна: игра не запускается.</numerusform>
            <numerusform>Движок stock читает ровно %n локаций (первая — Area 00, последняя — %1) и завершает работу с сообщением «Error loading Cities!», если в City.txt есть ещё одна: игра не запускается.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the sfall engine reads a new area such as %1: the stock and CE engines read exactly %n areas, Area 00 to %2, and exit with &quot;Error loading Cities!&quot; when City.txt has another, so on them the game does not start.</source>
        <translation>
            <numerusform>Новую локацию (здесь это %1) читает только движок sfall: движки stock и CE читают ровно %n локацию (первая — Area 00, последняя — %2) и завершают работу с сообщением «Error loading Cities!», если в City.txt есть ещё одна, так что на них игра не запускается.</numerusform>
            <numerusform>Новую локацию (здесь это %1) читает только движок sfall: движки stock и CE читают ровно %n локации (первая — Area 00, последняя — %2) и завершают работу с сообщением «Error loading Cities!», если в City.txt есть ещё одна, так что на них игра не запускается.</numerusform>
            <numerusform>Новую локацию (здесь это %1) читает только движок sfall: движки stock и CE читают ровно %n локаций (первая — Area 00, последняя — %2) и завершают работу с сообщением «Error loading Cities!», если в City.txt есть ещё одна, так что на них игра не запускается.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game reads %1, but the label line &quot;{15%2}&quot; holds no message number, so the game stops reading Map.msg there: this label and every message after it are lost.</source>
        <translation>%1 читается, но в строке подписи «{15%2}» нет номера сообщения, поэтому на ней игра прекращает читать Map.msg: эта подпись и все сообщения после неё теряются.</translation>
    </message>
    <message>
        <source>The world map reads an area&apos;s label from message 1500 + %1, but the label line is &quot;{15%2}&quot;, so %3 shows no label.</source>
        <translation>Подпись локации глобальная карта берёт из сообщения 1500 + %1, но строка подписи — «{15%2}», поэтому %3 показывается без подписи.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 exists already: this entry&apos;s lines merge into its section and replace its keys, and its label replaces message %2.</source>
        <translation>В игре без модов %1 уже есть: строки этой записи сливаются с её секцией и заменяют её ключи, а подпись из записи заменяет сообщение %2.</translation>
    </message>
    <message>
        <source>In this game %1 exists already: this entry&apos;s lines merge into its section and replace its keys, and its label replaces message %2.</source>
        <translation>В этой игре %1 уже есть: строки этой записи сливаются с её секцией и заменяют её ключи, а подпись из записи заменяет сообщение %2.</translation>
    </message>
    <message>
        <source>In an unmodded game Map.msg holds message %1 already, and the label replaces it.</source>
        <translation>В игре без модов в Map.msg уже есть сообщение %1, и подпись его заменит.</translation>
    </message>
    <message>
        <source>In this game Map.msg holds message %1 already, and the label replaces it.</source>
        <translation>В этой игре в Map.msg уже есть сообщение %1, и подпись его заменит.</translation>
    </message>
    <message>
        <source>In an unmodded game Map.msg holds message %1 (&quot;%2&quot;) already, and the label replaces it.</source>
        <translation>В игре без модов в Map.msg уже есть сообщение %1 («%2»), и подпись его заменит.</translation>
    </message>
    <message>
        <source>In this game Map.msg holds message %1 (&quot;%2&quot;) already, and the label replaces it.</source>
        <translation>В этой игре в Map.msg уже есть сообщение %1 («%2»), и подпись его заменит.</translation>
    </message>
    <message numerus="yes">
        <source>The area %1 is %n bytes, but the game keeps it in 40 bytes that must also hold its end, so it runs on past its end; the name only sorts the town list.</source>
        <translation>
            <numerusform>Название локации в поле «%1» занимает %n байт, а игра хранит его в 40 байтах вместе с признаком конца строки, поэтому строка не обрывается там, где должна, и продолжается в соседней памяти; впрочем, по названию игра только сортирует список городов.</numerusform>
            <numerusform>Название локации в поле «%1» занимает %n байта, а игра хранит его в 40 байтах вместе с признаком конца строки, поэтому строка не обрывается там, где должна, и продолжается в соседней памяти; впрочем, по названию игра только сортирует список городов.</numerusform>
            <numerusform>Название локации в поле «%1» занимает %n байт, а игра хранит его в 40 байтах вместе с признаком конца строки, поэтому строка не обрывается там, где должна, и продолжается в соседней памяти; впрочем, по названию игра только сортирует список городов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 is %n bytes, but the game keeps it in 40 bytes that must also hold its end, so it runs on past its end; the name only sorts the town list.</source>
        <translation>
            <numerusform>Значение поля «%1» занимает %n байт, а игра хранит его в 40 байтах вместе с признаком конца строки, поэтому строка не обрывается там, где должна, и продолжается в соседней памяти; впрочем, по названию игра только сортирует список городов.</numerusform>
            <numerusform>Значение поля «%1» занимает %n байта, а игра хранит его в 40 байтах вместе с признаком конца строки, поэтому строка не обрывается там, где должна, и продолжается в соседней памяти; впрочем, по названию игра только сортирует список городов.</numerusform>
            <numerusform>Значение поля «%1» занимает %n байт, а игра хранит его в 40 байтах вместе с признаком конца строки, поэтому строка не обрывается там, где должна, и продолжается в соседней памяти; впрочем, по названию игра только сортирует список городов.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty, and the game reads it as 0.</source>
        <translation>Поле «%1» пустое, и игра считает его равным 0.</translation>
    </message>
    <message>
        <source>%1 does not fit in the game&apos;s 32-bit whole numbers, so the game reads another number and the marker lands elsewhere.</source>
        <translation>Значение поля «%1» не помещается в 32-битное целое число, которым пользуется игра, поэтому игра читает другое число и маркер оказывается в другом месте.</translation>
    </message>
    <message>
        <source>The game ends %1 at the &quot;%2&quot;: it reads X as %3 and Y as %4.</source>
        <translation>Игра обрывает значение поля «%1» на «%2»: X она читает как %3, а Y — как %4.</translation>
    </message>
    <message>
        <source>%1 is not a whole number: the game reads it as %2.</source>
        <translation>Значение поля «%1» — не целое число: игра читает его как %2.</translation>
    </message>
    <message numerus="yes">
        <source>The world_pos= line is %n bytes, and the game reads only its first %3 and drops the rest: it reads X as %1 and Y as %2.</source>
        <translation>
            <numerusform>Строка world_pos= занимает %n байт, а игра читает только первые %3 и отбрасывает остальное: X она читает как %1, а Y — как %2.</numerusform>
            <numerusform>Строка world_pos= занимает %n байта, а игра читает только первые %3 и отбрасывает остальное: X она читает как %1, а Y — как %2.</numerusform>
            <numerusform>Строка world_pos= занимает %n байт, а игра читает только первые %3 и отбрасывает остальное: X она читает как %1, а Y — как %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty, so the world map shows no name under the town.</source>
        <translation>Поле «%1» пустое, поэтому на глобальной карте под городом не будет названия.</translation>
    </message>
    <message>
        <source>Map.msg has no escape: the game ends %1 at the &quot;}&quot; and shows &quot;%2&quot;, and the rest stops the reading of Map.msg, so every message after this one is lost.</source>
        <translation>В Map.msg нет экранирования: игра обрывает значение поля «%1» на «}» и показывает «%2», а остаток прерывает чтение Map.msg, поэтому все сообщения после этого теряются.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n bytes, and the game stops reading Map.msg at a text of 1,024 bytes or more: this label and every message after it are lost.</source>
        <translation>
            <numerusform>Значение поля «%1» занимает %n байт, а на тексте длиной от 1024 байт игра прекращает читать Map.msg: эта подпись и все сообщения после неё теряются.</numerusform>
            <numerusform>Значение поля «%1» занимает %n байта, а на тексте длиной от 1024 байт игра прекращает читать Map.msg: эта подпись и все сообщения после неё теряются.</numerusform>
            <numerusform>Значение поля «%1» занимает %n байт, а на тексте длиной от 1024 байт игра прекращает читать Map.msg: эта подпись и все сообщения после неё теряются.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n bytes, but the world map keeps labels in 40 bytes, so it cuts or garbles this one.</source>
        <translation>
            <numerusform>Значение поля «%1» занимает %n байт, а глобальная карта хранит подписи в 40 байтах, поэтому эту подпись она обрежет или исказит.</numerusform>
            <numerusform>Значение поля «%1» занимает %n байта, а глобальная карта хранит подписи в 40 байтах, поэтому эту подпись она обрежет или исказит.</numerusform>
            <numerusform>Значение поля «%1» занимает %n байт, а глобальная карта хранит подписи в 40 байтах, поэтому эту подпись она обрежет или исказит.</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave &quot;[&quot; and &quot;]&quot; out of %1.</source>
        <translation>Уберите «[» и «]» из поля «%1».</translation>
    </message>
    <message>
        <source>Type %1 in letters of that code page.</source>
        <translation>Вводите в поле «%1» только символы из этой кодовой страницы.</translation>
    </message>
    <message>
        <source>Shorten %1.</source>
        <translation>Сократите значение поля «%1».</translation>
    </message>
    <message>
        <source>Leave &quot;;&quot; out of %1.</source>
        <translation>Уберите «;» из поля «%1».</translation>
    </message>
    <message>
        <source>Leave it out.</source>
        <translation>Уберите их.</translation>
    </message>
    <message>
        <source>Type the map&apos;s number as three digits or more.</source>
        <translation>Введите номер карты не меньше чем тремя цифрами.</translation>
    </message>
    <message>
        <source>Only the next map number is read.</source>
        <translation>Игра читает только следующий номер карты.</translation>
    </message>
    <message>
        <source>Of the engines, only sfall takes a map numbered %1 or more.</source>
        <translation>Карту с номером %1 и больше из всех движков принимает только sfall.</translation>
    </message>
    <message>
        <source>A new map needs the next map number.</source>
        <translation>Новой карте нужен следующий номер карты.</translation>
    </message>
    <message>
        <source>Give the map file a name of at most 11 bytes before &quot;.map&quot; and type that.</source>
        <translation>Дайте файлу карты имя не длиннее 11 байт без учёта «.map» и введите его.</translation>
    </message>
    <message>
        <source>Put the map file into the game&apos;s maps folder, or type the name of one it has.</source>
        <translation>Положите файл карты в папку maps игры или введите имя файла, который там уже есть.</translation>
    </message>
    <message>
        <source>Give the map a file no other map has.</source>
        <translation>Дайте карте файл, которого нет ни у одной другой карты.</translation>
    </message>
    <message>
        <source>Type the map&apos;s lookup name.</source>
        <translation>Введите служебное имя карты.</translation>
    </message>
    <message>
        <source>Leave &quot;,&quot; out of %1.</source>
        <translation>Уберите «,» из поля «%1».</translation>
    </message>
    <message>
        <source>Keep %1 under 40 bytes.</source>
        <translation>Сделайте значение поля «%1» короче 40 байт.</translation>
    </message>
    <message>
        <source>Give the map a name no other map has.</source>
        <translation>Дайте карте имя, которого нет ни у одной другой карты.</translation>
    </message>
    <message>
        <source>Pick a track from the list of %1.</source>
        <translation>Выберите трек из списка поля «%1».</translation>
    </message>
    <message>
        <source>Leave &quot;,&quot; and what follows it out of %1.</source>
        <translation>Уберите из поля «%1» запятую и всё, что после неё.</translation>
    </message>
    <message>
        <source>Type the area&apos;s number as two digits or more.</source>
        <translation>Введите номер локации не меньше чем двумя цифрами.</translation>
    </message>
    <message>
        <source>Only the next area number is read.</source>
        <translation>Игра читает только следующий номер локации.</translation>
    </message>
    <message>
        <source>Of the engines, only sfall takes a new area.</source>
        <translation>Новую локацию из всех движков принимает только sfall.</translation>
    </message>
    <message>
        <source>Run the game on sfall, or choose the game&apos;s folder (Ctrl+O) so that its engine is known.</source>
        <translation>Запускайте игру на sfall или выберите папку игры (Ctrl+O), чтобы был известен её движок.</translation>
    </message>
    <message>
        <source>Type digits only.</source>
        <translation>Вводите только цифры.</translation>
    </message>
    <message>
        <source>Areas from 100 on cannot carry a label.</source>
        <translation>У локаций с номером 100 и больше подписи быть не может.</translation>
    </message>
    <message>
        <source>A new area needs the next area number.</source>
        <translation>Новой локации нужен следующий номер локации.</translation>
    </message>
    <message>
        <source>Check what message %1 holds before adding the area.</source>
        <translation>Прежде чем добавлять локацию, проверьте, что содержит сообщение %1.</translation>
    </message>
    <message>
        <source>Type the position as a whole number.</source>
        <translation>Введите координату целым числом.</translation>
    </message>
    <message>
        <source>Type the position in pixels of the world map.</source>
        <translation>Введите координату в пикселях глобальной карты.</translation>
    </message>
    <message>
        <source>Type X as a whole number.</source>
        <translation>Введите X целым числом.</translation>
    </message>
    <message>
        <source>Type %1 from 0 to %2.</source>
        <translation>Введите в поле «%1» число от 0 до %2.</translation>
    </message>
    <message>
        <source>Type the town&apos;s label.</source>
        <translation>Введите подпись города.</translation>
    </message>
    <message>
        <source>Leave &quot;}&quot; out of %1.</source>
        <translation>Уберите «}» из поля «%1».</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot;, the next map number in an unmodded game.</source>
        <translation>Введите «%1» — следующий номер карты в игре без модов.</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot;, the next map number in this game.</source>
        <translation>Введите «%1» — следующий номер карты в этой игре.</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot;, the next area number in an unmodded game.</source>
        <translation>Введите «%1» — следующий номер локации в игре без модов.</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot;, the next area number in this game.</source>
        <translation>Введите «%1» — следующий номер локации в этой игре.</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; instead.</source>
        <translation>Введите вместо этого «%1».</translation>
    </message>
    <message>
        <source>%1 has no entrance_0, so the world map reads none of its entrances, not even entrance_%2 after the gap; an entrance added there would make it read entrance_%2 too.</source>
        <translation>У %1 нет entrance_0, поэтому глобальная карта не читает ни одного её входа, в том числе entrance_%2 после пропуска; вход, добавленный туда, заставил бы её прочитать и entrance_%2.</translation>
    </message>
    <message>
        <source>The world map reads the entrances of %1 up to entrance_%2 and stops at the gap before entrance_%3; an entrance added in the gap would make it read entrance_%3 too.</source>
        <translation>Глобальная карта читает входы: %1 до entrance_%2 и останавливается на пропуске перед entrance_%3; вход, добавленный в пропуск, заставил бы её прочитать и entrance_%3.</translation>
    </message>
    <message>
        <source>%1 has %2 entrances already, the most the world map reads: the map cannot join it.</source>
        <translation>У %1 уже %2 входов — больше глобальная карта не читает: карту нельзя к ней присоединить.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n names, but a map has three levels at most: the names after the third are not written.</source>
        <translation>
            <numerusform>Поле «%1» содержит %n название, а уровней у карты не больше трёх: названия после третьего не записываются.</numerusform>
            <numerusform>Поле «%1» содержит %n названия, а уровней у карты не больше трёх: названия после третьего не записываются.</numerusform>
            <numerusform>Поле «%1» содержит %n названий, а уровней у карты не больше трёх: названия после третьего не записываются.</numerusform>
        </translation>
    </message>
    <message>
        <source>The header of maps\%1.map cannot be read, so which levels the map has is not known: only level 0 is named.</source>
        <translation>Заголовок maps\%1.map не читается, поэтому неизвестно, какие уровни есть у карты: название получает только уровень 0.</translation>
    </message>
    <message>
        <source>The header of maps\%1.map marks all three levels as absent: no level is named.</source>
        <translation>В заголовке maps\%1.map все три уровня отмечены как отсутствующие: ни один уровень не получает названия.</translation>
    </message>
    <message>
        <source>The map file maps\%1.map has no level %2, so the name typed for it in %3 is not written.</source>
        <translation>В файле карты maps\%1.map нет уровня %2, поэтому название, введённое для него в поле «%3», не записывается.</translation>
    </message>
    <message>
        <source>Map.msg has no escape: the game ends the name of level %1 at the &quot;}&quot; and shows &quot;%2&quot;, and the rest stops the reading of Map.msg, so every message after it is lost.</source>
        <translation>В Map.msg нет экранирования: игра обрывает название уровня %1 на «}» и показывает «%2», а остаток прерывает чтение Map.msg, так что все сообщения после него теряются.</translation>
    </message>
    <message numerus="yes">
        <source>The name of level %1 is %n bytes, and the game stops reading Map.msg at a text of 1,024 bytes or more: this name and every message after it are lost.</source>
        <translation>
            <numerusform>Название уровня %1 занимает %n байт, а игра прекращает читать Map.msg на тексте от 1024 байт: это название и все сообщения после него теряются.</numerusform>
            <numerusform>Название уровня %1 занимает %n байта, а игра прекращает читать Map.msg на тексте от 1024 байт: это название и все сообщения после него теряются.</numerusform>
            <numerusform>Название уровня %1 занимает %n байт, а игра прекращает читать Map.msg на тексте от 1024 байт: это название и все сообщения после него теряются.</numerusform>
        </translation>
    </message>
    <message>
        <source>Map.msg holds message %1 already, and the name of level %2 replaces it.</source>
        <translation>В Map.msg уже есть сообщение %1, и название уровня %2 его заменит.</translation>
    </message>
    <message>
        <source>Map.msg holds message %1 (&quot;%2&quot;) already, and the name of level %3 replaces it.</source>
        <translation>В Map.msg уже есть сообщение %1 («%2»), и название уровня %3 его заменит.</translation>
    </message>
    <message>
        <source>The world map reads an entrance&apos;s state as On or Off and its town-map position as two whole numbers, but %1 does not hold them in that form, so the entrance line is read wrongly.</source>
        <translation>Глобальная карта читает состояние входа как On или Off, а его место на карте города — как два целых числа, но в поле «%1» они записаны не так, поэтому строка входа будет прочитана неверно.</translation>
    </message>
    <message>
        <source>Mend the area&apos;s entrances in City.txt first, or add a new area.</source>
        <translation>Сначала исправьте входы локации в City.txt или добавьте новую локацию.</translation>
    </message>
    <message>
        <source>Reach the map through an exit grid of another map, or add a new area.</source>
        <translation>Сделайте вход на карту через сетку выхода другой карты или добавьте новую локацию.</translation>
    </message>
    <message>
        <source>Type one name for each level of the map, separated by &quot;%1&quot;.</source>
        <translation>Введите по одному названию на каждый уровень карты, разделяя их знаком «%1».</translation>
    </message>
    <message>
        <source>Save the map again in the map editor.</source>
        <translation>Пересохраните карту в редакторе карт.</translation>
    </message>
    <message>
        <source>Check what message %1 holds before adding the map.</source>
        <translation>Прежде чем добавлять карту, проверьте, что содержит сообщение %1.</translation>
    </message>
    <message>
        <source>Type On or Off and the position, as &quot;Off,-1,-1&quot; or &quot;On,120,200&quot;.</source>
        <translation>Введите On или Off и координаты, например «Off,-1,-1» или «On,120,200».</translation>
    </message>
</context>
</TS>
