<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutPanel</name>
    <message>
        <source>%1, build %2</source>
        <translation>%1, kompilacja %2</translation>
    </message>
    <message>
        <source>Map and world-map marker maker for Fallout 2.</source>
        <translation>Tworzenie map i znaczników na mapie świata do Fallouta 2.</translation>
    </message>
    <message>
        <source>MAKE NEW CITY appends the new map and its city marker to Maps.txt, City.txt and Map.msg in the program&apos;s own folder.</source>
        <translation>MAKE NEW CITY dopisuje nową mapę i jej znacznik na mapie świata do plików Maps.txt, City.txt i Map.msg w folderze programu.</translation>
    </message>
    <message>
        <source>Click to return, or press Return, Space or Escape.</source>
        <translation>Kliknij, aby wrócić, albo naciśnij Enter, spację lub Esc.</translation>
    </message>
    <message>
        <source>Click to return</source>
        <translation>Kliknij, aby wrócić</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help.</source>
        <translation>Pokazuje tę pomoc.</translation>
    </message>
    <message>
        <source>Run &quot;kestrelmark --help&quot; for the commands and their options.</source>
        <translation>Polecenia i ich opcje: „kestrelmark --help”.</translation>
    </message>
    <message>
        <source>Reads the game&apos;s maps.txt, city.txt and map.msg as its engine build does and tells every line the game reads otherwise than written. Writes nothing.</source>
        <translation>Czyta maps.txt, city.txt i map.msg gry tak, jak czyta je jej wersja silnika, i zgłasza każdy wiersz, który gra czyta inaczej, niż go zapisano. Niczego nie zapisuje.</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>Polecenie.</translation>
    </message>
    <message>
        <source>The game folder; without it, the current folder or the one above it.</source>
        <translation>Folder gry; bez niego bieżący folder lub folder nad nim.</translation>
    </message>
    <message>
        <source>One JSON object a line for each finding.</source>
        <translation>Jeden obiekt JSON w wierszu na każde ustalenie.</translation>
    </message>
    <message>
        <source>check takes one game folder.</source>
        <translation>check przyjmuje jeden folder gry.</translation>
    </message>
    <message>
        <source>Adds a map and its town to the game, as ADD TO GAME does in the window. Without --yes it shows what it would write and writes nothing.</source>
        <translation>Dodaje do gry mapę i jej miasto, tak jak ADD TO GAME w oknie. Bez --yes pokazuje, co by zapisało, i niczego nie zapisuje.</translation>
    </message>
    <message>
        <source>The game folder.</source>
        <translation>Folder gry.</translation>
    </message>
    <message>
        <source>(default: %1)</source>
        <translation>(domyślnie: %1)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>Writes the change.</source>
        <translation>Zapisuje zmianę.</translation>
    </message>
    <message>
        <source>add takes the game folder.</source>
        <translation>add przyjmuje folder gry.</translation>
    </message>
    <message>
        <source>--%1 holds a control character (U+%2) at character %3; the game&apos;s lines cannot hold it.</source>
        <translation>--%1 zawiera znak sterujący (U+%2) na pozycji %3; wiersze plików gry nie mogą go zawierać.</translation>
    </message>
    <message>
        <source>Nothing was written; run again with --yes to add.</source>
        <translation>Nic nie zapisano; aby dodać, uruchom ponownie z --yes.</translation>
    </message>
    <message>
        <source>Undoes the last add to the game. Without --yes it shows what it would undo and writes nothing.</source>
        <translation>Cofa ostatnie dodanie do gry. Bez --yes pokazuje, co by cofnęło, i niczego nie zapisuje.</translation>
    </message>
    <message>
        <source>Undoes the add.</source>
        <translation>Cofa dodanie.</translation>
    </message>
    <message>
        <source>undo takes the game folder.</source>
        <translation>undo przyjmuje folder gry.</translation>
    </message>
    <message>
        <source>Nothing was written; run again with --yes to undo.</source>
        <translation>Nic nie zapisano; aby cofnąć, uruchom ponownie z --yes.</translation>
    </message>
    <message>
        <source>Without a command, Kestrelmark opens its window.

Commands:
  check [GAME]        tells what the game&apos;s engine makes of its world data
  add GAME OPTIONS    adds a map and its town (kestrelmark add --help)
  undo GAME           undoes the last add</source>
        <translation>Bez polecenia Kestrelmark otwiera swoje okno.

Polecenia:
  check [GAME]        mówi, co silnik gry robi z jej danymi świata
  add GAME OPTIONS    dodaje mapę i jej miasto (kestrelmark add --help)
  undo GAME           cofa ostatnie dodanie</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Pokazuje wersję.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Nie podano polecenia.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Nieznane polecenie „%1”.</translation>
    </message>
