/*
 * Turns a GameProblem into one line of text, its kind's name followed by name=value parts, and a
 * list of problems into one such line each. Enum values become their names through QMetaEnum, so
 * each enum passed to the key helper must be registered with Qt's meta-object system. Parts appear
 * in a fixed order, so two problems with equal values always give equal lines.
 */
#pragma once

#include "gameproblem.h"

#include <QList>
#include <QMetaEnum>
#include <QString>
#include <QStringList>

// A game problem's kind and the values it carries as one line, for tables
// of expected problems and for failure output: "Unreadable file=fallout2.cfg
// read=NotPlainFile". Empty values and zero numbers are left out.
inline QString factsOf(const GameProblem& problem)
{
    // The enum type is taken from the argument, so this one helper names kind, read.kind and stop
    // alike.
    auto key = [](auto value) {
        return QString::fromLatin1(QMetaEnum::fromType<decltype(value)>().valueToKey(int(value)));
    };
    QStringList parts{ key(problem.kind) };
    auto text = [&](const char* name, const QString& value) {
        if (!value.isEmpty())
            parts.append(QLatin1String(name) + u'=' + value);
    };
    // Zero counts as absent, so a real value of 0 (at=0, say) never shows.
    auto number = [&](const char* name, qint64 value) {
        if (value != 0)
            parts.append(QLatin1String(name) + u'=' + QString::number(value));
    };
    text("file", problem.file);
    text("archive", problem.archive);
    text("name", problem.name);
    text("key", problem.key);
    number("number", problem.number);
    number("total", problem.total);
    number("limit", problem.limit);
    number("at", problem.at);
    // An empty list joins to an empty string and so is left out, like any other empty text.
    text("names", problem.names.join(u','));
    // The read facts belong only to these two kinds; read= is written even when the other read
    // values are empty or zero.
    if (problem.kind == GameProblem::Kind::Unreadable ||
        problem.kind == GameProblem::Kind::ModsOrderUnreadable) {
        parts.append(QStringLiteral("read=") + key(problem.read.kind));
        text("system", problem.read.system);
        number("readLimit", problem.read.limit);
    }
    if (problem.kind == GameProblem::Kind::MessagesStop)
        parts.append(QStringLiteral("stop=") + key(problem.stop));
    return parts.join(u' ');
}

inline QStringList factsOf(const QList<GameProblem>& problems)
{
    QStringList lines;
    for (const GameProblem& problem : problems)
        lines.append(factsOf(problem));
    return lines;
}
