<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AddToGame</name>
    <message>
        <source>The game has not been read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder or archive of the game holds %1, so there is no copy the game reads to add to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not read %2, so it adds nothing to it; the game line says why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not read %2 in %3, so it adds nothing to it; the game line says why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is packed with gzip, which %2 unpacks as it reads it; text added at its end would break it. Unpack it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is outside the game folder (it leads to %2): the game may read it from there, but %3 writes only inside the game folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is outside the game folder (it leads to %2): the game may read it from there, but %3 writes only inside the game folder. The journal and the copies of an add are kept there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game (%1) reads %2 from %3, before any loose folder, so a copy of the file in a folder would never be read. Add the lines to the copy inside %3 with an archive tool, or take the file out of %3 and put it at %4; ADD TO GAME then adds to that copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Nothing was added to the game: a line break, a tab or another control character is typed in %n box(es): %1. A line of the game&apos;s files cannot hold it; type the text on one line.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was added to the game: it cannot read what is typed in %n box(es): %1. Its own files are no place for an entry it cannot read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was added to the game. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map %1 “%2” (%3), area %4 “%5”, label %6 “%7”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (a link to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, copied out of %2 first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 to the game in %2 (%3)?

Added at the end of:%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game also reads files from outside its folder, where %1 writes nothing:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game will read some of it otherwise than typed:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy of each file as it was is kept in %1 first, and undo (%2) puts all three back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeReason</name>
    <message>
        <source>the game&apos;s data folder is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not inside the game folder; the game may read it from there, but %1 writes only inside the game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a lock file of %1&apos;s; move it out of the game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another copy of %1 is changing this game&apos;s files; try again when it has finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 may not write in that folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lock file cannot be made there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an earlier change was not finished; %1 takes it back when it reads the game again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a journal %1 cannot use (%2); move it out of the game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link; %1 keeps its copies only in a folder of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder stands where the file should be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a loose copy appeared after the game was read; read the game again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it changed after the game was read; read the game again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is no longer there; read the game again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it changed while the entry was being added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file stands where a folder should be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was removed since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is no longer a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not the file the change made: it has changed since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not the file the journal describes: it has changed since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder is not inside the game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link, which %1 never writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a journal this version of %1 wrote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not say whether it belongs to an add or an undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names a backup folder that is not one of %1&apos;s own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an entry in it is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>it names %n file(s); an add changes one to three</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>it names %1, which is not a file an add changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names %1, which is not inside the game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names %1 twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names the folder %1, which is not one an add makes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeResult</name>
    <message>
        <source>%1 could not be put back (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new city was added to the game. Copies of the files as they were are in %1.

Undo (%2) puts all three back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new city was added to the game. Copies of the files as they were are in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not add the new city: %1 (%2), and putting the files back failed:%3 %4 tries again at its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not add the new city: %1 (%2). Every file of the game is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no add to this game that %1 can undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the add of %1 on %2?

These files go back to what they were before it:%3

If one of them has changed since, nothing is undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The add of %1 on %2 was undone. These files are as they were before it:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no add to undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was undone: %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The add of %1 cannot be undone: %2 has changed since (%3). Nothing was changed, so that edit is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The undo could not finish: %1 (%2).%3 %4 finishes it at its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An add to the game that did not finish was taken back. These files are as they were before it:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An undo that did not finish was finished. These files are as they were before the add:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A change to the game that did not finish could not be taken back: %1 (%2).%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A change to the game that did not finish was not taken back: %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 found %2, the journal of an add or undo that did not finish, but cannot use it: %3. No file was changed, and the journal was left where it is. If the game&apos;s files are as you want them, move %2 out of the game folder; until then %1 adds nothing to this game and undoes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 found %2, the journal of an add or undo that did not finish, but did not take that change back: %3 (%4). No file was changed, and the journal was left where it is. If the game&apos;s files are as you want them, move %2 out of the game folder; until then %1 adds nothing to this game and undoes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Game not read: its folder&apos;s name is not valid UTF-8. In %1 the bytes shown as � cannot be read as text, and %2 cannot open files by such a name. Rename the folder with � in its name and start %2 again, or press Ctrl+O and choose a game in a folder with a valid name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n map(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n area(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 starts without its guard against a second copy, because %2. Do not start it twice: two copies could mix their entries in the same files.</source>
        <translation type="unfinished"></translation>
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
