<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AddToGame</name>
    <message>
        <source>The game has not been read.</source>
        <translation>Игра ещё не прочитана.</translation>
    </message>
    <message>
        <source>No folder or archive of the game holds %1, so there is no copy the game reads to add to.</source>
        <translation>Ни в одной папке и ни в одном архиве игры нет файла %1, поэтому нет копии, которую читает игра и в которую можно было бы дописать запись.</translation>
    </message>
    <message>
        <source>%1 could not read %2, so it adds nothing to it; the game line says why.</source>
        <translation>%1 не удалось прочитать файл %2, поэтому в него ничего не дописывается; причина указана в строке игры.</translation>
    </message>
    <message>
        <source>%1 could not read %2 in %3, so it adds nothing to it; the game line says why.</source>
        <translation>%1 не удалось прочитать файл %2 в архиве %3, поэтому в него ничего не дописывается; причина указана в строке игры.</translation>
    </message>
    <message>
        <source>%1 is packed with gzip, which %2 unpacks as it reads it; text added at its end would break it. Unpack it first.</source>
        <translation>Файл %1 сжат gzip, и %2 распаковывает его при чтении; текст, дописанный в конец, испортил бы файл. Сначала распакуйте его.</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>несуществующий путь</translation>
    </message>
    <message>
        <source>%1 is outside the game folder (it leads to %2): the game may read it from there, but %3 writes only inside the game folder.</source>
        <translation>%1 находится вне папки игры (указывает на %2): игра может читать оттуда, но %3 записывает только внутри папки игры.</translation>
    </message>
    <message>
        <source>%1 is outside the game folder (it leads to %2): the game may read it from there, but %3 writes only inside the game folder. The journal and the copies of an add are kept there.</source>
        <translation>%1 находится вне папки игры (указывает на %2): игра может читать оттуда, но %3 записывает только внутри папки игры. А именно там хранятся журнал и копии файлов, которые делаются при добавлении.</translation>
    </message>
    <message>
        <source>This game (%1) reads %2 from %3, before any loose folder, so a copy of the file in a folder would never be read. Add the lines to the copy inside %3 with an archive tool, or take the file out of %3 and put it at %4; ADD TO GAME then adds to that copy.</source>
        <translation>Эта игра (%1) читает %2 из %3 раньше любой распакованной папки, поэтому копия файла в папке никогда не будет прочитана. Допишите строки в копию внутри %3 с помощью архиватора или извлеките файл из %3 и положите его по пути %4; тогда ADD TO GAME будет дописывать в эту копию.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was added to the game: a line break, a tab or another control character is typed in %n box(es): %1. A line of the game&apos;s files cannot hold it; type the text on one line.</source>
        <translation>
            <numerusform>Ничего не добавлено в игру: перевод строки, табуляция или другой управляющий символ введён в %n поле: %1. Строка в файлах игры не может его содержать; введите текст в одну строку.</numerusform>
            <numerusform>Ничего не добавлено в игру: перевод строки, табуляция или другой управляющий символ введён в %n полях: %1. Строка в файлах игры не может его содержать; введите текст в одну строку.</numerusform>
            <numerusform>Ничего не добавлено в игру: перевод строки, табуляция или другой управляющий символ введён в %n полях: %1. Строка в файлах игры не может его содержать; введите текст в одну строку.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was added to the game: it cannot read what is typed in %n box(es): %1. Its own files are no place for an entry it cannot read.</source>
        <translation>
            <numerusform>Ничего не добавлено в игру: она не сможет прочитать то, что введено в %n поле: %1. Записи, которую игра не прочтёт, не место в её собственных файлах.</numerusform>
            <numerusform>Ничего не добавлено в игру: она не сможет прочитать то, что введено в %n полях: %1. Записи, которую игра не прочтёт, не место в её собственных файлах.</numerusform>
            <numerusform>Ничего не добавлено в игру: она не сможет прочитать то, что введено в %n полях: %1. Записи, которую игра не прочтёт, не место в её собственных файлах.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was added to the game. %1</source>
        <translation>Ничего не добавлено в игру. %1</translation>
    </message>
    <message>
        <source>map %1 “%2” (%3), area %4 “%5”, label %6 “%7”</source>
        <translation>карту %1 «%2» (%3), локацию %4 «%5», подпись %6 «%7»</translation>
    </message>
    <message>
        <source>%1 (a link to %2)</source>
        <translation>%1 (ссылка на %2)</translation>
    </message>
    <message>
        <source>%1, copied out of %2 first</source>
        <translation>%1 (сначала будет извлечён из %2)</translation>
    </message>
    <message>
        <source>Add %1 to the game in %2 (%3)?

Added at the end of:%4</source>
        <translation>Добавить %1 в игру в папке %2 (%3)?

