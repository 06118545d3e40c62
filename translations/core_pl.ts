<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AddToGame</name>
    <message>
        <source>The game has not been read.</source>
        <translation>Gra nie została wczytana.</translation>
    </message>
    <message>
        <source>No folder or archive of the game holds %1, so there is no copy the game reads to add to.</source>
        <translation>Żaden folder ani archiwum gry nie zawiera pliku %1, więc nie ma kopii, którą gra czyta i do której można by dopisać.</translation>
    </message>
    <message>
        <source>%1 could not read %2, so it adds nothing to it; the game line says why.</source>
        <translation>Program %1 nie może odczytać pliku %2, więc nic do niego nie dopisuje; przyczynę podaje wiersz gry.</translation>
    </message>
    <message>
        <source>%1 could not read %2 in %3, so it adds nothing to it; the game line says why.</source>
        <translation>Program %1 nie może odczytać pliku %2 z archiwum %3, więc nic do niego nie dopisuje; przyczynę podaje wiersz gry.</translation>
    </message>
    <message>
        <source>%1 is packed with gzip, which %2 unpacks as it reads it; text added at its end would break it. Unpack it first.</source>
        <translation>Plik %1 jest spakowany gzipem, który %2 rozpakowuje przy odczycie; tekst dopisany na jego końcu by go uszkodził. Najpierw go rozpakuj.</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>brak, dowiązanie prowadzi donikąd</translation>
    </message>
    <message>
        <source>%1 is outside the game folder (it leads to %2): the game may read it from there, but %3 writes only inside the game folder.</source>
        <translation>%1 leży poza folderem gry (cel: %2): gra może go stamtąd czytać, ale %3 zapisuje tylko wewnątrz folderu gry.</translation>
    </message>
    <message>
        <source>%1 is outside the game folder (it leads to %2): the game may read it from there, but %3 writes only inside the game folder. The journal and the copies of an add are kept there.</source>
        <translation>%1 leży poza folderem gry (cel: %2): gra może go stamtąd czytać, ale %3 zapisuje tylko wewnątrz folderu gry. To w nim przechowywane są dziennik i kopie plików z dodania.</translation>
    </message>
    <message>
        <source>This game (%1) reads %2 from %3, before any loose folder, so a copy of the file in a folder would never be read. Add the lines to the copy inside %3 with an archive tool, or take the file out of %3 and put it at %4; ADD TO GAME then adds to that copy.</source>
        <translation>Ta gra (%1) czyta %2 z %3 przed każdym luźnym folderem, więc kopia pliku w folderze nigdy nie zostałaby odczytana. Dopisz wiersze do kopii w %3 programem do archiwów albo wyjmij plik z %3 i umieść go w %4; wtedy ADD TO GAME dopisze do tej kopii.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was added to the game: a line break, a tab or another control character is typed in %n box(es): %1. A line of the game&apos;s files cannot hold it; type the text on one line.</source>
        <translation>
            <numerusform>Nic nie dodano do gry: w %n polu (%1) wpisano znak nowego wiersza, tabulator lub inny znak sterujący. Wiersz w plikach gry nie może go zawierać; wpisz tekst w jednym wierszu.</numerusform>
            <numerusform>Nic nie dodano do gry: w %n polach (%1) wpisano znak nowego wiersza, tabulator lub inny znak sterujący. Wiersz w plikach gry nie może go zawierać; wpisz tekst w jednym wierszu.</numerusform>
            <numerusform>Nic nie dodano do gry: w %n polach (%1) wpisano znak nowego wiersza, tabulator lub inny znak sterujący. Wiersz w plikach gry nie może go zawierać; wpisz tekst w jednym wierszu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was added to the game: it cannot read what is typed in %n box(es): %1. Its own files are no place for an entry it cannot read.</source>
        <translation>
            <numerusform>Nic nie dodano do gry: gra nie potrafi odczytać tego, co wpisano w %n polu (%1). Jej własne pliki to nie miejsce na wpis, którego nie potrafi odczytać.</numerusform>
            <numerusform>Nic nie dodano do gry: gra nie potrafi odczytać tego, co wpisano w %n polach (%1). Jej własne pliki to nie miejsce na wpis, którego nie potrafi odczytać.</numerusform>
            <numerusform>Nic nie dodano do gry: gra nie potrafi odczytać tego, co wpisano w %n polach (%1). Jej własne pliki to nie miejsce na wpis, którego nie potrafi odczytać.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was added to the game. %1</source>
        <translation>Nic nie dodano do gry. %1</translation>
    </message>
    <message>
        <source>map %1 “%2” (%3), area %4 “%5”, label %6 “%7”</source>
        <translation>mapa %1 „%2” (%3), lokacja %4 „%5”, etykieta %6 „%7”</translation>
    </message>
    <message>
        <source>%1 (a link to %2)</source>
        <translation>%1 (dowiązanie do %2)</translation>
    </message>
    <message>
        <source>%1, copied out of %2 first</source>
        <translation>%1 – najpierw wyjęty z %2</translation>
    </message>
    <message>
        <source>Add %1 to the game in %2 (%3)?

