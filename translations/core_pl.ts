<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CheckWords</name>
    <message>
        <source>This line is longer than the 255 bytes the engine reads at once; from byte %1 on it is read as a line of its own that opens the section [%2], and the keys after it belong to that section.</source>
        <translation>Ten wiersz jest dłuższy niż 255 bajtów, które silnik czyta naraz; od bajtu %1 jest czytany jako osobny wiersz, który otwiera sekcję [%2], a klucze po nim należą do tej sekcji.</translation>
    </message>
    <message>
        <source>This line is longer than the 255 bytes the engine reads at once; from byte %1 on it is read as a line of its own, the key &quot;%2&quot;, which overwrites that key of the section.</source>
        <translation>Ten wiersz jest dłuższy niż 255 bajtów, które silnik czyta naraz; od bajtu %1 jest czytany jako osobny wiersz, klucz „%2”, który nadpisuje ten klucz sekcji.</translation>
    </message>
    <message>
        <source>This line is longer than the 255 bytes the engine reads at once; its value is cut at byte %1 and &quot;%2&quot; is dropped.</source>
        <translation>Ten wiersz jest dłuższy niż 255 bajtów, które silnik czyta naraz; jego wartość jest ucięta na bajcie %1, a „%2” przepada.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; stands before any section header: no map or area reads it.</source>
        <translation>Klucz „%1” stoi przed nagłówkiem jakiejkolwiek sekcji: nie czyta go żadna mapa ani żaden obszar.</translation>
    </message>
    <message>
        <source>This line holds a &quot;[&quot; with a &quot;]&quot; after it: this engine build reads it as the header of a section [%1], and the keys after it are lost to the section above.</source>
        <translation>Ten wiersz zawiera „[” z „]” po nim: ta wersja silnika czyta go jako nagłówek sekcji [%1], a klucze po nim przepadają dla sekcji powyżej.</translation>
    </message>
    <message>
        <source>The header [%1] is cut by a &quot;;&quot; and opens no section: its keys fall into the section before it and overwrite its keys.</source>
        <translation>Nagłówek [%1] jest ucięty przez „;” i nie otwiera sekcji: jego klucze trafiają do sekcji przed nim i nadpisują jej klucze.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is cut at the &quot;;&quot;: the game reads &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>Wartość „%1” jest ucięta na „;”: gra czyta „%2”, nie „%3”.</translation>
    </message>
    <message>
        <source>The map loader never reaches [%1]: it reads maps from Map 000 up and stops at %2, the first without a lookup_name.</source>
        <translation>Program ładujący mapy nigdy nie dochodzi do [%1]: czyta mapy od Map 000 w górę i zatrzymuje się na %2, pierwszej bez lookup_name.</translation>
    </message>
    <message>
        <source>Map %1&apos;s lookup_name &quot;%2&quot; is map %3&apos;s too (letter case aside): every entrance naming it leads to map %3.</source>
        <translation>lookup_name „%2” mapy %1 ma też mapa %3 (pomijając wielkość liter): każde wejście z tą nazwą prowadzi do mapy %3.</translation>
    </message>
    <message>
        <source>Map %1&apos;s lookup_name &quot;%2&quot; is %3 bytes long; the engine keeps 39 bytes of it and no entrance can match it.</source>
        <translation>lookup_name „%2” mapy %1 ma %3 bajtów; silnik zachowuje z niego 39 bajtów i żadne wejście nie może do niego pasować.</translation>
    </message>
    <message>
        <source>Map %1 has no %2: the game shows &quot;Error loading maps!&quot; and exits.</source>
        <translation>Mapa %1 nie ma %2: gra pokazuje „Error loading maps!” i kończy działanie.</translation>
    </message>
    <message>
        <source>Map %1&apos;s %2 is &quot;%3&quot;, not yes or no: the map loader fails and the game does not start.</source>
        <translation>%2 mapy %1 to „%3”, nie yes ani no: ładowanie map kończy się błędem i gra się nie uruchamia.</translation>
    </message>
    <message>
        <source>Map %1&apos;s map_name &quot;%2&quot; is %3 bytes long; the engine cuts names of 12 bytes or more and does not find the map file.</source>
        <translation>map_name „%2” mapy %1 ma %3 bajtów; silnik ucina nazwy od 12 bajtów i nie znajduje pliku mapy.</translation>
    </message>
    <message>
        <source>Map %1&apos;s file %2 is in none of the game&apos;s folders and archives: the map cannot be entered.</source>
        <translation>Pliku %2 mapy %1 nie ma w żadnym folderze ani archiwum gry: na mapę nie da się wejść.</translation>
    </message>
    <message>
        <source>Map %1&apos;s music &quot;%2&quot; is no track in %3: the map plays nothing.</source>
        <translation>Muzyka „%2” mapy %1 nie jest żadną ścieżką w %3: na mapie nic nie gra.</translation>
    </message>
    <message>
        <source>Map %1 is past the automap&apos;s 160 maps: %2 gives the maps from 160 on (%3 in this game) no automap.</source>
        <translation>Mapa %1 jest poza 160 mapami automapy: %2 nie daje mapom od 160 w górę (w tej grze: %3) automapy.</translation>
    </message>
    <message>
        <source>Map %1 is past the automap&apos;s 160 maps: for the maps from 160 on (%3 in this game) the %2 engine reads and writes outside the automap&apos;s tables.</source>
        <translation>Mapa %1 jest poza 160 mapami automapy: dla map od 160 w górę (w tej grze: %3) silnik %2 czyta i zapisuje poza tablicami automapy.</translation>
    </message>
    <message>
        <source>No town&apos;s entrance names map %1 (&quot;%2&quot;): the save list and the automap show &quot;ERROR! F2&quot; for its town.</source>
        <translation>Żadne wejście żadnego miasta nie wskazuje mapy %1 („%2”): lista zapisów i automapa pokazują „ERROR! F2” zamiast jej miasta.</translation>
    </message>
    <message>
        <source>Level %1 of map %2 has an empty name (map.msg message %3).</source>
        <translation>Poziom %1 mapy %2 ma pustą nazwę (komunikat %3 w map.msg).</translation>
    </message>
    <message>
        <source>Level %1 of map %2 has no name: map.msg has no message %3, and the game shows &quot;Error&quot;.</source>
        <translation>Poziom %1 mapy %2 nie ma nazwy: map.msg nie ma komunikatu %3 i gra pokazuje „Error”.</translation>
    </message>
    <message>
        <source>The world-map loader never reaches [%1]: it reads areas from Area 00 up and stops at %2, the first without a townmap_art_idx.</source>
        <translation>Program ładujący mapę świata nigdy nie dochodzi do [%1]: czyta obszary od Area 00 w górę i zatrzymuje się na %2, pierwszym bez townmap_art_idx.</translation>
    </message>
    <message>
        <source>The %3 engine reads exactly %2 areas and exits with &quot;Error loading Cities!&quot;; this city.txt gives it %1.</source>
        <translation>Silnik %3 czyta dokładnie %2 obszarów i kończy działanie z „Error loading Cities!”; ten city.txt daje mu: %1.</translation>
    </message>
    <message>
        <source>Area %1 has no %2: the game shows &quot;Error loading areas!&quot; and exits.</source>
        <translation>Obszar %1 nie ma %2: gra pokazuje „Error loading areas!” i kończy działanie.</translation>
    </message>
    <message>
        <source>Area %1&apos;s %2 is &quot;%3&quot;, which the world-map loader does not take: the game does not start.</source>
        <translation>%2 obszaru %1 to „%3”, czego program ładujący mapę świata nie przyjmuje: gra się nie uruchamia.</translation>
    </message>
    <message>
        <source>Area %1&apos;s entrance_%2 names the map &quot;%3&quot;, which no map the loader reaches has as its lookup_name: the game does not start.</source>
        <translation>entrance_%2 obszaru %1 wskazuje mapę „%3”, a żadna mapa, do której dochodzi program ładujący, nie ma takiego lookup_name: gra się nie uruchamia.</translation>
    </message>
    <message>
        <source>Area %1&apos;s entrance_%2 comes after the missing entrance_%3: the engine stops at the gap and never reads it.</source>
        <translation>entrance_%2 obszaru %1 stoi po brakującym entrance_%3: silnik zatrzymuje się na luce i nigdy go nie czyta.</translation>
    </message>
    <message>
        <source>%1 of area %2 is never read: an area has at most 10 entrances, entrance_0 to entrance_9.</source>
        <translation>%1 obszaru %2 nigdy nie jest czytane: obszar ma najwyżej 10 wejść, od entrance_0 do entrance_9.</translation>
    </message>
    <message>
        <source>Area %1&apos;s world_pos &quot;%2&quot; is read as %3,%4.</source>
        <translation>world_pos „%2” obszaru %1 jest czytane jako %3,%4.</translation>
    </message>
    <message>
        <source>Area %1&apos;s label (map.msg message %2) is empty.</source>
        <translation>Etykieta obszaru %1 (komunikat %2 w map.msg) jest pusta.</translation>
    </message>
    <message>
        <source>Area %1 has no label: map.msg has no message %2, and the world map shows &quot;Error&quot;.</source>
        <translation>Obszar %1 nie ma etykiety: map.msg nie ma komunikatu %2 i mapa świata pokazuje „Error”.</translation>
    </message>
    <message>
        <source>The game stops loading map.msg here (%1): every message after it is lost.</source>
        <translation>Tu gra przerywa wczytywanie map.msg (%1): każdy komunikat po tym miejscu przepada.</translation>
    </message>
    <message>
        <source>An add or undo was interrupted in this game and is not finished yet; the game is checked as it stands. Kestrelmark finishes it the next time it adds or undoes.</source>
        <translation>Dodawanie lub cofanie w tej grze zostało przerwane i nie jest jeszcze dokończone; gra jest sprawdzana tak, jak jest. Kestrelmark dokończy je przy następnym dodawaniu lub cofaniu.</translation>
    </message>
    <message>
        <source>%1 holds no game that can be read.</source>
        <translation>W %1 nie ma gry, którą da się odczytać.</translation>
    </message>
    <message>
        <source>No game here: name the game folder, or start Kestrelmark in it or one folder below it.</source>
        <translation>Tu nie ma gry: podaj folder gry albo uruchom Kestrelmark w nim lub w folderze o poziom niżej.</translation>
    </message>
    <message>
        <source>Errors: %1, warnings: %2, notes: %3.</source>
        <translation>Błędy: %1, ostrzeżenia: %2, uwagi: %3.</translation>
    </message>
    <message>
        <source>Level %1 of map %2 takes its name from map.msg message %3, which is also area %4&apos;s label: the automap and the world map show the same text for both.</source>
        <translation>Poziom %1 mapy %2 bierze nazwę z komunikatu %3 w map.msg, który jest też etykietą obszaru %4: automapa i mapa świata pokazują dla obu ten sam tekst.</translation>
    </message>
    <message>
        <source>No folder or archive of the game holds %1: every area label and level name shows &quot;Error&quot;.</source>
        <translation>Żaden folder ani archiwum gry nie zawiera %1: każda etykieta obszaru i nazwa poziomu pokazuje „Error”.</translation>
    </message>
    <message>
        <source>The header [%1] follows a byte order mark (an editor&apos;s UTF-8 mark): this engine build takes no header there, and its keys fall into the section before it.</source>
        <translation>Nagłówek [%1] stoi po znaczniku kolejności bajtów (znaczniku UTF-8 wstawianym przez edytor): ta wersja silnika nie przyjmuje tam nagłówka, a jego klucze trafiają do sekcji przed nim.</translation>
    </message>
</context>
</TS>