Строки будут дописаны в конец файлов:%4</translation>
    </message>
    <message>
        <source>This game also reads files from outside its folder, where %1 writes nothing:%2</source>
        <translation>Эта игра читает файлы и за пределами своей папки, а там %1 ничего не записывает:%2</translation>
    </message>
    <message>
        <source>The game will read some of it otherwise than typed:%1</source>
        <translation>Кое-что игра прочитает не так, как введено:%1</translation>
    </message>
    <message>
        <source>A copy of each file as it was is kept in %1 first, and undo (%2) puts all three back.</source>
        <translation>Сначала копия каждого файла в нынешнем виде сохраняется в %1, а отмена (%2) возвращает все три файла.</translation>
    </message>
    <message>
        <source>map %1 “%2” (%3), joining the town of area %4 “%5” as its entrance_%6 (%7)</source>
        <translation>карту %1 «%2» (%3) — она присоединяется к городу локации %4 «%5» как его entrance_%6 (%7) —</translation>
    </message>
    <message>
        <source>map %1 “%2” (%3), joining the town of area %4 “%5”, labelled “%6”, as its entrance_%7 (%8)</source>
        <translation>карту %1 «%2» (%3) — она присоединяется к городу локации %4 «%5» с подписью «%6» как его entrance_%7 (%8) —</translation>
    </message>
    <message>
        <source>level %1: message %2 “%3”</source>
        <translation>уровень %1: сообщение %2 «%3»</translation>
    </message>
    <message>
        <source>The map file is not in the game yet, so only its first level is named:%1</source>
        <translation>Файла карты в игре ещё нет, поэтому название получает только её первый уровень:%1</translation>
    </message>
    <message>
        <source>Its levels are named:%1</source>
        <translation>Названия её уровней:%1</translation>
    </message>
</context>
<context>
    <name>ChangeReason</name>
    <message>
        <source>the game&apos;s data folder is not known</source>
        <translation>папка данных игры неизвестна</translation>
    </message>
    <message>
        <source>it is not inside the game folder; the game may read it from there, but %1 writes only inside the game folder</source>
        <translation>это место вне папки игры; игра может читать оттуда, но %1 записывает только внутри папки игры</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>it is not a lock file of %1&apos;s; move it out of the game folder</source>
        <translation>это не файл блокировки %1; уберите его из папки игры</translation>
    </message>
    <message>
        <source>another copy of %1 is changing this game&apos;s files; try again when it has finished</source>
        <translation>другая копия %1 сейчас изменяет файлы этой игры; попробуйте ещё раз, когда она закончит</translation>
    </message>
    <message>
        <source>%1 may not write in that folder</source>
        <translation>у %1 нет права записи в эту папку</translation>
    </message>
    <message>
        <source>the lock file cannot be made there</source>
        <translation>там не удаётся создать файл блокировки</translation>
    </message>
    <message>
        <source>an earlier change was not finished; %1 takes it back when it reads the game again</source>
        <translation>предыдущее изменение не было завершено; %1 откатит его, когда снова прочитает игру</translation>
    </message>
    <message>
        <source>it is a journal %1 cannot use (%2); move it out of the game folder</source>
        <translation>это журнал, который %1 не может использовать (%2); уберите его из папки игры</translation>
    </message>
    <message>
        <source>it is a link; %1 keeps its copies only in a folder of its own</source>
        <translation>это ссылка; %1 хранит свои копии только в собственной папке</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>это ссылка на несуществующий файл</translation>
    </message>
    <message>
        <source>a folder stands where the file should be</source>
        <translation>на месте файла находится папка</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>a loose copy appeared after the game was read; read the game again</source>
        <translation>после чтения игры появилась распакованная копия файла; прочитайте игру заново</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
    <message>
        <source>it changed after the game was read; read the game again</source>
        <translation>файл изменился после чтения игры; прочитайте игру заново</translation>
    </message>
    <message>
        <source>it is no longer there; read the game again</source>
        <translation>его там больше нет; прочитайте игру заново</translation>
    </message>
    <message>
        <source>it changed while the entry was being added</source>
        <translation>файл изменился, пока добавлялась запись</translation>
    </message>
    <message>
        <source>a file stands where a folder should be</source>
        <translation>на месте папки находится файл</translation>
    </message>
    <message>
        <source>it was removed</source>
        <translation>его удалили</translation>
    </message>
    <message>
        <source>it was removed since</source>
        <translation>с тех пор его удалили</translation>
    </message>
    <message>
        <source>it is no longer a plain file</source>
        <translation>это больше не обычный файл</translation>
    </message>
    <message>
        <source>it was changed</source>
        <translation>его изменили</translation>
    </message>
    <message>
        <source>it is not the file the change made: it has changed since</source>
        <translation>это не тот файл, который получился при изменении: с тех пор он изменился</translation>
    </message>
    <message>
        <source>it is not the file the journal describes: it has changed since</source>
        <translation>это не тот файл, который описан в журнале: с тех пор он изменился</translation>
    </message>
    <message>
        <source>its folder is not inside the game folder</source>
        <translation>его папка находится вне папки игры</translation>
    </message>
    <message>
        <source>it is a link, which %1 never writes</source>
        <translation>это ссылка, а %1 никогда не записывает в ссылки</translation>
    </message>
    <message>
        <source>it is not a journal this version of %1 wrote</source>
        <translation>этот журнал записан не этой версией %1</translation>
    </message>
    <message>
        <source>it does not say whether it belongs to an add or an undo</source>
        <translation>в нём не сказано, относится он к добавлению или к отмене</translation>
    </message>
    <message>
        <source>it names a backup folder that is not one of %1&apos;s own</source>
        <translation>в нём указана папка резервных копий, которую создал не %1</translation>
    </message>
    <message>
        <source>an entry in it is incomplete</source>
        <translation>одна из записей в нём неполная</translation>
    </message>
    <message numerus="yes">
        <source>it names %n file(s); an add changes one to three</source>
        <translation>
            <numerusform>в нём указан %n файл, а добавление изменяет от одного до трёх</numerusform>
            <numerusform>в нём указано %n файла, а добавление изменяет от одного до трёх</numerusform>
            <numerusform>в нём указано %n файлов, а добавление изменяет от одного до трёх</numerusform>
        </translation>
    </message>
    <message>
        <source>it names %1, which is not a file an add changes</source>
        <translation>в нём указан %1, а этот файл добавление не изменяет</translation>
    </message>
    <message>
        <source>it names %1, which is not inside the game folder</source>
        <translation>в нём указан %1, а это вне папки игры</translation>
    </message>
    <message>
        <source>it names %1 twice</source>
        <translation>в нём дважды указан %1</translation>
    </message>
    <message>
        <source>it names the folder %1, which is not one an add makes</source>
        <translation>в нём указана папка %1, а добавление такую папку не создаёт</translation>
    </message>
