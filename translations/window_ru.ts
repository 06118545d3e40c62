<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutPanel</name>
    <message>
        <source>%1, build %2</source>
        <translation>%1, сборка %2</translation>
    </message>
    <message>
        <source>Map and world-map marker maker for Fallout 2.</source>
        <translation>Создание карт и меток на глобальной карте для Fallout 2.</translation>
    </message>
    <message>
        <source>MAKE NEW CITY appends the new map and its city marker to Maps.txt, City.txt and Map.msg in the program&apos;s own folder.</source>
        <translation>MAKE NEW CITY дописывает новую карту и её метку на глобальной карте в Maps.txt, City.txt и Map.msg в папке самой программы.</translation>
    </message>
    <message>
        <source>Click to return, or press Return, Space or Escape.</source>
        <translation>Щёлкните, чтобы вернуться, или нажмите Enter, пробел или Esc.</translation>
    </message>
    <message>
        <source>Click to return</source>
        <translation>Нажмите, чтобы вернуться</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help.</source>
        <translation>Показывает эту справку.</translation>
    </message>
    <message>
        <source>Run &quot;kestrelmark --help&quot; for the commands and their options.</source>
        <translation>Команды и их параметры: «kestrelmark --help».</translation>
    </message>
    <message>
        <source>Reads the game&apos;s maps.txt, city.txt and map.msg as its engine build does and tells every line the game reads otherwise than written. Writes nothing.</source>
        <translation>Читает maps.txt, city.txt и map.msg игры так, как их читает её сборка движка, и сообщает о каждой строке, которую игра читает не так, как она написана. Ничего не записывает.</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>Команда.</translation>
    </message>
    <message>
        <source>The game folder; without it, the current folder or the one above it.</source>
        <translation>Папка игры; без неё — текущая папка или папка над ней.</translation>
    </message>
    <message>
        <source>One JSON object a line for each finding.</source>
        <translation>По одному объекту JSON в строке на каждую находку.</translation>
    </message>
    <message>
        <source>check takes one game folder.</source>
        <translation>check принимает одну папку игры.</translation>
    </message>
    <message>
        <source>Adds a map and its town to the game, as ADD TO GAME does in the window. Without --yes it shows what it would write and writes nothing.</source>
        <translation>Добавляет в игру карту и её город, как ADD TO GAME в окне. Без --yes показывает, что было бы записано, и ничего не записывает.</translation>
    </message>
    <message>
        <source>The game folder.</source>
        <translation>Папка игры.</translation>
    </message>
    <message>
        <source>(default: %1)</source>
        <translation>(по умолчанию: %1)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>Writes the change.</source>
        <translation>Записывает изменение.</translation>
    </message>
    <message>
        <source>add takes the game folder.</source>
        <translation>add принимает папку игры.</translation>
    </message>
    <message>
        <source>--%1 holds a control character (U+%2) at character %3; the game&apos;s lines cannot hold it.</source>
        <translation>В --%1 есть управляющий символ (U+%2) на позиции %3; строки файлов игры не могут его содержать.</translation>
    </message>
    <message>
        <source>Nothing was written; run again with --yes to add.</source>
        <translation>Ничего не записано; чтобы добавить, запустите ещё раз с --yes.</translation>
    </message>
    <message>
        <source>Undoes the last add to the game. Without --yes it shows what it would undo and writes nothing.</source>
        <translation>Отменяет последнее добавление в игру. Без --yes показывает, что было бы отменено, и ничего не записывает.</translation>
    </message>
    <message>
        <source>Undoes the add.</source>
        <translation>Отменяет добавление.</translation>
    </message>
    <message>
        <source>undo takes the game folder.</source>
        <translation>undo принимает папку игры.</translation>
    </message>
    <message>
        <source>Nothing was written; run again with --yes to undo.</source>
        <translation>Ничего не записано; чтобы отменить, запустите ещё раз с --yes.</translation>
    </message>
    <message>
        <source>Without a command, Kestrelmark opens its window.

Commands:
  check [GAME]        tells what the game&apos;s engine makes of its world data
  add GAME OPTIONS    adds a map and its town (kestrelmark add --help)
  undo GAME           undoes the last add</source>
        <translation>Без команды Kestrelmark открывает своё окно.

