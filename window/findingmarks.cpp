#include "findingmarks.h"

#include "codepage.h"
#include "outlineshape.h"
#include "skin.h"
#include "skinstyle.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

QColor Warning(EntryFinding::Severity severity)
{
    return QColor(severity == EntryFinding::Severity::Fails ? Skin::Colour::fails
                                                            : Skin::Colour::differs);
}

// Tooltips of plain text are never wrapped, and these sentences are long:
// as rich text the tooltip wraps to a readable width.
QString ToolTip(const QStringList& sentences)
{
    QString html;
    for (const QString& sentence : sentences)
        html += QStringLiteral("<p>") + sentence.toHtmlEscaped() + QStringLiteral("</p>");
    return html;
}

} // namespace

FindingMarks::FindingMarks(QWidget* window, std::function<CityEntry()> entry)
  : QObject(window)
  , entry_(std::move(entry))
{
    auto child = [window](const char* name) {
        return window->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    };
    const auto check = [this] { Show(CheckCityEntry(entry_(), systemCodePage())); };
    for (const Skin::Control& row : Skin::controls()) {
        if (!row.field)
            continue;
        Box box{ row.field, child(row.name), nullptr, {}, {}, {}, std::nullopt, {} };
        Q_ASSERT(box.box);
        if (row.outline) {
            box.outline = static_cast<OutlineShape*>(child(row.outline));
            Q_ASSERT(box.outline);
            box.frame = box.outline->colour();
        }
        box.toolTip = box.box->toolTip();
        box.description = box.box->accessibleDescription();
        if (auto* combo = qobject_cast<QComboBox*>(box.box))
            connect(combo, &QComboBox::currentTextChanged, this, check);
        else
            connect(static_cast<QLineEdit*>(box.box), &QLineEdit::textChanged, this, check);
        boxes_.append(box);
    }
}

void FindingMarks::Show(const QList<EntryFinding>& findings)
{
    for (Box& box : boxes_) {
        std::optional<EntryFinding::Severity> severity;
        QStringList sentences;
        for (const EntryFinding& finding : findings) {
            if (finding.field != box.field)
                continue;
            severity = std::max(severity.value_or(finding.severity), finding.severity);
            sentences.append(finding.sentence);
        }
        // Repainting and telling screen readers only on a change keeps a
        // keystroke that changes no finding free of either.
        if (severity != box.severity || sentences != box.sentences)
            Mark(box, severity, std::move(sentences));
    }
}

void FindingMarks::Mark(Box& box,
                        std::optional<EntryFinding::Severity> severity,
                        QStringList sentences)
{
    if (box.outline) {
        box.outline->setColour(severity ? Warning(*severity) : box.frame);
    } else {
        box.box->setProperty(SkinStyle::rimColourProperty,
                             severity ? QVariant(Warning(*severity)) : QVariant());
        box.box->update();
    }
    box.box->setToolTip(severity ? ToolTip(sentences) : box.toolTip);
    box.box->setAccessibleDescription(severity ? sentences.join(QLatin1Char('\n'))
                                               : box.description);
    box.severity = severity;
    box.sentences = std::move(sentences);
}