</context>
<context>
    <name>ChangeResult</name>
    <message>
        <source>%1 could not be put back (%2).</source>
        <translation>Не удалось вернуть %1 (%2).</translation>
    </message>
    <message>
        <source>The new city was added to the game. Copies of the files as they were are in %1.

Undo (%2) puts all three back.</source>
        <translation>Новый город добавлен в игру. Копии файлов в прежнем виде лежат в %1.

Отмена (%2) возвращает все три файла.</translation>
    </message>
    <message>
        <source>The new city was added to the game. Copies of the files as they were are in %1.</source>
        <translation>Новый город добавлен в игру. Копии файлов в прежнем виде лежат в %1.</translation>
    </message>
    <message>
        <source>Could not add the new city: %1 (%2), and putting the files back failed:%3 %4 tries again at its next start.</source>
        <translation>Не удалось добавить новый город: %1 (%2), и вернуть файлы тоже не удалось:%3 %4 попробует ещё раз при следующем запуске.</translation>
    </message>
    <message>
        <source>Could not add the new city: %1 (%2). Every file of the game is as it was.</source>
        <translation>Не удалось добавить новый город: %1 (%2). Все файлы игры остались как были.</translation>
    </message>
    <message>
        <source>There is no add to this game that %1 can undo.</source>
        <translation>В этой игре нет добавления, которое %1 может отменить.</translation>
    </message>
    <message>
        <source>Undo the add of %1 on %2?

These files go back to what they were before it:%3

If one of them has changed since, nothing is undone.</source>
        <translation>Отменить добавление от %2 (%1)?

Эти файлы вернутся к тому виду, какой у них был до него:%3