Added at the end of:%4</source>
        <translation>Dodać do gry w folderze %2 (%3) następujący wpis: %1?

Zostanie dopisany na końcu plików:%4</translation>
    </message>
    <message>
        <source>This game also reads files from outside its folder, where %1 writes nothing:%2</source>
        <translation>Ta gra czyta też pliki spoza swojego folderu, a tam %1 niczego nie zapisuje:%2</translation>
    </message>
    <message>
        <source>The game will read some of it otherwise than typed:%1</source>
        <translation>Gra odczyta część tego wpisu inaczej, niż wpisano:%1</translation>
    </message>
    <message>
        <source>A copy of each file as it was is kept in %1 first, and undo (%2) puts all three back.</source>
        <translation>Najpierw w %1 zostanie zachowana kopia każdego pliku w obecnym stanie, a cofnięcie (%2) przywróci wszystkie trzy.</translation>
    </message>
    <message>
        <source>map %1 “%2” (%3), joining the town of area %4 “%5” as its entrance_%6 (%7)</source>
        <translation>mapa %1 „%2” (%3), dołączana do miasta lokacji %4 „%5” jako jego entrance_%6 (%7)</translation>
    </message>
    <message>
        <source>map %1 “%2” (%3), joining the town of area %4 “%5”, labelled “%6”, as its entrance_%7 (%8)</source>
        <translation>mapa %1 „%2” (%3), dołączana do miasta lokacji %4 „%5” z podpisem „%6” jako jego entrance_%7 (%8)</translation>
    </message>
    <message>
        <source>level %1: message %2 “%3”</source>
        <translation>poziom %1: komunikat %2 „%3”</translation>
    </message>
    <message>
        <source>The map file is not in the game yet, so only its first level is named:%1</source>
        <translation>Pliku mapy nie ma jeszcze w grze, więc nazwę dostaje tylko jej pierwszy poziom:%1</translation>
    </message>
    <message>
        <source>Its levels are named:%1</source>
        <translation>Nazwy jej poziomów:%1</translation>
    </message>
</context>
<context>
    <name>ChangeReason</name>
    <message>
        <source>the game&apos;s data folder is not known</source>
        <translation>folder danych gry jest nieznany</translation>
    </message>
    <message>
        <source>it is not inside the game folder; the game may read it from there, but %1 writes only inside the game folder</source>
        <translation>nie leży wewnątrz folderu gry; gra może go stamtąd czytać, ale %1 zapisuje tylko wewnątrz folderu gry</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>to nie jest folder</translation>
    </message>
    <message>
        <source>it is not a lock file of %1&apos;s; move it out of the game folder</source>
        <translation>to nie jest plik blokady programu %1; przenieś go poza folder gry</translation>
    </message>
    <message>
        <source>another copy of %1 is changing this game&apos;s files; try again when it has finished</source>
        <translation>inna kopia programu %1 zmienia właśnie pliki tej gry; spróbuj ponownie, gdy skończy</translation>
    </message>
    <message>
        <source>%1 may not write in that folder</source>
        <translation>program %1 nie ma prawa zapisu w tym folderze</translation>
    </message>
    <message>
        <source>the lock file cannot be made there</source>
        <translation>nie można tam utworzyć pliku blokady</translation>
    </message>
    <message>
        <source>an earlier change was not finished; %1 takes it back when it reads the game again</source>
        <translation>wcześniejsza zmiana nie została dokończona; %1 wycofa ją przy ponownym wczytaniu gry</translation>
    </message>
    <message>
        <source>it is a journal %1 cannot use (%2); move it out of the game folder</source>
        <translation>to dziennik, którego %1 nie może użyć (%2); przenieś go poza folder gry</translation>
    </message>
    <message>
        <source>it is a link; %1 keeps its copies only in a folder of its own</source>
        <translation>to dowiązanie; %1 przechowuje kopie tylko we własnym folderze</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>to dowiązanie do nieistniejącego pliku</translation>
    </message>
    <message>
        <source>a folder stands where the file should be</source>
        <translation>w miejscu pliku jest folder</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>a loose copy appeared after the game was read; read the game again</source>
        <translation>po wczytaniu gry pojawiła się luźna kopia; wczytaj grę ponownie</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>it changed after the game was read; read the game again</source>
        <translation>zmienił się po wczytaniu gry; wczytaj grę ponownie</translation>
    </message>
    <message>
        <source>it is no longer there; read the game again</source>
        <translation>już go nie ma; wczytaj grę ponownie</translation>
    </message>
    <message>
        <source>it changed while the entry was being added</source>
        <translation>zmienił się podczas dodawania wpisu</translation>
    </message>
    <message>
        <source>a file stands where a folder should be</source>
        <translation>w miejscu folderu jest plik</translation>
    </message>
    <message>
        <source>it was removed</source>
        <translation>został usunięty</translation>
    </message>
    <message>
        <source>it was removed since</source>
        <translation>od tamtej pory został usunięty</translation>
    </message>
    <message>
        <source>it is no longer a plain file</source>
        <translation>nie jest już zwykłym plikiem</translation>
    </message>
    <message>
        <source>it was changed</source>
        <translation>został zmieniony</translation>
    </message>
    <message>
        <source>it is not the file the change made: it has changed since</source>
        <translation>to nie jest plik, który utworzyła zmiana: od tamtej pory się zmienił</translation>
    </message>
    <message>
        <source>it is not the file the journal describes: it has changed since</source>
        <translation>to nie jest plik opisany w dzienniku: od tamtej pory się zmienił</translation>
    </message>
    <message>
        <source>its folder is not inside the game folder</source>
        <translation>jego folder nie leży wewnątrz folderu gry</translation>
    </message>
    <message>
        <source>it is a link, which %1 never writes</source>
        <translation>to dowiązanie, a %1 nigdy nie zapisuje dowiązań</translation>
    </message>
    <message>
        <source>it is not a journal this version of %1 wrote</source>
        <translation>to nie jest dziennik zapisany przez tę wersję programu %1</translation>
    </message>
    <message>
        <source>it does not say whether it belongs to an add or an undo</source>
        <translation>nie wynika z niego, czy dotyczy dodania, czy cofnięcia</translation>
    </message>
    <message>
        <source>it names a backup folder that is not one of %1&apos;s own</source>
        <translation>wskazuje folder kopii, który nie należy do programu %1</translation>
    </message>
    <message>
        <source>an entry in it is incomplete</source>
        <translation>jeden z jego wpisów jest niekompletny</translation>
    </message>
    <message numerus="yes">
        <source>it names %n file(s); an add changes one to three</source>
        <translation>
            <numerusform>wskazuje %n plik; dodanie zmienia od jednego do trzech</numerusform>
            <numerusform>wskazuje %n pliki; dodanie zmienia od jednego do trzech</numerusform>
            <numerusform>wskazuje %n plików; dodanie zmienia od jednego do trzech</numerusform>
        </translation>
    </message>
    <message>
        <source>it names %1, which is not a file an add changes</source>
        <translation>wskazuje %1, a tego pliku dodanie nie zmienia</translation>
    </message>
    <message>
        <source>it names %1, which is not inside the game folder</source>
        <translation>wskazuje %1, który nie leży wewnątrz folderu gry</translation>
    </message>
    <message>
        <source>it names %1 twice</source>
        <translation>wskazuje %1 dwukrotnie</translation>
    </message>
    <message>
        <source>it names the folder %1, which is not one an add makes</source>
        <translation>wskazuje folder %1, a takiego folderu dodanie nie tworzy</translation>
    </message>
