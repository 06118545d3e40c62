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
    <name>SingleCopy</name>
    <message>
        <source>Program is already working!</source>
        <translation>Program już działa!</translation>
    </message>
    <message>
        <source>%1 starts without its guard against a second copy, because %2. Do not start it twice: two copies could mix their entries in the same files.</source>
        <translation>Program %1 uruchamia się bez ochrony przed drugą kopią, ponieważ %2. Nie uruchamiaj go dwa razy: dwie kopie mogłyby wymieszać swoje wpisy w tych samych plikach.</translation>
    </message>
</context>
</TS>
