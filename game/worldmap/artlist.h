#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// An art list (art\intrface\intrface.lst and its kind): the game numbers art
// by line, from 0, and every line counts, blank or comment. Lines are read
// 199 characters at a time, so a longer line gives two or more entries. Each
// entry's name runs to the first space, comma, ';', tab, CR or LF and is cut
// to 12 characters; an entry may be empty.
QStringList readArtList(QByteArrayView file);

// Where the game looks for interface art named in the list.
QString interfaceArtPath(const QString& name);
