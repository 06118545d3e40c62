<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>EntryField</name>
    <message>
        <source>Map number</source>
        <translation>Numer mapy</translation>
    </message>
    <message>
        <source>Map file</source>
        <translation>Plik mapy</translation>
    </message>
    <message>
        <source>Map lookup name</source>
        <translation>Nazwa identyfikacyjna mapy</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisywanie mapy</translation>
    </message>
    <message>
        <source>Bodies off</source>
        <translation>Usuwanie zwłok</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>Numer lokacji</translation>
    </message>
    <message>
        <source>Area name</source>
        <translation>Nazwa lokacji</translation>
    </message>
    <message>
        <source>World map X</source>
        <translation>X na mapie świata</translation>
    </message>
    <message>
        <source>World map Y</source>
        <translation>Y na mapie świata</translation>
    </message>
    <message>
        <source>Visible at start</source>
        <translation>Widoczna od początku gry</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Level names</source>
        <translation>Nazwy poziomów</translation>
    </message>
    <message>
        <source>Entrance</source>
        <translation>Wejście</translation>
    </message>
</context>
<context>
    <name>Finding</name>
    <message>
        <source>Map %1</source>
        <translation>mapa %1</translation>
    </message>
    <message>
        <source>Map %1 (&quot;%2&quot;)</source>
        <translation>mapa %1 „%2”</translation>
    </message>
    <message>
        <source>Area %1</source>
        <translation>lokacja %1</translation>
    </message>
    <message>
        <source>Area %1 (&quot;%2&quot;)</source>
        <translation>lokacja %1 „%2”</translation>
    </message>
    <message>
        <source>entrance_%1 of %2</source>
        <translation>entrance_%1 (%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of entrances</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of a list of entrances</comment>
        <translation>%1 i %2</translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, which sets a key.</source>
        <translation>
            <numerusform>Wiersz nagłówka sekcji ma %n bajt, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który ustawia klucz.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajty, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który ustawia klucz.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajtów, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który ustawia klucz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header on the stock engine, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Wiersz nagłówka sekcji ma %n bajt, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który na silniku stock jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajty, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który na silniku stock jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajtów, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który na silniku stock jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header on the sfall engine, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Wiersz nagłówka sekcji ma %n bajt, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który na silniku sfall jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajty, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który na silniku sfall jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajtów, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który na silniku sfall jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header on the CE engine, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Wiersz nagłówka sekcji ma %n bajt, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który na silniku CE jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajty, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który na silniku CE jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajtów, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który na silniku CE jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header on the stock and sfall engines, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Wiersz nagłówka sekcji ma %n bajt, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który na silnikach stock i sfall jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajty, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który na silnikach stock i sfall jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajtów, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który na silnikach stock i sfall jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header on the stock and CE engines, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Wiersz nagłówka sekcji ma %n bajt, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który na silnikach stock i CE jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajty, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który na silnikach stock i CE jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajtów, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który na silnikach stock i CE jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %2 bytes: it reads &quot;%1&quot; as a line of its own, a section header, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Wiersz nagłówka sekcji ma %n bajt, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajty, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajtów, a gra czyta wiersze kawałkami po %2 bajtów: „%1” odczytuje jako osobny wiersz, który jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, which sets a key.</source>
        <translation>
            <numerusform>Wiersz %1 ma %n bajt, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który ustawia klucz.</numerusform>
            <numerusform>Wiersz %1 ma %n bajty, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który ustawia klucz.</numerusform>
            <numerusform>Wiersz %1 ma %n bajtów, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który ustawia klucz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header on the stock engine, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Wiersz %1 ma %n bajt, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który na silniku stock jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz %1 ma %n bajty, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który na silniku stock jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz %1 ma %n bajtów, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który na silniku stock jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header on the sfall engine, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Wiersz %1 ma %n bajt, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który na silniku sfall jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz %1 ma %n bajty, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który na silniku sfall jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz %1 ma %n bajtów, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który na silniku sfall jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header on the CE engine, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Wiersz %1 ma %n bajt, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który na silniku CE jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz %1 ma %n bajty, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który na silniku CE jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz %1 ma %n bajtów, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który na silniku CE jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header on the stock and sfall engines, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Wiersz %1 ma %n bajt, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który na silnikach stock i sfall jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz %1 ma %n bajty, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który na silnikach stock i sfall jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz %1 ma %n bajtów, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który na silnikach stock i sfall jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header on the stock and CE engines, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Wiersz %1 ma %n bajt, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który na silnikach stock i CE jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz %1 ma %n bajty, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który na silnikach stock i CE jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz %1 ma %n bajtów, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który na silnikach stock i CE jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it reads &quot;%2&quot; as a line of its own, a section header, and the entry loses every key after it.</source>
        <translation>
            <numerusform>Wiersz %1 ma %n bajt, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz %1 ma %n bajty, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
            <numerusform>Wiersz %1 ma %n bajtów, a gra czyta wiersze kawałkami po %3 bajtów: „%2” odczytuje jako osobny wiersz, który jest nagłówkiem sekcji, a wpis traci wszystkie klucze, które po nim następują.</numerusform>
        </translation>
    </message>
    <message>
        <source>On the stock engine a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation>Na silniku stock wiersz zawierający „[”, a po nim „]”, jest nagłówkiem sekcji, więc gra bierze wiersz %1 za nagłówek: wpis traci ten klucz i wszystkie kolejne.</translation>
    </message>
    <message>
        <source>On the sfall engine a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation>Na silniku sfall wiersz zawierający „[”, a po nim „]”, jest nagłówkiem sekcji, więc gra bierze wiersz %1 za nagłówek: wpis traci ten klucz i wszystkie kolejne.</translation>
    </message>
    <message>
        <source>On the CE engine a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation>Na silniku CE wiersz zawierający „[”, a po nim „]”, jest nagłówkiem sekcji, więc gra bierze wiersz %1 za nagłówek: wpis traci ten klucz i wszystkie kolejne.</translation>
    </message>
    <message>
        <source>On the stock and sfall engines a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation>Na silnikach stock i sfall wiersz zawierający „[”, a po nim „]”, jest nagłówkiem sekcji, więc gra bierze wiersz %1 za nagłówek: wpis traci ten klucz i wszystkie kolejne.</translation>
    </message>
    <message>
        <source>On the stock and CE engines a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation>Na silnikach stock i CE wiersz zawierający „[”, a po nim „]”, jest nagłówkiem sekcji, więc gra bierze wiersz %1 za nagłówek: wpis traci ten klucz i wszystkie kolejne.</translation>
    </message>
    <message>
        <source>On every engine a line holding &quot;[&quot; and then &quot;]&quot; is a section header, so the game takes the %1 line for one: the entry loses this key and every key after it.</source>
        <translation>Na każdym silniku wiersz zawierający „[”, a po nim „]”, jest nagłówkiem sekcji, więc gra bierze wiersz %1 za nagłówek: wpis traci ten klucz i wszystkie kolejne.</translation>
    </message>
    <message>
        <source>The game trims the space at the start of %1.</source>
        <translation>Gra obcina spację na początku pola „%1”.</translation>
    </message>
    <message>
        <source>The game trims the space at the end of %1.</source>
        <translation>Gra obcina spację na końcu pola „%1”.</translation>
    </message>
    <message>
        <source>The game trims the tab at the start of %1.</source>
        <translation>Gra obcina tabulator na początku pola „%1”.</translation>
    </message>
    <message>
        <source>The game trims the tab at the end of %1.</source>
        <translation>Gra obcina tabulator na końcu pola „%1”.</translation>
    </message>
    <message>
        <source>The game trims the white space at the start of %1.</source>
        <translation>Gra obcina białe znaki na początku pola „%1”.</translation>
    </message>
    <message>
        <source>The game trims the white space at the end of %1.</source>
        <translation>Gra obcina białe znaki na końcu pola „%1”.</translation>
    </message>
    <message>
        <source>The game trims the space at the start of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation>Gra obcina spację na początku pola „%1” w Maps.txt, ale nie w wejściu, więc wejście nie znajduje mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The game trims the space at the end of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation>Gra obcina spację na końcu pola „%1” w Maps.txt, ale nie w wejściu, więc wejście nie znajduje mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The game trims the tab at the start of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation>Gra obcina tabulator na początku pola „%1” w Maps.txt, ale nie w wejściu, więc wejście nie znajduje mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The game trims the tab at the end of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation>Gra obcina tabulator na końcu pola „%1” w Maps.txt, ale nie w wejściu, więc wejście nie znajduje mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The game trims the white space at the start of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation>Gra obcina białe znaki na początku pola „%1” w Maps.txt, ale nie w wejściu, więc wejście nie znajduje mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The game trims the white space at the end of %1 in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation>Gra obcina białe znaki na końcu pola „%1” w Maps.txt, ale nie w wejściu, więc wejście nie znajduje mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>Leave the space out.</source>
        <translation>Usuń spację.</translation>
    </message>
    <message>
        <source>Leave the tab out.</source>
        <translation>Usuń tabulator.</translation>
    </message>
    <message>
        <source>Leave the white space out.</source>
        <translation>Usuń białe znaki.</translation>
    </message>
    <message>
        <source>The game accepts only on or off in %1, in any letter case, and with %1 empty the world map does not load: the game does not start.</source>
        <translation>W polu „%1” gra przyjmuje tylko on lub off (wielkość liter nie ma znaczenia), a gdy pole „%1” jest puste, mapa świata się nie wczytuje: gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The game accepts only on or off in %1, in any letter case, and with &quot;%2&quot; the world map does not load: the game does not start.</source>
        <translation>W polu „%1” gra przyjmuje tylko on lub off (wielkość liter nie ma znaczenia), a przy „%2” mapa świata się nie wczytuje: gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The game accepts only small, medium or large in %1, in any letter case, and with %1 empty the world map does not load: the game does not start.</source>
        <translation>W polu „%1” gra przyjmuje tylko small, medium lub large (wielkość liter nie ma znaczenia), a gdy pole „%1” jest puste, mapa świata się nie wczytuje: gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The game accepts only small, medium or large in %1, in any letter case, and with &quot;%2&quot; the world map does not load: the game does not start.</source>
        <translation>W polu „%1” gra przyjmuje tylko small, medium lub large (wielkość liter nie ma znaczenia), a przy „%2” mapa świata się nie wczytuje: gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The game accepts only yes or no in %1, in any letter case, and with %1 empty the map does not load: the game does not start.</source>
        <translation>W polu „%1” gra przyjmuje tylko yes lub no (wielkość liter nie ma znaczenia), a gdy pole „%1” jest puste, mapa się nie wczytuje: gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The game accepts only yes or no in %1, in any letter case, and with &quot;%2&quot; the map does not load: the game does not start.</source>
        <translation>W polu „%1” gra przyjmuje tylko yes lub no (wielkość liter nie ma znaczenia), a przy „%2” mapa się nie wczytuje: gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>Pick on or off from the list.</source>
        <translation>Wybierz z listy on albo off.</translation>
    </message>
    <message>
        <source>Pick small, medium or large from the list.</source>
        <translation>Wybierz z listy small, medium albo large.</translation>
    </message>
    <message>
        <source>Pick yes or no from the list.</source>
        <translation>Wybierz z listy yes albo no.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its left edge: an unmodded game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Wartość %2 w polu „%1” wypada poza mapę, za jej lewą krawędź: mapa świata gry bez modów ma %3 x %4 pikseli, a gra, która nigdy nie sprawdza world_pos, umieszcza miasto tam, dokąd gracz nie może ani przewinąć mapy, ani dojść, więc do miasta nie da się dotrzeć%5.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its left edge: this game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Wartość %2 w polu „%1” wypada poza mapę, za jej lewą krawędź: mapa świata tej gry ma %3 x %4 pikseli, a gra, która nigdy nie sprawdza world_pos, umieszcza miasto tam, dokąd gracz nie może ani przewinąć mapy, ani dojść, więc do miasta nie da się dotrzeć%5.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its right edge: an unmodded game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Wartość %2 w polu „%1” wypada poza mapę, za jej prawą krawędź: mapa świata gry bez modów ma %3 x %4 pikseli, a gra, która nigdy nie sprawdza world_pos, umieszcza miasto tam, dokąd gracz nie może ani przewinąć mapy, ani dojść, więc do miasta nie da się dotrzeć%5.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its right edge: this game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Wartość %2 w polu „%1” wypada poza mapę, za jej prawą krawędź: mapa świata tej gry ma %3 x %4 pikseli, a gra, która nigdy nie sprawdza world_pos, umieszcza miasto tam, dokąd gracz nie może ani przewinąć mapy, ani dojść, więc do miasta nie da się dotrzeć%5.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its top edge: an unmodded game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Wartość %2 w polu „%1” wypada poza mapę, za jej górną krawędź: mapa świata gry bez modów ma %3 x %4 pikseli, a gra, która nigdy nie sprawdza world_pos, umieszcza miasto tam, dokąd gracz nie może ani przewinąć mapy, ani dojść, więc do miasta nie da się dotrzeć%5.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its top edge: this game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Wartość %2 w polu „%1” wypada poza mapę, za jej górną krawędź: mapa świata tej gry ma %3 x %4 pikseli, a gra, która nigdy nie sprawdza world_pos, umieszcza miasto tam, dokąd gracz nie może ani przewinąć mapy, ani dojść, więc do miasta nie da się dotrzeć%5.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its bottom edge: an unmodded game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Wartość %2 w polu „%1” wypada poza mapę, za jej dolną krawędź: mapa świata gry bez modów ma %3 x %4 pikseli, a gra, która nigdy nie sprawdza world_pos, umieszcza miasto tam, dokąd gracz nie może ani przewinąć mapy, ani dojść, więc do miasta nie da się dotrzeć%5.</translation>
    </message>
    <message>
        <source>%1 %2 is off the map, past its bottom edge: this game&apos;s world map is %3 x %4 pixels, and the game, which never checks world_pos, places the town where the player can never scroll or walk to it, so the town cannot be reached%5.</source>
        <translation>Wartość %2 w polu „%1” wypada poza mapę, za jej dolną krawędź: mapa świata tej gry ma %3 x %4 pikseli, a gra, która nigdy nie sprawdza world_pos, umieszcza miasto tam, dokąd gracz nie może ani przewinąć mapy, ani dojść, więc do miasta nie da się dotrzeć%5.</translation>
    </message>
    <message>
        <source>, and it takes the town&apos;s map tile to be X / %3 % %1 + Y / %4 × %1 = %2, before the first tile, so it reads memory that holds no map tile</source>
        <comment>the end of the sentence about a town off the map</comment>
        <translation>, a za kafel mapy, na którym leży miasto, gra przyjmuje X / %3 % %1 + Y / %4 × %1 = %2, czyli kafel przed pierwszym, więc czyta pamięć, w której nie ma żadnego kafla mapy</translation>
    </message>
    <message>
        <source>, and it takes the town&apos;s map tile to be X / %4 % %1 + Y / %5 × %1 = %2, past the %3 tiles of the map, so it reads memory that holds no map tile</source>
        <comment>the end of the sentence about a town off the map</comment>
        <translation>, a za kafel mapy, na którym leży miasto, gra przyjmuje X / %4 % %1 + Y / %5 × %1 = %2, czyli kafel za ostatnim z %3 kafli mapy, więc czyta pamięć, w której nie ma żadnego kafla mapy</translation>
    </message>
    <message>
        <source>, and it takes the town&apos;s map tile to be X / %3 % %1 + Y / %4 × %1 = %2, a tile elsewhere on the map</source>
        <comment>the end of the sentence about a town off the map</comment>
        <translation>, a za kafel mapy, na którym leży miasto, gra przyjmuje X / %3 % %1 + Y / %4 × %1 = %2, czyli kafel w innym miejscu mapy</translation>
    </message>
    <message>
        <source>Some characters of %1 are not in code page %2, the one the files are written in, so they are written as &quot;?&quot;.</source>
        <translation>Niektórych znaków z pola „%1” nie ma w stronie kodowej %2, w której zapisywane są pliki, więc zostają zapisane jako „?”.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 line is %2 bytes, and the game reads only its first %4 and drops the rest, which is neither a key nor a section: it cuts %3 to %n bytes.</source>
        <translation>
            <numerusform>Wiersz %1 zajmuje %2 B, a gra odczytuje tylko jego pierwsze %4 bajtów i odrzuca resztę, która nie jest ani kluczem, ani sekcją: tekst w polu „%3” zostaje obcięty do %n bajtu.</numerusform>
            <numerusform>Wiersz %1 zajmuje %2 B, a gra odczytuje tylko jego pierwsze %4 bajtów i odrzuca resztę, która nie jest ani kluczem, ani sekcją: tekst w polu „%3” zostaje obcięty do %n bajtów.</numerusform>
            <numerusform>Wiersz %1 zajmuje %2 B, a gra odczytuje tylko jego pierwsze %4 bajtów i odrzuca resztę, która nie jest ani kluczem, ani sekcją: tekst w polu „%3” zostaje obcięty do %n bajtów.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game reads %1 only up to the &quot;;&quot; and drops the rest: it reads &quot;%2&quot;.</source>
        <translation>Gra odczytuje pole „%1” tylko do „;” i odrzuca resztę: odczytuje „%2”.</translation>
    </message>
    <message>
        <source>The game trims the white space at both ends of %1.</source>
        <translation>Gra obcina białe znaki na obu końcach pola „%1”.</translation>
    </message>
    <message>
        <source>The game reads no map from the section &quot;[Map ]&quot; that an empty %1 makes, so the entry&apos;s entrance finds no map and the game does not start.</source>
        <translation>Z sekcji „[Map ]”, która powstaje, gdy pole „%1” jest puste, gra nie wczytuje żadnej mapy, więc wejście tego wpisu nie znajduje mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The game reads &quot;[Map %1]&quot; only up to the &quot;;&quot;, which leaves no section header: this map&apos;s keys fall into the map before it and replace its keys, and the entrances that name that map find none, so the game does not start.</source>
        <translation>Gra odczytuje „[Map %1]” tylko do „;”, więc nie zostaje żaden nagłówek sekcji: klucze tej mapy trafiają do poprzedniej mapy i zastępują jej klucze, a wejścia wskazujące tamtą mapę nie znajdują żadnej, więc gra się nie uruchomi.</translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %1 bytes: the first piece holds no &quot;]&quot;, which leaves no section header, so this map&apos;s keys fall into the map before it and replace its keys, and the entrances that name that map find none: the game does not start.</source>
        <translation>
            <numerusform>Wiersz nagłówka sekcji ma %n bajt, a gra czyta wiersze kawałkami po %1 bajtów: w pierwszym kawałku nie ma „]”, więc nie zostaje żaden nagłówek sekcji i klucze tej mapy trafiają do poprzedniej mapy, zastępując jej klucze, a wejścia wskazujące tamtą mapę nie znajdują żadnej: gra się nie uruchomi.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajty, a gra czyta wiersze kawałkami po %1 bajtów: w pierwszym kawałku nie ma „]”, więc nie zostaje żaden nagłówek sekcji i klucze tej mapy trafiają do poprzedniej mapy, zastępując jej klucze, a wejścia wskazujące tamtą mapę nie znajdują żadnej: gra się nie uruchomi.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajtów, a gra czyta wiersze kawałkami po %1 bajtów: w pierwszym kawałku nie ma „]”, więc nie zostaje żaden nagłówek sekcji i klucze tej mapy trafiają do poprzedniej mapy, zastępując jej klucze, a wejścia wskazujące tamtą mapę nie znajdują żadnej: gra się nie uruchomi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game looks maps up by sections &quot;[Map 000]&quot;, &quot;[Map 001]&quot; and so on, with at least three digits and no extra leading zero, so it never reads &quot;[Map %1]&quot; and the entry&apos;s entrance finds no map: the game does not start.</source>
        <translation>Gra szuka map w sekcjach „[Map 000]”, „[Map 001]” i tak dalej, o co najmniej trzech cyfrach i bez dodatkowego zera na początku, więc nigdy nie odczyta „[Map %1]”, a wejście tego wpisu nie znajdzie mapy: gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The game reads a section&apos;s name only up to the first &quot;]&quot;: it reads &quot;[Map %1]&quot; as %2 and drops the rest.</source>
        <translation>Gra odczytuje nazwę sekcji tylko do pierwszego „]”: „[Map %1]” odczytuje jako %2, a resztę odrzuca.</translation>
    </message>
    <message>
        <source>In an unmodded game the next map number is %1, and the game stops reading maps at the first number it misses: it never reads %2, so the entry&apos;s entrance finds no map and the game does not start.</source>
        <translation>W grze bez modów kolejny numer mapy to %1, a gra przestaje wczytywać mapy na pierwszym brakującym numerze: %2 nigdy nie zostaje wczytana, więc wejście tego wpisu nie znajduje mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>In this game the next map number is %1, and the game stops reading maps at the first number it misses: it never reads %2, so the entry&apos;s entrance finds no map and the game does not start.</source>
        <translation>W tej grze kolejny numer mapy to %1, a gra przestaje wczytywać mapy na pierwszym brakującym numerze: %2 nigdy nie zostaje wczytana, więc wejście tego wpisu nie znajduje mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The automap on the stock engine keeps tables of %2 maps and indexes them unchecked: %1 makes the game read and write outside them.</source>
        <translation>Automapa na silniku stock trzyma tablice na %2 map i indeksuje je bez sprawdzania: %1 sprawia, że gra czyta i zapisuje pamięć poza nimi.</translation>
    </message>
    <message>
        <source>The automap on the CE engine keeps tables of %2 maps and indexes them unchecked: %1 makes the game read and write outside them.</source>
        <translation>Automapa na silniku CE trzyma tablice na %2 map i indeksuje je bez sprawdzania: %1 sprawia, że gra czyta i zapisuje pamięć poza nimi.</translation>
    </message>
    <message>
        <source>The automap on the stock and CE engines keeps tables of %2 maps and indexes them unchecked: %1 makes the game read and write outside them.</source>
        <translation>Automapa na silnikach stock i CE trzyma tablice na %2 map i indeksuje je bez sprawdzania: %1 sprawia, że gra czyta i zapisuje pamięć poza nimi.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 exists already: this entry&apos;s lines merge into its section and replace its keys.</source>
        <translation>W grze bez modów %1 już istnieje: wiersze tego wpisu łączą się z jej sekcją i zastępują jej klucze.</translation>
    </message>
    <message>
        <source>In this game %1 exists already: this entry&apos;s lines merge into its section and replace its keys.</source>
        <translation>W tej grze %1 już istnieje: wiersze tego wpisu łączą się z jej sekcją i zastępują jej klucze.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 is the map that %2 leads to, by its lookup name: this entry&apos;s lines replace that name, so that entrance finds no map and the game does not start.</source>
        <translation>W grze bez modów %1 to mapa, do której po nazwie identyfikacyjnej prowadzi %2: wiersze tego wpisu zastępują tę nazwę, więc to wejście nie znajduje mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>In this game %1 is the map that %2 leads to, by its lookup name: this entry&apos;s lines replace that name, so that entrance finds no map and the game does not start.</source>
        <translation>W tej grze %1 to mapa, do której po nazwie identyfikacyjnej prowadzi %2: wiersze tego wpisu zastępują tę nazwę, więc to wejście nie znajduje mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 is the map that %2 lead to, by its lookup name: this entry&apos;s lines replace that name, so those entrances find no map and the game does not start.</source>
        <translation>W grze bez modów %1 to mapa, do której po nazwie identyfikacyjnej prowadzą %2: wiersze tego wpisu zastępują tę nazwę, więc te wejścia nie znajdują mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>In this game %1 is the map that %2 lead to, by its lookup name: this entry&apos;s lines replace that name, so those entrances find no map and the game does not start.</source>
        <translation>W tej grze %1 to mapa, do której po nazwie identyfikacyjnej prowadzą %2: wiersze tego wpisu zastępują tę nazwę, więc te wejścia nie znajdują mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 is a map that entrances or worldmap.txt name by its lookup name: this entry&apos;s lines replace that name, so what names it finds no map and the game does not start.</source>
        <translation>W grze bez modów %1 to mapa, którą po nazwie identyfikacyjnej wskazują wejścia lub worldmap.txt: wiersze tego wpisu zastępują tę nazwę, więc to, co ją wskazuje, nie znajduje mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>In this game %1 is a map that entrances or worldmap.txt name by its lookup name: this entry&apos;s lines replace that name, so what names it finds no map and the game does not start.</source>
        <translation>W tej grze %1 to mapa, którą po nazwie identyfikacyjnej wskazują wejścia lub worldmap.txt: wiersze tego wpisu zastępują tę nazwę, więc to, co ją wskazuje, nie znajduje mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 exists already: this entry&apos;s lines merge into its section and replace its keys, its lookup name too.</source>
        <translation>W grze bez modów %1 już istnieje: wiersze tego wpisu łączą się z jej sekcją i zastępują jej klucze, także nazwę identyfikacyjną.</translation>
    </message>
    <message>
        <source>In this game %1 exists already: this entry&apos;s lines merge into its section and replace its keys, its lookup name too.</source>
        <translation>W tej grze %1 już istnieje: wiersze tego wpisu łączą się z jej sekcją i zastępują jej klucze, także nazwę identyfikacyjną.</translation>
    </message>
    <message>
        <source>The one entrance that led to it, %1, is the one this entry&apos;s entrance_0 replaces, so the game starts, with this map in its place.</source>
        <translation>Jedyne wejście, które do niej prowadziło – %1 – to właśnie to, które zastępuje entrance_0 tego wpisu, więc gra się uruchamia, a ta mapa zajmuje miejsce tamtej.</translation>
    </message>
    <message>
        <source>worldmap.txt&apos;s encounter tables name it by its old name; their reader stops a table&apos;s maps= list at the first name it cannot match and goes on, and does not check an encounter&apos;s map:, so the game starts, but those encounters no longer lead to this map, nor, in a maps= list, to the maps after it.</source>
        <translation>Tabele spotkań w worldmap.txt wskazują ją po starej nazwie; ich czytnik przerywa listę maps= tabeli na pierwszej nazwie, której nie może dopasować, i czyta dalej, a wpisu map: spotkania nie sprawdza, więc gra się uruchamia, ale te spotkania nie prowadzą już do tej mapy, a na liście maps= także do map po niej.</translation>
    </message>
    <message numerus="yes">
        <source>The game opens the map file through a name of at most 11 bytes, so it cuts %1, %n bytes, and does not find the map: the map never loads.</source>
        <translation>
            <numerusform>Gra otwiera plik mapy przez nazwę o długości najwyżej 11 bajtów, więc obcina tekst pola „%1”, który ma %n bajt, i nie znajduje mapy: mapa nigdy się nie wczyta.</numerusform>
            <numerusform>Gra otwiera plik mapy przez nazwę o długości najwyżej 11 bajtów, więc obcina tekst pola „%1”, który ma %n bajty, i nie znajduje mapy: mapa nigdy się nie wczyta.</numerusform>
            <numerusform>Gra otwiera plik mapy przez nazwę o długości najwyżej 11 bajtów, więc obcina tekst pola „%1”, który ma %n bajtów, i nie znajduje mapy: mapa nigdy się nie wczyta.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of this game&apos;s folders and archives holds maps\%1.map, the file %2 names, so the map never loads.</source>
        <translation>Żaden folder ani archiwum tej gry nie zawiera pliku maps\%1.map, wskazanego w polu „%2”, więc mapa nigdy się nie wczyta.</translation>
    </message>
    <message>
        <source>None of this game&apos;s folders and archives holds maps\%1.map, the file %2 names (the game adds &quot;.map&quot; to it itself), so the map never loads.</source>
        <translation>Żaden folder ani archiwum tej gry nie zawiera pliku maps\%1.map, wskazanego w polu „%2” (gra sama dodaje do nazwy „.map”), więc mapa nigdy się nie wczyta.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 uses the map file %2.map already, and the game takes a loaded map for the first map with that %3: this map loads as %4, with that map&apos;s keys.</source>
        <translation>W grze bez modów %1 już używa pliku mapy %2.map, a gra bierze wczytaną mapę za pierwszą mapę o tej samej wartości pola „%3”: ta mapa wczytuje się jako %4, z kluczami tamtej mapy.</translation>
    </message>
    <message>
        <source>In this game %1 uses the map file %2.map already, and the game takes a loaded map for the first map with that %3: this map loads as %4, with that map&apos;s keys.</source>
        <translation>W tej grze %1 już używa pliku mapy %2.map, a gra bierze wczytaną mapę za pierwszą mapę o tej samej wartości pola „%3”: ta mapa wczytuje się jako %4, z kluczami tamtej mapy.</translation>
    </message>
    <message>
        <source>With %1 empty the entrance reads &quot;On,130,410,,-1,-1,0&quot;, which names no map, so the game does not start.</source>
        <translation>Gdy pole „%1” jest puste, wejście ma postać „On,130,410,,-1,-1,0” i nie wskazuje żadnej mapy, więc gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The game reads %1 only up to the &quot;;&quot;, in Maps.txt and in the entrance alike, so both read it as empty: the empty names match and the game starts, but the entrance&apos;s level, tile and rotation become 0.</source>
        <translation>Gra odczytuje pole „%1” tylko do „;”, tak samo w Maps.txt i w wejściu, więc w obu miejscach odczytuje je jako puste: puste nazwy się zgadzają i gra się uruchamia, ale poziom, kafel i kierunek wejścia przyjmują wartość 0.</translation>
    </message>
    <message>
        <source>The game trims %1, only white space, to nothing in Maps.txt but not in the entrance, so the entrance finds no map and the game does not start.</source>
        <translation>Pole „%1” zawiera same białe znaki: w Maps.txt gra obcina je do pustego tekstu, ale w wejściu nie, więc wejście nie znajduje mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The entrance splits %1 at the comma and reads &quot;%2&quot;, the name of %3, so it leads to that map, not to this one.</source>
        <translation>Wejście dzieli tekst pola „%1” na przecinku i odczytuje „%2” – nazwę, którą ma %3 – więc prowadzi do tamtej mapy, a nie do tej.</translation>
    </message>
    <message>
        <source>The entrance splits %1 at the comma and looks for a map named &quot;%2&quot;, which it does not find, so the game does not start.</source>
        <translation>Wejście dzieli tekst pola „%1” na przecinku i szuka mapy o nazwie „%2”, której nie znajduje, więc gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The game trims the space at the start of %1, in Maps.txt and in the entrance alike, so the map&apos;s name starts without it.</source>
        <translation>Gra obcina spację na początku pola „%1”, tak samo w Maps.txt i w wejściu, więc nazwa mapy zaczyna się bez niej.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n bytes, but the game keeps it in 40 bytes that must also hold its end, so no entrance finds the map and the game does not start.</source>
        <translation>
            <numerusform>Tekst w polu „%1” ma %n bajt, ale gra przechowuje go w 40 bajtach, które muszą pomieścić także znak końca, więc żadne wejście nie znajduje mapy i gra się nie uruchomi.</numerusform>
            <numerusform>Tekst w polu „%1” ma %n bajty, ale gra przechowuje go w 40 bajtach, które muszą pomieścić także znak końca, więc żadne wejście nie znajduje mapy i gra się nie uruchomi.</numerusform>
            <numerusform>Tekst w polu „%1” ma %n bajtów, ale gra przechowuje go w 40 bajtach, które muszą pomieścić także znak końca, więc żadne wejście nie znajduje mapy i gra się nie uruchomi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game reads %1 only up to the &quot;;&quot;, in Maps.txt and in the entrance alike, and the entrance&apos;s level, tile and rotation become 0.</source>
        <translation>Gra odczytuje pole „%1” tylko do „;”, tak samo w Maps.txt i w wejściu, a poziom, kafel i kierunek wejścia przyjmują wartość 0.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 has this name already, ignoring letter case, and the entrance leads to the first map of that name, not to this one.</source>
        <translation>W grze bez modów %1 ma już tę nazwę (bez względu na wielkość liter), a wejście prowadzi do pierwszej mapy o tej nazwie, a nie do tej.</translation>
    </message>
    <message>
        <source>In this game %1 has this name already, ignoring letter case, and the entrance leads to the first map of that name, not to this one.</source>
        <translation>W tej grze %1 ma już tę nazwę (bez względu na wielkość liter), a wejście prowadzi do pierwszej mapy o tej nazwie, a nie do tej.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so does %3, which led to %1 before.</source>
        <translation>W grze bez modów %1 ma już tę nazwę (bez względu na wielkość liter), a wejścia prowadzą do mapy o tej nazwie z najniższym numerem, a jest nią teraz ta mapa – %2: wejście tego wpisu prowadzi tutaj, podobnie jak %3, które wcześniej prowadziło do tamtej mapy (%1).</translation>
    </message>
    <message>
        <source>In this game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so does %3, which led to %1 before.</source>
        <translation>W tej grze %1 ma już tę nazwę (bez względu na wielkość liter), a wejścia prowadzą do mapy o tej nazwie z najniższym numerem, a jest nią teraz ta mapa – %2: wejście tego wpisu prowadzi tutaj, podobnie jak %3, które wcześniej prowadziło do tamtej mapy (%1).</translation>
    </message>
    <message>
        <source>In an unmodded game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so do %3, which led to %1 before.</source>
        <translation>W grze bez modów %1 ma już tę nazwę (bez względu na wielkość liter), a wejścia prowadzą do mapy o tej nazwie z najniższym numerem, a jest nią teraz ta mapa – %2: wejście tego wpisu prowadzi tutaj, podobnie jak %3, które wcześniej prowadziły do tamtej mapy (%1).</translation>
    </message>
    <message>
        <source>In this game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so do %3, which led to %1 before.</source>
        <translation>W tej grze %1 ma już tę nazwę (bez względu na wielkość liter), a wejścia prowadzą do mapy o tej nazwie z najniższym numerem, a jest nią teraz ta mapa – %2: wejście tego wpisu prowadzi tutaj, podobnie jak %3, które wcześniej prowadziły do tamtej mapy (%1).</translation>
    </message>
    <message>
        <source>In an unmodded game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so does whatever named %3 before.</source>
        <translation>W grze bez modów %1 ma już tę nazwę (bez względu na wielkość liter), a wejścia prowadzą do mapy o tej nazwie z najniższym numerem, a jest nią teraz ta mapa – %2: wejście tego wpisu prowadzi tutaj, podobnie jak wszystko, co wcześniej wskazywało tamtą mapę (%3).</translation>
    </message>
    <message>
        <source>In this game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and so does whatever named %3 before.</source>
        <translation>W tej grze %1 ma już tę nazwę (bez względu na wielkość liter), a wejścia prowadzą do mapy o tej nazwie z najniższym numerem, a jest nią teraz ta mapa – %2: wejście tego wpisu prowadzi tutaj, podobnie jak wszystko, co wcześniej wskazywało tamtą mapę (%3).</translation>
    </message>
    <message>
        <source>In an unmodded game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and no entrance can reach %3 any more.</source>
        <translation>W grze bez modów %1 ma już tę nazwę (bez względu na wielkość liter), a wejścia prowadzą do mapy o tej nazwie z najniższym numerem, a jest nią teraz ta mapa – %2: wejście tego wpisu prowadzi tutaj, a %3 nie jest już osiągalna z żadnego wejścia.</translation>
    </message>
    <message>
        <source>In this game %1 has this name already, ignoring letter case, and entrances lead to the first map of that name by number, now this one, %2: this entry&apos;s entrance leads here, and no entrance can reach %3 any more.</source>
        <translation>W tej grze %1 ma już tę nazwę (bez względu na wielkość liter), a wejścia prowadzą do mapy o tej nazwie z najniższym numerem, a jest nią teraz ta mapa – %2: wejście tego wpisu prowadzi tutaj, a %3 nie jest już osiągalna z żadnego wejścia.</translation>
    </message>
    <message>
        <source>The encounter tables that name %1 reach this map instead.</source>
        <translation>Tabele spotkań, w których występuje %1, prowadzą zamiast tego do tej mapy.</translation>
    </message>
    <message>
        <source>The game reads a line in pieces of %4 bytes and drops the rest, so it reads %1 as &quot;%2&quot; in Maps.txt and as &quot;%3&quot; in the entrance: the entrance finds no map and the game does not start.</source>
        <translation>Gra czyta wiersze kawałkami po %4 bajtów i odrzuca resztę, więc pole „%1” odczytuje jako „%2” w Maps.txt, a jako „%3” w wejściu: wejście nie znajduje mapy i gra się nie uruchomi.</translation>
    </message>
    <message>
        <source>The game reads a line in pieces of %3 bytes and drops the rest, so it reads %1 as &quot;%2&quot;.</source>
        <translation>Gra czyta wiersze kawałkami po %3 bajtów i odrzuca resztę, więc pole „%1” odczytuje jako „%2”.</translation>
    </message>
    <message numerus="yes">
        <source>The entrance_0= line is %n bytes, and the game reads a line in pieces of %5 bytes and drops the rest: the first piece ends in %1, so the entrance still finds the map, but the game reads its level, tile and rotation as %2, %3 and %4, not -1, -1 and 0.</source>
        <translation>
            <numerusform>Wiersz entrance_0= ma %n bajt, a gra czyta wiersze kawałkami po %5 bajtów i odrzuca resztę: pierwszy kawałek kończy się wewnątrz pola „%1”, więc wejście nadal znajduje mapę, ale gra odczytuje jego poziom, kafel i kierunek jako %2, %3 i %4 zamiast -1, -1 i 0.</numerusform>
            <numerusform>Wiersz entrance_0= ma %n bajty, a gra czyta wiersze kawałkami po %5 bajtów i odrzuca resztę: pierwszy kawałek kończy się wewnątrz pola „%1”, więc wejście nadal znajduje mapę, ale gra odczytuje jego poziom, kafel i kierunek jako %2, %3 i %4 zamiast -1, -1 i 0.</numerusform>
            <numerusform>Wiersz entrance_0= ma %n bajtów, a gra czyta wiersze kawałkami po %5 bajtów i odrzuca resztę: pierwszy kawałek kończy się wewnątrz pola „%1”, więc wejście nadal znajduje mapę, ale gra odczytuje jego poziom, kafel i kierunek jako %2, %3 i %4 zamiast -1, -1 i 0.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The entrance_0= line is %n bytes, and the game reads a line in pieces of %6 bytes and drops the rest: the first piece ends in the &quot;%1&quot; after %2, so the entrance still finds the map, but the game reads its level, tile and rotation as %3, %4 and %5, not -1, -1 and 0.</source>
        <translation>
            <numerusform>Wiersz entrance_0= ma %n bajt, a gra czyta wiersze kawałkami po %6 bajtów i odrzuca resztę: pierwszy kawałek kończy się na „%1” po polu „%2”, więc wejście nadal znajduje mapę, ale gra odczytuje jego poziom, kafel i kierunek jako %3, %4 i %5 zamiast -1, -1 i 0.</numerusform>
            <numerusform>Wiersz entrance_0= ma %n bajty, a gra czyta wiersze kawałkami po %6 bajtów i odrzuca resztę: pierwszy kawałek kończy się na „%1” po polu „%2”, więc wejście nadal znajduje mapę, ale gra odczytuje jego poziom, kafel i kierunek jako %3, %4 i %5 zamiast -1, -1 i 0.</numerusform>
            <numerusform>Wiersz entrance_0= ma %n bajtów, a gra czyta wiersze kawałkami po %6 bajtów i odrzuca resztę: pierwszy kawałek kończy się na „%1” po polu „%2”, więc wejście nadal znajduje mapę, ale gra odczytuje jego poziom, kafel i kierunek jako %3, %4 i %5 zamiast -1, -1 i 0.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game reads %1 as empty, so the map plays no music.</source>
        <translation>Gra odczytuje pole „%1” jako puste, więc na mapie nie ma muzyki.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n bytes, but the game keeps it in 40 bytes that must also hold its end, so it finds no track and the map plays no music.</source>
        <translation>
            <numerusform>Tekst w polu „%1” ma %n bajt, ale gra przechowuje go w 40 bajtach, które muszą pomieścić także znak końca, więc nie znajduje utworu i na mapie nie ma muzyki.</numerusform>
            <numerusform>Tekst w polu „%1” ma %n bajty, ale gra przechowuje go w 40 bajtach, które muszą pomieścić także znak końca, więc nie znajduje utworu i na mapie nie ma muzyki.</numerusform>
            <numerusform>Tekst w polu „%1” ma %n bajtów, ale gra przechowuje go w 40 bajtach, które muszą pomieścić także znak końca, więc nie znajduje utworu i na mapie nie ma muzyki.</numerusform>
        </translation>
    </message>
    <message>
        <source>An unmodded game has no music track &quot;%1&quot; (%2%1.acm), so the map plays no music.</source>
        <translation>Gra bez modów nie ma utworu „%1” (%2%1.acm), więc na mapie nie ma muzyki.</translation>
    </message>
    <message>
        <source>This game has no music track &quot;%1&quot; (%2%1.acm), so the map plays no music.</source>
        <translation>W tej grze nie ma utworu „%1” (%2%1.acm), więc na mapie nie ma muzyki.</translation>
    </message>
    <message>
        <source>The game looks only at the text before the comma in %1 and reads &quot;%2&quot;.</source>
        <translation>W polu „%1” gra patrzy tylko na tekst przed przecinkiem i odczytuje „%2”.</translation>
    </message>
    <message>
        <source>The game reads no area from the section &quot;[Area ]&quot; that an empty %1 makes, so the town never appears.</source>
        <translation>Z sekcji „[Area ]”, która powstaje, gdy pole „%1” jest puste, gra nie wczytuje żadnej lokacji, więc miasto nigdy się nie pojawi.</translation>
    </message>
    <message>
        <source>The game reads &quot;[Area %1]&quot; only up to the &quot;;&quot;, which leaves no section header: this area&apos;s keys fall into the area before it and replace its keys, and the town never appears.</source>
        <translation>Gra odczytuje „[Area %1]” tylko do „;”, więc nie zostaje żaden nagłówek sekcji: klucze tej lokacji trafiają do poprzedniej lokacji i zastępują jej klucze, a miasto nigdy się nie pojawi.</translation>
    </message>
    <message numerus="yes">
        <source>The section header line is %n bytes, and the game reads a line in pieces of %1 bytes: the first piece holds no &quot;]&quot;, which leaves no section header, so this area&apos;s keys fall into the area before it and replace its keys, and the town never appears.</source>
        <translation>
            <numerusform>Wiersz nagłówka sekcji ma %n bajt, a gra czyta wiersze kawałkami po %1 bajtów: w pierwszym kawałku nie ma „]”, więc nie zostaje żaden nagłówek sekcji i klucze tej lokacji trafiają do poprzedniej lokacji, zastępując jej klucze, a miasto nigdy się nie pojawi.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajty, a gra czyta wiersze kawałkami po %1 bajtów: w pierwszym kawałku nie ma „]”, więc nie zostaje żaden nagłówek sekcji i klucze tej lokacji trafiają do poprzedniej lokacji, zastępując jej klucze, a miasto nigdy się nie pojawi.</numerusform>
            <numerusform>Wiersz nagłówka sekcji ma %n bajtów, a gra czyta wiersze kawałkami po %1 bajtów: w pierwszym kawałku nie ma „]”, więc nie zostaje żaden nagłówek sekcji i klucze tej lokacji trafiają do poprzedniej lokacji, zastępując jej klucze, a miasto nigdy się nie pojawi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game looks areas up by sections &quot;[Area 00]&quot;, &quot;[Area 01]&quot; and so on, with at least two digits and no extra leading zero, so it never reads &quot;[Area %1]&quot;: the town never appears.</source>
        <translation>Gra szuka lokacji w sekcjach „[Area 00]”, „[Area 01]” i tak dalej, o co najmniej dwóch cyfrach i bez dodatkowego zera na początku, więc nigdy nie odczyta „[Area %1]”: miasto nigdy się nie pojawi.</translation>
    </message>
    <message>
        <source>In an unmodded game the next area number is %1, and the game stops reading areas at the first number it misses: it never reads %2, so the town never appears.</source>
        <translation>W grze bez modów kolejny numer lokacji to %1, a gra przestaje wczytywać lokacje na pierwszym brakującym numerze: %2 nigdy nie zostaje wczytana, więc miasto nigdy się nie pojawi.</translation>
    </message>
    <message>
        <source>In this game the next area number is %1, and the game stops reading areas at the first number it misses: it never reads %2, so the town never appears.</source>
        <translation>W tej grze kolejny numer lokacji to %1, a gra przestaje wczytywać lokacje na pierwszym brakującym numerze: %2 nigdy nie zostaje wczytana, więc miasto nigdy się nie pojawi.</translation>
    </message>
    <message numerus="yes">
        <source>The CE engine reads exactly %n areas, Area 00 to %1, and exits with &quot;Error loading Cities!&quot; when City.txt has another: the game does not start.</source>
        <translation>
            <numerusform>Silnik CE wczytuje dokładnie %n lokację – pierwsza to lokacja 00, ostatnia to %1 – i kończy działanie z komunikatem „Error loading Cities!”, gdy City.txt zawiera jeszcze jedną: gra się nie uruchomi.</numerusform>
            <numerusform>Silnik CE wczytuje dokładnie %n lokacje – pierwsza to lokacja 00, ostatnia to %1 – i kończy działanie z komunikatem „Error loading Cities!”, gdy City.txt zawiera jeszcze jedną: gra się nie uruchomi.</numerusform>
            <numerusform>Silnik CE wczytuje dokładnie %n lokacji – pierwsza to lokacja 00, ostatnia to %1 – i kończy działanie z komunikatem „Error loading Cities!”, gdy City.txt zawiera jeszcze jedną: gra się nie uruchomi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The stock engine reads exactly %n areas, Area 00 to %1, and exits with &quot;Error loading Cities!&quot; when City.txt has another: the game does not start.</source>
        <translation>
            <numerusform>Silnik stock wczytuje dokładnie %n lokację – pierwsza to lokacja 00, ostatnia to %1 – i kończy działanie z komunikatem „Error loading Cities!”, gdy City.txt zawiera jeszcze jedną: gra się nie uruchomi.</numerusform>
            <numerusform>Silnik stock wczytuje dokładnie %n lokacje – pierwsza to lokacja 00, ostatnia to %1 – i kończy działanie z komunikatem „Error loading Cities!”, gdy City.txt zawiera jeszcze jedną: gra się nie uruchomi.</numerusform>
            <numerusform>Silnik stock wczytuje dokładnie %n lokacji – pierwsza to lokacja 00, ostatnia to %1 – i kończy działanie z komunikatem „Error loading Cities!”, gdy City.txt zawiera jeszcze jedną: gra się nie uruchomi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the sfall engine reads a new area such as %1: the stock and CE engines read exactly %n areas, Area 00 to %2, and exit with &quot;Error loading Cities!&quot; when City.txt has another, so on them the game does not start.</source>
        <translation>
            <numerusform>Tylko silnik sfall wczytuje nowe lokacje, takie jak %1: silniki stock i CE wczytują dokładnie %n lokację – pierwsza to lokacja 00, ostatnia to %2 – i kończą działanie z komunikatem „Error loading Cities!”, gdy City.txt zawiera jeszcze jedną, więc na nich gra się nie uruchomi.</numerusform>
            <numerusform>Tylko silnik sfall wczytuje nowe lokacje, takie jak %1: silniki stock i CE wczytują dokładnie %n lokacje – pierwsza to lokacja 00, ostatnia to %2 – i kończą działanie z komunikatem „Error loading Cities!”, gdy City.txt zawiera jeszcze jedną, więc na nich gra się nie uruchomi.</numerusform>
            <numerusform>Tylko silnik sfall wczytuje nowe lokacje, takie jak %1: silniki stock i CE wczytują dokładnie %n lokacji – pierwsza to lokacja 00, ostatnia to %2 – i kończą działanie z komunikatem „Error loading Cities!”, gdy City.txt zawiera jeszcze jedną, więc na nich gra się nie uruchomi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game reads %1, but the label line &quot;{15%2}&quot; holds no message number, so the game stops reading Map.msg there: this label and every message after it are lost.</source>
        <translation>%1 zostaje wczytana, ale w wierszu etykiety „{15%2}” nie ma numeru komunikatu, więc gra przerywa w tym miejscu czytanie Map.msg: ta etykieta i wszystkie kolejne komunikaty przepadają.</translation>
    </message>
    <message>
        <source>The world map reads an area&apos;s label from message 1500 + %1, but the label line is &quot;{15%2}&quot;, so %3 shows no label.</source>
        <translation>Mapa świata odczytuje etykietę lokacji z komunikatu 1500 + wartość pola „%1”, ale wiersz etykiety to „{15%2}”, więc %3 wyświetla się bez etykiety.</translation>
    </message>
    <message>
        <source>In an unmodded game %1 exists already: this entry&apos;s lines merge into its section and replace its keys, and its label replaces message %2.</source>
        <translation>W grze bez modów %1 już istnieje: wiersze tego wpisu łączą się z jej sekcją i zastępują jej klucze, a etykieta zastępuje komunikat %2.</translation>
    </message>
    <message>
        <source>In this game %1 exists already: this entry&apos;s lines merge into its section and replace its keys, and its label replaces message %2.</source>
        <translation>W tej grze %1 już istnieje: wiersze tego wpisu łączą się z jej sekcją i zastępują jej klucze, a etykieta zastępuje komunikat %2.</translation>
    </message>
    <message>
        <source>In an unmodded game Map.msg holds message %1 already, and the label replaces it.</source>
        <translation>W grze bez modów Map.msg zawiera już komunikat %1, a etykieta go zastępuje.</translation>
    </message>
    <message>
        <source>In this game Map.msg holds message %1 already, and the label replaces it.</source>
        <translation>W tej grze Map.msg zawiera już komunikat %1, a etykieta go zastępuje.</translation>
    </message>
    <message>
        <source>In an unmodded game Map.msg holds message %1 (&quot;%2&quot;) already, and the label replaces it.</source>
        <translation>W grze bez modów Map.msg zawiera już komunikat %1 („%2”), a etykieta go zastępuje.</translation>
    </message>
    <message>
        <source>In this game Map.msg holds message %1 (&quot;%2&quot;) already, and the label replaces it.</source>
        <translation>W tej grze Map.msg zawiera już komunikat %1 („%2”), a etykieta go zastępuje.</translation>
    </message>
    <message numerus="yes">
        <source>The area %1 is %n bytes, but the game keeps it in 40 bytes that must also hold its end, so it runs on past its end; the name only sorts the town list.</source>
        <translation>
            <numerusform>Nazwa lokacji w polu „%1” ma %n bajt, ale gra przechowuje ją w 40 bajtach, które muszą pomieścić także znak końca, więc czyta dalej poza jej koniec; nazwa służy tylko do sortowania listy miast.</numerusform>
            <numerusform>Nazwa lokacji w polu „%1” ma %n bajty, ale gra przechowuje ją w 40 bajtach, które muszą pomieścić także znak końca, więc czyta dalej poza jej koniec; nazwa służy tylko do sortowania listy miast.</numerusform>
            <numerusform>Nazwa lokacji w polu „%1” ma %n bajtów, ale gra przechowuje ją w 40 bajtach, które muszą pomieścić także znak końca, więc czyta dalej poza jej koniec; nazwa służy tylko do sortowania listy miast.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 is %n bytes, but the game keeps it in 40 bytes that must also hold its end, so it runs on past its end; the name only sorts the town list.</source>
        <translation>
            <numerusform>Tekst w polu „%1” ma %n bajt, ale gra przechowuje go w 40 bajtach, które muszą pomieścić także znak końca, więc czyta dalej poza jego koniec; nazwa służy tylko do sortowania listy miast.</numerusform>
            <numerusform>Tekst w polu „%1” ma %n bajty, ale gra przechowuje go w 40 bajtach, które muszą pomieścić także znak końca, więc czyta dalej poza jego koniec; nazwa służy tylko do sortowania listy miast.</numerusform>
            <numerusform>Tekst w polu „%1” ma %n bajtów, ale gra przechowuje go w 40 bajtach, które muszą pomieścić także znak końca, więc czyta dalej poza jego koniec; nazwa służy tylko do sortowania listy miast.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty, and the game reads it as 0.</source>
        <translation>Pole „%1” jest puste i gra odczytuje je jako 0.</translation>
    </message>
    <message>
        <source>%1 does not fit in the game&apos;s 32-bit whole numbers, so the game reads another number and the marker lands elsewhere.</source>
        <translation>Wartość w polu „%1” nie mieści się w 32-bitowych liczbach całkowitych gry, więc gra odczytuje inną liczbę i znacznik trafia w inne miejsce.</translation>
    </message>
    <message>
        <source>The game ends %1 at the &quot;%2&quot;: it reads X as %3 and Y as %4.</source>
        <translation>Gra kończy wartość pola „%1” na „%2”: odczytuje X jako %3, a Y jako %4.</translation>
    </message>
    <message>
        <source>%1 is not a whole number: the game reads it as %2.</source>
        <translation>Wartość w polu „%1” nie jest liczbą całkowitą: gra odczytuje ją jako %2.</translation>
    </message>
    <message numerus="yes">
        <source>The world_pos= line is %n bytes, and the game reads only its first %3 and drops the rest: it reads X as %1 and Y as %2.</source>
        <translation>
            <numerusform>Wiersz world_pos= ma %n bajt, a gra odczytuje tylko jego pierwsze %3 bajtów i odrzuca resztę: odczytuje X jako %1, a Y jako %2.</numerusform>
            <numerusform>Wiersz world_pos= ma %n bajty, a gra odczytuje tylko jego pierwsze %3 bajtów i odrzuca resztę: odczytuje X jako %1, a Y jako %2.</numerusform>
            <numerusform>Wiersz world_pos= ma %n bajtów, a gra odczytuje tylko jego pierwsze %3 bajtów i odrzuca resztę: odczytuje X jako %1, a Y jako %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty, so the world map shows no name under the town.</source>
        <translation>Pole „%1” jest puste, więc mapa świata nie pokazuje pod miastem żadnej nazwy.</translation>
    </message>
    <message>
        <source>Map.msg has no escape: the game ends %1 at the &quot;}&quot; and shows &quot;%2&quot;, and the rest stops the reading of Map.msg, so every message after this one is lost.</source>
        <translation>Map.msg nie zna znaku ucieczki: gra kończy tekst pola „%1” na „}” i wyświetla „%2”, a reszta przerywa czytanie Map.msg, więc wszystkie komunikaty po tym przepadają.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n bytes, and the game stops reading Map.msg at a text of 1,024 bytes or more: this label and every message after it are lost.</source>
        <translation>
            <numerusform>Tekst w polu „%1” ma %n bajt, a gra przerywa czytanie Map.msg na tekście o długości 1024 bajtów lub więcej: ta etykieta i wszystkie kolejne komunikaty przepadają.</numerusform>
            <numerusform>Tekst w polu „%1” ma %n bajty, a gra przerywa czytanie Map.msg na tekście o długości 1024 bajtów lub więcej: ta etykieta i wszystkie kolejne komunikaty przepadają.</numerusform>
            <numerusform>Tekst w polu „%1” ma %n bajtów, a gra przerywa czytanie Map.msg na tekście o długości 1024 bajtów lub więcej: ta etykieta i wszystkie kolejne komunikaty przepadają.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n bytes, but the world map keeps labels in 40 bytes, so it cuts or garbles this one.</source>
        <translation>
            <numerusform>Tekst w polu „%1” ma %n bajt, ale mapa świata przechowuje etykiety w 40 bajtach, więc tę obetnie albo zniekształci.</numerusform>
            <numerusform>Tekst w polu „%1” ma %n bajty, ale mapa świata przechowuje etykiety w 40 bajtach, więc tę obetnie albo zniekształci.</numerusform>
            <numerusform>Tekst w polu „%1” ma %n bajtów, ale mapa świata przechowuje etykiety w 40 bajtach, więc tę obetnie albo zniekształci.</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave &quot;[&quot; and &quot;]&quot; out of %1.</source>
        <translation>Usuń „[” i „]” z pola „%1”.</translation>
    </message>
    <message>
        <source>Type %1 in letters of that code page.</source>
        <translation>Wpisz tekst w polu „%1” znakami z tej strony kodowej.</translation>
    </message>
    <message>
        <source>Shorten %1.</source>
        <translation>Skróć tekst w polu „%1”.</translation>
    </message>
    <message>
        <source>Leave &quot;;&quot; out of %1.</source>
        <translation>Usuń „;” z pola „%1”.</translation>
    </message>
    <message>
        <source>Leave it out.</source>
        <translation>Usuń je.</translation>
    </message>
    <message>
        <source>Type the map&apos;s number as three digits or more.</source>
        <translation>Wpisz numer mapy jako co najmniej trzy cyfry.</translation>
    </message>
    <message>
        <source>Only the next map number is read.</source>
        <translation>Wczytywany jest tylko kolejny numer mapy.</translation>
    </message>
    <message>
        <source>Of the engines, only sfall takes a map numbered %1 or more.</source>
        <translation>Spośród silników tylko sfall przyjmuje mapę o numerze %1 lub wyższym.</translation>
    </message>
    <message>
        <source>A new map needs the next map number.</source>
        <translation>Nowa mapa wymaga kolejnego numeru mapy.</translation>
    </message>
    <message>
        <source>Give the map file a name of at most 11 bytes before &quot;.map&quot; and type that.</source>
        <translation>Nadaj plikowi mapy nazwę o długości najwyżej 11 bajtów przed „.map” i wpisz ją.</translation>
    </message>
    <message>
        <source>Put the map file into the game&apos;s maps folder, or type the name of one it has.</source>
        <translation>Umieść plik mapy w folderze maps gry albo wpisz nazwę pliku, który gra już ma.</translation>
    </message>
    <message>
        <source>Give the map a file no other map has.</source>
        <translation>Przypisz mapie plik, którego nie używa żadna inna mapa.</translation>
    </message>
    <message>
        <source>Type the map&apos;s lookup name.</source>
        <translation>Wpisz nazwę identyfikacyjną mapy.</translation>
    </message>
    <message>
        <source>Leave &quot;,&quot; out of %1.</source>
        <translation>Usuń „,” z pola „%1”.</translation>
    </message>
    <message>
        <source>Keep %1 under 40 bytes.</source>
        <translation>Tekst w polu „%1” musi mieć mniej niż 40 bajtów.</translation>
    </message>
    <message>
        <source>Give the map a name no other map has.</source>
        <translation>Nadaj mapie nazwę, której nie ma żadna inna mapa.</translation>
    </message>
    <message>
        <source>Pick a track from the list of %1.</source>
        <translation>Wybierz utwór z listy w polu „%1”.</translation>
    </message>
    <message>
        <source>Leave &quot;,&quot; and what follows it out of %1.</source>
        <translation>Usuń z pola „%1” przecinek i wszystko, co po nim następuje.</translation>
    </message>
    <message>
        <source>Type the area&apos;s number as two digits or more.</source>
        <translation>Wpisz numer lokacji jako co najmniej dwie cyfry.</translation>
    </message>
    <message>
        <source>Only the next area number is read.</source>
        <translation>Wczytywany jest tylko kolejny numer lokacji.</translation>
    </message>
    <message>
        <source>Of the engines, only sfall takes a new area.</source>
        <translation>Spośród silników tylko sfall przyjmuje nową lokację.</translation>
    </message>
    <message>
        <source>Run the game on sfall, or choose the game&apos;s folder (Ctrl+O) so that its engine is known.</source>
        <translation>Uruchamiaj grę na silniku sfall albo wskaż folder gry (Ctrl+O), aby było wiadomo, jakiego silnika używa.</translation>
    </message>
    <message>
        <source>Type digits only.</source>
        <translation>Wpisz same cyfry.</translation>
    </message>
    <message>
        <source>Areas from 100 on cannot carry a label.</source>
        <translation>Lokacje o numerach od 100 wzwyż nie mogą mieć etykiety.</translation>
    </message>
    <message>
        <source>A new area needs the next area number.</source>
        <translation>Nowa lokacja wymaga kolejnego numeru lokacji.</translation>
    </message>
    <message>
        <source>Check what message %1 holds before adding the area.</source>
        <translation>Przed dodaniem lokacji sprawdź, co zawiera komunikat %1.</translation>
    </message>
    <message>
        <source>Type the position as a whole number.</source>
        <translation>Wpisz pozycję jako liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Type the position in pixels of the world map.</source>
        <translation>Wpisz pozycję w pikselach mapy świata.</translation>
    </message>
    <message>
        <source>Type X as a whole number.</source>
        <translation>Wpisz X jako liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Type %1 from 0 to %2.</source>
        <translation>Wpisz w polu „%1” wartość od 0 do %2.</translation>
    </message>
    <message>
        <source>Type the town&apos;s label.</source>
        <translation>Wpisz etykietę miasta.</translation>
    </message>
    <message>
        <source>Leave &quot;}&quot; out of %1.</source>
        <translation>Usuń „}” z pola „%1”.</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot;, the next map number in an unmodded game.</source>
        <translation>Wpisz „%1” – kolejny numer mapy w grze bez modów.</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot;, the next map number in this game.</source>
        <translation>Wpisz „%1” – kolejny numer mapy w tej grze.</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot;, the next area number in an unmodded game.</source>
        <translation>Wpisz „%1” – kolejny numer lokacji w grze bez modów.</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot;, the next area number in this game.</source>
        <translation>Wpisz „%1” – kolejny numer lokacji w tej grze.</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; instead.</source>
        <translation>Wpisz zamiast tego „%1”.</translation>
    </message>
    <message>
        <source>%1 has no entrance_0, so the world map reads none of its entrances, not even entrance_%2 after the gap; an entrance added there would make it read entrance_%2 too.</source>
        <translation>%1 nie ma entrance_0, więc mapa świata nie czyta żadnego z jej wejść, nawet entrance_%2 za luką; wejście dodane w to miejsce sprawiłoby, że przeczyta także entrance_%2.</translation>
    </message>
    <message>
        <source>The world map reads the entrances of %1 up to entrance_%2 and stops at the gap before entrance_%3; an entrance added in the gap would make it read entrance_%3 too.</source>
        <translation>Mapa świata czyta wejścia: %1 do entrance_%2 i zatrzymuje się na luce przed entrance_%3; wejście dodane w lukę sprawiłoby, że przeczyta także entrance_%3.</translation>
    </message>
    <message>
        <source>%1 has %2 entrances already, the most the world map reads: the map cannot join it.</source>
        <translation>%1 ma już %2 wejść, najwięcej, ile czyta mapa świata: mapy nie można do niej dołączyć.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n names, but a map has three levels at most: the names after the third are not written.</source>
        <translation>
            <numerusform>Pole „%1” zawiera %n nazwę, a mapa ma najwyżej trzy poziomy: nazwy po trzeciej nie są zapisywane.</numerusform>
            <numerusform>Pole „%1” zawiera %n nazwy, a mapa ma najwyżej trzy poziomy: nazwy po trzeciej nie są zapisywane.</numerusform>
            <numerusform>Pole „%1” zawiera %n nazw, a mapa ma najwyżej trzy poziomy: nazwy po trzeciej nie są zapisywane.</numerusform>
        </translation>
    </message>
    <message>
        <source>The header of maps\%1.map cannot be read, so which levels the map has is not known: only level 0 is named.</source>
        <translation>Nagłówka maps\%1.map nie da się odczytać, więc nie wiadomo, jakie poziomy ma mapa: nazwę dostaje tylko poziom 0.</translation>
    </message>
    <message>
        <source>The header of maps\%1.map marks all three levels as absent: no level is named.</source>
        <translation>Nagłówek maps\%1.map oznacza wszystkie trzy poziomy jako nieobecne: żaden poziom nie dostaje nazwy.</translation>
    </message>
    <message>
        <source>The map file maps\%1.map has no level %2, so the name typed for it in %3 is not written.</source>
        <translation>Plik mapy maps\%1.map nie ma poziomu %2, więc nazwa wpisana dla niego w polu „%3” nie jest zapisywana.</translation>
    </message>
    <message>
        <source>Map.msg has no escape: the game ends the name of level %1 at the &quot;}&quot; and shows &quot;%2&quot;, and the rest stops the reading of Map.msg, so every message after it is lost.</source>
        <translation>Map.msg nie zna znaku ucieczki: gra kończy nazwę poziomu %1 na „}” i wyświetla „%2”, a reszta przerywa czytanie Map.msg, więc wszystkie komunikaty po niej przepadają.</translation>
    </message>
    <message numerus="yes">
        <source>The name of level %1 is %n bytes, and the game stops reading Map.msg at a text of 1,024 bytes or more: this name and every message after it are lost.</source>
        <translation>
            <numerusform>Nazwa poziomu %1 ma %n bajt, a gra przestaje czytać Map.msg na tekście od 1024 bajtów: ta nazwa i wszystkie komunikaty po niej przepadają.</numerusform>
            <numerusform>Nazwa poziomu %1 ma %n bajty, a gra przestaje czytać Map.msg na tekście od 1024 bajtów: ta nazwa i wszystkie komunikaty po niej przepadają.</numerusform>
            <numerusform>Nazwa poziomu %1 ma %n bajtów, a gra przestaje czytać Map.msg na tekście od 1024 bajtów: ta nazwa i wszystkie komunikaty po niej przepadają.</numerusform>
        </translation>
    </message>
    <message>
        <source>Map.msg holds message %1 already, and the name of level %2 replaces it.</source>
        <translation>Map.msg zawiera już komunikat %1, a nazwa poziomu %2 go zastąpi.</translation>
    </message>
    <message>
        <source>Map.msg holds message %1 (&quot;%2&quot;) already, and the name of level %3 replaces it.</source>
        <translation>Map.msg zawiera już komunikat %1 („%2”), a nazwa poziomu %3 go zastąpi.</translation>
    </message>
    <message>
        <source>The world map reads an entrance&apos;s state as On or Off and its town-map position as two whole numbers, but %1 does not hold them in that form, so the entrance line is read wrongly.</source>
        <translation>Mapa świata czyta stan wejścia jako On lub Off, a jego położenie na mapie miasta jako dwie liczby całkowite, ale pole „%1” nie zawiera ich w tej postaci, więc wiersz wejścia zostanie odczytany błędnie.</translation>
    </message>
    <message>
        <source>Mend the area&apos;s entrances in City.txt first, or add a new area.</source>
        <translation>Najpierw popraw wejścia lokacji w City.txt albo dodaj nową lokację.</translation>
    </message>
    <message>
        <source>Reach the map through an exit grid of another map, or add a new area.</source>
        <translation>Prowadź na mapę przez siatkę wyjścia innej mapy albo dodaj nową lokację.</translation>
    </message>
    <message>
        <source>Type one name for each level of the map, separated by &quot;%1&quot;.</source>
        <translation>Wpisz po jednej nazwie dla każdego poziomu mapy, oddzielając je znakiem „%1”.</translation>
    </message>
    <message>
        <source>Save the map again in the map editor.</source>
        <translation>Zapisz mapę ponownie w edytorze map.</translation>
    </message>
    <message>
        <source>Check what message %1 holds before adding the map.</source>
        <translation>Przed dodaniem mapy sprawdź, co zawiera komunikat %1.</translation>
    </message>
    <message>
        <source>Type On or Off and the position, as &quot;Off,-1,-1&quot; or &quot;On,120,200&quot;.</source>
        <translation>Wpisz On lub Off i położenie, na przykład „Off,-1,-1” albo „On,120,200”.</translation>
    </message>
</context>
</TS>
