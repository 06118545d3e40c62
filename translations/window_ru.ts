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
</context>
<context>
    <name>FindingMarks</name>
    <message>
        <source>Mark cleared.</source>
        <translation type="unfinished"></translation>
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
</context>
</TS>
