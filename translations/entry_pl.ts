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
<context>
    <name>Finding</name>
    <message>
        <source>Map %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map %1 (&quot;%2&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area %1 (&quot;%2&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entrance_%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of entrances</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of a list of entrances</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, which sets a key.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header on the stock engine, and the entry loses every key after it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header on the sfall engine, and the entry loses every key after it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header on the CE engine, and the entry loses every key after it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header on the stock and sfall engines, and the entry loses every key after it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header on the stock and CE engines, and the entry loses every key after it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header, and the entry loses every key after it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, which sets a key.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header on the stock engine, and the entry loses every key after it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header on the sfall engine, and the entry loses every key after it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header on the CE engine, and the entry loses every key after it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header on the stock and sfall engines, and the entry loses every key after it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header on the stock and CE engines, and the entry loses every key after it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header, and the entry loses every key after it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>On the stock engine a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the sfall engine a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the CE engine a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the stock and sfall engines a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the stock and CE engines a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On every engine a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game trims the space at the start of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game trims the space at the end of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game trims the tab at the start of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game trims the tab at the end of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game trims the white space at the start of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game trims the white space at the end of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game trims the space at the start of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game trims the space at the end of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game trims the tab at the start of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game trims the tab at the end of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game trims the white space at the start of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game trims the white space at the end of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the space out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the tab out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the white space out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game accepts only on or off in %1, in any letter case, and with %1 empty the world map does not load: the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game accepts only on or off in %1, in any letter case, and with &quot;%2&quot; the world map does not load: the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game accepts only small, medium or large in %1, in any letter case, and with %1 empty the world map does not load: the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game accepts only small, medium or large in %1, in any letter case, and with &quot;%2&quot; the world map does not load: the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game accepts only yes or no in %1, in any letter case, and with %1 empty the map does not load: the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game accepts only yes or no in %1, in any letter case, and with &quot;%2&quot; the map does not load: the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick on or off from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick small, medium or large from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick yes or no from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its left edge: an unmodded game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its left edge: this game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its right edge: an unmodded game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its right edge: this game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its top edge: an unmodded game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its top edge: this game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its bottom edge: an unmodded game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its bottom edge: this game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and it takes the town&apos;s map tile to be X / %3 % %1 + Y / %4 × %1 = %2, before the first tile, so it reads memory that holds no map tile</source>
        <comment>the end of the sentence about a town off the map</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and it takes the town&apos;s map tile to be X / %4 % %1 + Y / %5 × %1 = %2, past the %3 tiles of the map, so it reads memory that holds no map tile</source>
        <comment>the end of the sentence about a town off the map</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and it takes the town&apos;s map tile to be X / %3 % %1 + Y / %4 × %1 = %2, a tile elsewhere on the map</source>
        <comment>the end of the sentence about a town off the map</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some characters of %1 are not in code page %2, the one the files are written in, so they are written as &quot;?&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %2 bytes, and the game reads only its first %4 and drops the rest, which is neither a key nor a section: it cuts %3 to %n bytes.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The game reads %1 only up to the &quot;;&quot; and drops the rest: it reads &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game trims the white space at both ends of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game reads no map from the section &quot;[Map ]&quot; that an empty %1 makes, so the entry&apos;s entrance finds no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game reads &quot;[Map %1]&quot; only up to the &quot;;&quot;, which leaves no section header: this map&apos;s keys fall into the map before it and replace its keys, and the entrances that name that map find none, so the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %1 bytes: the first piece holds no &quot;]&quot;, which leaves no section header, so this map&apos;s keys fall into the map before it and replace its keys, and the entrances that name that map find none: the game does not start.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The game looks maps up by sections &quot;[Map 000]&quot;, &quot;[Map 001]&quot; and so on, with at least three digits and no extra leading zero, so it never reads &quot;[Map %1]&quot; and the entry&apos;s entrance finds no map: the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game reads a section&apos;s name only up to the first &quot;]&quot;: it reads &quot;[Map %1]&quot; as %2 and drops the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game the next map number is %1, and the game stops reading maps at the first number it misses: it never reads %2, so the entry&apos;s entrance finds no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game the next map number is %1, and the game stops reading maps at the first number it misses: it never reads %2, so the entry&apos;s entrance finds no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automap on the stock engine keeps tables of %2 maps and indexes them unchecked: %1 makes the game read and write outside them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automap on the CE engine keeps tables of %2 maps and indexes them unchecked: %1 makes the game read and write outside them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automap on the stock and CE engines keeps tables of %2 maps and indexes them unchecked: %1 makes the game read and write outside them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game %1 exists already: this entry&apos;s lines merge into its section and replace its keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game %1 exists already: this entry&apos;s lines merge into its section and replace its keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game %1 is the map that %2 leads to, by its lookup name: this entry&apos;s lines replace that name, so that entrance finds no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game %1 is the map that %2 leads to, by its lookup name: this entry&apos;s lines replace that name, so that entrance finds no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game %1 is the map that %2 lead to, by its lookup name: this entry&apos;s lines replace that name, so those entrances find no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game %1 is the map that %2 lead to, by its lookup name: this entry&apos;s lines replace that name, so those entrances find no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game %1 is a map that entrances or worldmap.txt name by its lookup name: this entry&apos;s lines replace that name, so what names it finds no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game %1 is a map that entrances or worldmap.txt name by its lookup name: this entry&apos;s lines replace that name, so what names it finds no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game %1 exists already: this entry&apos;s lines merge into its section and replace its keys, its lookup name too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game %1 exists already: this entry&apos;s lines merge into its section and replace its keys, its lookup name too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The one entrance that led to it, %1, is the one this entry&apos;s entrance_0 replaces, so the game starts, with this map in its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>worldmap.txt&apos;s encounter tables name it by its old name; their reader stops a table&apos;s maps= list at the first name it cannot match and goes on, and does not check an encounter&apos;s map:, so the game starts, but those encounters no longer lead to this map, nor, in a maps= list, to the maps after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The game opens the map file through a name of at most 11 bytes, so it cuts %1, %n bytes, and does not find the map: the map never loads.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>None of this game&apos;s folders and archives holds maps\%1.map, the file %2 names, so the map never loads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of this game&apos;s folders and archives holds maps\%1.map, the file %2 names (the game adds &quot;.map&quot; to it itself), so the map never loads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game %1 uses the map file %2.map already, and the game takes a loaded map for the first map with that %3: this map loads as %4, with that map&apos;s keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game %1 uses the map file %2.map already, and the game takes a loaded map for the first map with that %3: this map loads as %4, with that map&apos;s keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With %1 empty the entrance reads &quot;On,130,410,,-1,-1,0&quot;, which names no map, so the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game reads %1 only up to the &quot;;&quot;, in Maps.txt and in the entrance alike, so both read it as empty: the empty names match and the game starts, but the entrance&apos;s level, tile and rotation become 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game trims %1, only white space, to nothing in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entrance splits %1 at the comma and reads &quot;%2&quot;, the name of %3, so it leads to that map, not to this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entrance splits %1 at the comma and looks for a map named &quot;%2&quot;, which it does not find, so the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game trims the space at the start of %1, in Maps.txt and in the entrance alike, so the map&apos;s name starts without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n bytes, but the game keeps it in 40 bytes that must also hold its end, so no entrance finds the map and the game does not start.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The game reads %1 only up to the &quot;;&quot;, in Maps.txt and in the entrance alike, and the entrance&apos;s level, tile and rotation become 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game %1 has this name already, ignoring letter case, and the entrance leads to the first map of that name, not to this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game %1 has this name already, ignoring letter case, and the entrance leads to the first map of that name, not to this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so does %3, which led to %1 before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so does %3, which led to %1 before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so do %3, which led to %1 before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so do %3, which led to %1 before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so does whatever named %3 before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so does whatever named %3 before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and no entrance can reach %3 any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and no entrance can reach %3 any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encounter tables that name %1 reach this map instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game reads a line in pieces of %4 bytes and drops the rest, so it reads %1 as &quot;%2&quot; in Maps.txt and as &quot;%3&quot; in the entrance: the entrance finds no map and the game does not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game reads a line in pieces of %3 bytes and drops the rest, so it reads %1 as &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The entrance_0= line is %n bytes, and the game reads a line in pieces of %5 bytes and drops the rest: the first piece ends in %1, so the entrance still finds the map, but the game reads its level, tile and rotation as %2, %3 and %4, not -1, -1 and 0.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The entrance_0= line is %n bytes, and the game reads a line in pieces of %6 bytes and drops the rest: the first piece ends in the &quot;%1&quot; after %2, so the entrance still finds the map, but the game reads its level, tile and rotation as %3, %4 and %5, not -1, -1 and 0.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The game reads %1 as empty, so the map plays no music.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n bytes, but the game keeps it in 40 bytes that must also hold its end, so it finds no track and the map plays no music.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>An unmodded game has no music track &quot;%1&quot; (%2%1.acm), so the map plays no music.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game has no music track &quot;%1&quot; (%2%1.acm), so the map plays no music.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game looks only at the text before the comma in %1 and reads &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game reads no area from the section &quot;[Area ]&quot; that an empty %1 makes, so the town never appears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game reads &quot;[Area %1]&quot; only up to the &quot;;&quot;, which leaves no section header: this area&apos;s keys fall into the area before it and replace its keys, and the town never appears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %1 bytes: the first piece holds no &quot;]&quot;, which leaves no section header, so this area&apos;s keys fall into the area before it and replace its keys, and the town never appears.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The game looks areas up by sections &quot;[Area 00]&quot;, &quot;[Area 01]&quot; and so on, with at least two digits and no extra leading zero, so it never reads &quot;[Area %1]&quot;: the town never appears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game the next area number is %1, and the game stops reading areas at the first number it misses: it never reads %2, so the town never appears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game the next area number is %1, and the game stops reading areas at the first number it misses: it never reads %2, so the town never appears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The CE engine reads exactly %n areas, Area 00 to %1, and exits with &quot;Error loading Cities!&quot; when City.txt has another: the game does not start.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The stock engine reads exactly %n areas, Area 00 to %1, and exits with &quot;Error loading Cities!&quot; when City.txt has another: the game does not start.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the sfall engine reads a new area such as %1: the stock and CE engines read exactly %n areas, Area 00 to %2, and exit with &quot;Error loading Cities!&quot; when City.txt has another, so on them the game does not start.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The game reads %1, but the label line &quot;{15%2}&quot; holds no message number, so the game stops reading Map.msg there: this label and every message after it are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world map reads an area&apos;s label from message 1500 + %1, but the label line is &quot;{15%2}&quot;, so %3 shows no label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game %1 exists already: this entry&apos;s lines merge into its section and replace its keys, and its label replaces message %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game %1 exists already: this entry&apos;s lines merge into its section and replace its keys, and its label replaces message %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game Map.msg holds message %1 already, and the label replaces it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game Map.msg holds message %1 already, and the label replaces it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an unmodded game Map.msg holds message %1 (&quot;%2&quot;) already, and the label replaces it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this game Map.msg holds message %1 (&quot;%2&quot;) already, and the label replaces it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The area %1 is %n bytes, but the game keeps it in 40 bytes that must also hold its end, so it runs on past its end; the name only sorts the town list.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 is %n bytes, but the game keeps it in 40 bytes that must also hold its end, so it runs on past its end; the name only sorts the town list.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty, and the game reads it as 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not fit in the game&apos;s 32-bit whole numbers, so the game reads another number and the marker lands elsewhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game ends %1 at the &quot;%2&quot;: it reads X as %3 and Y as %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a whole number: the game reads it as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The world_pos= line is %n bytes, and the game reads only its first %3 and drops the rest: it reads X as %1 and Y as %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty, so the world map shows no name under the town.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map.msg has no escape: the game ends %1 at the &quot;}&quot; and shows &quot;%2&quot;, and the rest stops the reading of Map.msg, so every message after this one is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n bytes, and the game stops reading Map.msg at a text of 1,024 bytes or more: this label and every message after it are lost.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n bytes, but the world map keeps labels in 40 bytes, so it cuts or garbles this one.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Leave &quot;[&quot; and &quot;]&quot; out of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type %1 in letters of that code page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorten %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave &quot;;&quot; out of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave it out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the map&apos;s number as three digits or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the next map number is read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Of the engines, only sfall takes a map numbered %1 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new map needs the next map number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the map file a name of at most 11 bytes before &quot;.map&quot; and type that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the map file into the game&apos;s maps folder, or type the name of one it has.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the map a file no other map has.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the map&apos;s lookup name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave &quot;,&quot; out of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep %1 under 40 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the map a name no other map has.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a track from the list of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave &quot;,&quot; and what follows it out of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the area&apos;s number as two digits or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the next area number is read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Of the engines, only sfall takes a new area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the game on sfall, or choose the game&apos;s folder (Ctrl+O) so that its engine is known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type digits only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Areas from 100 on cannot carry a label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new area needs the next area number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check what message %1 holds before adding the area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the position as a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the position in pixels of the world map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type X as a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type %1 from 0 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the town&apos;s label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave &quot;}&quot; out of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type &quot;%1&quot;, the next map number in an unmodded game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type &quot;%1&quot;, the next map number in this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type &quot;%1&quot;, the next area number in an unmodded game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type &quot;%1&quot;, the next area number in this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
