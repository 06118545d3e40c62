#include "findingmarks.h"

#include "announcer.h"
#include "codepage.h"
#include "findingtext.h"
#include "outlineshape.h"
#include "skin.h"
#include "skinstyle.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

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

// What a box's findings are, their values aside: a mark whose findings keep
// their kinds only counts or quotes again, and is not told again.
QList<EntryFinding::Kind> kindsOf(const QList<EntryFinding>& findings)
{
    QList<EntryFinding::Kind> kinds;
    for (const EntryFinding& finding : findings)
        kinds.append(finding.kind);
    return kinds;
}

QStringList sentencesOf(const QList<EntryFinding>& findings, Naming naming)
{
    QStringList sentences;
    for (const EntryFinding& finding : findings)
        sentences.append(findingText(finding, naming));
    return sentences;
}

bool holdsFocus(const QWidget* box)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == box || box->isAncestorOf(focus));
}

} // namespace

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
        Box box{ row.field, child(row.name), nullptr,      {},           {}, {}, false,
                 true,      false,           std::nullopt, std::nullopt, {} };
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
        entry.*box.field = box.typed ? *box.typed : textOf(box.box);
    return entry;
}

FindingMarks::Box& FindingMarks::boxOf(QString CityEntry::*field)
{
    const auto found = std::find_if(
      m_boxes.begin(), m_boxes.end(), [field](const Box& box) { return box.field == field; });
    Q_ASSERT(found != m_boxes.end());
    return *found;
}

// A box set aside keeps its outline, faded halfway into the panel.
QColor FindingMarks::restingFrame(const Box& box) const
{
    if (box.available)
        return box.frame;
    const QColor panel(Skin::Colour::panel);
    return QColor((box.frame.red() + panel.red()) / 2,
                  (box.frame.green() + panel.green()) / 2,
                  (box.frame.blue() + panel.blue()) / 2);
}

void FindingMarks::setAvailable(QString CityEntry::*field, bool available)
{
    Box& box = boxOf(field);
    if (box.available == available)
        return;
    box.available = available;
    box.box->setEnabled(available);
    if (box.outline && !box.severity)
        box.outline->setColour(restingFrame(box));
}

void FindingMarks::showInstead(QString CityEntry::*field, const std::optional<QString>& value)
{
    Box& box = boxOf(field);
    if (value == std::nullopt && !box.typed)
        return;
    if (!box.typed)
        box.typed = textOf(box.box);
    const QString shown = value ? *value : *box.typed;
    if (!value)
        box.typed.reset();
    // The shown value is no edit: the box is not judged for it, and the
    // entry has not changed.
    const QSignalBlocker quiet(box.box);
    if (auto* combo = qobject_cast<QComboBox*>(box.box)) {
        const QSignalBlocker quietLine(combo->lineEdit());
        combo->setCurrentText(shown);
        combo->lineEdit()->setText(shown);
    } else {
        static_cast<QLineEdit*>(box.box)->setText(shown);
    }
}

QString FindingMarks::descriptionOf(const Box& box,
                                    std::optional<EntryFinding::Severity> severity,
                                    const QList<EntryFinding>& findings) const
{
    if (!severity)
        return box.description;
    QString said = sentencesOf(findings, Naming::Spoken).join(QLatin1Char('\n'));
    if (box.helpStays && !box.description.isEmpty())
        said += QLatin1Char('\n') + box.description;
    return said;
}

void FindingMarks::setHelp(QString CityEntry::*field,
                           const QString& toolTip,
                           const QString& description)
{
    Box& box = boxOf(field);
    box.toolTip = toolTip;
    box.description = description;
    box.helpStays = true;
    if (!box.severity)
        box.box->setToolTip(toolTip);
    box.box->setAccessibleDescription(descriptionOf(box, box.severity, box.findings));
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
    // With a game read, the entry is judged as ADD TO GAME writes it: the
    // level names and a join to a town the game has are then its own.
    const QList<EntryFinding> findings =
      checkCityEntry(entry(),
                     m_codePage ? m_codePage : systemCodePage(),
                     m_game ? *m_game : unmoddedGame(),
                     m_game ? EntryPurpose::AddToGame : EntryPurpose::NewCity);
    for (Box& box : m_boxes) {
        std::optional<EntryFinding::Severity> severity;
        QList<EntryFinding> own;
        if (box.judged) {
            for (const EntryFinding& finding : findings) {
                if (finding.field != box.field)
                    continue;
                severity = std::max(severity.value_or(finding.severity), finding.severity);
                own.append(finding);
            }
        }
        // Repainting and telling screen readers only on a change keeps a
        // keystroke that changes no finding free of either.
        if (severity != box.severity || own != box.findings)
            mark(box, severity, std::move(own));
    }
}

void FindingMarks::mark(Box& box,
                        std::optional<EntryFinding::Severity> severity,
                        QList<EntryFinding> findings)
{
    if (box.outline) {
        box.outline->setColour(severity ? warning(*severity) : restingFrame(box));
    } else {
        box.box->setProperty(SkinStyle::rimColourProperty,
                             severity ? QVariant(warning(*severity)) : QVariant());
        box.box->update();
    }
    box.box->setToolTip(severity ? toolTip(sentencesOf(findings, Naming::Caption)) : box.toolTip);
    const QStringList spoken = sentencesOf(findings, Naming::Spoken);
    box.box->setAccessibleDescription(descriptionOf(box, severity, findings));
    // Told to whoever types in the box, as the mark appears, changes or goes;
    // other boxes' descriptions are read as the reader reaches them.
    if (m_announcer && holdsFocus(box.box) && kindsOf(findings) != kindsOf(box.findings))
        m_announcer->announce(severity
                                ? spoken.join(QLatin1Char(' '))
                                : QCoreApplication::translate("FindingMarks", "Mark cleared."));
    box.severity = severity;
    box.findings = std::move(findings);
}