Команды:
  check [GAME]        сообщает, как движок игры читает её данные мира
  add GAME OPTIONS    добавляет карту и её город (kestrelmark add --help)
  undo GAME           отменяет последнее добавление</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Показывает версию.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Команда не указана.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Неизвестная команда «%1».</translation>
    </message>
</context>
<context>
    <name>FindingMarks</name>
    <message>
        <source>Mark cleared.</source>
        <translation>Отметка снята.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>map without a number</source>
        <translation>карта без номера</translation>
    </message>
    <message>
        <source>map without a number (%1)</source>
        <translation>карта без номера (%1)</translation>
    </message>
    <message>
        <source>map %1</source>
        <translation>карта %1</translation>
    </message>
    <message>
        <source>map %1 (%2)</source>
        <translation>карта %1 (%2)</translation>
    </message>
    <message>
        <source>area without a number</source>
        <translation>локация без номера</translation>
    </message>
    <message>
        <source>area without a number (%1)</source>
        <translation>локация без номера (%1)</translation>
    </message>
    <message>
        <source>area %1</source>
        <translation>локация %1</translation>
    </message>
    <message>
        <source>area %1 (%2)</source>
        <translation>локация %1 (%2)</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Connection: online</source>
        <translation>Подключение: в сети</translation>
    </message>
    <message>
        <source>Connection: offline</source>
        <translation>Подключение: не в сети</translation>
    </message>
    <message>
        <source>Added %1 and %2 to Maps.txt, City.txt and Map.msg.</source>
        <translation>В Maps.txt, City.txt и Map.msg добавлены %1 и %2.</translation>
    </message>
    <message>
        <source>Move the %1 folder to a place you can write to, such as your home folder, and start the program from there.</source>
        <translation>Переместите папку %1 туда, где можно записывать файлы, например в домашнюю папку, и запустите программу оттуда.</translation>
    </message>
    <message>
        <source>%1 is read-only. Make it writable (or delete it, if its entries are in the game already), then click MAKE NEW CITY again.</source>
        <translation>%1 доступен только для чтения. Разрешите запись в него (или удалите его, если его записи уже есть в игре) и снова нажмите MAKE NEW CITY.</translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation>Папка игры</translation>
    </message>
    <message>
        <source>no new area</source>
        <translation>новой локации нет</translation>
    </message>
    <message>
        <source>%1 (area %2)</source>
        <translation>%1 (локация %2)</translation>
    </message>
    <message>
        <source>%1 (area %2, “%3”)</source>
        <translation>%1 (локация %2, «%3»)</translation>
    </message>
    <message>
        <source>In the empty box, the Right arrow key takes the number shown in grey.</source>
        <translation>В пустом поле клавиша «Стрелка вправо» подставляет номер, показанный серым.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The names of the map&apos;s levels 0, 1 and 2, separated by %1. A level left empty is named after the map&apos;s NAME.&lt;/p&gt;&lt;p&gt;Written by ADD TO GAME only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Названия уровней 0, 1 и 2 карты через %1. Уровень, оставленный пустым, называется по NAME карты.&lt;/p&gt;&lt;p&gt;Записывает только ADD TO GAME.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Up to three names, one for each level of the map, separated by a vertical bar. A level left empty is named after the map lookup name. In the empty box, the Right arrow key takes the names shown in grey. Written by Add to game only.</source>
        <translation>До трёх названий, по одному на каждый уровень карты, через вертикальную черту. Уровень, оставленный пустым, называется по служебному имени карты. В пустом поле клавиша «Стрелка вправо» подставляет названия, показанные серым. Записывает только «Добавить в игру».</translation>
    </message>
    <message>
        <source>&lt;p&gt;The entrance a map joining a town of the game becomes: Off,-1,-1 when it is reached through an exit grid, or On,X,Y for a place on the town map.&lt;/p&gt;&lt;p&gt;Written by ADD TO GAME only, when the area NUMBER names an area the game has.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Вход, которым становится карта, присоединяемая к городу игры: Off,-1,-1, если на неё попадают через сетку выхода, или On,X,Y для места на карте города.&lt;/p&gt;&lt;p&gt;Записывает только ADD TO GAME, когда NUMBER локации называет локацию, которая в игре уже есть.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The entrance a map joining a town of the game becomes: Off,-1,-1 when it is reached through an exit grid, or On,X,Y for a place on the town map. Written by Add to game only, when the area number names an area the game has.</source>
        <translation>Вход, которым становится карта, присоединяемая к городу игры: Off,-1,-1, если на неё попадают через сетку выхода, или On,X,Y для места на карте города. Записывает только «Добавить в игру», когда номер локации называет локацию, которая в игре уже есть.</translation>
    </message>
    <message>
        <source>Cannot join %1: it has no entrance left</source>
        <translation>К %1 не присоединить: свободных входов нет</translation>
    </message>
    <message>
        <source>Joins %1 as entrance_%2</source>
        <translation>Присоединяется к %1 как entrance_%2</translation>
    </message>
    <message>
        <source>In the empty box, the Right arrow key takes the number shown in grey: the next free area, or the area last added to.</source>
        <translation>В пустом поле клавиша «Стрелка вправо» подставляет номер, показанный серым: следующую свободную локацию или локацию, в которую добавляли последней.</translation>
    </message>
    <message>
        <source>A new area.</source>
        <translation>Новая локация.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Make new city</source>
        <translation>Создать новый город</translation>
    </message>
    <message>
        <source>Add to game</source>
        <translation>Добавить в игру</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>Глобальная карта</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Updating...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>Could not locate host. Connect to Internet or try later.</source>
        <translation>Не удалось найти сервер. Подключитесь к интернету или попробуйте позже.</translation>
    </message>
    <message>
        <source>Sorry, server contains old version.</source>
        <translation>К сожалению, на сервере нет новой версии.</translation>
    </message>
    <message>
        <source>Server contains new version of program. Want to download?</source>
        <translation>На сервере есть новая версия программы. Скачать её?</translation>
    </message>
    <message>
        <source>Could not start the web browser. The download page is %1</source>
        <translation>Не удалось запустить браузер. Страница загрузки: %1</translation>
    </message>
