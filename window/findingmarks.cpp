#include "findingmarks.h"

#include "announcer.h"
#include "codepage.h"
#include "outlineshape.h"
#include "skin.h"
#include "skinstyle.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <span>

namespace {

QColor warning(EntryFinding::Severity severity)
{
    return QColor(severity == EntryFinding::Severity::Fails ? Skin::Colour::fails
                                                            : Skin::Colour::differs);
}

// Tooltips of plain text are never wrapped, and these sentences are long:
// as rich text the tooltip wraps to a readable width.
QString toolTip(const QStringList& sentences)
{
    QString html;
    for (const QString& sentence : sentences)
        html += QStringLiteral("<p>") + sentence.toHtmlEscaped() + QStringLiteral("</p>");
    return html;
}

QString textOf(const QWidget* box)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    return static_cast<const QLineEdit*>(box)->text();
}

// The captions the sentences name boxes by, in each column: a sentence about
// a box names the boxes of its own column.
struct Caption
{
    QLatin1StringView text;
    QString CityEntry::*field;
};

const Caption mapColumn[] = {
    { QLatin1StringView("NUMBER"), &CityEntry::MapNumber },
    { QLatin1StringView("MAP FILE"), &CityEntry::MapFile },
    { QLatin1StringView("NAME"), &CityEntry::LookupName },
    { QLatin1StringView("MUSIC"), &CityEntry::Music },
    { QLatin1StringView("SAVED"), &CityEntry::Saved },
    { QLatin1StringView("BODIES OFF"), &CityEntry::DeadBodies },
};

const Caption markerColumn[] = {
    { QLatin1StringView("NUMBER"), &CityEntry::AreaNumber },
    { QLatin1StringView("NAME"), &CityEntry::AreaName },
    { QLatin1StringView("WORLDMAP X"), &CityEntry::WorldX },
    { QLatin1StringView("WORLDMAP Y"), &CityEntry::WorldY },
    { QLatin1StringView("VISIBLE"), &CityEntry::StartState },
    { QLatin1StringView("SIZE"), &CityEntry::Size },
    { QLatin1StringView("LABEL"), &CityEntry::Label },
};

QString accessibleNameOf(QString CityEntry::*field)
{
    for (const Skin::Control& row : Skin::controls())
        if (row.field == field)
            return QLatin1String(row.accessibleName);
    return {};
}

// What a sentence says once the values it quotes and the figures in it are
// left out: a mark whose sentences keep their kind only counts or quotes
// again, and is not told again.
QStringList kindOf(const QStringList& sentences)
{
    static const QRegularExpression quotedOrFigure(QStringLiteral("\"[^\"]*\"|[0-9]+"));
    QStringList kinds;
    for (QString sentence : sentences)
        kinds.append(sentence.replace(quotedOrFigure, QString()));
    return kinds;
}

bool holdsFocus(const QWidget* box)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == box || box->isAncestorOf(focus));
}

} // namespace