</context>
<context>
    <name>ChangeResult</name>
    <message>
        <source>%1 could not be put back (%2).</source>
        <translation>Nie udało się przywrócić pliku %1 (%2).</translation>
    </message>
    <message>
        <source>The new city was added to the game. Copies of the files as they were are in %1.

Undo (%2) puts all three back.</source>
        <translation>Nowe miasto zostało dodane do gry. Kopie plików sprzed zmiany są w %1.

Cofnięcie (%2) przywróci wszystkie trzy.</translation>
    </message>
    <message>
        <source>The new city was added to the game. Copies of the files as they were are in %1.</source>
        <translation>Nowe miasto zostało dodane do gry. Kopie plików sprzed zmiany są w %1.</translation>
    </message>
    <message>
        <source>Could not add the new city: %1 (%2), and putting the files back failed:%3 %4 tries again at its next start.</source>
        <translation>Nie udało się dodać nowego miasta: %1 (%2), a przywrócenie plików się nie powiodło:%3 Program %4 spróbuje ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Could not add the new city: %1 (%2). Every file of the game is as it was.</source>
        <translation>Nie udało się dodać nowego miasta: %1 (%2). Wszystkie pliki gry są takie jak wcześniej.</translation>
    </message>
    <message>
        <source>There is no add to this game that %1 can undo.</source>
        <translation>W tej grze nie ma dodania, które program %1 mógłby cofnąć.</translation>
    </message>
    <message>
        <source>Undo the add of %1 on %2?

These files go back to what they were before it:%3

If one of them has changed since, nothing is undone.</source>
        <translation>Cofnąć dodanie z %2 – %1?

Te pliki wrócą do stanu sprzed niego:%3