</context>
<context>
    <name>FindingMarks</name>
    <message>
        <source>Mark cleared.</source>
        <translation>Oznaczenie zniknęło.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>map without a number</source>
        <translation>mapa bez numeru</translation>
    </message>
    <message>
        <source>map without a number (%1)</source>
        <translation>mapa bez numeru (%1)</translation>
    </message>
    <message>
        <source>map %1</source>
        <translation>mapa %1</translation>
    </message>
    <message>
        <source>map %1 (%2)</source>
        <translation>mapa %1 (%2)</translation>
    </message>
    <message>
        <source>area without a number</source>
        <translation>lokacja bez numeru</translation>
    </message>
    <message>
        <source>area without a number (%1)</source>
        <translation>lokacja bez numeru (%1)</translation>
    </message>
    <message>
        <source>area %1</source>
        <translation>lokacja %1</translation>
    </message>
    <message>
        <source>area %1 (%2)</source>
        <translation>lokacja %1 (%2)</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>W sieci</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Poza siecią</translation>
    </message>
    <message>
        <source>Connection: online</source>
        <translation>Połączenie: w sieci</translation>
    </message>
    <message>
        <source>Connection: offline</source>
        <translation>Połączenie: poza siecią</translation>
    </message>
    <message>
        <source>Added %1 and %2 to Maps.txt, City.txt and Map.msg.</source>
        <translation>Dodano %1 i %2 do Maps.txt, City.txt i Map.msg.</translation>
    </message>
    <message>
        <source>Move the %1 folder to a place you can write to, such as your home folder, and start the program from there.</source>
        <translation>Przenieś folder %1 w miejsce, w którym można zapisywać, na przykład do folderu domowego, i uruchom program stamtąd.</translation>
    </message>
    <message>
        <source>%1 is read-only. Make it writable (or delete it, if its entries are in the game already), then click MAKE NEW CITY again.</source>
        <translation>%1 jest tylko do odczytu. Zezwól na zapis do niego (albo usuń go, jeśli jego wpisy są już w grze), a potem ponownie kliknij MAKE NEW CITY.</translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation>Folder gry</translation>
    </message>
    <message>
        <source>no new area</source>
        <translation>brak nowej lokacji</translation>
    </message>
    <message>
        <source>%1 (area %2)</source>
        <translation>%1 (lokacja %2)</translation>
    </message>
    <message>
        <source>%1 (area %2, “%3”)</source>
        <translation>%1 (lokacja %2, „%3”)</translation>
    </message>
    <message>
        <source>In the empty box, the Right arrow key takes the number shown in grey.</source>
        <translation>W pustym polu klawisz Strzałka w prawo wstawia numer pokazany na szaro.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The names of the map&apos;s levels 0, 1 and 2, separated by %1. A level left empty is named after the map&apos;s NAME.&lt;/p&gt;&lt;p&gt;Written by ADD TO GAME only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nazwy poziomów 0, 1 i 2 mapy, rozdzielone znakiem %1. Poziom pozostawiony pusty dostaje nazwę z pola NAME mapy.&lt;/p&gt;&lt;p&gt;Zapisuje je tylko ADD TO GAME.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Up to three names, one for each level of the map, separated by a vertical bar. A level left empty is named after the map lookup name. In the empty box, the Right arrow key takes the names shown in grey. Written by Add to game only.</source>
        <translation>Do trzech nazw, po jednej na każdy poziom mapy, rozdzielonych pionową kreską. Poziom pozostawiony pusty dostaje nazwę identyfikacyjną mapy. W pustym polu klawisz Strzałka w prawo wstawia nazwy pokazane na szaro. Zapisuje je tylko „Dodaj do gry”.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The entrance a map joining a town of the game becomes: Off,-1,-1 when it is reached through an exit grid, or On,X,Y for a place on the town map.&lt;/p&gt;&lt;p&gt;Written by ADD TO GAME only, when the area NUMBER names an area the game has.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wejście, którym staje się mapa dołączana do miasta z gry: Off,-1,-1, gdy prowadzi do niej siatka wyjścia, albo On,X,Y dla miejsca na mapie miasta.&lt;/p&gt;&lt;p&gt;Zapisuje je tylko ADD TO GAME, gdy NUMBER lokacji wskazuje lokację, którą gra już ma.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The entrance a map joining a town of the game becomes: Off,-1,-1 when it is reached through an exit grid, or On,X,Y for a place on the town map. Written by Add to game only, when the area number names an area the game has.</source>
        <translation>Wejście, którym staje się mapa dołączana do miasta z gry: Off,-1,-1, gdy prowadzi do niej siatka wyjścia, albo On,X,Y dla miejsca na mapie miasta. Zapisuje je tylko „Dodaj do gry”, gdy numer lokacji wskazuje lokację, którą gra już ma.</translation>
    </message>
    <message>
        <source>Cannot join %1: it has no entrance left</source>
        <translation>Nie można dołączyć do %1: nie ma wolnego wejścia</translation>
    </message>
    <message>
        <source>Joins %1 as entrance_%2</source>
        <translation>Dołącza do %1 jako entrance_%2</translation>
    </message>
    <message>
        <source>In the empty box, the Right arrow key takes the number shown in grey: the next free area, or the area last added to.</source>
        <translation>W pustym polu klawisz Strzałka w prawo wstawia numer pokazany na szaro: następną wolną lokację albo lokację, do której ostatnio dodano mapę.</translation>
    </message>
    <message>
        <source>A new area.</source>
        <translation>Nowa lokacja.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Make new city</source>
        <translation>Utwórz nowe miasto</translation>
    </message>
    <message>
        <source>Add to game</source>
        <translation>Dodaj do gry</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>Mapa świata</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Updating...</source>
        <translation>Aktualizacja...</translation>
    </message>
    <message>
        <source>Could not locate host. Connect to Internet or try later.</source>
        <translation>Nie można odnaleźć serwera. Połącz się z internetem lub spróbuj później.</translation>
    </message>
    <message>
        <source>Sorry, server contains old version.</source>
        <translation>Niestety, na serwerze nie ma nowszej wersji.</translation>
    </message>
    <message>
        <source>Server contains new version of program. Want to download?</source>
        <translation>Na serwerze jest nowa wersja programu. Pobrać ją?</translation>
    </message>
    <message>
        <source>Could not start the web browser. The download page is %1</source>
        <translation>Nie udało się uruchomić przeglądarki. Strona pobierania: %1</translation>
    </message>