Если хоть один из них с тех пор изменился, ничего не будет отменено.</translation>
    </message>
    <message>
        <source>The add of %1 on %2 was undone. These files are as they were before it:%3</source>
        <translation>Добавление от %2 (%1) отменено. Эти файлы снова такие, какими были до него:%3</translation>
    </message>
    <message>
        <source>There is no add to undo.</source>
        <translation>Нет добавления, которое можно отменить.</translation>
    </message>
    <message>
        <source>Nothing was undone: %1 (%2).</source>
        <translation>Ничего не отменено: %1 (%2).</translation>
    </message>
    <message>
        <source>The add of %1 cannot be undone: %2 has changed since (%3). Nothing was changed, so that edit is kept.</source>
        <translation>Добавление от %1 отменить нельзя: %2 с тех пор изменился (%3). Ничего не изменено, так что эта правка сохранена.</translation>
    </message>
    <message>
        <source>The undo could not finish: %1 (%2).%3 %4 finishes it at its next start.</source>
        <translation>Отмену не удалось завершить: %1 (%2).%3 %4 завершит её при следующем запуске.</translation>
    </message>
    <message>
        <source>An add to the game that did not finish was taken back. These files are as they were before it:%1</source>
        <translation>Незавершённое добавление в игру откачено. Эти файлы снова такие, какими были до него:%1</translation>
    </message>
    <message>
        <source>An undo that did not finish was finished. These files are as they were before the add:%1</source>
        <translation>Незавершённая отмена доведена до конца. Эти файлы снова такие, какими были до добавления:%1</translation>
    </message>
    <message>
        <source>A change to the game that did not finish could not be taken back: %1 (%2).%3</source>
        <translation>Незавершённое изменение игры не удалось откатить: %1 (%2).%3</translation>
    </message>
    <message>
        <source>A change to the game that did not finish was not taken back: %1 (%2).</source>
        <translation>Незавершённое изменение игры не откачено: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 found %2, the journal of an add or undo that did not finish, but cannot use it: %3. No file was changed, and the journal was left where it is. If the game&apos;s files are as you want them, move %2 out of the game folder; until then %1 adds nothing to this game and undoes nothing.</source>
        <translation>%1 нашёл %2 — журнал незавершённого добавления или отмены, но не может его использовать: %3. Ни один файл не изменён, журнал оставлен на месте. Если файлы игры вас устраивают, уберите %2 из папки игры; до тех пор %1 ничего не добавляет в эту игру и ничего в ней не отменяет.</translation>
    </message>
    <message>
        <source>%1 found %2, the journal of an add or undo that did not finish, but did not take that change back: %3 (%4). No file was changed, and the journal was left where it is. If the game&apos;s files are as you want them, move %2 out of the game folder; until then %1 adds nothing to this game and undoes nothing.</source>
        <translation>%1 нашёл %2 — журнал незавершённого добавления или отмены, но не откатил это изменение: %3 (%4). Ни один файл не изменён, журнал оставлен на месте. Если файлы игры вас устраивают, уберите %2 из папки игры; до тех пор %1 ничего не добавляет в эту игру и ничего в ней не отменяет.</translation>
    </message>
