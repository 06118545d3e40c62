<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CheckWords</name>
    <message>
        <source>This line is longer than the 255 bytes the engine reads at once; from byte %1 on it is read as a line of its own that opens the section [%2], and the keys after it belong to that section.</source>
        <translation>Строка длиннее 255 байт, которые движок читает за раз; начиная с байта %1 она читается как отдельная строка, открывающая раздел [%2], и ключи после неё относятся к этому разделу.</translation>
    </message>
    <message>
        <source>This line is longer than the 255 bytes the engine reads at once; from byte %1 on it is read as a line of its own, the key &quot;%2&quot;, which overwrites that key of the section.</source>
        <translation>Строка длиннее 255 байт, которые движок читает за раз; начиная с байта %1 она читается как отдельная строка — ключ «%2», который перезаписывает этот ключ раздела.</translation>
    </message>
    <message>
        <source>This line is longer than the 255 bytes the engine reads at once; its value is cut at byte %1 and &quot;%2&quot; is dropped.</source>
        <translation>Строка длиннее 255 байт, которые движок читает за раз; её значение обрезается на байте %1, и «%2» теряется.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; stands before any section header: no map or area reads it.</source>
        <translation>Ключ «%1» стоит до заголовка какого-либо раздела: его не читает ни одна карта и ни одна область.</translation>
    </message>
    <message>
        <source>This line holds a &quot;[&quot; with a &quot;]&quot; after it: this engine build reads it as the header of a section [%1], and the keys after it are lost to the section above.</source>
        <translation>В строке есть «[», а после неё «]»: эта сборка движка читает её как заголовок раздела [%1], и ключи после неё теряются для раздела выше.</translation>
    </message>
    <message>
        <source>The header [%1] is cut by a &quot;;&quot; and opens no section: its keys fall into the section before it and overwrite its keys.</source>
        <translation>Заголовок [%1] обрезан символом «;» и не открывает раздел: его ключи попадают в предыдущий раздел и перезаписывают его ключи.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is cut at the &quot;;&quot;: the game reads &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>Значение «%1» обрезается на «;»: игра читает «%2», а не «%3».</translation>
    </message>
    <message>
        <source>The map loader never reaches [%1]: it reads maps from Map 000 up and stops at %2, the first without a lookup_name.</source>
        <translation>Загрузчик карт не доходит до [%1]: он читает карты с Map 000 и останавливается на %2, первой без lookup_name.</translation>
    </message>
    <message>
        <source>Map %1&apos;s lookup_name &quot;%2&quot; is map %3&apos;s too (letter case aside): every entrance naming it leads to map %3.</source>
        <translation>lookup_name «%2» карты %1 есть и у карты %3 (без учёта регистра): каждый вход с этим именем ведёт на карту %3.</translation>
    </message>
    <message>
        <source>Map %1&apos;s lookup_name &quot;%2&quot; is %3 bytes long; the engine keeps 39 bytes of it and no entrance can match it.</source>
        <translation>lookup_name «%2» карты %1 длиной %3 байт; движок хранит из него 39 байт, и ни один вход не может с ним совпасть.</translation>
    </message>
    <message>
        <source>Map %1 has no %2: the game shows &quot;Error loading maps!&quot; and exits.</source>
        <translation>У карты %1 нет %2: игра показывает «Error loading maps!» и завершается.</translation>
    </message>
    <message>
        <source>Map %1&apos;s %2 is &quot;%3&quot;, not yes or no: the map loader fails and the game does not start.</source>
        <translation>%2 карты %1 — «%3», а не yes или no: загрузчик карт завершается ошибкой, и игра не запускается.</translation>
    </message>
    <message>
        <source>Map %1&apos;s map_name &quot;%2&quot; is %3 bytes long; the engine cuts names of 12 bytes or more and does not find the map file.</source>
        <translation>map_name «%2» карты %1 длиной %3 байт; движок обрезает имена от 12 байт и не находит файл карты.</translation>
    </message>
    <message>
        <source>Map %1&apos;s file %2 is in none of the game&apos;s folders and archives: the map cannot be entered.</source>
        <translation>Файла %2 карты %1 нет ни в одной папке и ни в одном архиве игры: на карту нельзя войти.</translation>
    </message>
    <message>
        <source>Map %1&apos;s music &quot;%2&quot; is no track in %3: the map plays nothing.</source>
        <translation>Музыка «%2» карты %1 — не дорожка из %3: на карте ничего не играет.</translation>
    </message>
    <message>
        <source>Map %1 is past the automap&apos;s 160 maps: %2 gives the maps from 160 on (%3 in this game) no automap.</source>
        <translation>Карта %1 — за пределами 160 карт автокарты: %2 не даёт картам начиная со 160-й (в этой игре их %3) автокарты.</translation>
    </message>
    <message>
        <source>Map %1 is past the automap&apos;s 160 maps: for the maps from 160 on (%3 in this game) the %2 engine reads and writes outside the automap&apos;s tables.</source>
        <translation>Карта %1 — за пределами 160 карт автокарты: для карт начиная со 160-й (в этой игре их %3) движок %2 читает и пишет за пределами таблиц автокарты.</translation>
    </message>
    <message>
        <source>No town&apos;s entrance names map %1 (&quot;%2&quot;): the save list and the automap show &quot;ERROR! F2&quot; for its town.</source>
        <translation>Ни один вход ни одного города не называет карту %1 («%2»): в списке сохранений и на автокарте вместо её города стоит «ERROR! F2».</translation>
    </message>
    <message>
        <source>Level %1 of map %2 has an empty name (map.msg message %3).</source>
        <translation>У уровня %1 карты %2 пустое имя (сообщение %3 в map.msg).</translation>
    </message>
    <message>
        <source>Level %1 of map %2 has no name: map.msg has no message %3, and the game shows &quot;Error&quot;.</source>
        <translation>У уровня %1 карты %2 нет имени: в map.msg нет сообщения %3, и игра показывает «Error».</translation>
    </message>
    <message>
        <source>The world-map loader never reaches [%1]: it reads areas from Area 00 up and stops at %2, the first without a townmap_art_idx.</source>
        <translation>Загрузчик карты мира не доходит до [%1]: он читает области с Area 00 и останавливается на %2, первой без townmap_art_idx.</translation>
    </message>
    <message>
        <source>The %3 engine reads exactly %2 areas and exits with &quot;Error loading Cities!&quot;; this city.txt gives it %1.</source>
        <translation>Движок %3 читает ровно %2 областей и завершается с «Error loading Cities!»; в этом city.txt их: %1.</translation>
    </message>
    <message>
        <source>Area %1 has no %2: the game shows &quot;Error loading areas!&quot; and exits.</source>
        <translation>У области %1 нет %2: игра показывает «Error loading areas!» и завершается.</translation>
    </message>
    <message>
        <source>Area %1&apos;s %2 is &quot;%3&quot;, which the world-map loader does not take: the game does not start.</source>
        <translation>%2 области %1 — «%3», этого загрузчик карты мира не принимает: игра не запускается.</translation>
    </message>
    <message>
        <source>Area %1&apos;s entrance_%2 names the map &quot;%3&quot;, which no map the loader reaches has as its lookup_name: the game does not start.</source>
        <translation>entrance_%2 области %1 называет карту «%3», но ни у одной карты, до которой доходит загрузчик, нет такого lookup_name: игра не запускается.</translation>
    </message>
    <message>
        <source>Area %1&apos;s entrance_%2 comes after the missing entrance_%3: the engine stops at the gap and never reads it.</source>
        <translation>entrance_%2 области %1 идёт после отсутствующего entrance_%3: движок останавливается на пропуске и его не читает.</translation>
    </message>
    <message>
        <source>%1 of area %2 is never read: an area has at most 10 entrances, entrance_0 to entrance_9.</source>
        <translation>%1 области %2 не читается: у области не больше 10 входов, от entrance_0 до entrance_9.</translation>
    </message>
    <message>
        <source>Area %1&apos;s world_pos &quot;%2&quot; is read as %3,%4.</source>
        <translation>world_pos «%2» области %1 читается как %3,%4.</translation>
    </message>
    <message>
        <source>Area %1&apos;s label (map.msg message %2) is empty.</source>
        <translation>Подпись области %1 (сообщение %2 в map.msg) пуста.</translation>
    </message>
    <message>
        <source>Area %1 has no label: map.msg has no message %2, and the world map shows &quot;Error&quot;.</source>
        <translation>У области %1 нет подписи: в map.msg нет сообщения %2, и карта мира показывает «Error».</translation>
    </message>
    <message>
        <source>The game stops loading map.msg here (%1): every message after it is lost.</source>
        <translation>Здесь игра прекращает загрузку map.msg (%1): все сообщения после этого места теряются.</translation>
    </message>
    <message>
        <source>An add or undo was interrupted in this game and is not finished yet; the game is checked as it stands. Kestrelmark finishes it the next time it adds or undoes.</source>
        <translation>Добавление или отмена в этой игре были прерваны и ещё не завершены; игра проверяется как есть. Kestrelmark завершит их при следующем добавлении или отмене.</translation>
    </message>
    <message>
        <source>%1 holds no game that can be read.</source>
        <translation>В %1 нет игры, которую можно прочитать.</translation>
    </message>
    <message>
        <source>No game here: name the game folder, or start Kestrelmark in it or one folder below it.</source>
        <translation>Здесь нет игры: укажите папку игры или запустите Kestrelmark в ней или в папке на уровень ниже.</translation>
    </message>
    <message>
        <source>Errors: %1, warnings: %2, notes: %3.</source>
        <translation>Ошибок: %1, предупреждений: %2, замечаний: %3.</translation>
    </message>
    <message>
        <source>Level %1 of map %2 takes its name from map.msg message %3, which is also area %4&apos;s label: the automap and the world map show the same text for both.</source>
        <translation>Уровень %1 карты %2 берёт имя из сообщения %3 в map.msg, которое также служит подписью области %4: автокарта и карта мира показывают для обоих один и тот же текст.</translation>
    </message>
    <message>
        <source>No folder or archive of the game holds %1: every area label and level name shows &quot;Error&quot;.</source>
        <translation>%1 нет ни в одной папке и ни в одном архиве игры: все подписи областей и имена уровней показываются как «Error».</translation>
    </message>
    <message>
        <source>The header [%1] follows a byte order mark (an editor&apos;s UTF-8 mark): this engine build takes no header there, and its keys fall into the section before it.</source>
        <translation>Заголовок [%1] идёт после метки порядка байтов (метки UTF-8, которую ставит редактор): эта сборка движка не принимает там заголовок, и его ключи попадают в предыдущий раздел.</translation>
    </message>
</context>
</TS>