Jeśli któryś z nich zmienił się od tamtej pory, nic nie zostanie cofnięte.</translation>
    </message>
    <message>
        <source>The add of %1 on %2 was undone. These files are as they were before it:%3</source>
        <translation>Cofnięto dodanie z %2 – %1. Te pliki są takie jak przed nim:%3</translation>
    </message>
    <message>
        <source>There is no add to undo.</source>
        <translation>Nie ma dodania do cofnięcia.</translation>
    </message>
    <message>
        <source>Nothing was undone: %1 (%2).</source>
        <translation>Nic nie cofnięto: %1 (%2).</translation>
    </message>
    <message>
        <source>The add of %1 cannot be undone: %2 has changed since (%3). Nothing was changed, so that edit is kept.</source>
        <translation>Dodania z %1 nie można cofnąć: %2 zmienił się od tamtej pory (%3). Niczego nie zmieniono, więc ta edycja zostaje zachowana.</translation>
    </message>
    <message>
        <source>The undo could not finish: %1 (%2).%3 %4 finishes it at its next start.</source>
        <translation>Nie udało się dokończyć cofania: %1 (%2).%3 Program %4 dokończy je przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>An add to the game that did not finish was taken back. These files are as they were before it:%1</source>
        <translation>Niedokończone dodanie do gry zostało wycofane. Te pliki są takie jak przed nim:%1</translation>
    </message>
    <message>
        <source>An undo that did not finish was finished. These files are as they were before the add:%1</source>
        <translation>Niedokończone cofanie zostało dokończone. Te pliki są takie jak przed dodaniem:%1</translation>
    </message>
    <message>
        <source>A change to the game that did not finish could not be taken back: %1 (%2).%3</source>
        <translation>Nie udało się wycofać niedokończonej zmiany w grze: %1 (%2).%3</translation>
    </message>
    <message>
        <source>A change to the game that did not finish was not taken back: %1 (%2).</source>
        <translation>Niedokończona zmiana w grze nie została wycofana: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 found %2, the journal of an add or undo that did not finish, but cannot use it: %3. No file was changed, and the journal was left where it is. If the game&apos;s files are as you want them, move %2 out of the game folder; until then %1 adds nothing to this game and undoes nothing.</source>
        <translation>Program %1 znalazł %2 – dziennik niedokończonego dodania lub cofania – ale nie może go użyć: %3. Żaden plik nie został zmieniony, a dziennik pozostał na miejscu. Jeśli pliki gry są takie, jak chcesz, przenieś %2 poza folder gry; do tego czasu program %1 niczego do tej gry nie doda ani niczego nie cofnie.</translation>
    </message>
    <message>
        <source>%1 found %2, the journal of an add or undo that did not finish, but did not take that change back: %3 (%4). No file was changed, and the journal was left where it is. If the game&apos;s files are as you want them, move %2 out of the game folder; until then %1 adds nothing to this game and undoes nothing.</source>
        <translation>Program %1 znalazł %2 – dziennik niedokończonego dodania lub cofania – ale nie wycofał tej zmiany: %3 (%4). Żaden plik nie został zmieniony, a dziennik pozostał na miejscu. Jeśli pliki gry są takie, jak chcesz, przenieś %2 poza folder gry; do tego czasu program %1 niczego do tej gry nie doda ani niczego nie cofnie.</translation>
    </message>
