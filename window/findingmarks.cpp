#include "findingmarks.h"

#include "codepage.h"
#include "outlineshape.h"
#include "skin.h"
#include "skinstyle.h"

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

} // namespace

FindingMarks::FindingMarks(QWidget* window)
  : QObject(window)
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

void FindingMarks::check()
{
    const QList<EntryFinding> findings = checkCityEntry(entry(), systemCodePage());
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
    box.box->setAccessibleDescription(severity ? sentences.join(QLatin1Char('\n'))
                                               : box.description);
    box.severity = severity;
    box.sentences = std::move(sentences);
}
