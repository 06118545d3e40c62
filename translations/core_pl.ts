<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
    <name>SingleCopy</name>
    <message>
        <source>Program is already working!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 starts without its guard against a second copy, because %2. Do not start it twice: two copies could mix their entries in the same files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