QString FindingMarks::spoken(const QString& sentence, QString CityEntry::*field)
{
    const bool inMapColumn = std::any_of(std::begin(mapColumn),
                                         std::end(mapColumn),
                                         [field](const Caption& c) { return c.field == field; });
    const auto column =
      inMapColumn ? std::span<const Caption>(mapColumn) : std::span<const Caption>(markerColumn);
    // A caption as a whole word, with the column's own "map" or "area" before
    // it, which the box's name says already.
    QStringList alternatives;
    for (const Caption& caption : column)
        alternatives.append(QRegularExpression::escape(caption.text));
    const QRegularExpression captions(QStringLiteral("\\b(?:(?:[Mm]ap|[Aa]rea) )?(%1)\\b")
                                        .arg(alternatives.join(QLatin1Char('|'))));

    QString result;
    // Quoted text is the game's or the user's, never a caption: only the
    // parts outside quotes (the even ones) are read for captions.
    const QStringList parts = sentence.split(QLatin1Char('"'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            result += QLatin1Char('"');
        if (i % 2) {
            result += parts[i];
            continue;
        }
        qsizetype done = 0;
        for (const QRegularExpressionMatch& m : captions.globalMatch(parts[i])) {
            result += parts[i].mid(done, m.capturedStart() - done);
            const auto caption = std::find_if(column.begin(), column.end(), [&m](const Caption& c) {
                return c.text == m.capturedView(1);
            });
            QString name = accessibleNameOf(caption->field);
            // Lower case within a sentence, as the reader's name stands at
            // the start of one.
            const QString before = result.trimmed();
            if (!before.isEmpty() && !before.endsWith(QLatin1Char('.')))
                name[0] = name[0].toLower();
            result += name;
            done = m.capturedEnd();
        }
        result += parts[i].mid(done);
    }
    return result;
}

FindingMarks::FindingMarks(QWidget* window, Announcer* announcer)
  : QObject(window)
  , m_announcer(announcer)
{
    auto child = [window](const char* name) {
        return window->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    };
    for (const Skin::Control& row : Skin::controls()) {
        if (!row.field)
            continue;
        Box box{ row.field, child(row.name), nullptr, {}, {}, {}, false, std::nullopt, {} };
        Q_ASSERT(box.box);
        if (row.outline) {
            box.outline = static_cast<OutlineShape*>(child(row.outline));
            Q_ASSERT(box.outline);
            box.frame = box.outline->colour();
        }
        box.toolTip = box.box->toolTip();
        box.description = box.box->accessibleDescription();
        const auto edited = [this, index = m_boxes.size()] {
            m_boxes[index].judged = true;
            check();
        };
        if (auto* combo = qobject_cast<QComboBox*>(box.box))
            connect(combo, &QComboBox::currentTextChanged, this, edited);
        else
            connect(static_cast<QLineEdit*>(box.box), &QLineEdit::textChanged, this, edited);
        m_boxes.append(box);
    }
}

CityEntry FindingMarks::entry() const
{
    CityEntry entry;
    for (const Box& box : m_boxes)
        entry.*box.field = textOf(box.box);
    return entry;
}

void FindingMarks::judgeEveryBox()
{
    for (Box& box : m_boxes)
        box.judged = true;
    check();
}

void FindingMarks::setGame(std::optional<GameFacts> game, int codePage)
{
    m_game = std::move(game);
    m_codePage = codePage;
    check();
}

void FindingMarks::check()
{
    const QList<EntryFinding> findings = checkCityEntry(
      entry(), m_codePage ? m_codePage : systemCodePage(), m_game ? *m_game : unmoddedGame());
    for (Box& box : m_boxes) {
        std::optional<EntryFinding::Severity> severity;
        QStringList sentences;
        if (box.judged) {
            for (const EntryFinding& finding : findings) {
                if (finding.field != box.field)
                    continue;
                severity = std::max(severity.value_or(finding.severity), finding.severity);
                sentences.append(finding.sentence);
            }
        }
        // Repainting and telling screen readers only on a change keeps a
        // keystroke that changes no finding free of either.
        if (severity != box.severity || sentences != box.sentences)
            mark(box, severity, std::move(sentences));
    }
}

void FindingMarks::mark(Box& box,
                        std::optional<EntryFinding::Severity> severity,
                        QStringList sentences)
{
    if (box.outline) {
        box.outline->setColour(severity ? warning(*severity) : box.frame);
    } else {
        box.box->setProperty(SkinStyle::rimColourProperty,
                             severity ? QVariant(warning(*severity)) : QVariant());
        box.box->update();
    }
    box.box->setToolTip(severity ? toolTip(sentences) : box.toolTip);
    QStringList spokenSentences;
    for (const QString& sentence : sentences)
        spokenSentences.append(spoken(sentence, box.field));
    box.box->setAccessibleDescription(severity ? spokenSentences.join(QLatin1Char('\n'))
                                               : box.description);
    // Told to whoever types in the box, as the mark appears, changes or goes;
    // other boxes' descriptions are read as the reader reaches them.
    if (m_announcer && holdsFocus(box.box) && kindOf(sentences) != kindOf(box.sentences))
        m_announcer->announce(severity ? spokenSentences.join(QLatin1Char(' '))
                                       : QStringLiteral("Mark cleared."));
    box.severity = severity;
    box.sentences = std::move(sentences);
}