</context>
<context>
    <name>WorldMapCanvas</name>
    <message>
        <source>World map</source>
        <translation>Mapa świata</translation>
    </message>
    <message numerus="yes">
        <source>%n maps</source>
        <comment>how many maps a town has</comment>
        <translation>
            <numerusform>%n mapa</numerusform>
            <numerusform>%n mapy</numerusform>
            <numerusform>%n map</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <comment>the new map&apos;s lookup name among a town&apos;s maps</comment>
        <translation>%1 (nowa)</translation>
    </message>
</context>
<context>
    <name>WorldMapScene</name>
    <message>
        <source>%1 The grid is the unmodded game&apos;s map.</source>
        <comment>%1 is a sentence on what is wrong</comment>
        <translation>%1 Zamiast mapy widać siatkę wielkości mapy świata gry bez modów.</translation>
    </message>
    <message>
        <source>No game is known: a grid the size of the unmodded game&apos;s map, circles of assumed size.</source>
        <translation>Nie wybrano gry: siatka wielkości mapy świata gry bez modów, okręgi lokacji o przybliżonej wielkości.</translation>
    </message>
    <message>
        <source>%1 Circles of assumed size.</source>
        <comment>%1 is a sentence on what is wrong</comment>
        <translation>%1 Okręgi lokacji mają przybliżoną wielkość.</translation>
    </message>
</context>
<context>
    <name>WorldMapWindow</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of towns</comment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a town and the rest of a list of towns</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>World map - %1</source>
        <translation>Mapa świata – %1</translation>
    </message>
    <message>
        <source>World map of %1 - %2</source>
        <translation>Mapa świata: %1 – %2</translation>
    </message>
    <message>
        <source>Reading the game&apos;s world map...</source>
        <translation>Wczytywanie mapy świata gry...</translation>
    </message>
    <message>
        <source>Map %1 x %2</source>
        <translation>Mapa %1 × %2</translation>
    </message>
    <message>
        <source>pointer at %1, %2</source>
        <translation>kursor: %1, %2</translation>
    </message>
    <message>
        <source>WORLDMAP X, Y %1, %2 is off the map</source>
        <translation>WORLDMAP X, Y %1, %2 leży poza mapą</translation>
    </message>
    <message>
        <source>the new town overlaps %1</source>
        <translation>nowa lokacja nachodzi na %1</translation>
    </message>
    <message>
        <source>click to place the new town</source>
        <translation>kliknij, aby umieścić nową lokację</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a town and the list of its maps</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the map joins %1</source>
        <translation>mapa dołącza do lokacji %1</translation>
    </message>
</context>
</TS>