</context>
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
<context>
    <name>Game</name>
    <message>
        <source>Game not read: its folder&apos;s name is not valid UTF-8. In %1 the bytes shown as � cannot be read as text, and %2 cannot open files by such a name. Rename the folder with � in its name and start %2 again, or press Ctrl+O and choose a game in a folder with a valid name.</source>
        <translation>Игра не прочитана: имя её папки — недопустимый UTF-8. В %1 байты, показанные как �, нельзя прочитать как текст, и %2 не может открывать файлы с таким именем. Переименуйте папку с � в имени и снова запустите %2 или нажмите Ctrl+O и выберите игру в папке с допустимым именем.</translation>
    </message>
    <message numerus="yes">
        <source>%n map(s)</source>
        <translation>
            <numerusform>%n карта</numerusform>
            <numerusform>%n карты</numerusform>
            <numerusform>%n карт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n area(s)</source>
        <translation>
            <numerusform>%n локация</numerusform>
            <numerusform>%n локации</numerusform>
            <numerusform>%n локаций</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n проблема</numerusform>
            <numerusform>%n проблемы</numerusform>
            <numerusform>%n проблем</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameProblem</name>
    <message numerus="yes">
        <source>%L1 byte(s)</source>
        <translation>
            <numerusform>%L1 байт</numerusform>
            <numerusform>%L1 байта</numerusform>
            <numerusform>%L1 байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>a file in an archive</comment>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>%1 stops loading at byte %L2, at a &apos;}&apos; outside a message; the game loses every message after it.</source>
        <translation>Загрузка %1 обрывается на байте %L2 — на &apos;}&apos; вне сообщения; все сообщения после него игра теряет.</translation>
    </message>
    <message>
        <source>%1 stops loading at byte %L2, at a field of 1,024 bytes or more; the game loses every message after it.</source>
        <translation>Загрузка %1 обрывается на байте %L2 — на поле длиной 1024 байта или больше; все сообщения после него игра теряет.</translation>
    </message>
    <message>
        <source>%1 stops loading at byte %L2, at a message that is not closed; the game loses every message after it.</source>
        <translation>Загрузка %1 обрывается на байте %L2 — на незакрытом сообщении; все сообщения после него игра теряет.</translation>
    </message>
    <message>
        <source>%1 stops loading at byte %L2, at a message cut short by the end of the file; the game loses every message after it.</source>
        <translation>Загрузка %1 обрывается на байте %L2 — на сообщении, оборванном концом файла; все сообщения после него игра теряет.</translation>
    </message>
    <message>
        <source>%1 stops loading at byte %L2, at the message number {%3}, which is not a number; the game loses every message after it.</source>
        <translation>Загрузка %1 обрывается на байте %L2 — на номере сообщения {%3}, который не является числом; все сообщения после него игра теряет.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>Не удаётся прочитать папку %1.</translation>
    </message>
    <message>
        <source>%1 holds no fallout2.exe, fallout2-ce, master.dat or fallout2.cfg: it is not a Fallout 2 folder.</source>
        <translation>В %1 нет ни fallout2.exe, ни fallout2-ce, ни master.dat, ни fallout2.cfg: это не папка Fallout 2.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; %2 does not open it.</source>
        <translation>%1 — не обычный файл; %2 его не открывает.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>Не удаётся прочитать %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>%1 is longer than %Ln byte(s), too long for a settings file; %2 reads its first %Ln.</source>
        <translation>
            <numerusform>%1 длиннее %Ln байта — слишком длинный для файла настроек; %2 читает только первый %Ln байт.</numerusform>
            <numerusform>%1 длиннее %Ln байт — слишком длинный для файла настроек; %2 читает только первые %Ln байта.</numerusform>
            <numerusform>%1 длиннее %Ln байт — слишком длинный для файла настроек; %2 читает только первые %Ln байт.</numerusform>
        </translation>
    </message>
    <message>
        <source>ddraw.ini names the config file %1, which is not there; the game runs with its default settings.</source>
        <translation>ddraw.ini указывает файл настроек %1, которого нет; игра запускается с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; %2 does not open it, and judges the game as one without sfall.</source>
        <translation>%1 — не обычный файл; %2 его не открывает и проверяет игру как игру без sfall.</translation>
    </message>
    <message>
        <source>The game folder holds both fallout2-ce and sfall&apos;s ddraw.dll; %1 judges by the Community Edition&apos;s stricter limits.</source>
        <translation>В папке игры есть и fallout2-ce, и ddraw.dll от sfall; %1 проверяет по более строгим ограничениям Community Edition.</translation>
    </message>
    <message>
        <source>%1 is a link that loops or points nowhere; the game cannot open it.</source>
        <translation>%1 — ссылка, которая зацикливается или никуда не ведёт; игра не может её открыть.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder: the game finds none of the files it should hold.</source>
        <translation>%1 нет в папке игры: игра не найдёт ни одного из файлов, которые в нём должны быть.</translation>
    </message>
    <message>
        <source>%1 is a folder, not an archive: the install is broken (the game makes this folder when it cannot open the archive), and the files the archive should hold are missing.</source>
        <translation>%1 — папка, а не архив: установка повреждена (игра создаёт эту папку, когда не может открыть архив), и файлов, которые должны быть в архиве, нет.</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder; %2 does not open it.</source>
        <translation>%1 — ни файл, ни папка; %2 его не открывает.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); %3 reads no mods from it.</source>
        <translation>Не удаётся прочитать %1 (%2); %3 не берёт из него ни одного мода.</translation>
    </message>
    <message>
        <source>%1 is too short to be a DAT archive (%2). The game cannot read any file from it.</source>
        <translation>Файл %1 слишком короткий для архива DAT (%2). Игра не может прочитать из него ни одного файла.</translation>
    </message>
    <message>
        <source>%1: its footer puts the index %2 before the end, but the file holds only %3. The game cannot read any file from it.</source>
        <translation>%1: по концевику архива индекс начинается за %2 до конца, но во всём файле только %3. Игра не может прочитать из него ни одного файла.</translation>
    </message>
    <message>
        <source>%1: its footer says the index takes %2, more than the %3 %4 reads of one archive&apos;s index (the game&apos;s own need a few megabytes), so the footer is likely damaged. %4 leaves it out; files only it holds are missing here.</source>
        <translation>%1: по концевику архива индекс занимает %2 — больше, чем %3, которые %4 читает из индекса одного архива (самой игре хватает нескольких мегабайт), так что концевик, скорее всего, повреждён. %4 пропускает этот архив; файлов, которые есть только в нём, здесь нет.</translation>
    </message>
    <message>
        <source>%1 is left out: its index takes %2, more than the %3 left of the %4 %5 reads of all the game&apos;s archive indexes together. The game still reads it; files only it holds are missing here.</source>
        <translation>Архив %1 пропущен: его индекс занимает %2 — больше, чем %3, оставшиеся из %4, которые %5 читает из индексов всех архивов игры вместе. Игра его всё равно читает; файлов, которые есть только в нём, здесь нет.</translation>
    </message>
    <message numerus="yes">
        <source>%1: its index lists %L2 file(s) but ends after %L3. The game cannot read any file from it.</source>
        <translation>
            <numerusform>%1: в индексе указан %L2 файл, но индекс кончается после %L3. Игра не может прочитать из него ни одного файла.</numerusform>
            <numerusform>%1: в индексе указано %L2 файла, но индекс кончается после %L3. Игра не может прочитать из него ни одного файла.</numerusform>
            <numerusform>%1: в индексе указано %L2 файлов, но индекс кончается после %L3. Игра не может прочитать из него ни одного файла.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: its index is not in alphabetical order, so the game cannot find %Ln of its files: %2 and %L3 more.</source>
        <translation>
            <numerusform>%1: индекс не упорядочен по алфавиту, поэтому игра не находит %Ln из его файлов: %2 и ещё %L3.</numerusform>
            <numerusform>%1: индекс не упорядочен по алфавиту, поэтому игра не находит %Ln из его файлов: %2 и ещё %L3.</numerusform>
            <numerusform>%1: индекс не упорядочен по алфавиту, поэтому игра не находит %Ln из его файлов: %2 и ещё %L3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: its index is not in alphabetical order, so the game cannot find %Ln of its files: %2.</source>
        <translation>
            <numerusform>%1: индекс не упорядочен по алфавиту, поэтому игра не находит %Ln из его файлов: %2.</numerusform>
            <numerusform>%1: индекс не упорядочен по алфавиту, поэтому игра не находит %Ln из его файлов: %2.</numerusform>
            <numerusform>%1: индекс не упорядочен по алфавиту, поэтому игра не находит %Ln из его файлов: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 says it holds %3, more than the %4 %5 reads of it.</source>
        <translation>%1: по индексу %2 занимает %3 — больше, чем %4, которые %5 из него читает.</translation>
    </message>
    <message>
        <source>%1: %2 runs past the end of the archive (%3 at byte %L4 of %L5): the archive is cut short or its index is wrong.</source>
        <translation>%1: %2 выходит за конец архива (%3 с байта %L4 из %L5): архив обрезан или его индекс неверен.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be read from the archive.</source>
        <translation>%1: не удаётся прочитать %2 из архива.</translation>
    </message>
    <message>
        <source>%1: %2 cannot be inflated (zlib failed to start).</source>
        <translation>%1: не удаётся распаковать %2 (zlib не запустился).</translation>
    </message>
    <message>
        <source>%1: %2 is damaged: its compressed data does not inflate.</source>
        <translation>%1: %2 повреждён — его сжатые данные не распаковываются.</translation>
    </message>
    <message>
        <source>%1: %2 inflates to %3, not the %4 its index says.</source>
        <translation>%1: %2 распаковывается в %3, а не в %4, как указано в индексе.</translation>
    </message>
    <message>
        <source>%1: %2 is damaged: its compressed data ends before the %3 its index says.</source>
        <translation>%1: %2 повреждён — его сжатые данные кончаются раньше, чем набираются %3, указанные в индексе.</translation>
    </message>
    <message>
        <source>%1 is in none of the game&apos;s folders and archives.</source>
        <translation>%1 нет ни в одной папке и ни в одном архиве игры.</translation>
    </message>
    <message numerus="yes">
        <source>%1 unpacks to more than the %Ln byte(s) %2 reads of it.</source>
        <translation>
            <numerusform>При распаковке %1 выходит больше %Ln байта — больше, чем %2 из него читает.</numerusform>
            <numerusform>При распаковке %1 выходит больше %Ln байт — больше, чем %2 из него читает.</numerusform>
            <numerusform>При распаковке %1 выходит больше %Ln байт — больше, чем %2 из него читает.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 starts like a gzip file but does not unpack.</source>
        <translation>%1 начинается как файл gzip, но не распаковывается.</translation>
    </message>
    <message>
        <source>%1 is in none of the game&apos;s folders and archives; the game cannot start without it.</source>
        <translation>%1 нет ни в одной папке и ни в одном архиве игры; без него игра не запустится.</translation>
    </message>
    <message>
        <source>%1 is in none of the game&apos;s folders and archives; every map and area label shows &quot;Error&quot;.</source>
        <translation>%1 нет ни в одной папке и ни в одном архиве игры; все подписи карт и локаций будут «Error».</translation>
    </message>
    <message>
        <source>%1: [%2] has no map_name; the game shows &quot;Error loading maps!&quot; and exits.</source>
        <translation>%1: в [%2] нет map_name; игра выдаёт «Error loading maps!» и закрывается.</translation>
    </message>
    <message>
        <source>%1: [%2] has no %3; the game shows &quot;Error loading areas!&quot; and exits.</source>
        <translation>%1: в [%2] нет %3; игра выдаёт «Error loading areas!» и закрывается.</translation>
    </message>
    <message>
        <source>%1: [%2]: entrance_%3 names the map &quot;%4&quot;, which is not in maps.txt (or comes after its first gap); the game does not start.</source>
        <translation>%1: [%2]: entrance_%3 ведёт на карту «%4», которой нет в maps.txt (или она стоит после первого пропуска); игра не запустится.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %Ln area(s); the %2 engine reads exactly %3 and exits with &quot;Error loading Cities!&quot;.</source>
        <translation>
            <numerusform>В %1 — %Ln локация; движок %2 читает ровно %3 и закрывается с ошибкой «Error loading Cities!».</numerusform>
            <numerusform>В %1 — %Ln локации; движок %2 читает ровно %3 и закрывается с ошибкой «Error loading Cities!».</numerusform>
            <numerusform>В %1 — %Ln локаций; движок %2 читает ровно %3 и закрывается с ошибкой «Error loading Cities!».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %Ln byte(s) long, shorter than the %L2-byte header every picture starts with.</source>
        <translation>
            <numerusform>%1 короче заголовка, с которого начинается любое изображение: в файле %Ln байт, а заголовок занимает %L2.</numerusform>
            <numerusform>%1 короче заголовка, с которого начинается любое изображение: в файле %Ln байта, а заголовок занимает %L2.</numerusform>
            <numerusform>%1 короче заголовка, с которого начинается любое изображение: в файле %Ln байт, а заголовок занимает %L2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The header of %1 says the picture has no frames.</source>
        <translation>Судя по заголовку %1, в изображении нет ни одного кадра.</translation>
    </message>
    <message numerus="yes">
        <source>The header of %1 promises %Ln byte(s) of frames, but the file holds only %L2: it is cut short.</source>
        <translation>
            <numerusform>Заголовок %1 обещает %Ln байт кадров, но в файле их только %L2: файл обрезан.</numerusform>
            <numerusform>Заголовок %1 обещает %Ln байта кадров, но в файле их только %L2: файл обрезан.</numerusform>
            <numerusform>Заголовок %1 обещает %Ln байт кадров, но в файле их только %L2: файл обрезан.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first frame of %1 would start at byte %L2 of %Ln byte(s) of frames, too late to hold its own header.</source>
        <translation>
            <numerusform>Первый кадр %1 начинался бы с байта %L2 из %Ln байта кадров — слишком поздно, чтобы уместить хотя бы собственный заголовок.</numerusform>
            <numerusform>Первый кадр %1 начинался бы с байта %L2 из %Ln байт кадров — слишком поздно, чтобы уместить хотя бы собственный заголовок.</numerusform>
            <numerusform>Первый кадр %1 начинался бы с байта %L2 из %Ln байт кадров — слишком поздно, чтобы уместить хотя бы собственный заголовок.</numerusform>
        </translation>
    </message>
    <message>
        <source>The first frame of %1 claims a size of %2 x %3 pixels.</source>
        <translation>Первый кадр %1 указывает размер %2 x %3 пикс.</translation>
    </message>
    <message numerus="yes">
        <source>The first frame of %1 is %2 x %3 pixels, but says it holds %Ln byte(s) of them in place of %L4.</source>
        <translation>
            <numerusform>Первый кадр %1 имеет размер %2 x %3 пикс., но называет %Ln байт пикселей вместо %L4.</numerusform>
            <numerusform>Первый кадр %1 имеет размер %2 x %3 пикс., но называет %Ln байта пикселей вместо %L4.</numerusform>
            <numerusform>Первый кадр %1 имеет размер %2 x %3 пикс., но называет %Ln байт пикселей вместо %L4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first frame of %1 needs %Ln byte(s) of pixels, but only %L2 follow its header: the file is cut short.</source>
        <translation>
            <numerusform>Первому кадру %1 нужен %Ln байт пикселей, но после его заголовка идёт только %L2: файл обрезан.</numerusform>
            <numerusform>Первому кадру %1 нужно %Ln байта пикселей, но после его заголовка идёт только %L2: файл обрезан.</numerusform>
            <numerusform>Первому кадру %1 нужно %Ln байт пикселей, но после его заголовка идёт только %L2: файл обрезан.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The palette %1 is %Ln byte(s) long; it needs %L2 for its colours and its colour table.</source>
        <translation>
            <numerusform>Размер палитры %1 — %Ln байт, а для её цветов и таблицы цветов нужно %L2.</numerusform>
            <numerusform>Размер палитры %1 — %Ln байта, а для её цветов и таблицы цветов нужно %L2.</numerusform>
            <numerusform>Размер палитры %1 — %Ln байт, а для её цветов и таблицы цветов нужно %L2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 gives no number of tiles to a row ([Tile Data] num_horizontal_tiles).</source>
        <translation>В %1 не указано, сколько тайлов в ряду ([Tile Data] num_horizontal_tiles).</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %Ln tile(s) to a row.</source>
        <translation>
            <numerusform>%1 отводит на ряд %Ln тайл.</numerusform>
            <numerusform>%1 отводит на ряд %Ln тайла.</numerusform>
            <numerusform>%1 отводит на ряд %Ln тайлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %Ln tile(s), less than one row of %L2.</source>
        <translation>
            <numerusform>В %1 %Ln тайл — меньше одного ряда из %L2.</numerusform>
            <numerusform>В %1 %Ln тайла — меньше одного ряда из %L2.</numerusform>
            <numerusform>В %1 %Ln тайлов — меньше одного ряда из %L2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lays out %Ln tile(s); the world map window draws at most %L2.</source>
        <translation>
            <numerusform>%1 задаёт %Ln тайл, а окно глобальной карты рисует не больше %L2.</numerusform>
            <numerusform>%1 задаёт %Ln тайла, а окно глобальной карты рисует не больше %L2.</numerusform>
            <numerusform>%1 задаёт %Ln тайлов, а окно глобальной карты рисует не больше %L2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %2 of %1 names no picture (the list has %Ln line(s)).</source>
        <translation>
            <numerusform>Строка %2 в %1 не называет никакого изображения (в списке %Ln строка).</numerusform>
            <numerusform>Строка %2 в %1 не называет никакого изображения (в списке %Ln строки).</numerusform>
            <numerusform>Строка %2 в %1 не называет никакого изображения (в списке %Ln строк).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but a map tile must be %4 x %5.</source>
        <translation>Размер %1 — %2 x %3 пикс., а тайл глобальной карты должен быть %4 x %5.</translation>
    </message>