</context>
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
<context>
    <name>Game</name>
    <message>
        <source>Game not read: its folder&apos;s name is not valid UTF-8. In %1 the bytes shown as � cannot be read as text, and %2 cannot open files by such a name. Rename the folder with � in its name and start %2 again, or press Ctrl+O and choose a game in a folder with a valid name.</source>
        <translation>Gry nie wczytano: nazwa jej folderu nie jest poprawnym tekstem UTF-8. W %1 bajtów pokazanych jako � nie da się odczytać jako tekstu, a program %2 nie może otwierać plików o takiej nazwie. Zmień nazwę folderu z � w nazwie i uruchom program %2 ponownie albo naciśnij Ctrl+O i wybierz grę w folderze o poprawnej nazwie.</translation>
    </message>
    <message numerus="yes">
        <source>%n map(s)</source>
        <translation>
            <numerusform>%n mapa</numerusform>
            <numerusform>%n mapy</numerusform>
            <numerusform>%n map</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n area(s)</source>
        <translation>
            <numerusform>%n lokacja</numerusform>
            <numerusform>%n lokacje</numerusform>
            <numerusform>%n lokacji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problemy</numerusform>
            <numerusform>%n problemów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameProblem</name>
    <message numerus="yes">
        <source>%L1 byte(s)</source>
        <translation>
            <numerusform>%L1 bajt</numerusform>
            <numerusform>%L1 bajty</numerusform>
            <numerusform>%L1 bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>a file in an archive</comment>
        <translation>%1 w %2</translation>
    </message>
    <message>
        <source>%1 stops loading at byte %L2, at a &apos;}&apos; outside a message; the game loses every message after it.</source>
        <translation>Wczytywanie %1 urywa się na bajcie %L2, na &apos;}&apos; poza komunikatem; gra traci wszystkie komunikaty po nim.</translation>
    </message>
    <message>
        <source>%1 stops loading at byte %L2, at a field of 1,024 bytes or more; the game loses every message after it.</source>
        <translation>Wczytywanie %1 urywa się na bajcie %L2, na polu o długości 1024 bajtów lub więcej; gra traci wszystkie komunikaty po nim.</translation>
    </message>
    <message>
        <source>%1 stops loading at byte %L2, at a message that is not closed; the game loses every message after it.</source>
        <translation>Wczytywanie %1 urywa się na bajcie %L2, na niezamkniętym komunikacie; gra traci wszystkie komunikaty po nim.</translation>
    </message>
    <message>
        <source>%1 stops loading at byte %L2, at a message cut short by the end of the file; the game loses every message after it.</source>
        <translation>Wczytywanie %1 urywa się na bajcie %L2, na komunikacie uciętym przez koniec pliku; gra traci wszystkie komunikaty po nim.</translation>
    </message>
    <message>
        <source>%1 stops loading at byte %L2, at the message number {%3}, which is not a number; the game loses every message after it.</source>
        <translation>Wczytywanie %1 urywa się na bajcie %L2, na numerze komunikatu {%3}, który nie jest liczbą; gra traci wszystkie komunikaty po nim.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>Nie można odczytać folderu %1.</translation>
    </message>
    <message>
        <source>%1 holds no fallout2.exe, fallout2-ce, master.dat or fallout2.cfg: it is not a Fallout 2 folder.</source>
        <translation>W %1 nie ma fallout2.exe, fallout2-ce, master.dat ani fallout2.cfg: to nie jest folder Fallouta 2.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; %2 does not open it.</source>
        <translation>%1 nie jest zwykłym plikiem; %2 go nie otwiera.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>Nie można odczytać %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>%1 is longer than %Ln byte(s), too long for a settings file; %2 reads its first %Ln.</source>
        <translation>
            <numerusform>%1 ma więcej niż %Ln bajt — za dużo jak na plik ustawień; %2 czyta tylko pierwszy %Ln.</numerusform>
            <numerusform>%1 ma więcej niż %Ln bajty — za dużo jak na plik ustawień; %2 czyta tylko pierwsze %Ln.</numerusform>
            <numerusform>%1 ma więcej niż %Ln bajtów — za dużo jak na plik ustawień; %2 czyta tylko pierwszych %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>ddraw.ini names the config file %1, which is not there; the game runs with its default settings.</source>
        <translation>ddraw.ini wskazuje plik konfiguracyjny %1, którego nie ma; gra działa z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; %2 does not open it, and judges the game as one without sfall.</source>
        <translation>%1 nie jest zwykłym plikiem; %2 go nie otwiera i ocenia grę jako grę bez sfall.</translation>
    </message>
    <message>
        <source>The game folder holds both fallout2-ce and sfall&apos;s ddraw.dll; %1 judges by the Community Edition&apos;s stricter limits.</source>
        <translation>Folder gry zawiera zarówno fallout2-ce, jak i ddraw.dll od sfall; %1 sprawdza według ostrzejszych limitów Community Edition.</translation>
    </message>
    <message>
        <source>%1 is a link that loops or points nowhere; the game cannot open it.</source>
        <translation>%1 to dowiązanie, które się zapętla albo nigdzie nie prowadzi; gra nie może go otworzyć.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder: the game finds none of the files it should hold.</source>
        <translation>W folderze gry brakuje %1: gra nie znajdzie żadnego z plików, które powinny w nim być.</translation>
    </message>
    <message>
        <source>%1 is a folder, not an archive: the install is broken (the game makes this folder when it cannot open the archive), and the files the archive should hold are missing.</source>
        <translation>%1 to folder, a nie archiwum: instalacja jest uszkodzona (gra tworzy ten folder, gdy nie może otworzyć archiwum) i brakuje plików, które powinny być w archiwum.</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder; %2 does not open it.</source>
        <translation>%1 nie jest ani plikiem, ani folderem; %2 go nie otwiera.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); %3 reads no mods from it.</source>
        <translation>Nie można odczytać %1 (%2); %3 nie wczytuje z niego żadnych modów.</translation>
    </message>
    <message>
        <source>%1 is too short to be a DAT archive (%2). The game cannot read any file from it.</source>
        <translation>Plik %1 jest za krótki na archiwum DAT (%2). Gra nie może odczytać z niego żadnego pliku.</translation>
    </message>
    <message>
        <source>%1: its footer puts the index %2 before the end, but the file holds only %3. The game cannot read any file from it.</source>
        <translation>%1: według stopki indeks zaczyna się %2 przed końcem, ale cały plik ma tylko %3. Gra nie może odczytać z niego żadnego pliku.</translation>
    </message>
    <message>
        <source>%1: its footer says the index takes %2, more than the %3 %4 reads of one archive&apos;s index (the game&apos;s own need a few megabytes), so the footer is likely damaged. %4 leaves it out; files only it holds are missing here.</source>
        <translation>%1: według stopki indeks zajmuje %2, więcej niż %3, które %4 czyta z indeksu jednego archiwum (samej grze wystarcza kilka megabajtów), więc stopka jest zapewne uszkodzona. %4 pomija to archiwum; plików, które są tylko w nim, tu brakuje.</translation>
    </message>
    <message>
        <source>%1 is left out: its index takes %2, more than the %3 left of the %4 %5 reads of all the game&apos;s archive indexes together. The game still reads it; files only it holds are missing here.</source>
        <translation>Archiwum %1 zostaje pominięte: jego indeks zajmuje %2, więcej niż %3 pozostałe z %4, które %5 czyta łącznie ze wszystkich indeksów archiwów gry. Gra nadal je czyta; plików, które są tylko w nim, tu brakuje.</translation>
    </message>
    <message numerus="yes">
        <source>%1: its index lists %L2 file(s) but ends after %L3. The game cannot read any file from it.</source>
        <translation>
            <numerusform>%1: indeks wymienia %L2 plik, ale kończy się po %L3. Gra nie może odczytać z niego żadnego pliku.</numerusform>
            <numerusform>%1: indeks wymienia %L2 pliki, ale kończy się po %L3. Gra nie może odczytać z niego żadnego pliku.</numerusform>
            <numerusform>%1: indeks wymienia %L2 plików, ale kończy się po %L3. Gra nie może odczytać z niego żadnego pliku.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: its index is not in alphabetical order, so the game cannot find %Ln of its files: %2 and %L3 more.</source>
        <translation>
            <numerusform>%1: indeks nie jest w porządku alfabetycznym, więc gra nie znajduje %Ln z jego plików: %2 i jeszcze %L3.</numerusform>
            <numerusform>%1: indeks nie jest w porządku alfabetycznym, więc gra nie znajduje %Ln z jego plików: %2 i jeszcze %L3.</numerusform>
            <numerusform>%1: indeks nie jest w porządku alfabetycznym, więc gra nie znajduje %Ln z jego plików: %2 i jeszcze %L3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: its index is not in alphabetical order, so the game cannot find %Ln of its files: %2.</source>
        <translation>
            <numerusform>%1: indeks nie jest w porządku alfabetycznym, więc gra nie znajduje %Ln z jego plików: %2.</numerusform>
            <numerusform>%1: indeks nie jest w porządku alfabetycznym, więc gra nie znajduje %Ln z jego plików: %2.</numerusform>
            <numerusform>%1: indeks nie jest w porządku alfabetycznym, więc gra nie znajduje %Ln z jego plików: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 says it holds %3, more than the %4 %5 reads of it.</source>
        <translation>%1: według indeksu %2 zajmuje %3, więcej niż %4, które %5 z niego czyta.</translation>
    </message>
    <message>
        <source>%1: %2 runs past the end of the archive (%3 at byte %L4 of %L5): the archive is cut short or its index is wrong.</source>
        <translation>%1: %2 wychodzi poza koniec archiwum (%3 od bajtu %L4 z %L5): archiwum jest ucięte albo jego indeks jest błędny.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be read from the archive.</source>
        <translation>%1: nie można odczytać %2 z archiwum.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be inflated (zlib failed to start).</source>
        <translation>%1: nie można rozpakować %2 (nie udało się uruchomić zlib).</translation>
    </message>
    <message>
        <source>%1: %2 is damaged: its compressed data does not inflate.</source>
        <translation>%1: %2 jest uszkodzony: jego skompresowanych danych nie da się rozpakować.</translation>
    </message>
    <message>
        <source>%1: %2 inflates to %3, not the %4 its index says.</source>
        <translation>%1: %2 rozpakowuje się do %3, a nie do %4, jak podaje indeks.</translation>
    </message>
    <message>
        <source>%1: %2 is damaged: its compressed data ends before the %3 its index says.</source>
        <translation>%1: %2 jest uszkodzony: jego skompresowane dane kończą się przed %3, które podaje indeks.</translation>
    </message>
    <message>
        <source>%1 is in none of the game&apos;s folders and archives.</source>
        <translation>%1 nie ma w żadnym folderze ani archiwum gry.</translation>
    </message>
    <message numerus="yes">
        <source>%1 unpacks to more than the %Ln byte(s) %2 reads of it.</source>
        <translation>
            <numerusform>Po rozpakowaniu %1 ma więcej niż %Ln bajt, który %2 z niego czyta.</numerusform>
            <numerusform>Po rozpakowaniu %1 ma więcej niż %Ln bajty, które %2 z niego czyta.</numerusform>
            <numerusform>Po rozpakowaniu %1 ma więcej niż %Ln bajtów, które %2 z niego czyta.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 starts like a gzip file but does not unpack.</source>
        <translation>%1 zaczyna się jak plik gzip, ale nie daje się rozpakować.</translation>
    </message>
    <message>
        <source>%1 is in none of the game&apos;s folders and archives; the game cannot start without it.</source>
        <translation>%1 nie ma w żadnym folderze ani archiwum gry; bez niego gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>%1 is in none of the game&apos;s folders and archives; every map and area label shows &quot;Error&quot;.</source>
        <translation>%1 nie ma w żadnym folderze ani archiwum gry; każdy podpis mapy i lokacji pokazuje „Error”.</translation>
    </message>
    <message>
        <source>%1: [%2] has no map_name; the game shows &quot;Error loading maps!&quot; and exits.</source>
        <translation>%1: [%2] nie ma map_name; gra pokazuje „Error loading maps!” i się zamyka.</translation>
    </message>
    <message>
        <source>%1: [%2] has no %3; the game shows &quot;Error loading areas!&quot; and exits.</source>
        <translation>%1: [%2] nie ma %3; gra pokazuje „Error loading areas!” i się zamyka.</translation>
    </message>
    <message>
        <source>%1: [%2]: entrance_%3 names the map &quot;%4&quot;, which is not in maps.txt (or comes after its first gap); the game does not start.</source>
        <translation>%1: [%2]: entrance_%3 wskazuje mapę „%4”, której nie ma w maps.txt (albo jest po pierwszej luce); gra się nie uruchomi.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %Ln area(s); the %2 engine reads exactly %3 and exits with &quot;Error loading Cities!&quot;.</source>
        <translation>
            <numerusform>%1 ma %Ln lokację; silnik %2 czyta dokładnie %3 i kończy pracę z błędem „Error loading Cities!”.</numerusform>
            <numerusform>%1 ma %Ln lokacje; silnik %2 czyta dokładnie %3 i kończy pracę z błędem „Error loading Cities!”.</numerusform>
            <numerusform>%1 ma %Ln lokacji; silnik %2 czyta dokładnie %3 i kończy pracę z błędem „Error loading Cities!”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %Ln byte(s) long, shorter than the %L2-byte header every picture starts with.</source>
        <translation>
            <numerusform>%1 ma %Ln bajt, mniej niż %L2-bajtowy nagłówek, od którego zaczyna się każdy obraz.</numerusform>
            <numerusform>%1 ma %Ln bajty, mniej niż %L2-bajtowy nagłówek, od którego zaczyna się każdy obraz.</numerusform>
            <numerusform>%1 ma %Ln bajtów, mniej niż %L2-bajtowy nagłówek, od którego zaczyna się każdy obraz.</numerusform>
        </translation>
    </message>
    <message>
        <source>The header of %1 says the picture has no frames.</source>
        <translation>Według nagłówka %1 obraz nie ma ani jednej klatki.</translation>
    </message>
    <message numerus="yes">
        <source>The header of %1 promises %Ln byte(s) of frames, but the file holds only %L2: it is cut short.</source>
        <translation>
            <numerusform>Nagłówek %1 zapowiada %Ln bajt klatek, ale plik zawiera tylko %L2: jest ucięty.</numerusform>
            <numerusform>Nagłówek %1 zapowiada %Ln bajty klatek, ale plik zawiera tylko %L2: jest ucięty.</numerusform>
            <numerusform>Nagłówek %1 zapowiada %Ln bajtów klatek, ale plik zawiera tylko %L2: jest ucięty.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first frame of %1 would start at byte %L2 of %Ln byte(s) of frames, too late to hold its own header.</source>
        <translation>
            <numerusform>Pierwsza klatka %1 zaczynałaby się od bajtu %L2 z %Ln bajtu klatek — za późno, by zmieścić choćby własny nagłówek.</numerusform>
            <numerusform>Pierwsza klatka %1 zaczynałaby się od bajtu %L2 z %Ln bajtów klatek — za późno, by zmieścić choćby własny nagłówek.</numerusform>
            <numerusform>Pierwsza klatka %1 zaczynałaby się od bajtu %L2 z %Ln bajtów klatek — za późno, by zmieścić choćby własny nagłówek.</numerusform>
        </translation>
    </message>
    <message>
        <source>The first frame of %1 claims a size of %2 x %3 pixels.</source>
        <translation>Pierwsza klatka %1 podaje rozmiar %2 x %3 px.</translation>
    </message>
    <message numerus="yes">
        <source>The first frame of %1 is %2 x %3 pixels, but says it holds %Ln byte(s) of them in place of %L4.</source>
        <translation>
            <numerusform>Pierwsza klatka %1 ma %2 x %3 px, ale podaje %Ln bajt pikseli zamiast %L4.</numerusform>
            <numerusform>Pierwsza klatka %1 ma %2 x %3 px, ale podaje %Ln bajty pikseli zamiast %L4.</numerusform>
            <numerusform>Pierwsza klatka %1 ma %2 x %3 px, ale podaje %Ln bajtów pikseli zamiast %L4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first frame of %1 needs %Ln byte(s) of pixels, but only %L2 follow its header: the file is cut short.</source>
        <translation>
            <numerusform>Pierwsza klatka %1 potrzebuje %Ln bajtu pikseli, ale po jej nagłówku jest tylko %L2: plik jest ucięty.</numerusform>
            <numerusform>Pierwsza klatka %1 potrzebuje %Ln bajtów pikseli, ale po jej nagłówku jest tylko %L2: plik jest ucięty.</numerusform>
            <numerusform>Pierwsza klatka %1 potrzebuje %Ln bajtów pikseli, ale po jej nagłówku jest tylko %L2: plik jest ucięty.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The palette %1 is %Ln byte(s) long; it needs %L2 for its colours and its colour table.</source>
        <translation>
            <numerusform>Paleta %1 ma %Ln bajt, a na jej kolory i tablicę kolorów potrzeba %L2.</numerusform>
            <numerusform>Paleta %1 ma %Ln bajty, a na jej kolory i tablicę kolorów potrzeba %L2.</numerusform>
            <numerusform>Paleta %1 ma %Ln bajtów, a na jej kolory i tablicę kolorów potrzeba %L2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 gives no number of tiles to a row ([Tile Data] num_horizontal_tiles).</source>
        <translation>%1 nie podaje liczby kafli w rzędzie ([Tile Data] num_horizontal_tiles).</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %Ln tile(s) to a row.</source>
        <translation>
            <numerusform>%1 podaje %Ln kafel na rząd.</numerusform>
            <numerusform>%1 podaje %Ln kafle na rząd.</numerusform>
            <numerusform>%1 podaje %Ln kafli na rząd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %Ln tile(s), less than one row of %L2.</source>
        <translation>
            <numerusform>%1 ma %Ln kafel, mniej niż jeden pełny rząd (%L2).</numerusform>
            <numerusform>%1 ma %Ln kafle, mniej niż jeden pełny rząd (%L2).</numerusform>
            <numerusform>%1 ma %Ln kafli, mniej niż jeden pełny rząd (%L2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lays out %Ln tile(s); the world map window draws at most %L2.</source>
        <translation>
            <numerusform>%1 układa %Ln kafel, a okno mapy świata rysuje najwyżej %L2.</numerusform>
            <numerusform>%1 układa %Ln kafle, a okno mapy świata rysuje najwyżej %L2.</numerusform>
            <numerusform>%1 układa %Ln kafli, a okno mapy świata rysuje najwyżej %L2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %2 of %1 names no picture (the list has %Ln line(s)).</source>
        <translation>
            <numerusform>Wiersz %2 w %1 nie wskazuje żadnego obrazu (lista ma %Ln wiersz).</numerusform>
            <numerusform>Wiersz %2 w %1 nie wskazuje żadnego obrazu (lista ma %Ln wiersze).</numerusform>
            <numerusform>Wiersz %2 w %1 nie wskazuje żadnego obrazu (lista ma %Ln wierszy).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but a map tile must be %4 x %5.</source>
        <translation>%1 ma %2 x %3 px, a kafel mapy świata musi mieć %4 x %5.</translation>
    </message>
</context>
<context>
    <name>ReadFailure</name>
    <message>
        <source>it is not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message numerus="yes">
        <source>it is longer than the %Ln byte(s) %1 reads of it</source>
        <translation>
            <numerusform>jest dłuższy niż %Ln bajt, który %1 z niego czyta</numerusform>
            <numerusform>jest dłuższy niż %Ln bajty, które %1 z niego czyta</numerusform>
            <numerusform>jest dłuższy niż %Ln bajtów, które %1 z niego czyta</numerusform>
        </translation>
    </message>
    <message>
        <source>it is shorter than it was</source>
        <translation>jest krótszy, niż był</translation>
    </message>
</context>
<context>
    <name>SingleCopy</name>
    <message>
        <source>Program is already working!</source>
        <translation>Program już działa!</translation>
    </message>
    <message>
        <source>%1 starts without its guard against a second copy, because %2. Do not start it twice: two copies could mix their entries in the same files.</source>
        <translation>Program %1 uruchamia się bez ochrony przed drugą kopią, ponieważ %2. Nie uruchamiaj go dwa razy: dwie kopie mogłyby wymieszać swoje wpisy w tych samych plikach.</translation>
    </message>
    <message>
        <source>no folder of this user was found for it</source>
        <translation>nie znaleziono folderu tego użytkownika na plik blokady</translation>
    </message>
    <message>
        <source>no cache folder of this user could be found</source>
        <translation>nie udało się znaleźć folderu pamięci podręcznej tego użytkownika</translation>
    </message>
    <message>
        <source>the folder %1 cannot be looked at (%2)</source>
        <translation>nie można sprawdzić folderu %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder</source>
        <translation>%1 to dowiązanie, a nie folder</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest folderem</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>folder %1 należy do innego użytkownika</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>nie udało się utworzyć folderu %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be closed to other users (%2)</source>
        <translation>nie można zamknąć folderu %1 przed innymi użytkownikami (%2)</translation>
    </message>
    <message>
        <source>other users can replace what the temporary folder %1 holds</source>
        <translation>inni użytkownicy mogą podmienić zawartość folderu tymczasowego %1</translation>
    </message>
    <message>
        <source>the folder %1 has mode %2, not 0700</source>
        <translation>folder %1 ma uprawnienia %2, a nie 0700</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be looked at (%2)</source>
        <translation>nie można sprawdzić pliku blokady %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is in the way of the lock file and cannot be removed</source>
        <translation>%1 zajmuje miejsce pliku blokady i nie da się go usunąć</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made (permission denied)</source>
        <translation>nie można utworzyć pliku blokady %1 (brak uprawnień)</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made</source>
        <translation>nie można utworzyć pliku blokady %1</translation>
    </message>
    <message>
        <source>%1 starts without its guard against a second copy, because %2, and %3. Do not start it twice: two copies could mix their entries in the same files.</source>
        <translation>%1 uruchamia się bez zabezpieczenia przed drugą kopią, ponieważ %2, a także %3. Nie uruchamiaj go dwa razy: dwie kopie mogłyby wymieszać swoje wpisy w tych samych plikach.</translation>
    </message>
</context>
</TS>