</context>
<context>
    <name>WorldMapCanvas</name>
    <message>
        <source>World map</source>
        <translation>Глобальная карта</translation>
    </message>
    <message numerus="yes">
        <source>%n maps</source>
        <comment>how many maps a town has</comment>
        <translation>
            <numerusform>%n карта</numerusform>
            <numerusform>%n карты</numerusform>
            <numerusform>%n карт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <comment>the new map&apos;s lookup name among a town&apos;s maps</comment>
        <translation>%1 (новая)</translation>
    </message>
</context>
<context>
    <name>WorldMapScene</name>
    <message>
        <source>%1 The grid is the unmodded game&apos;s map.</source>
        <comment>%1 is a sentence on what is wrong</comment>
        <translation>%1 Вместо карты — сетка размером с глобальную карту игры без модов.</translation>
    </message>
    <message>
        <source>No game is known: a grid the size of the unmodded game&apos;s map, circles of assumed size.</source>
        <translation>Игра не выбрана: сетка размером с глобальную карту игры без модов, круги локаций примерного размера.</translation>
    </message>
    <message>
        <source>%1 Circles of assumed size.</source>
        <comment>%1 is a sentence on what is wrong</comment>
        <translation>%1 Круги локаций примерного размера.</translation>
    </message>
</context>
<context>
    <name>WorldMapWindow</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of towns</comment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a town and the rest of a list of towns</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>World map - %1</source>
        <translation>Глобальная карта — %1</translation>
    </message>
    <message>
        <source>World map of %1 - %2</source>
        <translation>Глобальная карта: %1 — %2</translation>
    </message>
    <message>
        <source>Reading the game&apos;s world map...</source>
        <translation>Чтение глобальной карты игры...</translation>
    </message>
    <message>
        <source>Map %1 x %2</source>
        <translation>Карта %1 × %2</translation>
    </message>
    <message>
        <source>pointer at %1, %2</source>
        <translation>указатель: %1, %2</translation>
    </message>
    <message>
        <source>WORLDMAP X, Y %1, %2 is off the map</source>
        <translation>WORLDMAP X, Y %1, %2 — за пределами карты</translation>
    </message>
    <message>
        <source>the new town overlaps %1</source>
        <translation>новая локация перекрывает %1</translation>
    </message>
    <message>
        <source>click to place the new town</source>
        <translation>щёлкните, чтобы поставить новую локацию</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a town and the list of its maps</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the map joins %1</source>
        <translation>карта присоединяется к локации %1</translation>
    </message>
</context>
</TS>