</context>
<context>
    <name>ReadFailure</name>
    <message>
        <source>it is not a plain file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message numerus="yes">
        <source>it is longer than the %Ln byte(s) %1 reads of it</source>
        <translation>
            <numerusform>он длиннее предела в %Ln байт, который %1 из него читает</numerusform>
            <numerusform>он длиннее предела в %Ln байта, который %1 из него читает</numerusform>
            <numerusform>он длиннее предела в %Ln байт, который %1 из него читает</numerusform>
        </translation>
    </message>
    <message>
        <source>it is shorter than it was</source>
        <translation>он стал короче, чем был</translation>
    </message>
</context>
<context>
    <name>SingleCopy</name>
    <message>
        <source>Program is already working!</source>
        <translation>Программа уже запущена!</translation>
    </message>
    <message>
        <source>%1 starts without its guard against a second copy, because %2. Do not start it twice: two copies could mix their entries in the same files.</source>
        <translation>%1 запускается без защиты от второй копии, потому что %2. Не запускайте программу дважды: две копии могут перемешать свои записи в одних и тех же файлах.</translation>
    </message>
    <message>
        <source>no folder of this user was found for it</source>
        <translation>для файла блокировки не нашлось папки этого пользователя</translation>
    </message>
    <message>
        <source>no cache folder of this user could be found</source>
        <translation>не удалось найти папку кэша этого пользователя</translation>
    </message>
    <message>
        <source>the folder %1 cannot be looked at (%2)</source>
        <translation>папку %1 не удаётся проверить (%2)</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder</source>
        <translation>%1 — ссылка, а не папка</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>папка %1 принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>не удалось создать папку %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be closed to other users (%2)</source>
        <translation>папку %1 не удаётся закрыть от других пользователей (%2)</translation>
    </message>
    <message>
        <source>other users can replace what the temporary folder %1 holds</source>
        <translation>другие пользователи могут подменить содержимое временной папки %1</translation>
    </message>
    <message>
        <source>the folder %1 has mode %2, not 0700</source>
        <translation>у папки %1 права %2, а не 0700</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be looked at (%2)</source>
        <translation>файл блокировки %1 не удаётся проверить (%2)</translation>
    </message>
    <message>
        <source>%1 is in the way of the lock file and cannot be removed</source>
        <translation>%1 занимает место файла блокировки, и его не удаётся удалить</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made (permission denied)</source>
        <translation>не удаётся создать файл блокировки %1 (нет прав)</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made</source>
        <translation>не удаётся создать файл блокировки %1</translation>
    </message>
    <message>
        <source>%1 starts without its guard against a second copy, because %2, and %3. Do not start it twice: two copies could mix their entries in the same files.</source>
        <translation>%1 запускается без защиты от второй копии, потому что %2, а также %3. Не запускайте его дважды: две копии могут перемешать свои записи в одних и тех же файлах.</translation>
    </message>
</context>
</TS>
